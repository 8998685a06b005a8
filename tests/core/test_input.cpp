/*
 * Tests the per-frame button counters. Each test first resets the media to headless,
 * virtual-clock, scripted input with default keys. Then each frame feeds a scripted key snapshot
 * and pad bits through the key and pad updates. A held button counts up one per frame and drops to
 * zero on release. Keys and pad bits both feed numbered entries.
 */
#include <gtest/gtest.h>

#include "core/input.h"
#include "frontend/options.h"
#include "media/media.h"

namespace {

class InputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    MediaConfig config;
    config.video = VideoSource::Headless;
    config.clock = ClockSource::Virtual;
    config.input = InputSource::Scripted;
    config.seedFromClock = false;
    ConfigureMedia(config);
    ResetInputCounts();
    RestoreDefaultKeys();
  }
  // One frame with these keys and pad bits held.
  void Frame(std::initializer_list<int> keys, int padBits = 0) {
    // Key codes index this 256-entry snapshot directly, so they must lie in 0..255.
    unsigned char snapshot[256] = {};
    for (int k : keys) snapshot[k] = 1;
    SetScriptedInput(snapshot, padBits, padBits ? 1 : 0);
    UpdateKeyCounts();
    UpdatePadCounts();
  }
};

TEST_F(InputTest, HeldKeyCountsUpAndDropsToZeroOnRelease) {
  Frame({kKeyZ});
  EXPECT_EQ(ButtonCount(kAttack), 1);
  Frame({kKeyZ});
  Frame({kKeyZ});
  EXPECT_EQ(ButtonCount(kAttack), 3);
  Frame({});
  EXPECT_EQ(ButtonCount(kAttack), 0);
}

TEST_F(InputTest, UpArrowFeedsUpAndJump) {
  Frame({kKeyUp});
  EXPECT_EQ(CheckStatePad(3), 1);
  EXPECT_EQ(CheckStatePad(6), 1);
  EXPECT_TRUE(Pressed(kUp));
  EXPECT_TRUE(Pressed(kJump));
}

TEST_F(InputTest, SharedEntryRisesFromEitherKeyOrPadButton) {
  // Pad bit 4 also feeds entry 4, so the 1 << 4 case raises the same entry as Z or C.
  KeyConfig.entry[kAnchor] = 4;  // Attack and Anchor on one entry
  struct Case {
    std::initializer_list<int> keys;
    int pad;
  };
  for (const Case& c : {Case{{kKeyZ}, 0}, Case{{kKeyC}, 0}, Case{{}, 1 << 4}}) {
    // The empty frame zeroes the count, so each case starts from a new press.
    Frame({});
    Frame(c.keys, c.pad);
    EXPECT_EQ(CheckStatePad(4), 1);
  }
}

TEST_F(InputTest, KeyPressDuringHeldPadButtonIsNoNewPress) {
  Frame({}, 1 << 4);
  Frame({}, 1 << 4);
  // The pad button held since the first frame keeps the entry's count running, so Z adds no
  // restart: 3, not 1.
  Frame({kKeyZ}, 1 << 4);
  EXPECT_EQ(ButtonCount(kAttack), 3);
}

TEST_F(InputTest, EntriesOutsideTheTableReportMinusOne) {
  EXPECT_EQ(CheckStatePad(16), -1);
  EXPECT_EQ(CheckStatePad(-1), -1);
  // A bad assignment never writes outside the counters and never reads as pressed.
  KeyConfig.entry[kStart] = 99;
  Frame({kKeyEscape});
  EXPECT_FALSE(Pressed(kStart));
  EXPECT_EQ(ButtonCount(kStart), -1);
}

}  // namespace
