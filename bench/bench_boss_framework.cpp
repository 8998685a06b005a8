// The boss framework with stage 1's boss: a frame of the fight with drosk's cycle running, a saturated
// frame (all 128 boss shot groups firing, their bullets live), each split into update and draw, and the
// boss-area start after a fight that used every group.
//
//   frame_share_percent  time of one frame's work / 16.67 ms, in percent
//   start_ms             (BM_StartBossArea) one boss-area start, in milliseconds: it must stay under 20
//
// Drawing bullets dominates a saturated frame: each is a rotated sprite, so a boss keeps its live bullets
// to a few dozen. A boss-area start reads the stage's pictures again, as the stage's own start did a moment
// before; they come back from the parked pictures instead of being decoded again (decoding them cold, as
// the very first start of a stage does, costs about 20 ms).
#include <benchmark/benchmark.h>

#include "bench_support.h"
#include "bosses/boss.h"
#include "core/input.h"
#include "core/scene.h"
#include "core/stage_run.h"
#include "draw/draw_stage.h"
#include "effects/emitters.h"
#include "enemies/enemy.h"
#include "media/media.h"
#include "player/player.h"
#include "player/player_actions.h"
#include "scenes/stage_scene.h"
#include "shell/scene.h"
#include "stage/ice_blocks.h"
#include "stage/stage_tables.h"

