// The player's settings through the whole game: remapped keys, the settings screen, the menu keys,
// the pause on focus loss and the mutes, driven through the replay runner.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "core/language.h"
#include "core/player_settings.h"
#include "shell/start_language.h"
#include "support/replay_run.h"

namespace {

using testing_support::CopyBuiltData;
using testing_support::RunReplayScript;
using testing_support::TempDataDir;

// Title, then the options screen from frame 134, then Tab to the settings screen at frame 140.
const std::string kToSettings = "2 Z\n68 DOWN\n70 Z\n140 TAB\n";

TEST(SettingsFlow, ARemappedKeyDrivesTheHeroineAndTheOldKeyNoLonger) {
  TempDataDir data("remap-walk");
  CopyBuiltData(data);
  data.Write("settings.ini", "key.right = D\n");
  // She can move once the opening hold is over, from about frame 240.
  const auto remapped = RunReplayScript(data, "60-330 D\n", 331, "--start stage:1");
  const auto oldKey = RunReplayScript(data, "60-330 RIGHT\n", 331, "--start stage:1");
  ASSERT_EQ(remapped.exitCode, 0);
  ASSERT_EQ(remapped.trace.At(60, "GameState"), 21);
  EXPECT_GT(remapped.trace.At(330, "x"), remapped.trace.At(60, "x") + 200);
  EXPECT_EQ(oldKey.trace.At(330, "x"), oldKey.trace.At(60, "x"));
}

TEST(SettingsFlow, TheSettingsScreenTakesAFreeKeyAndRefusesATakenOne) {
  TempDataDir data("remap-screen");
  // Down nine times to Attack's key; C (Anchor's) is refused, X is taken; Escape back to the options.
  const std::string script =
      kToSettings +
      "142 DOWN\n144 DOWN\n146 DOWN\n148 DOWN\n150 DOWN\n152 DOWN\n154 DOWN\n156 DOWN\n158 DOWN\n"
      "160 Z\n164 C\n168 Z\n172 X\n176 ESC\n";
  const auto r = RunReplayScript(data, script, 180);
  EXPECT_EQ(r.trace.At(139, "GameState"), 8);
  EXPECT_EQ(r.trace.At(140, "GameState"), 44);
  EXPECT_EQ(r.trace.At(175, "GameState"), 44);
  EXPECT_EQ(r.trace.At(176, "GameState"), 8);
  const std::string saved = data.Read("settings.ini");
  EXPECT_NE(saved.find("key.attack = X\n"), std::string::npos) << saved;
  EXPECT_NE(saved.find("key.anchor = C\n"), std::string::npos) << saved;

  // Refused alone: the file keeps Z.
  TempDataDir refused("remap-refused");
  RunReplayScript(refused, kToSettings + "142-157 DOWN\n160 Z\n164 C\n166 X\n", 170);
  // (a held DOWN moves once: only its first frame is a press)
  const std::string kept = refused.Read("settings.ini");
  EXPECT_EQ(kept.find("key.attack = C"), std::string::npos) << kept;
}

// A start of the game on a machine whose locale is Japanese.
const char* JapaneseLocale(const char* name) {
  return std::strcmp(name, "LANG") == 0 ? "ja_JP.UTF-8" : nullptr;
}

// The language a later start of the game takes, its settings read afresh from the data tree.
Language NextStart(const TempDataDir& data, const char* commandLine) {
  testing_support::StartHeadlessMedia(data);
  ResetPlayerSettings();
  LoadPlayerSettings();
  const Language language = StartLanguage(commandLine, JapaneseLocale);
  ResetPlayerSettings();
  MediaEnd();
  return language;
}

TEST(SettingsFlow, TheLanguageItemKeepsItsChoiceForTheNextStartAndLangStillDecidesOneRun) {
  TempDataDir data("language-item");
  // Down four times to the language; Right chooses English.
  const std::string toLanguage = kToSettings + "142 DOWN\n144 DOWN\n146 DOWN\n148 DOWN\n";
  RunReplayScript(data, toLanguage + "150 RIGHT\n", 160);
  EXPECT_NE(data.Read("settings.ini").find("language = en\n"), std::string::npos)
      << data.Read("settings.ini");
  EXPECT_EQ(NextStart(data, nullptr), Language::kEnglish);
  EXPECT_EQ(NextStart(data, "ja"), Language::kJapanese);  // for that run alone
  EXPECT_EQ(NextStart(data, nullptr), Language::kEnglish);

  // Played in English, the item shows English kept: Z and Left each turn it over.
  RunReplayScript(data, toLanguage + "150 Z\n", 160, "--lang en");
  EXPECT_NE(data.Read("settings.ini").find("language = ja\n"), std::string::npos)
      << data.Read("settings.ini");
  EXPECT_EQ(NextStart(data, nullptr), Language::kJapanese);
  EXPECT_EQ(NextStart(data, "en"), Language::kEnglish);
  RunReplayScript(data, toLanguage + "150 LEFT\n152 LEFT\n154 LEFT\n", 160);
  EXPECT_NE(data.Read("settings.ini").find("language = en\n"), std::string::npos)
      << data.Read("settings.ini");
}

TEST(SettingsFlow, EnterAndSpaceConfirmAndEscapeAndBackspaceBackOut) {
  TempDataDir data("menu-keys");
  struct Case {
    const char* name;
    const char* script;
    long frame;
    int state;
  };
  const Case cases[] = {
      {"Enter skips the splash", "2 RETURN\n", 2, 6},
      {"but not as Alt+Enter", "2 LALT RETURN\n", 2, 4},
      {"Space chooses the options", "2 RETURN\n68 DOWN\n70 SPACE\n", 134, 8},
      {"Escape backs out of the options", "2 Z\n68 DOWN\n70 Z\n140 ESC\n", 140, 6},
      {"keypad Enter chooses the stage select", "2 Z\n68 DOWN\n70 DOWN\n72 KP_ENTER\n", 136, 9},
      {"Backspace backs out of the stage select", "2 Z\n68 DOWN\n70 DOWN\n72 Z\n140 BACKSPACE\n", 140, 6},
      {"Backspace backs out of the settings screen", "2 Z\n68 DOWN\n70 Z\n140 TAB\n150 BACKSPACE\n", 150, 8},
      {"Enter in stage play fires nothing and pauses nothing", "2 Z\n70 Z\n200-210 RETURN SPACE\n", 210, 21},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto r = RunReplayScript(data, c.script, c.frame + 1);
    EXPECT_EQ(r.trace.At(c.frame, "GameState"), c.state);
  }
}

TEST(SettingsFlow, LosingTheFocusPausesStagePlayUnlessTurnedOff) {
  TempDataDir data("focus");
  CopyBuiltData(data);
  const std::string script = "100 FOCUS_OUT\n";
  const auto on = RunReplayScript(data, script, 130, "--start stage:1");
  EXPECT_EQ(on.trace.At(99, "GameState"), 21);
  EXPECT_EQ(on.trace.At(100, "GameState"), 41);
  EXPECT_EQ(on.trace.At(129, "GameState"), 41);  // and it stays paused

  const auto boss = RunReplayScript(data, "300 FOCUS_OUT\n", 310, "--start boss:1");
  EXPECT_EQ(boss.trace.At(299, "GameState"), 25);
  EXPECT_EQ(boss.trace.At(300, "GameState"), 42);

  data.Write("settings.ini", "pause_on_focus_loss = no\n");
  const auto off = RunReplayScript(data, script, 130, "--start stage:1");
  EXPECT_EQ(off.trace.At(100, "GameState"), 21);
  EXPECT_EQ(off.trace.At(129, "GameState"), 21);
}

// The samples of a 16-bit WAV file that are not silence.
long LoudSamples(const std::string& wav) {
  long loud = 0;
  for (size_t i = 44; i + 1 < wav.size(); i += 2) {
    const int16_t v =
        static_cast<int16_t>(static_cast<uint8_t>(wav[i]) | static_cast<uint8_t>(wav[i + 1]) << 8);
    loud += v != 0;
  }
  return loud;
}

TEST(SettingsFlow, MutedMusicAndEffectsGiveASilentCapture) {
  TempDataDir data("mute");
  CopyBuiltData(data);
  const std::string wav = data.path().string() + ".wav";
  // The title music, cursor and decide sounds, then the stage with its own music and a beam.
  const std::string script = "2 Z\n68 DOWN\n70 UP\n80 Z\n160-200 Z\n";
  struct Case {
    const char* settings;
    bool silent;
  };
  for (const Case& c : {Case{"", false}, Case{"music = off\n", false}, Case{"effects = off\n", false},
                        Case{"music = off\neffects = off\n", true}}) {
    SCOPED_TRACE(c.settings);
    data.Write("settings.ini", c.settings);
    const auto r = RunReplayScript(data, script, 260, "--audio '" + wav + "'");
    ASSERT_EQ(r.exitCode, 0);
    const std::string captured = testing_support::ReadWholeFile(wav);
    ASSERT_GT(captured.size(), 44u + 260u * 735u * 4u - 1u);
    if (c.silent)
      EXPECT_EQ(LoudSamples(captured), 0);
    else
      EXPECT_GT(LoudSamples(captured), 0);
  }
  std::remove(wav.c_str());
}

}  // namespace
