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
  // The recorded stage-1 play-through, after the campaign's opening; then Anchor held (it only turns
  // story pages) through the clear sequence and the six pages of the story before the boss.
  const std::string play =
      ShiftInputScript(ReadSourceFile("tests/replays/stage1_clear.txt"), 100, kOpeningStoryFrames);
  const std::string script = kOpening + play + "5900-9000 C\n";
  const auto r = RunReplayScript(data, script, 6700, "--campaign");
  ASSERT_EQ(r.exitCode, 0);
  const auto& t = r.trace;
  EXPECT_EQ(ValuesInOrder(t), (std::vector<int>{1, 4, 6, 12, 13, 19, 21, 22, 14, 15, 24, 25}));
  const long clear = t.FirstWhere("GameState", 22), story = t.FirstWhere("GameState", 14);
  ASSERT_GT(clear, 0);
  EXPECT_EQ(t.At(clear, "ClearTime"), 92);  // the same play as in the trial edition
  EXPECT_EQ(story - clear, 700);            // after the whole clear sequence
  EXPECT_EQ(t.At(story, "StageIndex"), 0);
  EXPECT_EQ(t.FirstWhere("GameState", 24), story + 1 + 12);         // two frames a page
  EXPECT_EQ(t.At(t.FirstWhere("GameState", 25), "MusicState"), 2);  // the boss track started
  // Ranking and unlock exactly as the trial edition writes them.
  EXPECT_EQ(data.Read("list/rank.lst"),
            "30,40,50,60,70,80,90,92,100,110\r\n" + before.substr(before.find('\n') + 1));
  EXPECT_EQ(data.Read("list/select.lst"), "/1,2,3,4,5,6\r\n1,0,0,0,0,0\r\n");
}

TEST(CampaignRoute, FromTheTitleThroughStageOneItsStoryAndItsBossIntoStageTwo) {
  TempDataDir data("campaign-stage-two");
  CopyBuiltData(data);
  // The opening and the recorded stage-1 clear as above; then Anchor held through the clear sequence and
  // the story before the boss, the fight won, and Attack pressed for each page of the story after it.
  const std::string script =
      kOpening +
      ShiftInputScript(ReadSourceFile("tests/replays/stage1_clear.txt"), 100, kOpeningStoryFrames) +
      ReadSourceFile("tests/replays/campaign_boss1.txt");
  const auto r = RunReplayScript(data, script, 10320, "--campaign");
  ASSERT_EQ(r.exitCode, 0);
  const auto& t = r.trace;
  EXPECT_EQ(ValuesInOrder(t),
            (std::vector<int>{1, 4, 6, 12, 13, 19, 21, 22, 14, 15, 24, 25, 28, 16, 17, 30, 19, 21}));
  EXPECT_EQ(ValuesInOrder(t, "StageIndex"), (std::vector<int>{0, 1}));
  EXPECT_EQ(ValuesInOrder(t, "bossHp"), (std::vector<int>{0, 5, 4, 3, 2, 1, 0}));
  EXPECT_EQ(ValuesInOrder(t, "lives"), (std::vector<int>{0, 3}));  // not a life lost on the way
  // Anchor runs the six pages before the fight at two frames a page; Attack turns the pages after it.
  const long story = t.FirstWhere("GameState", 14);
  EXPECT_EQ(t.FirstWhere("GameState", 24, story), story + 1 + 12);
  const long after = t.FirstWhere("GameState", 16);
  ASSERT_GT(after, 0);
  EXPECT_LT(t.FirstWhere("GameState", 30, after) - after, 40);
  EXPECT_EQ(t.At(t.rows.size() - 1, "MusicState"), 6);  // stage 2's track
}

// Segments of the route that begin with --start, Anchor held through every story page.
struct Segment {
  const char* start;
  long frames;
  std::vector<int> states;      // the states passed through, each change once
  std::vector<int> stageIndex;  // the stage index along the same changes
};

