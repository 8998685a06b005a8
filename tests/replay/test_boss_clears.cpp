// Every boss beaten by a replay from its boss area (`--start boss:S`, no campaign): her hit points fall
// to 0, the boss-defeated state follows and then the stage-advance state.
#include <gtest/gtest.h>

#include <string>

#include "support/replay_run.h"

namespace {

using testing_support::CopyBuiltData;
using testing_support::ReadSourceFile;
using testing_support::RunReplayScript;
using testing_support::TempDataDir;

struct BossClear {
  int stage;           // 1-6
  const char* script;  // under the source tree
  long frames;
};

const BossClear kClears[] = {
    {4, "tests/replays/boss4_clear.txt", 2400},
    {2, "tests/replays/boss2_clear.txt", 2200},
    {6, "tests/replays/boss6_clear.txt", 2730},
};

TEST(BossClears, EachReplayBeatsItsBoss) {
  for (const BossClear& c : kClears) {
    SCOPED_TRACE(c.script);
    TempDataDir data("boss-clear-" + std::to_string(c.stage));
    CopyBuiltData(data);
    const auto r =
        RunReplayScript(data, ReadSourceFile(c.script), c.frames, "--start boss:" + std::to_string(c.stage));
    ASSERT_EQ(r.exitCode, 0);
    const auto& t = r.trace;
    ASSERT_EQ(t.rows.size(), static_cast<size_t>(c.frames));
    EXPECT_EQ(t.At(2, "StageIndex"), c.stage - 1);
    const long fight = t.FirstWhere("GameState", 25);
    ASSERT_GT(fight, 0);
    const long beaten = t.FirstWhere("bossHp", 0, fight);
    ASSERT_GT(beaten, fight) << "the boss is never beaten";
    // Never a miss on the way: the fight runs without a restart until her last point.
    for (long f = fight; f < beaten; ++f) ASSERT_EQ(t.At(f, "GameState"), 25) << f;
    const long defeated = t.FirstWhere("GameState", 28, beaten);
    ASSERT_GT(defeated, beaten);
    EXPECT_EQ(t.At(defeated - 1, "bossState"), 2);
    EXPECT_GT(t.FirstWhere("GameState", 16, defeated), defeated);
  }
}

}  // namespace
