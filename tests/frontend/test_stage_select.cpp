/*
 * Checks the stage select screen and the unlock list it reads: the fixture starts headless media,
 * unlocks only the first stage and starts at full brightness, then Frame runs one RunStageSelect
 * call with the chosen buttons newly pressed. UnlockFile reuses that setup to check the CRLF
 * header-and-flags format of SaveUnlocks and how LoadUnlocks treats odd files.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "audio/sound.h"
#include "core/input.h"
#include "core/stage_run.h"
#include "frontend/options.h"
#include "frontend/stage_select.h"
#include "shell/scene.h"
#include "support/headless.h"

namespace {

using testing_support::TempDataDir;

class StageSelect : public ::testing::Test {
 protected:
  TempDataDir data{"select"};
  void SetUp() override {
    testing_support::StartHeadlessMedia(data);
    RestoreDefaultKeys();
    ResetInputCounts();
    const int flags[kSelectStages] = {1, 0, 0, 0, 0, 0};
    for (int i = 0; i < kSelectStages; ++i) UnlockFlags[i] = flags[i];
    SelectCursor = 0;
    // 61 lies past the 60 frames the fade takes, so the screen starts fully faded in.
    SelectFade = 61;
    PreviewStage = 0;
    Brightness = 255;
    GameState = 9;
    // A stage index no test starts, so an unchanged 3 shows that no stage was started.
    StageRun.StageIndex = 3;
  }
  void TearDown() override { MediaEnd(); }

  // One frame with the given buttons pressed this frame.
  void Frame(std::initializer_list<Button> pressed = {}) {
    // Counts are reset every frame, so a button reads as freshly pressed in exactly one frame.
    ResetInputCounts();
    // Buttons go through KeyConfig to their pad slots, as the screen reads them.
    for (Button b : pressed) PadCount[KeyConfig.entry[b]] = 1;
    ClearSoundRequests();
    RunStageSelect();
  }
};

TEST_F(StageSelect, CursorWrapsAtBothEndsWithTheCursorSound) {
  // Up from the first stage wraps to the return item; down from it wraps back to 0.
  Frame({kUp});
  EXPECT_EQ(SelectCursor, kSelectReturnItem);
  EXPECT_EQ(SeRequest[kSeCursor].requested, 1);
  Frame({kDown});
  EXPECT_EQ(SelectCursor, 0);
  Frame({kDown});
  EXPECT_EQ(SelectCursor, 1);
  EXPECT_EQ(PreviewStage, 1);
  Frame();
  EXPECT_EQ(SeRequest[kSeCursor].requested, 0);
  // Both are pressed in one frame: up is handled, then down, for no net move.
  Frame({kUp, kDown});  // up then down: back where it was
  EXPECT_EQ(SelectCursor, 1);
}

TEST_F(StageSelect, AttackStartsOnlyAnUnlockedStage) {
  SelectCursor = 1;
  // Stage 1 is locked: Attack does nothing, with no sound and no change of state or stage.
  Frame({kAttack});
  EXPECT_EQ(GameState, 9);
  EXPECT_EQ(SeRequest[kSeDecide].requested, 0);
  EXPECT_EQ(StageRun.StageIndex, 3);

  SelectCursor = 0;
  Frame({kAttack});
  EXPECT_EQ(GameState, 19);
  EXPECT_EQ(StageRun.StageIndex, 0);
  EXPECT_EQ(SeRequest[kSeDecide].requested, 1);
  EXPECT_EQ(SelectFade, 1);  // the next visit fades in from there
}

TEST_F(StageSelect, ReturnGoesBackToTheTitle) {
  SelectCursor = kSelectReturnItem;
  Frame({kAttack});
  EXPECT_EQ(GameState, 6);
  EXPECT_EQ(SeRequest[kSeDecide].requested, 1);
  EXPECT_EQ(StageRun.StageIndex, 3);
}

TEST_F(StageSelect, FadeRisesFourPerFrameThenHoldsFull) {
  SelectFade = 0;
  Brightness = 0;
  // Brightness rises by 4 a frame: 60 frames give 240, and the next frame goes straight to 255.
  for (int i = 0; i < 60; ++i) Frame();
  EXPECT_EQ(Brightness, 240);
  EXPECT_EQ(SelectFade, 60);
  Frame();
  EXPECT_EQ(Brightness, 255);
}

class UnlockFile : public StageSelect {};

TEST_F(UnlockFile, SavesHeaderAndFlagsAsCrLfLines) {
  UnlockFlags[0] = 1;
  // A flag of 7 is written as it stands.
  UnlockFlags[4] = 7;
  SaveUnlocks();
  EXPECT_EQ(data.Read("list/select.lst"), "/1,2,3,4,5,6\r\n1,0,0,0,7,0\r\n");
  EXPECT_FALSE(data.Exists("list/select.lst.tmp." + std::to_string(getpid())));
  for (int& f : UnlockFlags) f = 0;
  LoadUnlocks();
  EXPECT_EQ(UnlockFlags[0], 1);
  EXPECT_EQ(UnlockFlags[4], 0);  // anything but 1 is a locked stage, and is read as one
}

// A file that does not read as the list is set aside whole (tests/frontend/test_damaged_saves.cpp); here
// the saves are the data tree's, so there is no shipped copy and the flags stay as they were.
TEST_F(UnlockFile, OddFilesNeverOverflowAndDamagedOnesKeepTheFlags) {
  struct Case {
    const char* name;
    std::string bytes;
    int flags[kSelectStages];
  };
  // Damaged files keep the preset 5s; in "long field", 1234 is only a locked stage (0) and the
  // remaining flags are read.
  const Case cases[] = {
      {"ends inside the header", "/1,2,3", {5, 5, 5, 5, 5, 5}},
      {"LF line ends", "h\n1,1,0,1,0,1\n", {1, 1, 0, 1, 0, 1}},
      {"ends after two flags", "h\r\n1,0", {5, 5, 5, 5, 5, 5}},
      {"long field", "h\n1234,1,1,1,1,1\n", {0, 1, 1, 1, 1, 1}},
      {"garbage", "h\nyes,,1\r\n", {5, 5, 5, 5, 5, 5}},
  };
  for (const Case& c : cases) {
    for (int& f : UnlockFlags) f = 5;
    data.Write("list/select.lst", c.bytes);
    testing::internal::CaptureStderr();
    LoadUnlocks();
    testing::internal::GetCapturedStderr();
    for (int i = 0; i < kSelectStages; ++i) EXPECT_EQ(UnlockFlags[i], c.flags[i]) << c.name << " flag " << i;
  }
}

TEST_F(UnlockFile, MissingFilePrintsReadErrorAndKeepsTheFlags) {
  testing::internal::CaptureStdout();
  LoadUnlocks();
  // A missing list prints "readError" on stdout, and the flags the fixture set are kept.
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "readError");
  EXPECT_EQ(UnlockFlags[0], 1);
  EXPECT_EQ(UnlockFlags[1], 0);
}

}  // namespace