TEST(CampaignRoute, StoryAfterABossLeadsToTheNextStageOrAnEnding) {
  const Segment segments[] = {
      // After the first boss: on to stage 2.
      {"story:1:3", 40, {1, 16, 17, 30, 19, 21}, {0, 0, 0, 0, 1, 1}},
      // After the fifth boss with all three lives: on to stage 6.
      {"story:5:3", 40, {1, 16, 17, 30, 19, 21}, {0, 4, 4, 4, 5, 5}},
      // After the last boss: the stage index moves past the last stage (to 6, read only as the name of
      // the ending's script), the ending story and picture, then a new run from the splash at stage 1.
      {"story:6:3", 560, {1, 16, 17, 30, 35, 36, 37, 1, 4}, {0, 5, 5, 5, 6, 6, 6, 6, 0}},
      // The ending after stage 5 (fewer than 3 lives) plays its own script into the ending picture.
      {"story:5:4", 540, {1, 35, 36, 37, 1, 4}, {0, 5, 5, 5, 5, 0}},
      // The ending after stage 6 on its own, as the route after the last boss reaches it.
      {"story:6:4", 560, {1, 35, 36, 37, 1, 4}, {0, 6, 6, 6, 6, 0}},
  };
  TempDataDir data("campaign-segments");
  CopyBuiltData(data);
  for (const Segment& s : segments) {
    SCOPED_TRACE(s.start);
    const auto r =
        RunReplayScript(data, "0-2000 C\n", s.frames, std::string("--campaign --start ") + s.start);
    ASSERT_EQ(r.exitCode, 0);
    std::vector<int> states, stages;
    for (size_t f = 0; f < r.trace.rows.size(); ++f) {
      const int state = static_cast<int>(r.trace.At(f, "GameState"));
      if (!states.empty() && states.back() == state) continue;
      states.push_back(state);
      stages.push_back(static_cast<int>(r.trace.At(f, "StageIndex")));
    }
    EXPECT_EQ(states, s.states);
    EXPECT_EQ(stages, s.stageIndex);
  }
}

TEST(CampaignRoute, MissesInABossFightRestartItUntilNoLifeIsLeftThenTheGameIsOver) {
  TempDataDir data("campaign-game-over");
  CopyBuiltData(data);
  // The heroine keeps walking into the stage-1 boss's corner until her lives run out.
  const auto r = RunReplayScript(data, "0-10400 LEFT\n", 10400, "--campaign --start boss:1");
  const auto& t = r.trace;
  EXPECT_EQ(ValuesInOrder(t), (std::vector<int>{1, 24, 25, 24, 25, 24, 25, 39, 1, 4}));
  EXPECT_EQ(ValuesInOrder(t, "lives"), (std::vector<int>{0, 3, 2, 1, 0, 3}));  // a new run after
  const long over = t.FirstWhere("GameState", 39);
  ASSERT_GT(over, 0);
  EXPECT_EQ(t.FirstWhere("GameState", 1, over), over + 500);  // the game-over picture, unskipped
}

TEST(CampaignRoute, BossPauseHoldsTheFightAndItsMenuLeadsBackOrToTheTitle) {
  TempDataDir data("campaign-boss-pause");
  CopyBuiltData(data);
  const auto resume = RunReplayScript(data, "30 ESC\n60 ESC\n", 80, "--campaign --start boss:1");
  const auto& t = resume.trace;
  EXPECT_EQ(ValuesInOrder(t), (std::vector<int>{1, 24, 25, 42, 25}));
  EXPECT_EQ(t.FirstWhere("GameState", 42), 30);
  EXPECT_EQ(t.At(59, "FrameCount"), t.At(30, "FrameCount"));  // the fight stands still
  EXPECT_EQ(t.At(61, "FrameCount"), t.At(30, "FrameCount") + 1);

  // The menu's second item ends the run: back through the reset to the splash.
  const auto quit = RunReplayScript(data, "30 ESC\n40 DOWN\n50 Z\n", 60, "--campaign --start boss:1");
  EXPECT_EQ(ValuesInOrder(quit.trace), (std::vector<int>{1, 24, 25, 42, 1, 4}));
}

}  // namespace
