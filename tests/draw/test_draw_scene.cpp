/*
 * Checks the background scroll placement and the frame picked for each pose at each time. It then
 * checks what DrawPlayer records in LastPlayerSprite: screen position after camera and shake,
 * mirroring, the slope offset and blinking. It ends with the order of layers that DrawStageScene
 * runs, read back from LastStageDraw. Scene tests start with the heroine at world (500, 400) and
 * the camera at (100, 50).
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "core/stage_run.h"
#include "draw/draw_stage.h"
#include "draw/stage_layers.h"
#include "effects/emitters.h"
#include "player/player.h"
#include "support/headless.h"

namespace {

using testing_support::TempDataDir;

// Frame 1000 with width 800 leaves 1000 mod 800 = 200, so x0 is -200 and the second copy starts at
// x0 plus the width, 600. A zero width gives 0 for both.
TEST(Background, ScrollsLeftOnePixelPerFrameAndWraps) {
  const struct {
    int frame, width, x0, x1;
  } cases[] = {{1000, 800, -200, 600},
               {0, 1100, 0, 1100},
               {1099, 1100, -1099, 1},
               {1100, 1100, 0, 1100},
               {5, 0, 0, 0}};
  for (const auto& c : cases) {
    const BackgroundPlacement p = PlaceBackground(c.frame, c.width);
    EXPECT_EQ(p.x0, c.x0) << c.frame << " " << c.width;
    EXPECT_EQ(p.x1, c.x1) << c.frame << " " << c.width;
  }
}

// Frames count down and wrap. Stand gives frame 3 at t 0, frame 2 at t 6, frame 0 at t 23 and
// frame 3 again at t 24. Beam stand spends 10 ticks on each frame: t 10 gives 2 and t 39 gives 0.
TEST(PoseFrame, SheetsRunBackwardsAtTheirOwnPace) {
  const struct {
    int pose, t, frame;
  } cases[] = {
      {0, 0, 3},  {0, 6, 2},   {0, 23, 0},  {0, 24, 3},   // stand: 24-frame loop, 6 per frame
      {1, 0, 7},  {1, 39, 0},  {4, 5, 6},   {6, 12, 5},   // walk, push, grab walk: 40-frame loop
      {3, 19, 0}, {8, 5, 2},   {11, 10, 1}, {7, 0, 3},    // air, flap, beam air, grab air
      {9, 0, 3},  {9, 10, 2},  {9, 39, 0},  {10, 5, 6},   // beam stand is slower
      {2, 0, -1}, {12, 0, -1}, {13, 5, -1}, {-1, 0, -1},  // poses without a sheet
  };
  for (const auto& c : cases) EXPECT_EQ(PoseFrame(c.pose, c.t), c.frame) << c.pose << " " << c.t;
}

class Scene : public ::testing::Test {
 protected:
  TempDataDir data{"scene"};
  void SetUp() override {
    testing_support::StartHeadlessMedia(data);
    std::memset(&Player, 0, sizeof Player);
    std::memset(&StageRun, 0, sizeof StageRun);
    std::memset(&ScreenShake, 0, sizeof ScreenShake);
    Player.state = kPlayerNormal;
    Player.x = 500;
    Player.y = 400;
    StageRun.CameraX = 100;
    StageRun.CameraY = 50;
  }
  void TearDown() override { MediaEnd(); }
};

// x is 500 - 100 + 3 = 403 and y is 400 - 50 - 2 = 348, the sprite's centre. A stateTimer of 6 in
// the stand pose picks frame 2.
TEST_F(Scene, HeroineIsDrawnCentredAtHerScreenPositionMirroredWhenFacingRight) {
  ScreenShake.shakeX = 3;
  ScreenShake.shakeY = -2;
  Player.facingRight = 1;
  Player.stateTimer = 6;
  DrawPlayer();
  ASSERT_EQ(LastPlayerSprite.drawn, 1);
  EXPECT_EQ(LastPlayerSprite.frame, 2);
  EXPECT_FLOAT_EQ(LastPlayerSprite.x, 403.0f);
  EXPECT_FLOAT_EQ(LastPlayerSprite.y, 348.0f);
  EXPECT_EQ(LastPlayerSprite.mirror, 1);
  Player.facingRight = 0;
  DrawPlayer();
  EXPECT_EQ(LastPlayerSprite.mirror, 0);
}

TEST_F(Scene, SledOffsetLowersOnlyTheGroundPoses) {
  // Poses 0, 1, 9 and 10 are drawn at 350 + 10 = 360. Poses 3, 4 and 8 stay at 350.
  Player.slopeDrawOffset = 10;
  const struct {
    int pose;
    float y;
  } cases[] = {{0, 360}, {1, 360}, {9, 360}, {10, 360}, {3, 350}, {4, 350}, {8, 350}};
  for (const auto& c : cases) {
    Player.pose = c.pose;
    DrawPlayer();
    EXPECT_FLOAT_EQ(LastPlayerSprite.y, c.y) << c.pose;
  }
}

TEST_F(Scene, HurtHeroineBlinksAndKnockedBackOrDyingIsNotDrawn) {
  // Recovering and knockback blink: drawn at timer 7, hidden at 8. Knockback pose 12, dying and
  // state 0 are never drawn. Normal is drawn at any timer.
  const struct {
    int state, pose, timer, drawn;
  } cases[] = {
      {kPlayerRecovering, 0, 7, 1},
      {kPlayerRecovering, 0, 8, 0},
      {kPlayerKnockback, 12, 7, 0},
      {kPlayerKnockback, 0, 7, 1},
      {kPlayerKnockback, 0, 8, 0},
      {kPlayerDying, 0, 7, 0},
      {0, 0, 7, 0},
      {kPlayerNormal, 0, 8, 1},
  };
  for (const auto& c : cases) {
    Player.state = c.state;
    Player.pose = c.pose;
    Player.stateTimer = c.timer;
    DrawPlayer();
    EXPECT_EQ(LastPlayerSprite.drawn, c.drawn) << c.state << " " << c.pose << " " << c.timer;
  }
}

// Bare numbers are layer ids without named constants. The whole sequence is compared, so any
// insertion or reordering fails.
TEST_F(Scene, LayersFollowTheFixedBackToFrontOrder) {
  DrawStageScene();
  const std::vector<int> expected = {kLayerBackground,
                                     kLayerBlocks,
                                     kLayerSleds,
                                     kLayerDriftPlatforms,
                                     kLayerBoss,
                                     36,
                                     35,
                                     34,
                                     23,
                                     24,
                                     1,
                                     2,
                                     0,
                                     4,
                                     3,
                                     29,
                                     30,
                                     kLayerPlayer,
                                     8,
                                     kLayerEnemies,
                                     7,
                                     kLayerEnemyBullets,
                                     25,
                                     22,
                                     17,
                                     18,
                                     kLayerIceBlocks,
                                     21,
                                     20,
                                     27,
                                     28,
                                     kLayerForeground,
                                     kLayerHudFrame,
                                     33,
                                     kLayerHud,
                                     13,
                                     12,
                                     10};
  EXPECT_EQ(std::vector<int>(LastStageDraw.step, LastStageDraw.step + LastStageDraw.count), expected);
}

}  // namespace
