// Every committed clear played headless as the replay runner plays it (the main loop with its virtual
// clock, the scripted input): the costliest frames of each. Loading frames (boot, a stage or boss-area
// start, a restart, a story load) are left out; every other frame should stay well inside 16.67 ms.
//
//   busiest_share_percent  the costliest frame that loads nothing / 16.67 ms x 100
//   busiest_frame          its frame number in the replay
//   over_budget            frames that load nothing and took more than 16.67 ms
//   mean_share_percent     the mean frame (loads left out) / 16.67 ms x 100
//   p99_share_percent      the frame that 99 in 100 of the counted frames stay within / 16.67 ms x 100
//
// With POLARIM_BENCH_FRAME_TIMES=DIR set, every frame's time goes to DIR/<replay>.tsv (frame, game state
// at its start, milliseconds, and whether it counted), to find what a busy frame was doing.
//
// Times are the main thread's processor time, so the mixer's thread and other programs on a busy machine
// do not count.
#include <benchmark/benchmark.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench_support.h"
#include "core/input.h"
#include "core/scene.h"
#include "media/media.h"
#include "replay/input_script.h"
#include "shell/frame_pacer.h"
#include "shell/main_loop.h"
#include "shell/scene.h"
#include "shell/start_point.h"

namespace {

constexpr double kFrameMs = 1000.0 / 60;

struct ClearReplay {
  const char* script;
  const char* start;  // nullptr: from the title
  long frames;
};

const ClearReplay kReplays[] = {
    {"stage1_clear.txt", nullptr, 7000}, {"stage2_clear.txt", nullptr, 7000},
    {"stage3_clear.txt", nullptr, 7000}, {"stage4_clear.txt", nullptr, 7000},
    {"stage5_clear.txt", nullptr, 7000}, {"stage6_clear.txt", nullptr, 7000},
    {"boss1_clear.txt", "boss:1", 3560}, {"boss2_clear.txt", "boss:2", 2200},
    {"boss3_clear.txt", "boss:3", 3110}, {"boss4_clear.txt", "boss:4", 2400},
    {"boss5_clear.txt", "boss:5", 5834}, {"boss6_clear.txt", "boss:6", 2730},
};
constexpr int kReplayCount = sizeof kReplays / sizeof kReplays[0];

bool LoadingState(int state) {
  switch (state) {
    case 0:
    case 1:
    case 12:
    case 14:
    case 16:
    case 19:
    case 20:
    case 24:
    case 30:
    case 35:
      return true;
    default:
      return false;
  }
}

double ThreadMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

struct Run {
  InputScript script;
  long frames = 0;
  double frameStart = 0;
  int stateAtStart = 0;
  double busiest = 0, total = 0;
  long busiestFrame = -1, counted = 0, over = 0;
  std::vector<double> counts;  // the counted frames' times
  std::ofstream times;         // every frame's time, when asked for
};

void CloseFrame(Run* r, long frame) {
  if (frame <= 0) return;
  const double ms = ThreadMs() - r->frameStart;
  const bool loading = LoadingState(r->stateAtStart);
  if (r->times.is_open())
    r->times << frame - 1 << '\t' << r->stateAtStart << '\t' << ms << '\t' << (loading ? 0 : 1) << '\n';
  if (loading) return;
  ++r->counted;
  r->counts.push_back(ms);
  r->total += ms;
  if (ms > kFrameMs) ++r->over;
  if (ms > r->busiest) r->busiest = ms, r->busiestFrame = frame - 1;
}

// POLARIM_BENCH_MARK=A-B prints the monotonic clock when frame A starts and frame B ends, for a profiler
// recording on that clock (perf record -k CLOCK_MONOTONIC) to look at those frames alone.
void MarkFrames(long frame) {
  static long from = -2, to = -2;
  if (from == -2) {
    from = to = -1;
    if (const char* mark = getenv("POLARIM_BENCH_MARK"); mark != nullptr) sscanf(mark, "%ld-%ld", &from, &to);
  }
  if (frame != from && frame != to + 1) return;
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  fprintf(stderr, "mark %ld %ld.%09ld\n", frame, static_cast<long>(t.tv_sec), t.tv_nsec);
}

bool BeforeFrame(void* user, long frame) {
  auto* r = static_cast<Run*>(user);
  CloseFrame(r, frame);
  MarkFrames(frame);
  if (frame >= r->frames) return false;
  unsigned char keys[256];
  int bits = 0;
  r->script.Held(frame, keys, &bits);
  SetScriptedInput(keys, bits, 0);
  r->stateAtStart = GameState;
  r->frameStart = ThreadMs();
  return true;
}

void BM_ReplayFrames(benchmark::State& state) {
  const ClearReplay& c = kReplays[state.range(0)];
  Run r;
  std::string error;
  const std::string path = std::string(POLARIM_BINARY_DIR "/../tests/replays/") + c.script;
  if (!LoadInputScript(path.c_str(), &r.script, &error)) {
    state.SkipWithError(("cannot read " + path).c_str());
    return;
  }
  const std::string data = std::string(POLARIM_BINARY_DIR) + "/dat";
  if (BenchSaveFolder().empty()) {
    state.SkipWithError("no folder for the saves");
    return;
  }
  for (auto _ : state) {
    state.PauseTiming();
    InputScript script = std::move(r.script);
    r = Run{};
    r.script = std::move(script);
    r.frames = c.frames;
    r.counts.reserve(static_cast<size_t>(c.frames));
    if (const char* dir = getenv("POLARIM_BENCH_FRAME_TIMES"); dir != nullptr && *dir != '\0')
      r.times.open(std::string(dir) + "/" + c.script + ".tsv");
    std::error_code ignored;  // every replay starts from the shipped saves, as the replay runner does
    std::filesystem::remove_all(BenchSaveFolder(), ignored);
    std::filesystem::create_directories(BenchSaveFolder(), ignored);
    MediaConfig config;
    config.video = VideoSource::Headless;
    config.clock = ClockSource::Virtual;
    config.input = InputSource::Scripted;
    config.seedFromClock = false;
    config.dataDir = data.c_str();
    config.saveDir = BenchSaveFolder().c_str();
    ConfigureMedia(config);
    GameState = 0;
    SceneTimer = 0;
    ExitRequested = false;  // a replay that ends by leaving the game must not stop the next at once
    Brightness = 0;
    Pacer = FramePacer{};
    StartPoint point;
    if (c.start != nullptr) ParseStartPoint(c.start, &point);
    SetStartPoint(point);
    if (StartGameScreen() != 0) {
      state.SkipWithError("the media layer did not start");
      return;
    }
    MainLoopHooks hooks;
    hooks.beforeFrame = BeforeFrame;
    hooks.user = &r;
    state.ResumeTiming();
    RunMainLoop(hooks);
  }
  state.SetLabel(c.script);
  state.counters["busiest_share_percent"] = 100 * r.busiest / kFrameMs;
  state.counters["busiest_frame"] = static_cast<double>(r.busiestFrame);
  state.counters["over_budget"] = static_cast<double>(r.over);
  state.counters["mean_share_percent"] = r.counted > 0 ? 100 * r.total / r.counted / kFrameMs : 0;
  if (!r.counts.empty()) {
    const auto p99 = r.counts.begin() + static_cast<long>(r.counts.size() * 99 / 100);
    std::nth_element(r.counts.begin(), p99, r.counts.end());
    state.counters["p99_share_percent"] = 100 * *p99 / kFrameMs;
  }
}
BENCHMARK(BM_ReplayFrames)->DenseRange(0, kReplayCount - 1)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
