// Stage 1: one frame of stage play (every update pass and the whole draw, on the dummy video driver) and
// one map load, as shares of the 16.67 ms frame.
//
//   frame_share_percent  time of one frame / 16.67 ms x 100
#include <benchmark/benchmark.h>

#include "bench_support.h"
#include "core/input.h"
#include "core/stage_run.h"
#include "media/media.h"
#include "player/player.h"
#include "scenes/stage_scene.h"
#include "shell/scene.h"
#include "stage/block.h"
#include "stage/block_map.h"

namespace {

constexpr double kFrameSeconds = 1.0 / 60;

void ShareOfFrame(benchmark::State& state) {
  state.counters["frame_share_percent"] = benchmark::Counter(
      kFrameSeconds / 100, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The built data tree with its art, every boot asset loaded once, and stage 1 started.
void Prepare() {
  static bool ready = false;
  if (ready) return;
  ready = true;
  StartHeadless(POLARIM_BINARY_DIR "/dat");
  LoadBootAssets();
  ResetRun();
}

// Starts stage 1 and plays past the opening, walking right, so the frames measured are free play.
void StartPlaying() {
  StageRun.StageIndex = 0;
  GameState = 21;
  StartStage();
  ResetInputCounts();
  for (int f = 0; f < 300; ++f) {
    PadCount[KeyConfig.entry[kRight]] += 1;
    UpdateStagePlay();
  }
}

void BM_StagePlayFrame(benchmark::State& state) {
  Prepare();
  StartPlaying();
  int frames = 0;
  for (auto _ : state) {
    // Walk right, as a player does; a fresh attempt every 20 s keeps her in play.
    PadCount[KeyConfig.entry[kRight]] += 1;
    ClearScreen();
    UpdateStagePlay();
    if (++frames % 1200 == 0 || GameState != 21) {
      state.PauseTiming();
      StartPlaying();
      state.ResumeTiming();
    }
  }
  ShareOfFrame(state);
}
BENCHMARK(BM_StagePlayFrame)->Unit(benchmark::kMicrosecond)->Repetitions(3)->ReportAggregatesOnly(true);

void BM_LoadStageOneMap(benchmark::State& state) {
  Prepare();
  StageRun.StageIndex = 0;
  StageRun.AreaIndex = 0;
  for (auto _ : state) {
    ClearSleds();
    ClearDriftPlatforms();
    benchmark::DoNotOptimize(LoadBlockMap());
  }
  ShareOfFrame(state);
}
BENCHMARK(BM_LoadStageOneMap)->Unit(benchmark::kMicrosecond)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace
