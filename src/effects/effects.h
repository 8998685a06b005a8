// Pooled short-lived objects: particles, popups, orbs.
//
// One fixed pool of 1024 effect objects serves every short-lived visual of the game. A spawner takes the
// lowest free slot, clears it and fills it with its recipe; when the pool is full the object is silently
// not made. The pool is never cleared as a whole: effects outlive stage starts and scene changes.
#pragma once

constexpr int kEffectCapacity = 1024;

struct EffectObject {
  int active;      // 1 in use, 0 free
  int age;         // frames lived; +1 at the start of every update
  int kind;        // behaviour and draw layer
  int image;       // image handle to draw
  int life;        // lifetime for the kinds that use it
  int blendKind;   // 0 current blend state, 1 additive with blendParam
  int blendParam;  // 0..255, "alpha"
  int drawStyle;   // 0 stage coordinates, 10 screen coordinates
  int facing;      // horizontal flip; direction flag of beam particles
  int period;      // rotation period (kind 5) or sway pattern (kind 20)
  double speed;    // along direction
  double scale;
  double direction;                 // radians
  double angle;                     // draw angle, radians
  double x, y;                      // centre of the image
  double vx, vy;                    // extra velocity
  double left, top, right, bottom;  // hit rectangle (beam particles, time orbs)
  double width, height;             // hit size
};
extern EffectObject Effects[kEffectCapacity];

// Draw styles.
constexpr int kStageCoordinates = 0;
constexpr int kScreenCoordinates = 10;

// Kinds other parts of the game look for.
constexpr int kEffectBeamParticle = 1;
constexpr int kEffectTimeOrb = 12;

// The effect image table, filled at boot by LoadEffectImages; spawners that take an image index use it.
constexpr int kEffectImageCount = 70;
extern int EffectImages[kEffectImageCount];
// Sheets loaded beside the table.
extern int SparkFrames[10];  // "eff1"
extern int TrailFrames[10];  // "bullet6"
extern int RightFrames[10];  // "right_t"
extern int SlashFrames[4];   // "cut_ef"
// The lowest free slot, or -1 when all 1024 are in use.
int FindFreeEffect();

// The lowest free slot, cleared to zero and made live with the kind and position; null when the pool is
// full. Spawners fill the rest of the recipe.
EffectObject* TakeEffect(int kind, double x, double y);
// Additive blending with the given strength, as most recipes draw.
inline void SetAdditive(EffectObject& e, int alpha) {
  e.blendKind = 1;
  e.blendParam = alpha;
}

void LoadEffectImages();
// One frame of every live object, in slot order.
void UpdateEffects();
// Draws every live object of one kind, in slot order.
void DrawEffects(int kind);

// Random terms of the recipes: U(a) is uniform in [-a, a]; a random angle is uniform in [-2 pi, 2 pi].
double SpreadU(double a);
double RandomAngle();

// Spawners. Positions are stage coordinates unless a recipe says screen.
void SpawnBeamParticle();
void SpawnIceShatter(double x, double y);
void SpawnChainPopup(int count);
void SpawnGaugeFlash();
void SpawnScreenSnow();
void SpawnTitleSnow();
void SpawnTitleParticle();  // the title screen's particle: the same as SpawnTitleSnow
void SpawnNoDamageSparks(int facing, double x, double y);
void SpawnFlame(double x, double y);
void SpawnFadingImage(int index, double x, double y, double angle);
void SpawnSpinner(double x, double y);
void SpawnPopImage(int index, double x, double y);
void SpawnDashTrail(double x, double y);
void SpawnSheetForward(double x, double y);
void SpawnSheetBackward(double x, double y);
void SpawnBossBanner();
void SpawnFlapPuff();
void SpawnRingWave(double x, double y, double vx);
void SpawnBossSlash();
void SpawnBossMark(double x, double y);
