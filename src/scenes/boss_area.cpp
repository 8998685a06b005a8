// The boss-area steps: its start, one frame of the fight, and the scene after the boss's defeat.
// No transition of this edition enters them; they are kept complete for the boss fights.
#include "bosses/boss.h"
#include "core/scene.h"
#include "core/stage_run.h"
#include "draw/draw_stage.h"
#include "effects/effects.h"
#include "effects/emitters.h"
#include "enemies/enemy.h"
#include "media/media.h"
#include "player/player.h"
#include "player/player_actions.h"
#include "scenes/stage_scene.h"
#include "stage/block.h"
#include "stage/block_map.h"
#include "stage/ice_blocks.h"
#include "stage/stage_tables.h"

namespace {

void HeroineFrame() {
  UpdatePlayer();
  UpdateBeamAllowed();
  StartBeam();
  UpdateBeam();
}

void IceFrame() {
  UpdateIceBlocks();
  IceBlockContactsPass();
}

void EnemyFrame() {
  HitEnemies();
  UpdateEnemies();
  RefreshEnemyBoxes();
  CheckEnemyDeaths();
}

// Stages 3 and 5 open their boss area with a 300-frame entrance.
bool HasEntrance() { return StageRun.StageIndex == 2 || StageRun.StageIndex == 4; }

}  // namespace

void StartBossArea() {
  RunStageRoutine(kStageImages);
  ResetHeroForStage();
  ClearBlockGrid();
  ClearIceBlocks();
  ClearDriftPlatforms();
  ClearSleds();
  RunStageRoutine(kBossAreaSetup);
  if (LoadBlockMap() == -1) ShowMessageBox("Please exit the game", "read error");
  ClearBossTables();
  RunStageRoutine(kBossSetup);
  SetDrawTint(255, 255, 255);
  StageRun.FrameCount = 1;
}

void UpdateBossFight() {
  const int f = StageRun.FrameCount;
  if (HasEntrance() && f <= 299) {
    StageRun.CameraX = Boss.x - 400;
    StageRun.CameraY = Boss.y - 400;
    if (f == 1) SpawnBossMark(Boss.introX, Boss.introY);
    Player.controlEnabled = 0;
    UpdateObjectPools();
    DrawStageScene();
    StageRun.FrameCount += 1;
    return;
  }
  FollowCamera();
  HeroineFrame();
  IceFrame();
  EnemyFrame();
  BossFrame();
  Player.controlEnabled = 1;
  UpdateObjectPools();
  DrawStageScene();
  StageRun.FrameCount += 1;
}

void UpdateBossDefeated() {
  HeroineFrame();
  IceFrame();
  EnemyFrame();
  BossFrame();
  FollowCamera();
  UpdateObjectPools();
  DrawStageScene();
  StageRun.FrameCount += 1;
  if (StageRun.FrameCount >= 200) DeathFade();
  if (StageRun.FrameCount >= 380) GameState = 16;
}
