// The boss framework: the one boss record with its hit sequence, gravity and wall bounce; the attack-cycle
// variables every boss shares; three boss props; 128 boss shot groups; and the tables that hold each
// stage's boss.
//
// How a boss plugs in: one file per boss, src/bosses/<name>.cpp, whose functions are declared in
// bosses/boss_roster.h and named in the three tables of bosses/boss_tables.cpp:
//  - BossRoutineTable[stage]: its routine, run every frame by UpdateBoss while the boss is not defeated
//    (stage 0 drosk, 1 pettra, 2 mullo, 3 sarvo, 4 tobel, 5 benno);
//  - BossPatternTable[kind]: its shot patterns, run every frame for each firing group of that kind
//    (kinds 0-1 drosk, 2-3 pettra, 4-5 mullo, 6-8 sarvo, 11-14 benno; 9, 10 and 15 stay empty);
//  - BossSetupTable[stage]: the start point, hit points, box and intro point are already filled in; the
//    boss adds its image loader (LoadBossStrip, LoadBossBullet, LoadBossFaces, ...) and, when it has props
//    or helpers to place, an extra setup that runs after the common one.
// An empty slot (null) runs nothing, so a boss not yet written simply stands still.
#pragma once
#include <cstdint>

#include "enemies/shot_groups.h"  // Bullet
#include "stage/collision.h"      // Probe

constexpr int kBossStages = 6;
constexpr int kBossRoutines = 16;
constexpr int kBossPatterns = 16;
constexpr int kBossShotGroups = 128;
constexpr int kBossProps = 3;

enum BossState { kBossNone = 0, kBossDefeated = 2, kBossNormal = 3, kBossHit = 4, kBossRecovering = 5 };
// Boss shot group states (the enemy groups' numbers, with 2 meaning the boss is defeated).
enum BossGroupState { kBossGroupFree = 0, kBossGroupFiring = 1, kBossGroupBossDefeated = 2 };
// Boss bullet modes.
enum BulletMode { kBulletPlain = 0, kBulletIceable = 1, kBulletIceBreaking = 2 };

struct BossRecord {
  int state;                        // BossState
  double x, y;                      // centre
  double planX, planY;              // a movement plan kept by the routine (a glide's distance, ...)
  double vx, vy;                    // px per frame
  double introX, introY;            // where the title card shows during the boss-area entrance
  double left, top, right, bottom;  // hit box
  double width, height;
  Probe feet[2];   // ground and wall contact
  Probe heads[2];  // ceiling contact
  uint8_t facingRight;
  uint8_t noGravity;   // 1: flies (no gravity, no ground or wall handling)
  uint8_t onGround;    // set on landing, cleared when the map reports no contact at all
  uint8_t bodyActive;  // 1: the body hurts the heroine and can be hit by ice
  uint8_t fightLost;   // set when the heroine has no lives left in the fight
  uint8_t visible;     // 0: not drawn
  uint8_t hurtFace;    // 1: the head-up display shows the damage face (banner and mark effects)
  int hp, maxHp;
  int frameCounter;  // counts every frame; restarted by a hit; drives the pose animation
  int airborne;      // set while in the air; a routine sets it on the ground to jump
  int stateTimer;    // frames since the last state change
  int pattern[3];    // free for the routine; [0] drives pose 8, [2] poses 3 and 4
  double jumpSpeed;  // vertical speed given by a jump
  int pose;          // which strip is drawn
};
extern BossRecord Boss;

struct BossCycleRecord {
  int active;
  int length;  // frames
  int time;
  int phase;
};
extern BossCycleRecord BossCycle;

struct BossProp {
  int active;           // 1 in use
  int counter;          // frames since it was last set loose
  int loose;            // 1: moves and is drawn on its own
  uint8_t imageSelect;  // 1: the companion strip, 0: the prop image
  uint8_t flip;
  double angle;  // radians
  double x, y;
  double vx, vy;
  Probe probe;
  double left, top, right, bottom;
  double width, height;
};
extern BossProp BossPropTable[kBossProps];

struct BossShotGroup {
  double startX, startY;  // the boss centre when the group started
  int state;              // BossGroupState
  int kind;               // index into BossPatternTable
  int counter;            // frames since the start
  // Bullets at this index and beyond have not been released since the last clear, so scans stop here.
  int bulletEnd;
  Bullet bullets[kGroupBullets];
};
extern BossShotGroup BossShotGroupTable[kBossShotGroups];
// Groups at this index and beyond have not been taken since the last clear.
extern int BossShotGroupsEnd;
// Every group and bullet touched since the last clear back to zero; or one group.
void ClearBossShotGroups();
void ClearBossShotGroup(int index);

using BossRoutine = void (*)();
using BossPattern = void (*)(BossShotGroup& group);
extern const BossRoutine BossRoutineTable[kBossRoutines];
extern const BossPattern BossPatternTable[kBossPatterns];
// The group counter at which each pattern makes its last release (-1 for an empty slot). Until then its
// group stays firing even with no bullet in the air, so a row or a volley whose first shots are gone
// still comes to its end.
extern const int BossPatternLastRelease[kBossPatterns];

