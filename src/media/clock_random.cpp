// The millisecond clock (real or virtual) and the game's random numbers.
#include <chrono>
#include <cstdint>
#include <thread>

#include "media/media_internal.h"

namespace media_detail {
namespace {

using SteadyClock = std::chrono::steady_clock;

// Set at start-up and again by StartClock, and real-clock times are measured from it.
SteadyClock::time_point clockOrigin = SteadyClock::now();
// Advanced only by SleepMillis under the virtual clock, so time there passes only when the game
// sleeps.
int64_t virtualMillis = 0;

// PCG32 (XSH RR): small, fast and the same on every machine and library.
struct Pcg32 {
  uint64_t state = 0x853c49e6748fea9bULL;
  uint64_t increment = 0xda3e39cb94b95bdbULL;

  uint32_t Next() {
    const uint64_t old = state;
    state = old * 6364136223846793005ULL + increment;
    const uint32_t xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    const uint32_t rot = static_cast<uint32_t>(old >> 59u);
    // The & 31 turns a rotation of 0 into a shift of 0 rather than 32, which would be undefined
    // for a 32-bit value.
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
  }

  void Seed(uint64_t seed, uint64_t sequence) {
    state = 0;
    // The increment must be odd, and shifting then setting the low bit makes it odd for any
    // sequence value.
    increment = (sequence << 1u) | 1u;
    Next();
    state += seed;
    Next();
  }
};

Pcg32 generator;

}  // namespace

void StartClock() {
  clockOrigin = SteadyClock::now();
  virtualMillis = 0;
}

void SeedFromConfig() {
  if (!Config().seedFromClock) {
    SeedRandom(Config().seed);
    return;
  }
  // Wall-clock and steady-clock ticks are combined by XOR into one seed.
  const auto ticks = std::chrono::system_clock::now().time_since_epoch().count() ^
                     SteadyClock::now().time_since_epoch().count();
  generator.Seed(static_cast<uint64_t>(ticks), 0x9e3779b97f4a7c15ULL);
}

}  // namespace media_detail

using namespace media_detail;

int64_t NowMillis() {
  if (Config().clock == ClockSource::Virtual) return virtualMillis;
  return std::chrono::duration_cast<std::chrono::milliseconds>(SteadyClock::now() - clockOrigin).count();
}

void SleepMillis(int64_t ms) {
  // Zero or negative waits do nothing on either clock.
  if (ms <= 0) return;
  if (Config().clock == ClockSource::Virtual) {
    virtualMillis += ms;
    return;
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

void SeedRandom(uint32_t seed) { generator.Seed(seed, 0x9e3779b97f4a7c15ULL); }

int RandInt(int n) {
  // For n of 0 or less, the result is 0 without drawing a number.
  if (n <= 0) return 0;
  // Rejection sampling keeps every value of 0..n equally likely.
  const uint32_t range = static_cast<uint32_t>(n) + 1u;
  // This is 2^32 mod range, computed in 32 bits. Rejecting values below it leaves a count that is
  // a multiple of range. For n = 2, range is 3 and the threshold 1, so only 0 is redrawn.
  const uint32_t threshold = (0u - range) % range;
  for (;;) {
    const uint32_t r = generator.Next();
    if (r >= threshold) return static_cast<int>(r % range);
  }
}
