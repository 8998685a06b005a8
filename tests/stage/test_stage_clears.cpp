// The later stages played from the stage select to the goal by recorded scripts: each is cleared in
// time without a miss, ices enemies on the way, earns time with a chain, and its clear time, the ending
// and the return through the reset to the splash follow.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "support/replay_run.h"

namespace {

using namespace testing_support;

struct StageClear {
  int stage;  // StageIndex
  const char* script;
  long frames;       // long enough to see the splash again
  int timeLimit;     // s
  double launcherX;  // where the goal launcher holds her
  int minIced;
};

void PrintTo(const StageClear& c, std::ostream* os) { *os << c.script; }

const StageClear kClears[] = {
    {1, "tests/replays/stage2_clear.txt", 7300, 150, 6280, 12},
    {2, "tests/replays/stage3_clear.txt", 5700, 200, 6440, 10},
    {3, "tests/replays/stage4_clear.txt", 6200, 150, 6280, 10},
    {4, "tests/replays/stage5_clear.txt", 6450, 150, 8360, 10},
    {5, "tests/replays/stage6_clear.txt", 5050, 150, 6680, 8},
};

// The ranking line of a stage, as numbers.
std::vector<int> RankingOf(const std::string& file, int stage) {
  std::istringstream lines(file);
  std::string line;
  for (int i = 0; i <= stage; ++i) std::getline(lines, line);
  std::vector<int> times;
  std::istringstream fields(line);
  std::string field;
  while (std::getline(fields, field, ',')) times.push_back(std::stoi(field));
  return times;
}

class StageClearReplay : public testing::TestWithParam<StageClear> {};

TEST_P(StageClearReplay, ClearsFromTheStageSelectIcingEnemiesAndEarningTime) {
  const StageClear& c = GetParam();
  TempDataDir data("stage-clear");
  CopyBuiltData(data);
  // Every stage unlocked, as the replay's header says (the build comparison reads the same line).
  const std::string script = ReadSourceFile(c.script);
  const std::string unlocked = ReplayHeader(script, "unlocked");
  ASSERT_EQ(unlocked, "1,1,1,1,1,1");
  data.Write("list/select.lst", "/1,2,3,4,5,6\r\n" + unlocked + "\r\n");
  const auto run = RunReplayScript(data, script, c.frames);
  ASSERT_EQ(run.exitCode, 0);
  const Trace& t = run.trace;
  ASSERT_EQ(t.rows.size(), static_cast<size_t>(c.frames));

  // Title, stage select, the stage, its clear, the ending, and back to the splash; no restart.
  EXPECT_EQ(ValuesInOrder(t), (std::vector<int>{1, 4, 6, 9, 19, 21, 22, 37, 1, 4}));
  const long start = t.FirstWhere("GameState", 21);
  const long clear = t.FirstWhere("GameState", 22);
  ASSERT_GT(start, 0);
  ASSERT_GT(clear, start);
  EXPECT_EQ(t.At(start, "StageIndex"), c.stage);

  int iced = 0, bestChain = 0;
  double gained = 0;
  for (long f = start + 1; f < clear; ++f) {
    ASSERT_EQ(t.At(f, "lives"), 3) << f;
    ASSERT_NE(t.At(f, "playerState"), 2) << "a miss at frame " << f;
    const int chain = static_cast<int>(t.At(f, "iceChain"));
    iced += std::max(0, chain - static_cast<int>(t.At(f - 1, "iceChain")));
    bestChain = std::max(bestChain, chain);
    gained += std::max(0.0, t.At(f, "TimeLeft") - t.At(f - 1, "TimeLeft"));
  }
  EXPECT_GE(iced, c.minIced);
  EXPECT_GE(bestChain, 3);
  EXPECT_GT(gained, 0) << "no chain earned time";

  // Thrown up through the goal by the launcher, within the time limit.
  EXPECT_EQ(t.At(clear, "x"), c.launcherX);
  EXPECT_LT(t.At(clear, "y"), -100);
  const int clearTime = static_cast<int>(t.At(clear, "ClearTime"));
  EXPECT_LT(clearTime, c.timeLimit);
  EXPECT_GT(t.At(clear, "TimeLeft"), 0);
  EXPECT_GT(t.At(clear, "hp"), 0);

  // The clear time is ranked in the stage's line.
  const std::vector<int> ranking = RankingOf(data.Read("list/rank.lst"), c.stage);
  EXPECT_NE(std::find(ranking.begin(), ranking.end(), clearTime), ranking.end()) << clearTime;
}

INSTANTIATE_TEST_SUITE_P(LaterStages, StageClearReplay, testing::ValuesIn(kClears),
                         [](const testing::TestParamInfo<StageClear>& info) {
                           return "Stage" + std::to_string(info.param.stage + 1);
                         });

}  // namespace
