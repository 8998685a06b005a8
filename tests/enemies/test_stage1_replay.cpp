// Stage 1 played through with its enemies: the layout can be cleared in time, icing pays, and the
// enemies hurt without overwhelming a careful player.
#include <gtest/gtest.h>

#include "support/headless.h"
#include "support/replay_run.h"

namespace {

using testing_support::ReadSourceFile;
using testing_support::RunReplayScript;
using testing_support::TempDataDir;

TEST(Stage1Replay, IcesEnemiesBuildsAChainAndReachesTheGoal) {
  TempDataDir data{"stage1-enemies"};
  data.Write("blockmat/b-st0-0.map", ReadSourceFile("dat/blockmat/b-st0-0.map"));
  data.Write("enemy/e-st0-0.str", ReadSourceFile("dat/enemy/e-st0-0.str"));
  const auto run = RunReplayScript(data, ReadSourceFile("tests/replays/stage1_clear.txt"), 6000);
  ASSERT_EQ(run.exitCode, 0);
  const auto& t = run.trace;
  ASSERT_GT(t.rows.size(), 5900u);

  const long goal = t.FirstWhere("GameState", 22);
  ASSERT_GT(goal, 0) << "the goal was not reached";
  int iced = 0, bestChain = 0, hits = 0;
  double timeGained = 0;
  for (long f = 1; f < goal; ++f) {
    if (t.At(f, "GameState") != 21 || t.At(f - 1, "GameState") != 21) continue;
    EXPECT_NE(t.At(f, "playerState"), 2) << "a miss at frame " << f;
    const int chain = static_cast<int>(t.At(f, "iceChain"));
    const int before = static_cast<int>(t.At(f - 1, "iceChain"));
    if (chain > before) iced += chain - before;
    bestChain = std::max(bestChain, chain);
    if (t.At(f, "hp") < t.At(f - 1, "hp")) ++hits;
    const double gained = t.At(f, "TimeLeft") - t.At(f - 1, "TimeLeft");
    if (gained > 0) timeGained += gained;
  }
  EXPECT_GE(iced, 8);
  EXPECT_GE(bestChain, 3);
  EXPECT_GE(timeGained, 3);
  EXPECT_GE(hits, 1);                     // the enemies do bite
  EXPECT_GT(t.At(goal, "hp"), 100);       // but leave plenty of health
  EXPECT_GT(t.At(goal, "TimeLeft"), 60);  // and of time
}

}  // namespace
