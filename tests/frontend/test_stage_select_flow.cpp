// The stage select reached from the title, driven through the replay runner.
#include <gtest/gtest.h>

#include "support/replay_run.h"

namespace {

using testing_support::RunReplayScript;
using testing_support::TempDataDir;

// Splash skipped, title cursor down twice to the stage select; the select runs from about frame 137.
// Then: down to stage 2 and Attack, up to stage 1 (or on to return) and Attack.
const char* const kScript =
    "2 Z\n68 DOWN\n70 DOWN\n72 Z\n"
    "150 DOWN\n152 Z\n"
    "154 UP\n156 Z\n"
    "158 UP\n160 Z\n";

TEST(StageSelectFlow, LockedStageIgnoredUnlockedStageStarts) {
  TempDataDir data("select-flow");
  const std::string unlocks = "/1,2,3,4,5,6\r\n1,0,0,0,0,0\r\n";
  data.Write("list/select.lst", unlocks);
  const auto r = RunReplayScript(data, kScript, 170);
  const long select = r.trace.FirstWhere("GameState", 9);
  ASSERT_GT(select, 0);
  EXPECT_LT(select, 150);
  EXPECT_EQ(r.trace.At(155, "GameState"), 9);  // Attack on the locked stage 2 did nothing
  EXPECT_EQ(r.trace.At(156, "GameState"), 19);
  EXPECT_EQ(r.trace.At(157, "GameState"), 21);
  EXPECT_EQ(r.trace.At(157, "StageIndex"), 0);
  EXPECT_EQ(data.Read("list/select.lst"), unlocks);  // the screen saves nothing
}

TEST(StageSelectFlow, WithoutAnUnlockFileOnlyReturnIsTaken) {
  TempDataDir data("select-locked");
  const auto r = RunReplayScript(data, kScript, 170);
  EXPECT_EQ(r.trace.At(157, "GameState"), 9);  // stage 1 is locked too
  EXPECT_EQ(r.trace.At(160, "GameState"), 6);  // up from stage 1 wraps to return
  EXPECT_EQ(r.trace.FirstWhere("GameState", 19), -1);
}

}  // namespace
