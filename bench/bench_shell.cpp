// The main loop's pacing, boot loading and headless replay speed.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "media/media.h"
#include "shell/frame_pacer.h"
#include "shell/main_loop.h"
#include "shell/scene.h"

namespace {

const std::string kData = std::string(POLARIM_BINARY_DIR) + "/dat";

void StartMedia(ClockSource clock) {
  MediaConfig config;
  config.video = VideoSource::Headless;
  config.clock = clock;
  config.input = InputSource::Scripted;
  config.seedFromClock = false;
  config.dataDir = kData.c_str();
  ConfigureMedia(config);
  GameState = 0;
  SceneTimer = 0;
  Brightness = 0;
  Pacer = FramePacer{};
}

double CpuSeconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

struct Releases {
  long frames;
  bool skipSplash;
  double cpuAfterBoot;  // process CPU seconds when frame 3 begins (boot loading is over)
  std::vector<std::chrono::steady_clock::time_point> at;
};

bool StopAfter(void* user, long frame) {
  auto* r = static_cast<Releases*>(user);
  // Attack on the splash's first frame: what follows is the title.
  unsigned char keys[256] = {};
  keys[kKeyZ] = frame == 2 && r->skipSplash ? 1 : 0;
  SetScriptedInput(keys, 0, 0);
  if (frame == 3) r->cpuAfterBoot = CpuSeconds();
  r->at.push_back(std::chrono::steady_clock::now());  // right after the previous frame's present
  return frame < r->frames;
}

// 600 frames of the title in real time: elapsed, release jitter and CPU share.
void BM_RealTimeLoop600(benchmark::State& state) {
  for (auto _ : state) {
    StartMedia(ClockSource::Real);
    Releases r{600, true, 0, {}};
    r.at.reserve(700);
    StartGameScreen();
    MainLoopHooks hooks;
    hooks.beforeFrame = StopAfter;
    hooks.user = &r;
    RunMainLoop(hooks);
    const double cpu = CpuSeconds() - r.cpuAfterBoot;
    // Releases of frames 0..599 are the stamps 1..600.
    const double elapsed = std::chrono::duration<double>(r.at[600] - r.at[1]).count();
    std::vector<double> jitter;
    for (int i = 1; i <= 600; ++i) {
      const double ideal = std::chrono::duration<double, std::milli>(r.at[i] - r.at[1]).count();
      const int frame = i - 1;
      const double scheduled = (frame / 60) * 1000.0 + static_cast<int>((frame % 60) * kFramePeriodMs);
      jitter.push_back(std::abs(ideal - scheduled));
    }
    std::sort(jitter.begin(), jitter.end());
    state.counters["elapsed_s"] = elapsed;
    state.counters["schedule_s"] = 9.983;
    state.counters["p99_jitter_ms"] = jitter[jitter.size() * 99 / 100];
    const double playing = std::chrono::duration<double>(r.at[600] - r.at[3]).count();
    state.counters["cpu_share_pct"] = 100.0 * cpu / playing;
  }
}
BENCHMARK(BM_RealTimeLoop600)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

// The boot state: every image, sound and font of the tree.
void BM_BootLoading(benchmark::State& state) {
  for (auto _ : state) {
    StartMedia(ClockSource::Virtual);
    StartGameScreen();
    const auto t0 = std::chrono::steady_clock::now();
    LoadBootAssets();
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    MediaEnd();
  }
}
BENCHMARK(BM_BootLoading)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

// Headless frames per second on the title (virtual clock): how much faster than real time a replay runs.
// The splash is skipped; its 500 frames of tinted full-screen picture cost about three times a title frame.
void BM_HeadlessTitleFrames(benchmark::State& state) {
  constexpr long kFrames = 1200;
  for (auto _ : state) {
    StartMedia(ClockSource::Virtual);
    StartGameScreen();
    Releases r{kFrames, true, 0, {}};
    r.at.reserve(kFrames + 2);
    MainLoopHooks hooks;
    hooks.beforeFrame = StopAfter;
    hooks.user = &r;
    const auto t0 = std::chrono::steady_clock::now();
    RunMainLoop(hooks);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    state.counters["frames_per_s"] = kFrames / seconds;
    state.counters["x_real_time"] = kFrames / seconds / 60.0;
  }
}
BENCHMARK(BM_HeadlessTitleFrames)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
