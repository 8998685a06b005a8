// The per-stage routines: image loaders, stage setups, boss-area setups and boss setups.
#include "stage/stage_tables.h"

#include <cstdio>

#include "audio/sound.h"
#include "bosses/boss.h"
#include "core/stage_run.h"
#include "media/media.h"
#include "player/player.h"

int BackgroundImages[kBackgroundImageCount] = {-1, -1, -1, -1};
int BlockImages[kBlockImageCount] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
                                     -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
int SledImage = -1;
int DriftPlatformImage = -1;
int ForegroundFrames[kForegroundFrameCount] = {-1, -1, -1, -1};

namespace {

// Loads a stage image into a slot, freeing the image it held (each stage start reloads its images).
void LoadInto(int& slot, const char* path) {
  if (slot != -1) DeleteImage(slot);
  slot = LoadImageFile(path);
}

void LoadStageImage(int& slot, int stage, const char* name) {
  char path[64];
  std::snprintf(path, sizeof path, "dat/img/stage%d/%s.dat", stage, name);
  LoadInto(slot, path);
}

// Every block image a map may use, in every stage, each drawn in that stage's own look: ground, hard
// ground, platforms, springs, the goal launcher, breakable blocks, slopes and their fillers (rail01 ..
// rail11 for images 10 .. 20, the steep descent at 26 so it does not share the spike picture at 19),
// spikes and the decorations. Image 25 comes separately: stage 2 shows stage 1's picture there.
struct BlockFile {
  int index;
  const char* name;
};
constexpr BlockFile kBlockFiles[] = {
    {0, "b1"},      {1, "b2"},      {2, "b3"},      {3, "sb0"},     {4, "sb1"},     {5, "goal"},
    {6, "ib02"},    {7, "sb3"},     {10, "rail01"}, {11, "rail02"}, {12, "rail03"}, {13, "rail04"},
    {14, "rail05"}, {15, "rail06"}, {16, "rail07"}, {17, "rail08"}, {18, "rail09"}, {19, "b4"},
    {20, "rail11"}, {21, "y2"},     {22, "y3"},     {23, "y4"},     {24, "y1"},     {26, "rail10"},
};

// The four water frames (320 x 80 each, one sheet), freeing the ones the last stage loaded.
void LoadWaterFrames(int stage) {
  for (int& frame : ForegroundFrames) {
    if (frame != -1) DeleteImage(frame);
    frame = -1;
  }
  char path[64];
  std::snprintf(path, sizeof path, "dat/img/stage%d/water.dat", stage);
  LoadImageFrames(path, kForegroundFrameCount, kForegroundFrameCount, 1, 320, 80, ForegroundFrames);
}

// Stage number 1..6.
template <int N>
void LoadImages() {
  char background[16];
  std::snprintf(background, sizeof background, "stage%d", N);
  LoadStageImage(BackgroundImages[0], N, background);
  for (const BlockFile& f : kBlockFiles) LoadStageImage(BlockImages[f.index], N, f.name);
  LoadStageImage(BlockImages[25], N == 2 ? 1 : N, "y5");
  LoadWaterFrames(N);
  if (N == 4) LoadInto(SledImage, "dat/img/stage4/s1.dat");
  if (N == 3 || N == 6) LoadInto(DriftPlatformImage, "dat/img/stage3/sb2.dat");
  LoadBossImages(N - 1);
}

struct SetupValues {
  int timeLimit;
  double goalX, goalY;
  double panX, panY;
  double cameraX, cameraY;
  int bossLoop;  // ms
};

constexpr SetupValues kSetups[kStageCount] = {
    {150, 6240, -200, 6240, -200, 5940, 0, 13935}, {150, 6280, -200, 6280, -200, 5980, 0, 16615},
    {200, 6440, -200, 6440, -200, 6140, 0, 15037}, {150, 6280, -200, 6280, -200, 5980, 0, 12979},
    {150, 8360, -200, 8360, -200, 8060, 0, 0},     {150, 6680, -200, 6400, 500, 6100, 500, 0},
};

template <int Stage>
void Setup() {
  const SetupValues& v = kSetups[Stage];
  Player.x = StageRun.StartX;
  Player.y = StageRun.StartY;
  RefreshHitShapes();
  StageRun.AreaIndex = 0;
  StageRun.BackgroundIndex = 0;
  StageRun.BackgroundWidth = 1100;
  StageRun.FrameCount = 0;
  StageRun.ClearTime = 0;
  StageRun.TimeLimit = v.timeLimit;
  StageRun.TimeLeft = v.timeLimit;
  StageRun.TimerRunning = 1;
  SetBossMusicLoop(Stage);
  StageRun.GoalX = v.goalX;
  StageRun.GoalY = v.goalY;
  StageRun.PanOriginX = v.panX;
  StageRun.PanOriginY = v.panY;
  StageRun.CameraX = v.cameraX;
  StageRun.CameraY = v.cameraY;
}

void BossAreaCommon() {
  StageRun.AreaIndex = 1;
  StageRun.BackgroundIndex = 0;
  StageRun.BackgroundWidth = 1100;
  StageRun.FrameCount = 0;
  StageRun.ClearTime = 0;
  StageRun.TimeLimit = 200;
  StageRun.TimeLeft = 200;
}

void BossAreaA() {
  BossAreaCommon();
  Player.x = StageRun.StartX;
  Player.y = StageRun.StartY;
  StageRun.CameraX = Boss.x - 600;
  StageRun.CameraY = Boss.y;
}

void BossAreaB() {
  BossAreaCommon();
  Player.x = 400;
  Player.y = 600;
  StageRun.CameraX = 0;
  StageRun.CameraY = 200;
}

void BossAreaC() {
  BossAreaCommon();
  Player.x = 400;
  Player.y = 600;
  StageRun.CameraX = Boss.x - 300;
  StageRun.CameraY = 200;
}

template <int Stage>
void BossSetup() {
  RunBossSetup(Stage);
}

}  // namespace

const StageRoutine StageRoutines[4][kStageCount] = {
    {LoadImages<1>, LoadImages<2>, LoadImages<3>, LoadImages<4>, LoadImages<5>, LoadImages<6>},
    {Setup<0>, Setup<1>, Setup<2>, Setup<3>, Setup<4>, Setup<5>},
    {BossAreaA, BossAreaB, BossAreaC, BossAreaB, BossAreaB, BossAreaB},
    {BossSetup<0>, BossSetup<1>, BossSetup<2>, BossSetup<3>, BossSetup<4>, BossSetup<5>},
};
static_assert(sizeof(StageRoutines) / sizeof(StageRoutines[0][0]) == 4 * kStageCount,
              "four columns of six stages");

void RunStageRoutine(int column) {
  const int stage = StageRun.StageIndex;
  if (column < 0 || column > 3 || stage < 0 || stage >= kStageCount) return;
  StageRoutines[column][stage]();
}

void SetBossMusicLoop(int stage) {
  if (stage >= 0 && stage < kStageCount) MusicLoop.boss = kSetups[stage].bossLoop;
}

void LoadBootStageImages() { StageRoutines[kStageImages][0](); }
