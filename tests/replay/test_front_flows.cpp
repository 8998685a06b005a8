// Whole flows of the front end, driven through the replay runner.
#include <gtest/gtest.h>

#include "support/replay_run.h"

namespace {

using testing_support::ReadSourceFile;
using testing_support::RunReplayScript;
using testing_support::TempDataDir;

TEST(FrontFlow, SplashLastsFiveHundredFramesThenTitleFadesIn) {
  TempDataDir data("splash");
  const auto r = RunReplayScript(data, "", 600);
  ASSERT_EQ(r.exitCode, 0);
  ASSERT_EQ(r.trace.rows.size(), 600u);
  EXPECT_EQ(r.trace.At(0, "GameState"), 1);  // boot, then the reset
  EXPECT_EQ(r.trace.At(1, "GameState"), 4);
  EXPECT_EQ(r.trace.FirstWhere("GameState", 6), 501);  // frames 2..501 are the splash
  EXPECT_EQ(r.trace.At(129, "Brightness"), 254);       // rises by 2 to 254
  EXPECT_EQ(r.trace.At(200, "Brightness"), 255);
  EXPECT_EQ(r.trace.At(501, "Brightness"), -1);  // the tint clamps it to black
  EXPECT_EQ(r.trace.At(500, "MusicState"), 1);   // title track loaded, silent
  EXPECT_EQ(r.trace.At(501, "MusicState"), 2);   // and started as the title comes up
}

TEST(FrontFlow, AttackOnTheFirstSplashFrameSkipsToTitleFromBlack) {
  TempDataDir data("skip");
  const auto r = RunReplayScript(data, "2 Z\n", 140);
  EXPECT_EQ(r.trace.At(2, "GameState"), 6);
  EXPECT_EQ(r.trace.At(2, "Brightness"), 0);
  EXPECT_EQ(r.trace.At(66, "Brightness"), 256);  // 64 frames of +4 from 0
}

TEST(FrontFlow, TitleAcceptsAttackFromItsSixtySixthFrame) {
  TempDataDir data("accept");
  // Title frames start at 3; Attack on frame 67 (the 65th) is ignored, on 68 (the 66th) it is taken.
  const auto early = RunReplayScript(data, "2 Z\n67 Z\n", 300);
  EXPECT_EQ(early.trace.FirstWhere("GameState", 21), -1);
  const auto onTime = RunReplayScript(data, "2 Z\n68 Z\n", 300);
  EXPECT_EQ(onTime.trace.At(131, "GameState"), 6);  // 63 frames of fade-out, frames 69..131
  EXPECT_EQ(onTime.trace.At(131, "Brightness"), 3);
  EXPECT_EQ(onTime.trace.FirstWhere("GameState", 19), 132);
}

TEST(FrontFlow, ExitItemShowsSixtyFramesThenEndsWithCodeZero) {
  TempDataDir data("exit");
  const auto r = RunReplayScript(data, ReadSourceFile("tests/replays/title_exit.txt"), 1000);
  EXPECT_EQ(r.exitCode, 0);
  const long first = r.trace.FirstWhere("GameState", 40);
  ASSERT_GT(first, 0);
  EXPECT_EQ(static_cast<long>(r.trace.rows.size()) - first, 60);  // the game ended itself
  EXPECT_EQ(r.trace.rows.back()[r.trace.Column("FrameCount")], 60);
}

TEST(FrontFlow, OptionsAndBackToTitle) {
  TempDataDir data("options");
  const auto r = RunReplayScript(data, ReadSourceFile("tests/replays/options_and_back.txt"), 300);
  const long options = r.trace.FirstWhere("GameState", 8);
  EXPECT_EQ(options, 134);
  EXPECT_EQ(r.trace.FirstWhere("GameState", 6, options), 150);
  EXPECT_EQ(r.trace.At(150, "MusicState"), 2);  // the title track kept playing
}

TEST(FrontFlow, PauseOpensAndClosesOnStart) {
  TempDataDir data("pause");
  const auto r = RunReplayScript(data, ReadSourceFile("tests/replays/pause.txt"), 260);
  EXPECT_EQ(r.trace.At(199, "GameState"), 21);
  EXPECT_EQ(r.trace.At(200, "GameState"), 41);
  EXPECT_EQ(r.trace.At(203, "GameState"), 41);  // the held key does not close it again
  EXPECT_EQ(r.trace.At(219, "GameState"), 41);
  EXPECT_EQ(r.trace.At(220, "GameState"), 21);
}

TEST(FrontFlow, SameInputAndSeedGiveTheSameTraceAndScreenshots) {
  TempDataDir data("determinism");
  testing_support::CopyBuiltData(data);
  const std::string script = ReadSourceFile("tests/replays/pause.txt");
  const std::string shots[2] = {data.path().string() + ".a.png", data.path().string() + ".b.png"};
  // Frames on the title (particles, flickering bar) and in the stage.
  const auto a =
      RunReplayScript(data, script, 400, "--shot 40:'" + shots[0] + "' --shot 300:'" + shots[0] + ".2'");
  const auto b =
      RunReplayScript(data, script, 400, "--shot 40:'" + shots[1] + "' --shot 300:'" + shots[1] + ".2'");
  EXPECT_EQ(a.trace.rows, b.trace.rows);
  for (const std::string& suffix : {std::string(), std::string(".2")}) {
    const std::string first = testing_support::ReadWholeFile(shots[0] + suffix);
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(first, testing_support::ReadWholeFile(shots[1] + suffix)) << suffix;
    std::remove((shots[0] + suffix).c_str());
    std::remove((shots[1] + suffix).c_str());
  }
}

TEST(FrontFlow, UnreadableInputLineIsAnErrorWithExitCodeTwo) {
  TempDataDir data("bad");
  EXPECT_EQ(RunReplayScript(data, "2 Z\n7-3 UP\n", 10).exitCode, 2);
  EXPECT_EQ(RunReplayScript(data, "5 JUMP\n", 10).exitCode, 2);
}

}  // namespace
