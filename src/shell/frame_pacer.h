// Holds the main loop to 60 frames per second by sleeping out each frame's remainder.
#pragma once
#include <cstdint>

struct FramePacer {
  int32_t CycleFrame = 0;
  int64_t CycleStartMs = 0;
  int64_t LastFrameEndMs = 0;
};
extern FramePacer Pacer;

constexpr double kFramePeriodMs = 16.666666666666668;

// How long frame `pacer.CycleFrame` should still wait at time `now` (may be <= 0).
int64_t FrameWaitMillis(const FramePacer& pacer, int64_t now);
// Records that a frame finished its wait at time `now` and steps the cycle.
void FinishFrameWait(FramePacer& pacer, int64_t now);
void WaitFrame();
