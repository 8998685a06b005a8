// The heroine against the left side of stage 1, played through the replay runner.
#include <gtest/gtest.h>

#include "support/replay_run.h"

namespace {

using testing_support::CopyBuiltData;
using testing_support::ReadSourceFile;
using testing_support::RunReplayScript;
using testing_support::TempDataDir;

TEST(LeftEdgeReplay, SheStaysInsideAndWalksBackRight) {
  TempDataDir data("left-edge");
  CopyBuiltData(data);
  const auto r = RunReplayScript(data, ReadSourceFile("tests/replays/stage1_left_edge.txt"), 601);
  ASSERT_EQ(r.exitCode, 0);
  const auto& t = r.trace;
  ASSERT_EQ(t.rows.size(), 601u);
  // She reached the side while Left was held, and never left the map or lost her footing.
  EXPECT_LT(t.At(500, "x"), 45);
  for (size_t f = 200; f <= 600; ++f) {
    ASSERT_EQ(t.At(f, "GameState"), 21) << f;
    ASSERT_EQ(t.At(f, "playerState"), 3) << f;
    ASSERT_GE(t.At(f, "x"), 0) << f;
    ASSERT_EQ(t.At(f, "y"), t.At(200, "y")) << f;
  }
  // Holding Right moves her right on every frame.
  for (size_t f = 502; f <= 600; ++f) ASSERT_GT(t.At(f, "x"), t.At(f - 1, "x")) << f;
  EXPECT_GT(t.At(600, "x"), 300);
}

}  // namespace
