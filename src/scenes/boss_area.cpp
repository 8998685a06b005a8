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

// The height the fight's first camera step will put the view at, from where the heroine stands.
double FightCameraY() {
  const double y = Player.y, h = StageRun.MapHeight;
  if (0 <= y && y < 300) return 0;
  if (300 <= y && y < h - 300) return y - 300;
  if (h - 300 <= y && y < h) return h - 600;
  return StageRun.CameraY;
}

// The entrance frames the boss 400 px from the view's left and top edges, but never looks higher than
// the fight will: the stage-5 giant's centre stands high above the floor, and framing her alone left
// the arena's floor and the heroine under the bottom edge for the whole entrance.
double EntranceCameraY() {
  const double framed = Boss.y - 400, fight = FightCameraY();
  return framed > fight ? framed : fight;
}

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
    StageRun.CameraY = EntranceCameraY();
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
