// The campaign route (--campaign) through the replay runner: the story before and after every stage, the
// boss areas, the stage advance and both endings. The trial edition's own route is shown by the other
// replays, unchanged.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/replay_run.h"

namespace {

using testing_support::CopyBuiltData;
using testing_support::ReadSourceFile;
using testing_support::RunReplayScript;
using testing_support::ShiftInputScript;
using testing_support::TempDataDir;
using testing_support::ValuesInOrder;

// Splash skipped, the title's start item taken, Anchor held through the opening story.
const char kOpening[] = "2 Z\n70 Z\n100-160 C\n";
// The opening story's eleven pages under Anchor: two frames a page, so stage 1 starts 23 frames (the
// load state and 22 page frames) later than in the trial edition.
constexpr long kOpeningStoryFrames = 23;

TEST(CampaignRoute, TheTitleStartsWithTheStoryOfStageOne) {
  TempDataDir data("campaign-opening");
  CopyBuiltData(data);
  const auto trial = RunReplayScript(data, kOpening, 200);
  EXPECT_EQ(ValuesInOrder(trial.trace), (std::vector<int>{1, 4, 6, 19, 21}));
  EXPECT_EQ(trial.trace.FirstWhere("GameState", 19), 134);

  const auto r = RunReplayScript(data, kOpening, 200, "--campaign");
  const auto& t = r.trace;
  EXPECT_EQ(ValuesInOrder(t), (std::vector<int>{1, 4, 6, 12, 13, 19, 21}));
  EXPECT_EQ(t.FirstWhere("GameState", 12), 134);
  EXPECT_EQ(t.FirstWhere("GameState", 19), 134 + kOpeningStoryFrames);
  EXPECT_EQ(t.At(134, "StageIndex"), 0);
  EXPECT_EQ(t.At(140, "MusicState"), 4);  // the story track plays
  EXPECT_EQ(t.At(134 + kOpeningStoryFrames + 1, "MusicState"), 6);
}

TEST(CampaignRoute, ClearingStageOneGoesOnToItsStoryAndBossArea) {
  TempDataDir data("campaign-clear");
  CopyBuiltData(data);
  const std::string before =
      "30,40,50,60,70,80,90,100,110,120\r\n"
      "0,0,0,0,0,0,0,0,0,0\r\n0,0,0,0,0,0,0,0,0,0\r\n0,0,0,0,0,0,0,0,0,0\r\n"
      "0,0,0,0,0,0,0,0,0,0\r\n0,0,0,0,0,0,0,0,0,0\r\n";
  data.Write("list/rank.lst", before);
  data.Write("list/select.lst", "/1,2,3,4,5,6\r\n0,0,0,0,0,0\r\n");
  // The recorded stage-1 play-through, after the campaign's opening; then Attack completes and turns
  // each of the six pages of the story before the boss.
  std::string script =
      std::string(kOpening) +
      ShiftInputScript(ReadSourceFile("tests/replays/stage1_clear.txt"), 100, kOpeningStoryFrames);
  for (long f = 3430; f <= 3452; f += 2) script += std::to_string(f) + " Z\n";
  const auto r = RunReplayScript(data, script, 3470, "--campaign");
  ASSERT_EQ(r.exitCode, 0);
  const auto& t = r.trace;
  EXPECT_EQ(ValuesInOrder(t), (std::vector<int>{1, 4, 6, 12, 13, 19, 21, 22, 14, 15, 24, 25}));
  const long clear = t.FirstWhere("GameState", 22), story = t.FirstWhere("GameState", 14);
  ASSERT_GT(clear, 0);
  EXPECT_EQ(t.At(clear, "ClearTime"), 38);  // the same play as in the trial edition
  EXPECT_EQ(story - clear, 700);            // after the whole clear sequence
  EXPECT_EQ(t.At(story, "StageIndex"), 0);
  EXPECT_EQ(t.FirstWhere("GameState", 24), 3452);                   // the twelfth press turns the last page
  EXPECT_EQ(t.At(t.FirstWhere("GameState", 25), "MusicState"), 2);  // the boss track started
  // Ranking and unlock exactly as the trial edition writes them.
  EXPECT_EQ(data.Read("list/rank.lst"),
            "30,38,40,50,60,70,80,90,100,110\r\n" + before.substr(before.find('\n') + 1));
  EXPECT_EQ(data.Read("list/select.lst"), "/1,2,3,4,5,6\r\n1,0,0,0,0,0\r\n");
}

}  // namespace
