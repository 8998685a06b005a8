// Stage 1: one frame of stage play (every update pass and the whole draw, on the dummy video driver) and
// one map load, as shares of the 16.67 ms frame. Every stage: its busiest frame over a play-through of its
// recorded clear (update and draw), and its start (map, placements, images).
//
//   frame_share_percent  time of one frame / 16.67 ms x 100
//   busiest_frame        the play-through frame (from the stage start) that cost the most
//   start_ms             time of one stage start in milliseconds
#include <benchmark/benchmark.h>

#include <ctime>
#include <string>

#include "bench_support.h"
#include "core/input.h"
#include "core/stage_run.h"
#include "draw/stage_layers.h"
#include "media/media.h"
#include "player/player.h"
#include "replay/input_script.h"
#include "scenes/stage_scene.h"
#include "shell/scene.h"
#include "stage/block.h"
#include "stage/block_map.h"
#include "stage/stage_tables.h"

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

// The stage's map layers alone, as she walks right through stage 1 (the frame's update and the rest of
// its drawing happen between the measured draws, untimed): 0 the background, 1 the block layer, 2 the
// foreground (water) layer.
void BM_StageLayer(benchmark::State& state) {
  Prepare();
  StartPlaying();
  void (*const layers[])() = {DrawBackground, DrawBlockLayer, DrawForegroundLayer};
  void (*const draw)() = layers[state.range(0)];
  int frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    PadCount[KeyConfig.entry[kRight]] += 1;
    ClearScreen();
    UpdateStagePlay();
    if (++frames % 1200 == 0 || GameState != 21) StartPlaying();
    state.ResumeTiming();
    draw();
  }
  ShareOfFrame(state);
}
BENCHMARK(BM_StageLayer)
    ->DenseRange(0, 2)
    ->Iterations(400)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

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

// The clear sequence over the stage just cleared: the pools' update, the dimmed stage and the ranking,
// one frame of the dispatcher each, averaged over the sequence's 700 frames (its first frame, which
// enters the time in the ranking and saves it, is left out so that the built data stays as it is).
void BM_ClearSequenceFrame(benchmark::State& state) {
  Prepare();
  StartPlaying();
  for (auto _ : state) {
    if (GameState != 22 || SceneTimer >= 699) {
      GameState = 22;
      SceneTimer = 1;
      SetDrawTint(127, 127, 127);
    }
    ClearScreen();
    RunScene();
  }
  ShareOfFrame(state);
}
BENCHMARK(BM_ClearSequenceFrame)->Unit(benchmark::kMicrosecond)->Repetitions(3)->ReportAggregatesOnly(true);

// The recorded clears, with the replay frame in which each stage's play begins (the replays start from
// the title, so their frames count from there).
struct StageClearRun {
  const char* script;
  long playStart;
};
constexpr StageClearRun kClearRuns[] = {
    {"stage1_clear.txt", 135}, {"stage2_clear.txt", 175}, {"stage3_clear.txt", 177},
    {"stage4_clear.txt", 179}, {"stage5_clear.txt", 181}, {"stage6_clear.txt", 183},
};
static_assert(sizeof kClearRuns / sizeof kClearRuns[0] == kStageCount);

// Plays stage `stage` from its start with the input of its recorded clear, timing every frame (input,
// update and draw) in processor time, so a busy machine does not pass its own stalls off as the game's,
// until the stage is left (cleared, missed or the script ends). One iteration is one play-through; its
// reported time is its costliest frame.
void BM_BusiestStageFrame(benchmark::State& state) {
  Prepare();
  const int stage = static_cast<int>(state.range(0));
  const StageClearRun& run = kClearRuns[stage];
  InputScript script;
  std::string error;
  const std::string path = std::string(POLARIM_BINARY_DIR "/../tests/replays/") + run.script;
  if (!LoadInputScript(path.c_str(), &script, &error)) {
    state.SkipWithError(("cannot read " + path).c_str());
    return;
  }
  long busiest = 0;
  for (auto _ : state) {
    StageRun.StageIndex = stage;
    GameState = 21;
    StartStage();
    ResetInputCounts();
    double worst = 0;
    for (long f = 0; GameState == 21 && f < 12000; ++f) {
      unsigned char keys[256];
      int bits = 0;
      script.Held(run.playStart + f, keys, &bits);
      const std::clock_t begin = std::clock();
      SetScriptedInput(keys, bits, 0);
      UpdateKeyCounts();
      UpdatePadCounts();
      ClearScreen();
      UpdateStagePlay();
      const double seconds = static_cast<double>(std::clock() - begin) / CLOCKS_PER_SEC;
      if (seconds > worst) worst = seconds, busiest = f;
    }
    state.SetIterationTime(worst);
  }
  ShareOfFrame(state);
  state.counters["busiest_frame"] = static_cast<double>(busiest);
}
BENCHMARK(BM_BusiestStageFrame)
    ->DenseRange(0, kStageCount - 1)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

// One stage start: the map, the placement list and the stage's images (and its boss images, which the
// image loader brings along), in wall-clock time since most of it is file reading.
void BM_StageStart(benchmark::State& state) {
  Prepare();
  const int stage = static_cast<int>(state.range(0));
  for (auto _ : state) {
    StageRun.StageIndex = stage;
    GameState = 19;
    StartStage();
  }
  state.counters["start_ms"] =
      benchmark::Counter(1e-3, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_StageStart)
    ->DenseRange(0, kStageCount - 1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

}  // namespace
