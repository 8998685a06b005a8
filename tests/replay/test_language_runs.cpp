// The language of a run: the replay runner plays Japanese whatever the machine's locale, English only with
// --lang en; the English story scripts play through in the real game.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "support/replay_run.h"

namespace {

using testing_support::ReadTrace;
using testing_support::ReadWholeFile;
using testing_support::TempDataDir;

// Runs the runner on the built data with `env` before the command; returns the PNG of frame `shot`
// (empty when none was written) and fills `trace`.
std::string RunWith(const TempDataDir& work, const std::string& env, const std::string& options,
                    const std::string& input, long frames, long shot,
                    testing_support::Trace* trace = nullptr) {
  const std::string base = work.path().string() + "/run" + std::to_string(std::rand());
  const std::string png = base + ".png", tsv = base + ".tsv", in = base + ".txt";
  std::ofstream(in) << input;
  const std::string command = "env -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG " + env +
                              " SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " + POLARIM_BINARY_DIR +
                              "/polarim-replay --frames " + std::to_string(frames) + " --input '" + in +
                              "' --trace '" + tsv + "' --shot " + std::to_string(shot) + ":'" + png + "' " +
                              options + " > /dev/null 2>&1";
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  if (trace) *trace = ReadTrace(tsv);
  return ReadWholeFile(png);
}

const char kTitle[] = "2 Z\n";  // the title from frame 3; it has faded in by frame 70

TEST(LanguageRuns, TheRunnerIsJapaneseWhateverTheLocaleAndEnglishOnlyWhenAsked) {
  TempDataDir work{"language-runs"};
  const std::string japanese = RunWith(work, "", "", kTitle, 80, 75);
  ASSERT_FALSE(japanese.empty());
  for (const char* env : {"LANG=en_US.UTF-8", "LANGUAGE=de_DE LC_ALL=de_DE.UTF-8", "LC_MESSAGES=en_GB.UTF-8",
                          "LANG=C", "LANG=ja_JP.UTF-8"}) {
    EXPECT_EQ(RunWith(work, env, "", kTitle, 80, 75), japanese) << env;
  }
  EXPECT_EQ(RunWith(work, "LANG=en_US.UTF-8", "--lang ja", kTitle, 80, 75), japanese);
  const std::string english = RunWith(work, "LANG=ja_JP.UTF-8", "--lang en", kTitle, 80, 75);
  ASSERT_FALSE(english.empty());
  EXPECT_NE(english, japanese);
}

TEST(LanguageRuns, EnglishStoryPlaysThroughToWhereItLeads) {
  TempDataDir work{"language-story"};
  // Anchor held fast-forwards every page.
  struct Case {
    const char* start;
    int leadsTo;  // the state after the script
  };
  const Case cases[] = {{"story:1:1", 19}, {"story:4:2", 24}, {"story:6:3", 30}, {"story:6:4", 37}};
  for (const Case& c : cases) {
    testing_support::Trace trace;
    RunWith(work, "", std::string("--lang en --campaign --start ") + c.start, "0-400 C\n", 400, 399, &trace);
    ASSERT_FALSE(trace.rows.empty()) << c.start;
    EXPECT_GE(trace.FirstWhere("GameState", c.leadsTo), 0) << c.start;
  }
}

}  // namespace
