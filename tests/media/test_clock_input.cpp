// The virtual clock, random numbers for a seed, and scripted input.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "media/media.h"
#include "media_fixture.h"

namespace {

// The tests share one started layer, so each one measures the clock from its own start and seeds
// the generator itself.
class ClockInputTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_TRUE(StartTestMedia()); }
};

TEST_F(ClockInputTest, VirtualClockMovesOnlyBySleeping) {
  const int64_t start = NowMillis();
  EXPECT_EQ(NowMillis(), start);
  SleepMillis(16);
  EXPECT_EQ(NowMillis(), start + 16);
  SleepMillis(0);
  SleepMillis(-5);  // a negative wait is no wait
  EXPECT_EQ(NowMillis(), start + 16);
  SleepMillis(1000);
  EXPECT_EQ(NowMillis(), start + 1016);
}

TEST_F(ClockInputTest, RandIntCoversItsRangeInclusively) {
  SeedRandom(42);
  for (int n : {0, 1, 2, 6, 99}) {
    SCOPED_TRACE(n);
    std::vector<int> seen(static_cast<size_t>(n) + 1, 0);
    // Each possible value gets 200 draws, so its expected count is 200; the bounds 120 and 280
    // allow for chance.
    for (int i = 0; i < 200 * (n + 1); ++i) {
      const int r = RandInt(n);
      ASSERT_GE(r, 0);
      ASSERT_LE(r, n);
      ++seen[static_cast<size_t>(r)];
    }
    // Uniform: every value turns up about equally often.
    for (int count : seen) {
      EXPECT_GT(count, 120);
      EXPECT_LT(count, 280);
    }
  }
  // A negative range gives 0 rather than failing.
  EXPECT_EQ(RandInt(-3), 0);
  // This is the largest int, where a count of n + 1 values would not fit in an int.
  const int big = RandInt(2147483647);
  EXPECT_GE(big, 0);
}

TEST_F(ClockInputTest, TheSameSeedGivesTheSameNumbers) {
  auto draw = [](uint32_t seed) {
    SeedRandom(seed);
    std::vector<int> values;
    for (int i = 0; i < 50; ++i) values.push_back(RandInt(1000));
    return values;
  };
  EXPECT_EQ(draw(7), draw(7));
  EXPECT_NE(draw(7), draw(8));
  // Fixed across machines and library versions: the generator is our own.
  SeedRandom(1);
  // A braced list is evaluated left to right, so first holds the draws in order.
  const int first[5] = {RandInt(99), RandInt(99), RandInt(99), RandInt(99), RandInt(99)};
  SeedRandom(1);
  for (int expected : first) EXPECT_EQ(RandInt(99), expected);
}

TEST_F(ClockInputTest, ScriptedInputIsWhatWasSet) {
  unsigned char keys[256] = {};
  keys[kKeyZ] = 1;
  keys[kKeyDown] = 1;
  SetScriptedInput(keys, 0x13, 1);
  unsigned char read[256];
  // Filled with 7 so that any byte ReadKeyboard left unwritten would show in the comparison.
  std::memset(read, 7, sizeof read);
  EXPECT_EQ(ReadKeyboard(read), 0);
  EXPECT_EQ(std::memcmp(read, keys, 256), 0);
  EXPECT_EQ(ReadPad(1), 0x13);
  EXPECT_EQ(ReadPad(2), 0);  // only the first pad exists
  EXPECT_EQ(GetPadCount(), 1);
  // A null key array and zero pads clear the script.
  SetScriptedInput(nullptr, 0, 0);
  ReadKeyboard(read);
  EXPECT_EQ(read[kKeyZ], 0);
  EXPECT_EQ(ReadPad(1), 0);
  EXPECT_EQ(GetPadCount(), 0);
}

TEST_F(ClockInputTest, LiveSnapshotWithoutAKeyboardIsEmpty) {
  unsigned char keys[256];
  // Ones and -1 beforehand prove that the snapshot writes zeros rather than leaving the values
  // alone.
  std::memset(keys, 1, sizeof keys);
  int bits = -1;
  EXPECT_EQ(LiveInputSnapshot(keys, &bits), 0);
  for (unsigned char k : keys) EXPECT_EQ(k, 0);
  EXPECT_EQ(bits, 0);
}

}  // namespace
