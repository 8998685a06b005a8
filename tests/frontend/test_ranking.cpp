/*
 * Checks the clear-time ranking: InsertClearTime places StageRun.ClearTime into one stage's row of
 * the global RankTable, SplitThreeDigits and NewPlaceVisible feed the drawing, SaveRanking and
 * LoadRanking write and read list/rank.lst, and RunClearSequence runs the clear scene one frame at
 * a time. RankTable is shared across tests, so each test sets the rows it checks before acting.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "audio/sound.h"
#include "core/stage_run.h"
#include "draw/digits.h"
#include "frontend/ranking.h"
#include "shell/scene.h"
#include "support/headless.h"

namespace {

using testing_support::TempDataDir;

// A copy of one stage's kRankPlaces times.
std::vector<int> Row(int stage) { return std::vector<int>(RankTable[stage], RankTable[stage] + kRankPlaces); }

// `times` must hold at least kRankPlaces entries.
void SetRow(int stage, const std::vector<int>& times) {
  for (int p = 0; p < kRankPlaces; ++p) RankTable[stage][p] = times[p];
}

const std::vector<int> kTens = {30, 40, 50, 60, 70, 80, 90, 100, 110, 120};

TEST(InsertClearTime, PlacesTimesByTheStrictOrder) {
  struct Case {
    const char* name;
    std::vector<int> row;
    int time;
    std::vector<int> after;
    int place;
  };
  const std::vector<int> zeros(10, 0);
  // A time goes in just above the first entry that is strictly larger, and the last place drops
  // off; 10 means it was not entered. For example, 45 goes in above 50 at place 2 and 120 falls
  // out, while 30 goes below the existing 30, and 50 in a row of zeros finds nothing larger.
  const Case cases[] = {
      {"between two places", kTens, 45, {30, 40, 45, 50, 60, 70, 80, 90, 100, 110}, 2},
      {"best time", kTens, 10, {10, 30, 40, 50, 60, 70, 80, 90, 100, 110}, 0},
      {"tie with the first goes below it", kTens, 30, {30, 30, 40, 50, 60, 70, 80, 90, 100, 110}, 1},
      {"just enters at tenth", kTens, 119, {30, 40, 50, 60, 70, 80, 90, 100, 110, 119}, 9},
      {"equal to the tenth is not entered", kTens, 120, kTens, 10},
      {"slower than the tenth", kTens, 500, kTens, 10},
      {"a table of zeros takes nothing", zeros, 50, zeros, 10},
  };
  for (const Case& c : cases) {
    SetRow(2, c.row);
    StageRun.ClearTime = c.time;
    EXPECT_EQ(InsertClearTime(2), c.place) << c.name;
    EXPECT_EQ(Row(2), c.after) << c.name;
  }
}

TEST(InsertClearTime, StageOutsideTheTableChangesNothing) {
  for (int s = 0; s < kRankStages; ++s) SetRow(s, kTens);
  StageRun.ClearTime = 1;
  // Stages -1 and 6 both lie outside the table: they return 10 and leave every row as it was.
  EXPECT_EQ(InsertClearTime(-1), 10);
  EXPECT_EQ(InsertClearTime(6), 10);
  for (int s = 0; s < kRankStages; ++s) EXPECT_EQ(Row(s), kTens);
}

TEST(ThreeDigits, EachDigitOutOfRangeShowsZero) {
  struct Case {
    int value, h, t, o;
  };
  // Hundreds, tens and ones are each shown only when they are 0 to 9: 1234 gives hundreds 12, so
  // 0, 3, 4; 1000 gives 10, 0, 0, so all zeros; any negative value shows 0, 0, 0.
  const Case cases[] = {{45, 0, 4, 5},   {999, 9, 9, 9}, {1234, 0, 3, 4},
                        {1000, 0, 0, 0}, {-5, 0, 0, 0},  {-123, 0, 0, 0}};
  for (const Case& c : cases) {
    const ThreeDigits d = SplitThreeDigits(c.value);
    EXPECT_EQ(d.digit[0], c.h) << c.value;
    EXPECT_EQ(d.digit[1], c.t) << c.value;
    EXPECT_EQ(d.digit[2], c.o) << c.value;
  }
}

TEST(NewPlaceBlink, TenFramesOnTenOffFrom270To399) {
  const struct {
    int t;
    bool shown;
  } cases[] = {{269, true},  {270, true}, {279, true}, {280, false}, {289, false}, {290, true},
               {380, false}, {390, true}, {399, true}, {400, true},  {699, true}};
  for (const auto& c : cases) EXPECT_EQ(NewPlaceVisible(c.t), c.shown) << c.t;
}

class RankingFile : public ::testing::Test {
 protected:
  TempDataDir data{"ranking"};
  void SetUp() override {
    testing_support::StartHeadlessMedia(data);
    // Every row starts as kTens, so any row left alone can be checked against it.
    for (int s = 0; s < kRankStages; ++s) SetRow(s, kTens);
  }
  void TearDown() override { MediaEnd(); }
};

const std::string kTensLine = "30,40,50,60,70,80,90,100,110,120\r\n";

TEST_F(RankingFile, SavesSixCrLfLinesAndReadsThemBack) {
  // Out-of-range values are written to the file as they are; only the load brings them into range.
  RankTable[5][9] = -7;
  RankTable[1][0] = 12345;
  SaveRanking();
  const std::string bytes = data.Read("list/rank.lst");
  EXPECT_EQ(bytes, kTensLine + "12345,40,50,60,70,80,90,100,110,120\r\n" + kTensLine + kTensLine + kTensLine +
                       "30,40,50,60,70,80,90,100,110,-7\r\n");
  EXPECT_FALSE(data.Exists("list/rank.lst.tmp." + std::to_string(getpid())));
  for (int s = 0; s < kRankStages; ++s) SetRow(s, std::vector<int>(10, 0));
  testing::internal::CaptureStderr();
  LoadRanking();
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "polarim: dat/list/rank.lst: 1 value was outside the range the game uses, brought into it\n");
  EXPECT_EQ(RankTable[1][0], 12345);
  EXPECT_EQ(RankTable[5][9], 0);  // a time is never below 0
  EXPECT_EQ(Row(3), kTens);
}

// A file that does not read as the ranking is set aside whole (tests/frontend/test_damaged_saves.cpp);
// here the saves are the data tree's, so there is no shipped copy and the table stays as it was.
TEST_F(RankingFile, OddFilesNeverOverflowAndDamagedOnesKeepTheTable) {
  struct Case {
    const char* name;
    std::string bytes;
    std::vector<int> row0;
    int row1first;
  };
  // Every case here is damage, with no shipped copy behind it: the file is left as it is, and rows
  // 0 and 1 keep their kTens values.
  const Case cases[] = {
      {"LF line ends", "1,2,3,4,5,6,7,8,9,10\n" + std::string(5, '\n'), kTens, 30},
      {"ends after two lines", "1,2,3,4,5,6,7,8,9,10\n11,12", kTens, 30},
      {"ends after three fields", "5,6,7", kTens, 30},
      {"empty file", "", kTens, 30},
      {"over-long field", "1234567,2\r\n", kTens, 30},
      {"garbage", "abc,,x9,\r\n", kTens, 30},
  };
  for (const Case& c : cases) {
    for (int s = 0; s < kRankStages; ++s) SetRow(s, kTens);
    data.Write("list/rank.lst", c.bytes);
    testing::internal::CaptureStderr();
    LoadRanking();
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(Row(0), c.row0) << c.name;
    EXPECT_EQ(RankTable[1][0], c.row1first) << c.name;
  }
}

TEST_F(RankingFile, MissingFilePrintsReadErrorAndKeepsTheTable) {
  testing::internal::CaptureStdout();
  LoadRanking();
  // As with the settings, a missing file prints "readError" on stdout and the table is kept.
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "readError");
  EXPECT_EQ(Row(4), kTens);
}

class ClearSequence : public RankingFile {
 protected:
  void SetUp() override {
    RankingFile::SetUp();
    StageRun.StageIndex = 0;
    StageRun.ClearTime = 45;
    SceneTimer = 0;
    // The clear scene starts from timer 0 with a time of 45 on stage 0.
    GameState = 22;
  }
  void Frame() {
    // Requests are cleared every frame, so a request seen after RunClearSequence was made in that
    // frame.
    ClearSoundRequests();
    RunClearSequence();
  }
};

TEST_F(ClearSequence, EntersTheTimeOnceSavesAndEndsAfter700Frames) {
  // The first frame enters the time at place 2 and saves at once.
  Frame();
  EXPECT_EQ(NewPlace, 2);
  EXPECT_EQ(Row(0), (std::vector<int>{30, 40, 45, 50, 60, 70, 80, 90, 100, 110}));
  // 33 bytes is exactly the first line "30,40,45,50,60,70,80,90,100,110\r\n".
  EXPECT_EQ(data.Read("list/rank.lst").substr(0, 33), "30,40,45,50,60,70,80,90,100,110\r\n");
  EXPECT_EQ(Brightness, 127);
  // With the first frame done, these 699 frames make 700 in all; the state must hold until then.
  for (int t = 1; t < 700; ++t) {
    ASSERT_EQ(GameState, 22) << t;
    Frame();
    // The freeze sound is requested in frames 60 and 100 only, and not in the frame after either.
    if (t == 60 || t == 100) {
      EXPECT_EQ(SeRequest[kSeFreeze].requested, 1) << t;
    }
    if (t == 61 || t == 101) {
      EXPECT_EQ(SeRequest[kSeFreeze].requested, 0) << t;
    }
  }
  // After frame 700 the scene moves on and resets its timer.
  EXPECT_EQ(GameState, 37);
  EXPECT_EQ(SceneTimer, 0);
  EXPECT_EQ(Row(0)[2], 45);  // inserted once only
  EXPECT_EQ(Row(0)[3], 50);
}

TEST_F(ClearSequence, ATimeThatDoesNotEnterStillRewritesTheFile) {
  // 120 equals the tenth time, so it is not entered, yet the first frame still rewrites the stale
  // file with the unchanged table.
  StageRun.ClearTime = 120;
  data.Write("list/rank.lst", "stale");
  Frame();
  EXPECT_EQ(NewPlace, 10);
  EXPECT_EQ(data.Read("list/rank.lst"),
            kTensLine + kTensLine + kTensLine + kTensLine + kTensLine + kTensLine);
}

}  // namespace
