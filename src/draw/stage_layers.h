// The layer steps of the stage drawing and what they last drew, so tests can read the values the
// head-up display and the heroine's sprite showed without looking at pixels.
#pragma once

// One entry per step of the fixed order: an effect kind (0..36) or one of the other layers.
enum StageLayer {
  kLayerBackground = -1,
  kLayerBlocks = -2,
  kLayerSleds = -3,
  kLayerDriftPlatforms = -4,
  kLayerBoss = -5,
  kLayerPlayer = -6,
  kLayerEnemies = -7,
  kLayerEnemyBullets = -8,
  kLayerIceBlocks = -9,
  kLayerHudFrame = -10,
  kLayerHud = -11,
  kLayerForeground = -12,
};

constexpr int kStageLayerSteps = 40;
struct StageDrawTrace {
  int count;
  int step[kStageLayerSteps];  // StageLayer values and effect kinds, in drawing order
};
extern StageDrawTrace LastStageDraw;

struct HudReadout {
  int bossMode;      // 1 when the boss HUD was drawn
  int hpSegments;    // health segments drawn
  int face;          // the heroine 0..2 (-1 none); in boss mode the boss 0 normal, 1 damage
  int timeDigit[3];  // hundreds, tens, ones of the time counter
  int gaugeSteps;    // filled steps of the time gauge
  int lifeIcons;     // life icons drawn
};
extern HudReadout LastHud;

struct PlayerSpriteReadout {
  int drawn;  // 1 when a frame was drawn
  int pose;
  int frame;  // index in the pose's sheet
  float x, y;
  int mirror;
  int handle;  // the image drawn
  double angle;
};
extern PlayerSpriteReadout LastPlayerSprite;

struct BossSpriteReadout {
  int drawn;  // 1 when a frame was drawn
  int pose;
  int frame;  // index in the pose's strip
  float x, y;
  int mirror;
  int handle;  // the image drawn
};
extern BossSpriteReadout LastBossSprite;

// The frame of a boss pose's strip for the boss's frame counter and its first and third pattern
// counters; -1 for a pose that draws nothing.
int BossPoseFrame(int pose, int frameCounter, int firstCounter, int thirdCounter);

// The two x positions of the scrolling background at frame `frame` for a picture `width` wide.
struct BackgroundPlacement {
  int x0, x1;
};
BackgroundPlacement PlaceBackground(int frame, int width);

// The frame of a pose's sheet shown after `t` frames in its state; -1 for a pose without a sheet.
int PoseFrame(int pose, int t);

// Layer steps (each reads the current tables and draws; nothing changes game state).
void DrawBackground();
void DrawBlockLayer();
void DrawForegroundLayer();
void DrawSleds();
void DrawDriftPlatforms();
void DrawBossLayers();
void DrawPlayer();
void DrawHud();
void DrawBossHud();
