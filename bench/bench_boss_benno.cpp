// Stage 6's boss at her busiest: the last frame of the spiral (hit points 2), with the sixty shots of the
// volley in the air. The boss step (routine, hits, shot groups), the whole fight frame and its drawing,
// as shares of the 16.67 ms frame.
//
//   frame_share_percent  time of one frame's work / 16.67 ms x 100
#include <benchmark/benchmark.h>

#include <cstring>

#include "bench_support.h"
#include "bosses/boss.h"
#include "core/scene.h"
#include "core/stage_run.h"
#include "draw/draw_stage.h"
#include "effects/effects.h"
#include "effects/emitters.h"
#include "media/media.h"
#include "player/player.h"
#include "scenes/stage_scene.h"
#include "shell/scene.h"
#include "stage/ice_blocks.h"

namespace {

constexpr double kFrameSeconds = 1.0 / 60;
constexpr int kLastSpiralShot = 750 + 118;
constexpr int kSavedGroups = 8;  // her fight never has this many groups taken at once

void ShareOfFrame(benchmark::State& state) {
  state.counters["frame_share_percent"] = benchmark::Counter(
      kFrameSeconds / 100, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// What a fight frame changes, kept to put the busiest frame back before each measured one.
struct Snapshot {
  BossRecord boss;
  BossCycleRecord cycle;
  PlayerRecord player;
  StageRunRecord run;
  int groupsEnd;
  EffectObject effects[kEffectCapacity];
  Emitter emitters[kEmitterCapacity];
  Block ice[kIceBlocks];
  BossShotGroup groups[kSavedGroups];
};
Snapshot Saved;

void Save() {
  Saved.boss = Boss;
  Saved.cycle = BossCycle;
  Saved.player = Player;
  Saved.run = StageRun;
  Saved.groupsEnd = BossShotGroupsEnd;
  std::memcpy(Saved.effects, Effects, sizeof Effects);
  std::memcpy(Saved.emitters, Emitters, sizeof Emitters);
  std::memcpy(Saved.ice, IceBlocks, sizeof IceBlocks);
  std::memcpy(Saved.groups, BossShotGroupTable, sizeof Saved.groups);
}

void Restore() {
  Boss = Saved.boss;
  BossCycle = Saved.cycle;
  Player = Saved.player;
  StageRun = Saved.run;
  BossShotGroupsEnd = Saved.groupsEnd;
  std::memcpy(Effects, Saved.effects, sizeof Effects);
  std::memcpy(Emitters, Saved.emitters, sizeof Emitters);
  std::memcpy(IceBlocks, Saved.ice, sizeof IceBlocks);
  std::memcpy(BossShotGroupTable, Saved.groups, sizeof Saved.groups);
}

// The built data tree, the boot assets, and stage 6's boss area played (the heroine standing still) to
// the frame before the spiral's last shot.
void Prepare() {
  static bool ready = false;
  if (ready) return;
  ready = true;
  StartHeadless(POLARIM_BINARY_DIR "/dat");
  LoadBootAssets();
  ResetRun();
  StageRun.StageIndex = 5;
  GameState = 25;
  StartBossArea();
  Boss.hp = 2;
  // She stands through every volley, healed each frame.
  while (!(BossCycle.active && BossCycle.time == kLastSpiralShot)) {
    Player.hp = Player.maxHp;
    UpdateBossFight();
  }
  Save();
}

void BM_BennoBossStep(benchmark::State& state) {
  Prepare();
  if (BossShotGroupsEnd > kSavedGroups) state.SkipWithError("more boss shot groups than saved");
  for (auto _ : state) {
    state.PauseTiming();
    Restore();
    state.ResumeTiming();
    BossFrame();
  }
  ShareOfFrame(state);
}
BENCHMARK(BM_BennoBossStep)->Unit(benchmark::kMicrosecond);

void BM_BennoFightFrame(benchmark::State& state) {
  Prepare();
  for (auto _ : state) {
    state.PauseTiming();
    Restore();
    state.ResumeTiming();
    ClearScreen();
    UpdateBossFight();
  }
  ShareOfFrame(state);
}
BENCHMARK(BM_BennoFightFrame)->Unit(benchmark::kMicrosecond);

void BM_BennoDraw(benchmark::State& state) {
  Prepare();
  Restore();
  for (auto _ : state) {
    ClearScreen();
    DrawStageScene();
  }
  ShareOfFrame(state);
}
BENCHMARK(BM_BennoDraw)->Unit(benchmark::kMicrosecond);

}  // namespace
