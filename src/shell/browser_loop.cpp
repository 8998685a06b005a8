// The browser edition's loop. The page calls it once per animation frame and the game steps in whole
// 60 Hz frames by the clock, so a 120 Hz display does not double its speed and a 50 Hz one does not slow
// it; only the last step of a call is shown. The desktop's frame pacer is not used here.
#include "shell/browser_loop.h"

#include <cstdint>

#include "core/scene.h"
#include "core/stage_run.h"
#include "media/browser.h"
#include "media/media.h"
#include "shell/frame_pacer.h"
#include "shell/main_loop.h"

namespace {

// Animation frames come a little early or late; one that is this close to a whole step counts as one.
constexpr double kEarlyMs = 2.0;
// After a stall (a hidden tab, a slow load) the game goes on where it was instead of racing to catch up.
constexpr double kMostOwedMs = 4 * kFramePeriodMs;

struct BrowserLoop {
  long frame = 0;
  int64_t lastMs = -1;
  double owedMs = 0;
  bool started = false;
  bool held = false;  // the page's test steps the frames itself
  bool ended = false;
};
BrowserLoop Loop;
bool HoldRequested = false;

// One game frame; false once the game has ended.
bool Step() {
  if (Loop.ended) return false;
  const FrameEnd end = RunFrame(MainLoopHooks{}, Loop.frame++);
  if (end == FrameEnd::kShow) return true;
  if (end == FrameEnd::kStop) MediaEnd();
  Loop.ended = true;
  StopBrowserFrames();
  return false;
}

void OnAnimationFrame(void*) {
  if (Loop.ended || Loop.held) return;
  const int64_t now = NowMillis();
  if (Loop.lastMs < 0) Loop.lastMs = now - static_cast<int64_t>(kFramePeriodMs);
  Loop.owedMs += static_cast<double>(now - Loop.lastMs);
  Loop.lastMs = now;
  if (Loop.owedMs > kMostOwedMs) Loop.owedMs = kMostOwedMs;
  bool stepped = false;
  while (Loop.owedMs >= kFramePeriodMs - kEarlyMs) {
    Loop.owedMs -= kFramePeriodMs;
    if (!Step()) return;
    stepped = true;
  }
  if (stepped) PresentFrame();
}

}  // namespace

void RunBrowserLoop() {
  if (HoldRequested) {
    // The same numbers as the replay runner's, so the test's frames can be compared with its pictures.
    SeedRandom(1);
    Loop.held = true;
  }
  Loop.started = true;
  RunBrowserFrames(OnAnimationFrame, nullptr);
}

// The page's test hook (the page offers it only when asked for by its address): the scene state, and
// frames stepped one by one instead of by the clock.
extern "C" {
__attribute__((used)) int polarim_scene() { return GameState; }
__attribute__((used)) int polarim_scene_timer() { return SceneTimer; }
__attribute__((used)) int polarim_stage() { return StageRun.StageIndex; }
__attribute__((used)) long polarim_frames() { return LoopFrames(); }
// Before the game starts: hold the clock-driven loop and use the replay runner's random numbers.
__attribute__((used)) void polarim_hold() { HoldRequested = true; }
// Runs `count` frames at once and shows the last; the frames run so far (-1 before the game started).
__attribute__((used)) long polarim_step(int count) {
  if (!Loop.started) return -1;
  bool stepped = false;
  for (int i = 0; i < count && Step(); ++i) stepped = true;
  if (stepped) PresentFrame();
  return LoopFrames();
}
}