namespace {

constexpr double kFrameSeconds = 1.0 / 60;
constexpr int kCycleFrames = 600;

void ShareOfFrame(benchmark::State& state) {
  state.counters["frame_share_percent"] = benchmark::Counter(
      kFrameSeconds / 100, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The built data tree with its art and every boot asset loaded once.
void Prepare() {
  static bool ready = false;
  if (ready) return;
  ready = true;
  StartHeadless(POLARIM_BINARY_DIR "/dat");
  LoadBootAssets();
  ResetRun();
}

// Stage 1's boss area, started as the game starts it, with the fight under way.
void StartFight() {
  StageRun.StageIndex = 0;
  GameState = 24;
  StartBossArea();
  GameState = 25;
  ResetInputCounts();
}

// The heroine holds her beam towards the boss, pressing Attack afresh every 300 frames.
void HeroineInput(int frame) {
  PadCount[KeyConfig.entry[kAttack]] = frame % 300 == 0 ? 0 : PadCount[KeyConfig.entry[kAttack]] + 1;
}

// The update passes of one boss-fight frame, in the fight's order, without its drawing.
void FightUpdate() {
  FollowCamera();
  UpdatePlayer();
  UpdateBeamAllowed();
  StartBeam();
  UpdateBeam();
  UpdateIceBlocks();
  IceBlockContactsPass();
  HitEnemies();
  UpdateEnemies();
  RefreshEnemyBoxes();
  CheckEnemyDeaths();
  BossFrame();
  Player.controlEnabled = 1;
  UpdateObjectPools();
  StageRun.FrameCount += 1;
}

// A fresh fight every full cycle (and after anything ends it), so the frames measured cover the whole
// cycle: glide, hover with aimed shots, fire charge, drop and ground fire.
void KeepFighting(benchmark::State& state, int& frame) {
  if (++frame % kCycleFrames != 0 && GameState == 25 && Player.state != kPlayerDying) return;
  state.PauseTiming();
  ResetHeroForRun();
  StartFight();
  frame = 0;
  state.ResumeTiming();
}

void BM_BossFightFrame(benchmark::State& state) {
  Prepare();
  StartFight();
  int frame = 0;
  for (auto _ : state) {
    HeroineInput(frame);
    ClearScreen();
    UpdateBossFight();
    KeepFighting(state, frame);
  }
  ShareOfFrame(state);
}
BENCHMARK(BM_BossFightFrame)->Unit(benchmark::kMicrosecond)->Repetitions(3)->ReportAggregatesOnly(true);

void BM_BossFightUpdate(benchmark::State& state) {
  Prepare();
  StartFight();
  int frame = 0;
  for (auto _ : state) {
    HeroineInput(frame);
    FightUpdate();
    KeepFighting(state, frame);
  }
  ShareOfFrame(state);
}
BENCHMARK(BM_BossFightUpdate)->Unit(benchmark::kMicrosecond)->Repetitions(3)->ReportAggregatesOnly(true);

// The busiest stretch of the cycle drawn: the boss charging with fire while aimed shots still fly.
void BM_BossFightDraw(benchmark::State& state) {
  Prepare();
  StartFight();
  for (int f = 0; f < 330; ++f) {
    HeroineInput(f);
    UpdateBossFight();
  }
  for (auto _ : state) {
    ClearScreen();
    DrawStageScene();
  }
  ShareOfFrame(state);
}
BENCHMARK(BM_BossFightDraw)->Unit(benchmark::kMicrosecond)->Repetitions(3)->ReportAggregatesOnly(true);

// Every group firing (drosk's aimed-shot pattern, past its release) with `perGroup` bullets standing
// on screen that never run out: half can be iced, half break ice.
void SaturateGroups(int perGroup) {
  ClearBossShotGroups();
  for (int g = 0; g < kBossShotGroups; ++g) StartBossShotGroup(0);
  for (int g = 0; g < kBossShotGroups; ++g) {
    BossShotGroup& group = BossShotGroupTable[g];
    group.counter = 1;
    for (int i = 0; i < perGroup; ++i) {
      BossShot s{};
      s.x = 100 + (g * 37 + i * 13) % 640;
      s.y = 100 + (g * 11 + i * 29) % 440;
      s.width = s.height = 16;
      s.lifetime = 1 << 30;
      s.mode = i % 2 == 0 ? kBulletIceable : kBulletIceBreaking;
      s.image = i % 2;
      s.additive = i % 2;
      s.damage = 20;
      ReleaseBossBullet(group, s);
    }
  }
}

void BM_SaturatedUpdate(benchmark::State& state) {
  Prepare();
  StartFight();
  SaturateGroups(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    Player.hp = Player.maxHp;  // she stands among the bullets
    Player.state = kPlayerRecovering;
    FightUpdate();
  }
  state.counters["bullets"] = LiveBossBulletCount();
  ShareOfFrame(state);
}
BENCHMARK(BM_SaturatedUpdate)
    ->Arg(16)
    ->Arg(kGroupBullets)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

void BM_SaturatedDraw(benchmark::State& state) {
  Prepare();
  StartFight();
  SaturateGroups(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    ClearScreen();
    DrawStageScene();
  }
  state.counters["bullets"] = LiveBossBulletCount();
  ShareOfFrame(state);
}
BENCHMARK(BM_SaturatedDraw)
    ->Arg(16)
    ->Arg(128)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

// The boss-area start (images, arena, boss set-up) after a fight that used every group, each with 16
// bullets: the clear touches only the entries in use.
void BM_StartBossArea(benchmark::State& state) {
  Prepare();
  StartFight();
  for (auto _ : state) {
    state.PauseTiming();
    SaturateGroups(16);
    GameState = 24;
    state.ResumeTiming();
    StartBossArea();
  }
  state.counters["start_ms"] =
      benchmark::Counter(1e-3, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  ShareOfFrame(state);
}
BENCHMARK(BM_StartBossArea)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

// Of that start, the stage's image loader (block set, background, the boss's strips, bullets and faces):
// the part that reads files, with the pictures parked by the previous load.
void BM_BossAreaImages(benchmark::State& state) {
  Prepare();
  StageRun.StageIndex = 0;
  for (auto _ : state) RunStageRoutine(kStageImages);
  ShareOfFrame(state);
}
BENCHMARK(BM_BossAreaImages)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

// The clear alone, after every group and every bullet was used (the most it can ever touch).
void BM_ClearFullBossTables(benchmark::State& state) {
  Prepare();
  for (auto _ : state) {
    state.PauseTiming();
    SaturateGroups(kGroupBullets);
    state.ResumeTiming();
    ClearBossTables();
  }
  ShareOfFrame(state);
}
BENCHMARK(BM_ClearFullBossTables)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace
