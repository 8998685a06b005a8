// The player's settings file: what good and broken files give, what is kept for the other parts of the
// game, and that a file is written back whole.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/input.h"
#include "core/player_settings.h"
#include "media/media.h"
#include "support/headless.h"

namespace {

using testing_support::TempDataDir;

// Key codes the cases expect for the key names D, X, Enter and Keypad Enter, compared with
// ButtonKey after reading.
constexpr int kKeyD = 32, kKeyX = 45, kKeyEnter = 28, kKeyKeypadEnter = 156;

// The settings a case should leave behind. The member defaults match what the cases get after
// ResetPlayerSettings, so a case spells out only what its text changes. fullScreen -1 means the
// question is not answered yet, and such a value is not written back.
struct Expected {
  int fullScreen = -1;
  bool musicMuted = false, effectsMuted = false, pauseOnFocusLoss = true;
  int attackKey = kKeyZ, rightKey = kKeyRight, jumpKey = kKeyUp;
  int messages = 0;  // lines said about the file
};

// Counts line ends. Each message ApplySettingsText reports must end with '\n', or it goes
// uncounted.
int Lines(const std::string& s) {
  int n = 0;
  for (char c : s) n += c == '\n';
  return n;
}

// Each case starts from reset settings, so its result comes only from its own text. For example,
// "bad values are ignored" keeps kKeyZ for attack, sets right to D, and reports three lines:
// fullscreen, music and key.attack.
TEST(PlayerSettingsText, GoodAndBrokenFilesGiveWhatTheyHoldAndNeverMore) {
  struct Case {
    const char* name;
    std::string text;
    Expected want;
  };
  // Cases that use designated initialisers such as {.messages = 3} leave every other field at its
  // default, so they also check that nothing else changed. The binary case gives its length 8
  // explicitly so its leading NUL byte is kept.
  const Case cases[] = {
      {"empty", "", {}},
      {"every setting",
       "fullscreen = no\nmusic = off\neffects = off\npause_on_focus_loss = no\nkey.attack = X\n"
       "key.right = D\nkey.jump = Enter\n",
       {0, true, true, false, kKeyX, kKeyD, kKeyEnter, 0}},
      {"any letter case, spaces, CR LF and a byte-order mark",
       "\xEF\xBB\xBF  FullScreen=YES \r\n\tKEY.ATTACK\t=\tx\r\nkey.jump = keypad enter\r\n",
       {1, false, false, true, kKeyX, kKeyRight, kKeyKeypadEnter, 0}},
      {"comments and blank lines", "# a note\n; another\n\n   \nmusic = off\n", {-1, true}},
      {"bad values are ignored, one line each",
       "fullscreen = maybe\nmusic = loud\nkey.attack = Hyper\nkey.right = D\n",
       {-1, false, false, true, kKeyZ, kKeyD, kKeyUp, 3}},
      {"lines that are not key = value", "music off\n= on\nnonsense\n", {.messages = 3}},
      {"the last of a repeated key wins", "music = off\nmusic = on\n", {}},
      {"a key name cut short", "key.attack =\n", {.messages = 1}},
      {"binary junk", std::string("\x00\xff\xfe=\x01\n\x80\x81", 8), {.messages = 2}},
      {"no final line end", "effects = off", {.effectsMuted = true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetPlayerSettings();
    std::string messages;
    // The text goes in as pointer and length, not as a C string, so embedded NULs and a missing
    // last line end reach the reader.
    ApplySettingsText(c.text.data(), c.text.size(), &messages);
    EXPECT_EQ(PlayerSettings.fullScreen, c.want.fullScreen);
    EXPECT_EQ(PlayerSettings.musicMuted, c.want.musicMuted);
    EXPECT_EQ(PlayerSettings.effectsMuted, c.want.effectsMuted);
    EXPECT_EQ(PlayerSettings.pauseOnFocusLoss, c.want.pauseOnFocusLoss);
    EXPECT_EQ(ButtonKey[kAttack], c.want.attackKey);
    EXPECT_EQ(ButtonKey[kRight], c.want.rightKey);
    EXPECT_EQ(ButtonKey[kJump], c.want.jumpKey);
    EXPECT_EQ(Lines(messages), c.want.messages) << messages;
  }
  // PlayerSettings and ButtonKey are globals, so they are reset for the tests that follow.
  ResetPlayerSettings();
}

TEST(PlayerSettingsText, KeysOfOtherPartsSurviveAndKnownOnesAreWrittenFromTheirValues) {
  ResetPlayerSettings();
  // The value of future.thing runs from its first '=' to the line end, so it is "3 = 4".
  // key.attack = Hyper is rejected, which leaves Z in force.
  const std::string text = "language = en\nmusic = off\nkey.attack = Hyper\nfuture.thing = 3 = 4\n";
  // A null messages pointer is accepted.
  ApplySettingsText(text.data(), text.size(), nullptr);
  EXPECT_STREQ(SettingValue("language"), "en");
  EXPECT_STREQ(SettingValue("future.thing"), "3 = 4");
  // An unknown key gives nullptr, not an empty string.
  EXPECT_EQ(SettingValue("nothing"), nullptr);
  SetSettingValue("language", "ja");

  const std::string written = SettingsText();
  // The file's order first; a bad value is written back as the value in force; the rest follow.
  const size_t language = written.find("language = ja\n"), music = written.find("music = off\n"),
               future = written.find("future.thing = 3 = 4\n"), attack = written.find("key.attack = Z\n");
  ASSERT_NE(language, std::string::npos) << written;
  ASSERT_NE(music, std::string::npos) << written;
  ASSERT_NE(future, std::string::npos) << written;
  ASSERT_NE(attack, std::string::npos) << written;
  EXPECT_LT(language, music);
  EXPECT_EQ(written.find("fullscreen"), std::string::npos) << "not answered yet: not written";
  // key.bomb never appeared in the text, yet it is written from its value in force after the
  // file's own keys.
  EXPECT_NE(written.find("key.bomb = Left Shift\n"), std::string::npos) << written;

  // What was written reads back to the same settings.
  ResetPlayerSettings();
  std::string messages;
  // Written text read back reports nothing and writes out the same text, order included.
  ApplySettingsText(written.data(), written.size(), &messages);
  EXPECT_EQ(messages, "");
  EXPECT_EQ(SettingsText(), written);
  ResetPlayerSettings();
}

// Each test gets its own data directory and headless media. The global settings are reset on both
// sides.
class PlayerSettingsFile : public ::testing::Test {
 protected:
  TempDataDir data{"player-settings"};
  void SetUp() override {
    testing_support::StartHeadlessMedia(data);
    ResetPlayerSettings();
  }
  void TearDown() override {
    ResetPlayerSettings();
    MediaEnd();
  }
};

TEST_F(PlayerSettingsFile, AMissingFileGivesTheDefaultsAndASavedOneReadsBack) {
  LoadPlayerSettings();
  EXPECT_EQ(PlayerSettings.fullScreen, -1);
  EXPECT_EQ(ButtonKey[kStart], kKeyEscape);
  // Loading a missing file does not create it.
  EXPECT_FALSE(data.Exists("settings.ini"));

  PlayerSettings.fullScreen = 1;
  PlayerSettings.effectsMuted = true;
  ButtonKey[kBomb] = kKeyX;
  ASSERT_TRUE(SavePlayerSettings());
  // No temporary file is left next to the settings file once the save succeeds.
  EXPECT_FALSE(data.Exists("settings.ini.tmp"));
  const std::string saved = data.Read("settings.ini");
  EXPECT_NE(saved.find("fullscreen = yes\n"), std::string::npos) << saved;
  EXPECT_NE(saved.find("effects = off\n"), std::string::npos) << saved;
  EXPECT_NE(saved.find("key.bomb = X\n"), std::string::npos) << saved;

  ResetPlayerSettings();
  LoadPlayerSettings();
  EXPECT_EQ(PlayerSettings.fullScreen, 1);
  EXPECT_TRUE(PlayerSettings.effectsMuted);
  EXPECT_EQ(ButtonKey[kBomb], kKeyX);
}

// More than 200 KiB of filler follows one real setting. That first line still applies, and the
// text kept for writing stays under 64 KiB.
TEST_F(PlayerSettingsFile, AnOversizedFileIsReadUpToItsLimitAndNothingBreaks) {
  std::string huge = "music = off\n";
  while (huge.size() < 200 * 1024) huge += "x.filler = " + std::string(100, 'a') + "\n";
  data.Write("settings.ini", huge);
  LoadPlayerSettings();
  EXPECT_TRUE(PlayerSettings.musicMuted);
  EXPECT_LT(SettingsText().size(), 64u * 1024u) << "at most a bounded number of entries is kept";
}

}  // namespace
