// The game's command line, and what it does before play when something is wrong: help and version,
// refused options, a missing data tree and a missing display.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "shell/command_line.h"
#include "shell/run_program.h"
#include "support/headless.h"

namespace {

namespace fs = std::filesystem;
using namespace shell_testing;

// Puts "polarim" in front as the program name, so ParseCommandLine gets the argv shape it expects;
// the vector is taken by value, so the caller's list is untouched.
CommandLine Parse(std::vector<const char*> args, GameOptions* options, std::string* error) {
  args.insert(args.begin(), "polarim");
  return ParseCommandLine(static_cast<int>(args.size()), args.data(), options, error);
}

TEST(CommandLine, ReadsEveryOption) {
  GameOptions o;
  std::string error;
  ASSERT_EQ(Parse({"--campaign", "--window", "--start", "boss:2"}, &o, &error), CommandLine::kRun);
  EXPECT_TRUE(o.campaign);
  EXPECT_EQ(o.screen, GameOptions::kWindow);
  EXPECT_EQ(o.start.kind, StartPoint::kBoss);
  EXPECT_EQ(o.start.stage, 2);

  GameOptions last;
  ASSERT_EQ(Parse({"--window", "--fullscreen"}, &last, &error), CommandLine::kRun);
  EXPECT_EQ(last.screen, GameOptions::kFullScreen);  // the last one counts

  // With no arguments the defaults hold: the screen is asked about, no campaign, and no language
  // is forced.
  GameOptions none;
  ASSERT_EQ(Parse({}, &none, &error), CommandLine::kRun);
  EXPECT_EQ(none.screen, GameOptions::kAsk);
  EXPECT_FALSE(none.campaign);
  EXPECT_EQ(none.language, nullptr);  // the setting or the locale decides

  GameOptions english;
  // As with the screen options, the later --lang replaces the earlier one, so "ja" then "en"
  // leaves "en".
  ASSERT_EQ(Parse({"--lang", "ja", "--lang", "en"}, &english, &error), CommandLine::kRun);
  EXPECT_STREQ(english.language, "en");
}

// Help and version take effect even beside other options, including a bogus one after -h; an error
// names the argument at fault.
TEST(CommandLine, HelpAndVersionWinAndFaultsAreNamed) {
  struct Case {
    std::vector<const char*> args;
    CommandLine result;
    const char* named;  // in the error
  };
  const Case cases[] = {
      {{"--help"}, CommandLine::kHelp, ""},
      {{"-h", "--bogus"}, CommandLine::kHelp, ""},
      {{"--window", "--version"}, CommandLine::kVersion, ""},
      {{"--bogus"}, CommandLine::kError, "--bogus"},
      {{"window"}, CommandLine::kError, "window"},
      {{"--start"}, CommandLine::kError, "--start"},
      {{"--start", "stage:9"}, CommandLine::kError, "stage:9"},
      {{"--start", "story:2:1"}, CommandLine::kError, "stage 2's story has no part 1"},
      {{"--campaign=yes"}, CommandLine::kError, "--campaign=yes"},
      {{"--lang"}, CommandLine::kError, "--lang"},
      {{"--lang", "fr"}, CommandLine::kError, "fr"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args[0]);
    GameOptions o;
    std::string error;
    EXPECT_EQ(Parse(c.args, &o, &error), c.result);
    // An empty expected name makes find return 0, so for the help and version rows only the result
    // is checked.
    EXPECT_NE(error.find(c.named), std::string::npos) << error;
  }
}

// Adjacent literal joining needs POLARIM_BINARY_DIR to expand to a string literal.
const std::string kGame = POLARIM_BINARY_DIR "/polarim";

TEST(GameProgram, HelpAndVersionPrintAndEndAtOnce) {
  // Quoted wraps the path in single quotes, so a build folder with spaces reaches the shell as one
  // word.
  const ProgramRun help = RunProgram(Quoted(kGame) + " --help");
  EXPECT_EQ(help.exitCode, 0);
  for (const char* option : {"--window", "--fullscreen", "--campaign", "--start stage:S", "--version"})
    EXPECT_NE(help.out.find(option), std::string::npos) << option;
  EXPECT_EQ(help.err, "");

  const ProgramRun version = RunProgram(Quoted(kGame) + " --version");
  EXPECT_EQ(version.exitCode, 0);
  // rfind with position 0 matches only at the start, so this checks that the version line begins
  // with "polarim ".
  EXPECT_EQ(version.out.rfind("polarim ", 0), 0u) << version.out;
}

TEST(GameProgram, AnUnknownOptionPrintsTheUsageOnStderr) {
  const ProgramRun run = RunProgram(Quoted(kGame) + " --fulscreen");
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_NE(run.err.find("unknown option --fulscreen"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("usage: polarim"), std::string::npos) << run.err;
}

TEST(GameProgram, WithoutItsDataTheGameSaysWhereItLookedAndEnds) {
  // A data tree installed there would be found instead, and the game would not fail as this test
  // expects.
  if (fs::exists("/usr/local/share/polarim/dat")) GTEST_SKIP() << "an installed copy would be found";
  testing_support::TempDataDir folder("lonely-game");
  // Copying the binary into the temporary folder makes that folder's dat the path the message must
  // name.
  fs::copy_file(kGame, folder.path() / "polarim");
  // A tree whose images were never made is as good as none.
  folder.Write("dat/blockmat/b-st0-0.map", "x");
  // The first run sees a tree holding only a one-byte map, the second no dat at all; both must end
  // with code 1.
  for (const char* setup : {"", "rm -rf dat &&"}) {
    SCOPED_TRACE(setup);
    const ProgramRun run = RunProgram(
        "cd " + Quoted(folder.path().string()) + " && " + setup + " SDL_VIDEODRIVER=dummy ./polarim --window",
        30);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("data was not found"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find(folder.path().string() + "/dat"), std::string::npos) << run.err;
  }
}

TEST(GameProgram, WithoutADisplayTheGameSaysSoAndEnds) {
  // Nothing names a driver: no display server and no headless driver asked for.
  const ProgramRun run =
      RunProgram("env -u SDL_VIDEODRIVER -u DISPLAY -u WAYLAND_DISPLAY " + Quoted(kGame) + " --window", 30);
  EXPECT_EQ(run.exitCode, 1) << run.err;
  EXPECT_NE(run.err.find("no display"), std::string::npos) << run.err;
}

}  // namespace
