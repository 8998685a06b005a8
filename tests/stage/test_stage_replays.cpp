// Whole flows through stage 1, run by the replay runner over a copy of the built data tree.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "support/replay_run.h"

namespace {

using testing_support::CopyBuiltData;
using testing_support::ReadSourceFile;
using testing_support::RunReplayScript;
using testing_support::TempDataDir;
using testing_support::ValuesInOrder;

const char kRankingBefore[] =
    "30,40,50,60,70,80,90,100,110,120\r\n"
    "0,0,0,0,0,0,0,0,0,0\r\n0,0,0,0,0,0,0,0,0,0\r\n0,0,0,0,0,0,0,0,0,0\r\n"
    "0,0,0,0,0,0,0,0,0,0\r\n0,0,0,0,0,0,0,0,0,0\r\n";

TEST(StageReplay, ClearStageOneAndReturnToTheTitle) {
  TempDataDir data("stage1-clear");
  CopyBuiltData(data);
  data.Write("list/rank.lst", kRankingBefore);
  data.Write("list/select.lst", "/1,2,3,4,5,6\r\n0,0,0,0,0,0\r\n");
  const std::string shot = (data.path() / "play.png").string();
  const auto r = RunReplayScript(data, ReadSourceFile("tests/replays/stage1_clear.txt"), 8200,
                                 "--shot 1500:'" + shot + "'");
  ASSERT_EQ(r.exitCode, 0);
  const auto& t = r.trace;
  ASSERT_EQ(t.rows.size(), 8200u);

  // Boot, splash, title, stage start, play, clear, ending, and the reset back to the splash and title.
  EXPECT_EQ(ValuesInOrder(t), (std::vector<int>{1, 4, 6, 19, 21, 22, 37, 1, 4, 6}));
  const long clear = t.FirstWhere("GameState", 22);
  ASSERT_GT(clear, 0);
  EXPECT_EQ(t.At(clear, "ClearTime"), 92);
  EXPECT_GE(t.At(clear, "TimeLeft"), 150 - 92);  // iced chains may have added time
  // Launched: the goal point lies 200 px above the map, 40 px right of her.
  EXPECT_LT(t.At(clear, "y"), -100);
  EXPECT_EQ(t.At(clear, "x"), 6200);
  // No miss on the way: the stage never restarted and every life is kept.
  EXPECT_EQ(t.FirstWhere("GameState", 20), -1);
  for (size_t f = 2; f < static_cast<size_t>(clear); ++f) ASSERT_EQ(t.At(f, "lives"), 3) << f;

  // The clear time enters the ranking at place 8 and the stage is unlocked, byte for byte.
  EXPECT_EQ(data.Read("list/rank.lst"),
            "30,40,50,60,70,80,90,92,100,110\r\n"
            "0,0,0,0,0,0,0,0,0,0\r\n0,0,0,0,0,0,0,0,0,0\r\n0,0,0,0,0,0,0,0,0,0\r\n"
            "0,0,0,0,0,0,0,0,0,0\r\n0,0,0,0,0,0,0,0,0,0\r\n");
  EXPECT_EQ(data.Read("list/select.lst"), "/1,2,3,4,5,6\r\n1,0,0,0,0,0\r\n");

  // A frame of play was drawn: the screenshot shows the stage, not one flat colour.
  ASSERT_TRUE(std::filesystem::exists(shot));
  if (!std::filesystem::exists(std::filesystem::path(POLARIM_BINARY_DIR) / "dat" / "img")) {
    GTEST_SKIP() << "built without the generated art: the stage frame has nothing to show";
  }
  testing_support::StartHeadlessMedia(data);
  const int image = LoadImageFile("dat/play.png");
  ASSERT_NE(image, -1);
  ClearScreen();
  DrawImage(0, 0, image, 0);
  std::vector<uint32_t> pixels(800 * 600);
  ASSERT_EQ(ReadBackBufferPixels(0, 0, 800, 600, pixels.data()), 0);
  MediaEnd();
  const std::set<uint32_t> colours(pixels.begin(), pixels.end());
  EXPECT_GT(colours.size(), 50u);
}

TEST(StageReplay, MissInAPitRestartsTheStage) {
  TempDataDir data("stage1-miss");
  CopyBuiltData(data);
  const auto r = RunReplayScript(data, ReadSourceFile("tests/replays/stage1_miss.txt"), 1100);
  ASSERT_EQ(r.exitCode, 0);
  const auto& t = r.trace;
  const long dying = t.FirstWhere("playerState", 2);
  ASSERT_GT(dying, 0);
  EXPECT_GT(t.At(dying, "y"), 2680);  // fell more than 200 px below the 2480 px map
  const long restart = t.FirstWhere("GameState", 20);
  EXPECT_EQ(restart, dying + 301);
  EXPECT_EQ(t.At(restart - 1, "Brightness"), 0);  // faded to black
  // The next frame is a fresh attempt from the start point.
  EXPECT_EQ(t.At(restart + 1, "GameState"), 21);
  EXPECT_EQ(t.At(restart + 1, "FrameCount"), 0);
  EXPECT_EQ(t.At(restart + 1, "x"), 200);
  EXPECT_EQ(t.At(restart + 1, "hp"), 294);
  EXPECT_EQ(t.At(restart + 1, "TimeLeft"), 150);
  EXPECT_EQ(t.At(restart + 1, "lives"), 3);
  EXPECT_EQ(t.At(restart + 1, "Brightness"), 255);
}

}  // namespace
