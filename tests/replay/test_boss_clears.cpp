// Every boss beaten by a replay from the start of its boss area (--start boss:S): its hit points fall one
// at a time to 0, 120 frames after its defeat the boss-defeated scene begins, and when its frame counter
// reaches 380 the story that follows the fight.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/replay_run.h"

namespace {

using testing_support::CopyBuiltData;
using testing_support::ReadSourceFile;
using testing_support::ReplayHeader;
using testing_support::RunReplayScript;
using testing_support::TempDataDir;
using testing_support::Trace;
using testing_support::ValuesInOrder;

struct BossClear {
  int stage;           // 1..6
  const char* script;  // input script, from the source tree
  long frames;
};

const BossClear kBossClears[] = {
    {1, "tests/replays/boss1_clear.txt", 3560}, {2, "tests/replays/boss2_clear.txt", 2200},
    {3, "tests/replays/boss3_clear.txt", 3110}, {4, "tests/replays/boss4_clear.txt", 2400},
    {5, "tests/replays/boss5_clear.txt", 5834}, {6, "tests/replays/boss6_clear.txt", 2730},
};

class BossClears : public ::testing::TestWithParam<BossClear> {};

TEST_P(BossClears, ReplayBeatsTheBossAndTheStoryFollows) {
  const BossClear& c = GetParam();
  TempDataDir data("boss-clear");
  CopyBuiltData(data);
  const std::string script = ReadSourceFile(c.script);
  ASSERT_FALSE(script.empty()) << c.script;
  // Played from its boss area, as its header says (the build comparison reads the same line).
  const std::string options = ReplayHeader(script, "options");
  ASSERT_EQ(options, "--start boss:" + std::to_string(c.stage));
  const auto r = RunReplayScript(data, script, c.frames, options);
  ASSERT_EQ(r.exitCode, 0);
  const Trace& t = r.trace;
  ASSERT_EQ(t.rows.size(), static_cast<size_t>(c.frames));
  EXPECT_EQ(t.At(2, "StageIndex"), c.stage - 1);

  // Hit points: none before the set-up, then full, then one less with every hit down to 0.
  const std::vector<int> hp = ValuesInOrder(t, "bossHp");
  ASSERT_GE(hp.size(), 3u);
  EXPECT_EQ(hp.front(), 0);
  for (size_t i = 2; i < hp.size(); ++i) EXPECT_EQ(hp[i], hp[i - 1] - 1) << i;
  EXPECT_EQ(hp.back(), 0);

  // One attempt, won: the area starts once and the fight ends in the defeated scene, then the story.
  const std::vector<int> states = ValuesInOrder(t);
  ASSERT_GE(states.size(), 5u);
  EXPECT_EQ(std::vector<int>(states.begin(), states.begin() + 5), (std::vector<int>{1, 24, 25, 28, 16}));
  const long defeated = t.FirstWhere("bossState", 2);
  ASSERT_GT(defeated, 0);
  EXPECT_EQ(t.At(defeated, "bossHp"), 0);
  EXPECT_EQ(t.At(defeated, "GameState"), 25);
  const long scene = t.FirstWhere("GameState", 28);
  EXPECT_EQ(scene - defeated, 120);
  // The scene's frame counter starts at 0 in the fight's last frame, whose own count is the first of
  // the 380 that lead to the story.
  EXPECT_EQ(t.FirstWhere("GameState", 16, scene) - scene, 379);
}

INSTANTIATE_TEST_SUITE_P(EveryBoss, BossClears, ::testing::ValuesIn(kBossClears),
                         [](const auto& info) { return "Stage" + std::to_string(info.param.stage); });

}  // namespace
