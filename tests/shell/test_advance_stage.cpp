// The stage advance after a boss's story: the next stage, stage 6 only with three lives or more, or the
// last story part; the stage index moves on in every case.
#include <gtest/gtest.h>

#include "core/scene.h"
#include "core/stage_run.h"
#include "player/player.h"
#include "shell/scene.h"

namespace {

TEST(AdvanceStage, NextStageOrTheLastStoryPart) {
  struct Case {
    int stage, lives;
    int nextState, nextStage;
  };
  const Case cases[] = {
      {0, 3, 19, 1}, {3, 1, 19, 4},  // stages 2 to 5 follow whatever the lives
      {4, 3, 19, 5}, {4, 5, 19, 5},  // stage 6 with three lives or more
      {4, 2, 35, 5}, {4, 1, 35, 5},  // otherwise the ending after stage 5 (its script is 5_4)
      {5, 3, 35, 6},                 // after stage 6 the ending (script 6_4)
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("stage index " + std::to_string(c.stage) + ", lives " + std::to_string(c.lives));
    StageRun.StageIndex = c.stage;
    Player.lives = c.lives;
    GameState = 30;
    AdvanceStage();
    EXPECT_EQ(GameState, c.nextState);
    EXPECT_EQ(StageRun.StageIndex, c.nextStage);
  }
}

}  // namespace
