// The start option of the runner: right after boot loading the run goes to the chosen scene instead of
// the splash, with the music manager ready for that scene's track; the trace carries the boss columns.
#include <gtest/gtest.h>

#include <cstdio>

#include "support/replay_run.h"

namespace {

using testing_support::CopyBuiltData;
using testing_support::RunReplayScript;
using testing_support::TempDataDir;

TEST(StartOption, GoesStraightToTheChosenSceneAfterBoot) {
  struct Case {
    const char* start;
    int firstState;  // frame 1, in place of the splash (4)
    int nextState;   // frame 2
    int stageIndex;
    int musicState;  // after frame 2: the scene's track has been loaded and started
  };
  const Case cases[] = {
      {"stage:2", 19, 21, 1, 6},
      {"boss:1", 24, 25, 0, 2},
      {"boss:6", 24, 25, 5, 2},
      {"story:1:1", 12, 13, 0, 4},
      {"story:3:2", 14, 15, 2, 8},
      {"story:1:3", 16, 17, 0, 4},
      // The endings, with the stage index the route gives them: 5 after stage 5, 6 after stage 6.
      {"story:5:4", 35, 36, 5, 0},
      {"story:6:4", 35, 36, 6, 0},
  };
  TempDataDir data("start");
  CopyBuiltData(data);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.start);
    const auto r = RunReplayScript(data, "", 4, std::string("--start ") + c.start);
    ASSERT_EQ(r.exitCode, 0);
    ASSERT_EQ(r.trace.rows.size(), 4u);
    EXPECT_EQ(r.trace.At(0, "GameState"), 1);
    EXPECT_EQ(r.trace.At(1, "GameState"), c.firstState);
    EXPECT_EQ(r.trace.At(1, "StageIndex"), c.stageIndex);
    EXPECT_EQ(r.trace.At(2, "GameState"), c.nextState);
    EXPECT_EQ(r.trace.At(2, "MusicState"), c.musicState);
    EXPECT_EQ(r.trace.At(2, "lives"), 3);  // a fresh run otherwise
  }
}

TEST(StartOption, WithoutItTheSplashComesFirst) {
  TempDataDir data("nostart");
  const auto r = RunReplayScript(data, "", 3);
  EXPECT_EQ(r.trace.At(1, "GameState"), 4);
  EXPECT_EQ(r.trace.At(2, "GameState"), 4);
}

TEST(StartOption, ABadValueIsAnErrorBeforeAnythingRuns) {
  TempDataDir data("badstart");
  for (const char* bad : {"stage:0", "boss:7", "story:2", "title", "story:2:1", "story:4:4"}) {
    const auto r = RunReplayScript(data, "", 3, std::string("--start ") + bad);
    EXPECT_EQ(r.exitCode, 2) << bad;
    EXPECT_TRUE(r.trace.rows.empty()) << bad;
  }
}

TEST(StartOption, TraceEndsWithTheBossColumns) {
  TempDataDir data("bosscolumns");
  const auto r = RunReplayScript(data, "", 2);
  const auto& c = r.trace.columns;
  ASSERT_GE(c.size(), 5u);
  const std::vector<std::string> tail(c.end() - 5, c.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"bossState", "bossHp", "bossX", "bossY", "bossBullets"}));
  EXPECT_EQ(r.trace.At(1, "bossState"), 0);
}

TEST(StartOption, HelpNamesTheOption) {
  const std::string command = std::string(POLARIM_BINARY_DIR) + "/polarim-replay --help";
  FILE* out = popen(command.c_str(), "r");
  ASSERT_NE(out, nullptr);
  std::string text;
  char buffer[256];
  while (fgets(buffer, sizeof buffer, out)) text += buffer;
  EXPECT_EQ(pclose(out), 0);
  EXPECT_NE(text.find("--start stage:S"), std::string::npos);
  EXPECT_NE(text.find("--start boss:S"), std::string::npos);
  EXPECT_NE(text.find("--start story:S:P"), std::string::npos);
}

}  // namespace