struct BossSetupRow {
  double x, y;  // start centre
  int hp;
  double width, height;
  double introX, introY;
  BossRoutine extraSetup;  // after the common setup (props, helpers); may be null
  BossRoutine loadImages;  // the boss's image loader; may be null
};
extern const BossSetupRow BossSetupTable[kBossStages];

// ---- The framework's steps ----

// Boss record, cycle, props and shot groups to zero (stage start and boss-area start).
void ClearBossTables();
// The boss column of the per-stage table: the common setup from BossSetupTable[stage], then its extra.
void RunBossSetup(int stage);
// The last step of a stage's image loader: frees the previous boss's images and loads stage's.
void LoadBossImages(int stage);

// The boss step of one boss-area frame (after the heroine, the ice blocks and the enemies): the six
// steps below, in this order.
void BossFrame();
void UpdateBoss();
void PlaceBossProbes();
void HitBossWithIce();
void CheckBossDefeat();
void RunBossDefeat();
void UpdateBossShotGroups();

// ---- For the boss routines and patterns ----

// Every boss begins its cycles the same way: while none runs, the phase follows the hit points, and a boss
// standing in its normal state starts one at time 0.
inline void StartCycleWhenIdle(int phase, int length) {
  if (BossCycle.active) return;
  BossCycle.phase = phase;
  if (Boss.state != kBossNormal) return;
  BossCycle.active = 1;
  BossCycle.length = length;
  BossCycle.time = 0;
}

// The frame after a hit: the routine takes its point off and starts its hit reaction.
inline bool BossHitLastFrame() { return Boss.state == kBossHit && Boss.frameCounter == 0; }
// True when the heroine's x minus the boss's x is above 0.
bool HeroineRightOfBoss();
// The heading from (x, y) to the heroine's centre.
double AimAtHeroine(double x, double y);
// Takes the first free group (state 0): counter 0, the kind, start = the boss centre, firing. A full
// table starts nothing.
void StartBossShotGroup(int kind);

// What a pattern gives a released bullet; scale 1, alpha 255 and age 0 are common to all.
struct BossShot {
  double x, y;  // start centre
  double heading, speed;
  double vx, vy;  // drift
  double width, height;
  int lifetime;
  int image;     // 0 small, 1 large (index into BossImages.bullet)
  int additive;  // 1: drawn with additive blending
  int mode;      // BulletMode
  int damage;
};
// Releases into the first free bullet of the group; null when none is free.
Bullet* ReleaseBossBullet(BossShotGroup& group, const BossShot& shot);
// The box of a bullet recomputed from its centre and size.
void PlaceBulletBox(Bullet& b);

// Glide over n frames towards a plan p: the first frame's speed, and the drop of every later frame (so
// the glide covers (n - 1) / n of p).
inline double GlideStartSpeed(double plan, int n) {
  return 2 * plan / n - 2 * plan / (static_cast<double>(n) * n);
}
inline double GlideSlowdown(double plan, int n) { return 2 * plan / (static_cast<double>(n) * n); }

// Lowest enemy slot whose state is 0, or -1.
int FindFreeEnemySlot();
// A small walker (image set 3, motion 0, 40 x 40, 10 hit points, small ice) standing at (x, 600), put
// into the lowest free enemy slot; -1 (and nothing) when every slot is taken.
int ReleaseBossWalker(double x);

// The standard probe and box layout around the boss centre (the stage-5 boss has its own).
void PlaceStandardBossShapes();

// ---- Images ----

constexpr int kBossPoses = 14;
constexpr int kBossStripFrames = 14;
constexpr int kBossBulletImages = 4;  // 0 small, 1 large; 2 and 3 are never loaded (draw nothing)
constexpr int kCompanionFrames = 8;

struct BossImageSet {
  int pose[kBossPoses][kBossStripFrames];  // strips by pose; pose 4 draws pose 3's strip
  int bullet[kBossBulletImages];
  int face[2];  // head-up display: normal, damage
  int titleCard;
  int prop;
  int companion[kCompanionFrames];
};
extern BossImageSet BossImages;

// Loaders for a boss's image step. A strip is one image cut into `frames` frames of w x h side by side.
void LoadBossStrip(int pose, const char* path, int frames, int w, int h);
void LoadBossSingle(int pose, const char* path);  // pose 9: one image
void LoadBossBullet(int index, const char* path);
void LoadBossFaces(const char* name);  // "dat/img/inter_face/boss/NAME/normal.dat" and "damage.dat"
void LoadBossTitleCard(const char* path);
void LoadBossPropImage(const char* path);
void LoadBossCompanion(const char* path);  // 8 frames of 80 x 80

// Live bullets over every boss shot group (for the trace and tests).
int LiveBossBulletCount();
