// Stage flow: the start and restart of a stage attempt, one frame of stage play with its fixed call
// order, the camera, the countdown and the goal test.
#include "audio/sound.h"
#include "bosses/boss.h"
#include "core/input.h"
#include "core/scene.h"
#include "core/stage_run.h"
#include "core/words.h"
#include "draw/draw_stage.h"
#include "effects/effects.h"
#include "effects/emitters.h"
#include "enemies/enemy.h"
#include "frontend/clear_record.h"
#include "frontend/stage_select.h"
#include "media/media.h"
#include "player/player.h"
#include "player/player_actions.h"
#include "scenes/stage_scene.h"
#include "stage/block.h"
#include "stage/block_map.h"
#include "stage/ice_blocks.h"
#include "stage/sleds.h"
#include "stage/stage_tables.h"

namespace {

// A failed map read only shows a message; the caller carries on regardless.
void LoadMapOrWarn() {
  if (LoadBlockMap() == -1) ShowMessageBox(Words(Word::kMapReadError), Words(Word::kErrorCaption));
}

void ResetEnemies() {
  ResetEnemyPlacements();
  ClearEnemyTable();
  ClearEnemyShotGroups();
}

void FullTint() {
  Brightness = 255;
  SceneTimer = 0;
  SetDrawTint(255, 255, 255);
}

// Opening hold (frames 0..119), pan (120..239), then the follow camera and the countdown.
void OpeningCameraAndTimer(int f) {
  // The heroine gets no control during the hold, nor during the pan, which returns before control
  // is turned back on.
  if (f < 120) {
    Player.controlEnabled = 0;
    return;
  }
  if (f < 240) {
    if (f == 120) {
      // The steps are fixed at frame 120, so the 120 pan frames (120..239) move the camera by
      // Player.x + 300 - PanOriginX in all: from origin 0 with x at 1125 that is 11.875 px a
      // frame, 1425 px in total.
      StageRun.PanStepX = (Player.x + 300 - StageRun.PanOriginX) / 120;
      StageRun.PanStepY = (Player.y - 300 - StageRun.PanOriginY) / 120;
    }
    StageRun.CameraX += StageRun.PanStepX;
    StageRun.CameraY += StageRun.PanStepY;
    if (f == 239) {
      StageRun.PanStepX = 0;
      StageRun.PanStepY = 0;
    }
    return;
  }
  FollowCamera();
  if (StageRun.TimerRunning == 1) {
    StageRun.SecondFrames += 1;
    // 60 frames make one second: ClearTime always counts up, while TimeLeft stops at 0.
    if (StageRun.SecondFrames >= 60) {
      StageRun.ClearTime += 1;
      if (StageRun.TimeLeft > 0) StageRun.TimeLeft -= 1;
      StageRun.SecondFrames = 0;
    }
  }
  Player.controlEnabled = 1;
}

}  // namespace

void StartStage() {
  StageRun.AreaIndex = 0;
  ResetHeroForStage();
  ClearBlockGrid();
  ClearIceBlocks();
  ClearDriftPlatforms();
  ClearSleds();
  LoadMapOrWarn();
  ClearBossTables();
  RunStageRoutine(kStageImages);
  ResetEnemies();
  RunStageRoutine(kStageSetup);
  // Ice blocks are cleared again after kStageSetup, the same order RestartStage keeps.
  ClearIceBlocks();
  LoadEnemyPlacements();
  FullTint();
}

// Unlike StartStage, it keeps the block grid, the boss tables and the stage images, and rereads
// only the map.
void RestartStage() {
  ResetEnemies();
  RunStageRoutine(kStageSetup);
  ClearIceBlocks();
  LoadEnemyPlacements();
  ResetHeroForStage();
  ClearDriftPlatforms();
  ClearSleds();
  LoadMapOrWarn();
  FullTint();
}

void UpdateStagePlay() {
  const int f = StageRun.FrameCount;
  // Snow falls every 30 frames, frame 0 included.
  if (f % 30 == 0) SpawnScreenSnow();
  OpeningCameraAndTimer(f);

  // World objects move before UpdatePlayer, so the carry speed she takes from a support is this
  // frame's.
  UpdateBlocks();
  UpdateIceBlocks();
  IceBlockContactsPass();
  UpdateSleds();
  UpdateDriftPlatforms();
  UpdateObjectPools();
  UpdatePlayer();
  UpdateBeamAllowed();
  StartBeam();
  UpdateBeam();
  ActivateEnemies();
  HitEnemies();
  UpdateEnemies();
  RefreshEnemyBoxes();
  CheckEnemyDeaths();
  UpdateEnemyShotGroups();
  // Drawing before CheckGoal means the frame that reaches the goal is still shown; CheckGoal's
  // reset to 0 is then raised to 1.
  DrawStageScene();
  CheckGoal();

  StageRun.FrameCount += 1;
}

void FollowCamera() {
  // Holding Bomb keeps the camera where it is (an entry outside 0..15 reads -1 and also holds it).
  const int bomb = CheckStatePad(KeyConfig.entry[kBomb]);
  if (bomb != 0) return;
  const double x = Player.x, y = Player.y;
  const double w = StageRun.MapWidth, h = StageRun.MapHeight;
  if (0 <= x && x < 350) {
    StageRun.CameraX = 0;
  } else if (350 <= x && x < w - 400) {
    // Eases a third of the gap each frame: with x at 650 and the camera at 0 the target is 300, so
    // the camera moves 100.
    StageRun.CameraX += (x - 350 - StageRun.CameraX) / 3;
  } else if (w - 400 <= x && x < w) {
    // Within 400 px of the right edge the camera is pinned; positions outside 0..w leave it
    // unchanged.
    StageRun.CameraX = w - 750;
  }
  if (0 <= y && y < 300) {
    StageRun.CameraY = 0;
  } else if (300 <= y && y < h - 300) {
    StageRun.CameraY += (y - 300 - StageRun.CameraY) / 3;
  } else if (h - 300 <= y && y < h) {
    StageRun.CameraY = h - 600;
  }
}

void CheckGoal() {
  const double dx = StageRun.GoalX - Player.x;
  const double dy = StageRun.GoalY - Player.y;
  // Only within 100 px of the goal (squared distance under 10000).
  if (dx * dx + dy * dy >= 10000) return;
  // An out-of-range stage index still clears the stage but unlocks nothing.
  if (StageRun.StageIndex >= 0 && StageRun.StageIndex < kStageCount) UnlockFlags[StageRun.StageIndex] = 1;
  StageRun.FrameCount = 0;
  RecordPendingClear();  // so that a game ended before the ranking is saved loses the clear in neither file
  SaveUnlocks();
  GameState = 22;
}
