/*
 * Checks the settings file and the options screen: SaveConfig writes a header and one CRLF data
 * line and leaves no temporary file behind, LoadConfig reads it back into KeyConfig and
 * KeyConfigEdit, and OptionsFrame drives single RunOptions frames with scripted keys and pad bits.
 * SettingsFile starts headless media on a temporary data tree and resets keys and levels before
 * each test; OptionsScreen adds input counts, the cursor and the game state on top of that.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include "core/input.h"
#include "frontend/options.h"
#include "shell/scene.h"
#include "support/headless.h"

namespace {

using testing_support::TempDataDir;

// The same header bytes the writer must reproduce exactly.
const std::string kHeader =
    "/\x89\xba,\x8d\xb6,\x89\x45,\x8f\xe3,\x8d\x55\x8c\x82,\x83\x57\x83\x83\x83\x93\x83\x76,"
    "\x83\x41\x83\x93\x83\x4a\x81\x5b,\x83\x58\x83\x5e\x81\x5b\x83\x67,\x83\x7b\x83\x80,BGM,SE\r\n";

class SettingsFile : public ::testing::Test {
 protected:
  TempDataDir data{"settings"};
  void SetUp() override {
    testing_support::StartHeadlessMedia(data);
    RestoreDefaultKeys();
    // The levels start at 0, so a test that sets or loads them sees the change.
    KeyConfig.musicLevel = KeyConfig.soundLevel = 0;
  }
  void TearDown() override { MediaEnd(); }
};

TEST_F(SettingsFile, SavesShiftJisHeaderAndCrLfDataLine) {
  KeyConfig.musicLevel = KeyConfig.soundLevel = 4;
  SaveConfig();
  EXPECT_EQ(data.Read("config/config.cfg"), kHeader + "0,1,2,3,4,6,5,10,7,4,4\r\n");
  // The name with this process id must be gone once the save is done.
  EXPECT_FALSE(data.Exists("config/config.cfg.tmp." + std::to_string(getpid())));
}

TEST_F(SettingsFile, ReadsBackWhatItWrote) {
  data.Write("config/config.cfg", kHeader + "0,1,2,3,8,9,5,10,7,2,3\r\n");
  LoadConfig();
  EXPECT_EQ(KeyConfig.entry[kAttack], 8);
  // Loading also fills the edit copy the options screen works on.
  EXPECT_EQ(KeyConfigEdit.attack, 8);
  EXPECT_EQ(KeyConfigEdit.jump, 9);
  EXPECT_EQ(KeyConfig.musicLevel, 2);
  EXPECT_EQ(KeyConfig.soundLevel, 3);
}

// A file that does not read as the settings is set aside whole (tests/frontend/test_damaged_saves.cpp);
// here the saves are the data tree's, so there is no shipped copy and the values stay as they were.
TEST_F(SettingsFile, OddFilesNeverOverflowAndDamagedOnesKeepTheValues) {
  struct Case {
    const char* name;
    std::string bytes;
    int attack, music, sound;
  };
  // Damaged files keep the defaults (attack 4) and the preset levels of 1; LF line ends and a
  // missing final line end still read; 123456789 is clamped to 15 and 4444 to 4.
  const Case cases[] = {
      {"ends inside the header", "/no line end", 4, 1, 1},
      {"LF line ends", "header\n0,1,2,3,5,6,5,10,7,3,2\n", 5, 3, 2},
      {"no final line end", "h\n0,1,2,3,5,6,5,10,7,3,2", 5, 3, 2},
      {"ends early", "h\n0,1,2,3,12", 4, 1, 1},
      {"over-long fields are brought into range", "h\n0,1,2,3,123456789,6,5,10,7,4444,2\r\n", 15, 4, 2},
      {"garbage", "h\nx,y,z\r\n", 4, 1, 1},
  };
  for (const Case& c : cases) {
    RestoreDefaultKeys();
    // Levels of 1 match no case's file values, so a kept value can be told from a read one.
    KeyConfig.musicLevel = KeyConfig.soundLevel = 1;
    data.Write("config/config.cfg", c.bytes);
    testing::internal::CaptureStderr();
    LoadConfig();
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(KeyConfig.entry[kAttack], c.attack) << c.name;
    EXPECT_EQ(KeyConfig.musicLevel, c.music) << c.name;
    EXPECT_EQ(KeyConfig.soundLevel, c.sound) << c.name;
  }
}

TEST_F(SettingsFile, MissingFileKeepsValues) {
  KeyConfig.musicLevel = 3;
  testing::internal::CaptureStdout();
  LoadConfig();
  // A missing file is reported as "readError" on stdout, not as damage on stderr.
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "readError");
  EXPECT_EQ(KeyConfig.musicLevel, 3);
}

// One frame of the options screen with these keys and pad bits held (counts carry over).
void OptionsFrame(std::initializer_list<int> keys, int padBits = 0, int pads = 0) {
  unsigned char snapshot[256] = {};
  // Keys are indexed by their code in the 256-entry snapshot.
  for (int k : keys) snapshot[k] = 1;
  SetScriptedInput(snapshot, padBits, pads);
  // Counts are updated after the scripted input and before RunOptions, so a key held on
  // consecutive frames counts up rather than reading as a new press.
  UpdateKeyCounts();
  UpdatePadCounts();
  RunOptions();
}

class OptionsScreen : public SettingsFile {
 protected:
  void SetUp() override {
    SettingsFile::SetUp();
    ResetInputCounts();
    OptionsCursor = 0;
    // The screen must stay in this state unless an item takes it elsewhere.
    GameState = 8;
  }
};

TEST_F(OptionsScreen, PickingJumpsPadButtonForAttackSwapsThem) {
  OptionsFrame({}, 1 << 6, 1);  // pad button 3 held on item 0
  EXPECT_EQ(KeyConfigEdit.attack, 6);
  EXPECT_EQ(KeyConfigEdit.jump, 4);
  EXPECT_EQ(KeyConfig.entry[kAttack], 4);  // not in force until saved
}

TEST_F(OptionsScreen, WithoutJoypadReassignIgnoresInput) {
  // With no pad connected, the pad bit is ignored and the assignment stays at its default.
  OptionsFrame({}, 1 << 6, 0);
  EXPECT_EQ(KeyConfigEdit.attack, 4);
}

TEST_F(OptionsScreen, UpArrowOnBackItemMovesToSaveAndSaves) {
  OptionsCursor = 5;
  OptionsFrame({kKeyUp});
  EXPECT_EQ(OptionsCursor, 4);
  // Moving from the back item onto item 4 writes the file at once, and the state does not change.
  EXPECT_TRUE(data.Exists("config/config.cfg"));
  EXPECT_EQ(GameState, 8);
}

TEST_F(OptionsScreen, LevelsStopAtTheEndsButBothKeysLower) {
  OptionsCursor = 2;
  KeyConfig.musicLevel = 4;
  // Right at level 4 does nothing: the level stops at its top end.
  OptionsFrame({kKeyRight});
  EXPECT_EQ(KeyConfig.musicLevel, 4);
  // An empty frame releases the keys, so the next frame's press counts as new.
  OptionsFrame({});
  OptionsFrame({kKeyRight, kKeyLeft});
  // With right and left pressed together, the level goes down by one.
  EXPECT_EQ(KeyConfig.musicLevel, 3);
}

TEST_F(OptionsScreen, BackItemReturnsToTitleOnAnyButton) {
  OptionsCursor = 5;
  OptionsFrame({}, 1 << 9, 1);  // pad button 6
  EXPECT_EQ(GameState, 6);
}

}  // namespace
