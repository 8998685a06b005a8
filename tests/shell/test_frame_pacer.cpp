#include <gtest/gtest.h>

#include "shell/frame_pacer.h"

namespace {

// Runs frames against a fake clock: each frame works `work(i)` ms, then waits as the pacer says.
// Returns the release time of every frame.
template <typename Work>
std::vector<int64_t> Schedule(int frames, int64_t start, Work work) {
  FramePacer pacer;
  int64_t now = start;
  std::vector<int64_t> releases;
  for (int i = 0; i < frames; ++i) {
    now += work(i);
    const int64_t wait = FrameWaitMillis(pacer, now);
    if (wait > 0) now += wait;
    FinishFrameWait(pacer, now);
    releases.push_back(now);
  }
  return releases;
}

TEST(FramePacer, ReleasesFramesAtFixedOffsetsOfEachSecond) {
  const auto r = Schedule(121, 5000, [](int) { return 1; });
  EXPECT_EQ(r[0], 5001);  // the very first frame does not sleep
  const int64_t start = r[0];
  EXPECT_EQ(r[1] - start, 16);
  EXPECT_EQ(r[2] - start, 33);
  EXPECT_EQ(r[3] - start, 50);
  EXPECT_EQ(r[59] - start, 983);
  EXPECT_EQ(r[60] - start, 1000);
  EXPECT_EQ(r[120] - start, 2000);
}

TEST(FramePacer, SlowFrameIsCaughtUpWithinTheCycle) {
  const auto r = Schedule(61, 1000, [](int i) { return i == 3 ? 40 : 1; });
  const int64_t start = r[0];
  EXPECT_GT(r[3] - start, 50);    // the slow frame is late and not slept after
  EXPECT_EQ(r[10] - start, 166);  // frame 10 is back on its offset
}

TEST(FramePacer, EverySlowFrameRunsWithoutSleepingOrSkipping) {
  const auto r = Schedule(70, 1000, [](int) { return 30; });
  for (size_t i = 1; i < r.size(); ++i) EXPECT_EQ(r[i] - r[i - 1], 30);
}

TEST(FramePacer, LateCycleStartIsNotCarriedIntoTheNextSecond) {
  // Frame 60 (the next cycle's first) works 200 ms: the cycle re-anchors where it finished.
  const auto r = Schedule(62, 1000, [](int i) { return i == 60 ? 200 : 1; });
  EXPECT_EQ(r[61] - r[60], 16);
}

TEST(FramePacer, ClockJumpingBackNeverGivesALongSleep) {
  FramePacer pacer;
  FinishFrameWait(pacer, 100000);
  EXPECT_LE(FrameWaitMillis(pacer, 5), 1000);  // the clock wrapped or went back
  pacer.CycleFrame = 0;
  EXPECT_LE(FrameWaitMillis(pacer, -100000), 1000);
}

}  // namespace
