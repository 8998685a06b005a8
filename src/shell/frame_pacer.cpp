// Frame pacing: frames of a 60-frame cycle are released at fixed offsets from the cycle start, and every
// cycle re-anchors to the real time its first frame finished waiting.
#include "shell/frame_pacer.h"

#include "media/media.h"

FramePacer Pacer;

// A wait longer than this can only come from a clock that jumped (or wrapped); never sleep that long.
constexpr int64_t kLongestWaitMs = 1000;

int64_t FrameWaitMillis(const FramePacer& pacer, int64_t now) {
  int64_t wait;
  if (pacer.CycleFrame > 0) {
    const auto target =
        static_cast<int64_t>(pacer.CycleFrame * kFramePeriodMs + static_cast<double>(pacer.CycleStartMs));
    wait = target - now;
  } else if (pacer.LastFrameEndMs != 0) {
    wait = pacer.CycleStartMs + 1000 - now;
  } else {
    wait = 0;
  }
  return wait > kLongestWaitMs ? kLongestWaitMs : wait;
}

void FinishFrameWait(FramePacer& pacer, int64_t now) {
  if (pacer.CycleFrame == 0) pacer.CycleStartMs = now;
  pacer.LastFrameEndMs = now;
  pacer.CycleFrame = (pacer.CycleFrame + 1) % 60;
}

void WaitFrame() {
  const int64_t wait = FrameWaitMillis(Pacer, NowMillis());
  if (wait > 0) SleepMillis(wait);
  FinishFrameWait(Pacer, NowMillis());
}
