/*
 * Checks what DrawHud and DrawStageScene record in LastHud for chosen player and stage values:
 * health segments, face, time digits, the gauge of used-up seconds, life icons and boss mode. The
 * last test compares the health bar drawn from one row image with the bar drawn step by step,
 * pixel for pixel. Each test starts from zeroed Player and StageRun with 294 hp, three lives and
 * 150 seconds.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <vector>

#include "core/stage_run.h"
#include "draw/draw_stage.h"
#include "draw/stage_layers.h"
#include "player/player.h"
#include "player/player_images.h"
#include "support/headless.h"

namespace {

using testing_support::TempDataDir;

class Hud : public ::testing::Test {
 protected:
  TempDataDir data{"hud"};
  void SetUp() override {
    testing_support::StartHeadlessMedia(data);
    std::memset(&Player, 0, sizeof Player);
    std::memset(&StageRun, 0, sizeof StageRun);
    Player.state = kPlayerNormal;
    Player.hp = Player.maxHp = 294;
    Player.lives = 3;
    StageRun.TimeLimit = StageRun.TimeLeft = 150;
  }
  void TearDown() override { MediaEnd(); }
};

TEST_F(Hud, HealthBarHasOneSegmentPerPoint) {
  // Negative hp gives no segments, never a negative count.
  const int cases[][2] = {{294, 294}, {1, 1}, {0, 0}, {-20, 0}};
  for (const auto& c : cases) {
    Player.hp = c[0];
    DrawHud();
    EXPECT_EQ(LastHud.hpSegments, c[1]) << c[0];
  }
}

TEST_F(Hud, FaceFollowsThePlayerState) {
  // States 3 to 9 give a face index. States 0 and 2 give -1, no face.
  const int cases[][2] = {{3, 0}, {4, 1}, {5, 1}, {9, 2}, {2, -1}, {0, -1}};
  for (const auto& c : cases) {
    Player.state = c[0];
    DrawHud();
    EXPECT_EQ(LastHud.face, c[1]) << "state " << c[0];
  }
}

TEST_F(Hud, TimeDigitsAreClampedOneByOne) {
  // 150 gives 1, 5, 0 and 7 gives 0, 0, 7. A value over 999 such as 1234 gives 0, 3, 4.
  const int cases[][4] = {{150, 1, 5, 0}, {7, 0, 0, 7}, {1234, 0, 3, 4}, {0, 0, 0, 0}};
  for (const auto& c : cases) {
    StageRun.TimeLeft = c[0];
    DrawHud();
    EXPECT_EQ(LastHud.timeDigit[0], c[1]) << c[0];
    EXPECT_EQ(LastHud.timeDigit[1], c[2]) << c[0];
    EXPECT_EQ(LastHud.timeDigit[2], c[3]) << c[0];
  }
}

TEST_F(Hud, GaugeFillsTheUsedUpSeconds) {
  struct Case {
    int limit, left, steps;
  };
  // Steps are limit minus time left: 150 with 100 left gives 50. More time left than the limit
  // gives 0, never a negative count, and so does a zero limit.
  const Case cases[] = {{150, 150, 0}, {150, 100, 50}, {150, 0, 150}, {150, 170, 0}, {0, 0, 0}};
  for (const Case& c : cases) {
    StageRun.TimeLimit = c.limit;
    StageRun.TimeLeft = c.left;
    DrawHud();
    EXPECT_EQ(LastHud.gaugeSteps, c.steps) << c.limit << " " << c.left;
  }
}

TEST_F(Hud, OneIconPerLife) {
  const int cases[][2] = {{3, 3}, {1, 1}, {0, 0}, {-1, 0}};
  for (const auto& c : cases) {
    Player.lives = c[0];
    DrawHud();
    EXPECT_EQ(LastHud.lifeIcons, c[1]) << c[0];
  }
}

TEST_F(Hud, BossAreaDrawsTheBossHudWithHealthAndLives) {
  // Area 1 is the boss area. There DrawStageScene draws the boss HUD, which still records the
  // health segments and life icons.
  StageRun.AreaIndex = 1;
  Player.hp = 100;
  DrawStageScene();
  EXPECT_EQ(LastHud.bossMode, 1);
  EXPECT_EQ(LastHud.hpSegments, 100);
  EXPECT_EQ(LastHud.lifeIcons, 3);
  StageRun.AreaIndex = 0;
  DrawStageScene();
  EXPECT_EQ(LastHud.bossMode, 0);
}

// The health bar drawn as one copy of a row of steps is the bar drawn step by step, pixel for pixel,
// for short and full bars and bars longer than the row, plain and dimmed.
TEST_F(Hud, HealthBarInOneCopyIsTheBarStepByStep) {
  const auto built = std::filesystem::path(POLARIM_BINARY_DIR) / "dat/img/inter_face/hp/ch";
  // The hp art comes from the build tree. Without it the test is skipped rather than failed.
  if (!std::filesystem::exists(built / "hp1.dat")) GTEST_SKIP() << "built without the generated art";
  for (const char* name : {"hp0.dat", "hp1.dat"})
    data.Write(std::string("img/inter_face/hp/ch/") + name, data.ReadPath(built / name));
  LoadPlayerImages();
  // A positive hpRow draws the bar from one row image. Passing -1 to picture draws it step by step
  // with the same loaded art.
  const int row = HudImages.hpRow;
  ASSERT_GT(row, 0);
  // Paints a fixed background with a yellow band behind the bar. It then draws the HUD with the
  // given tint and reads back the 800×100 strip starting at y 500.
  auto picture = [](int hp, int tint, int hpRow) {
    HudImages.hpRow = hpRow;
    Player.hp = hp;
    SetDrawTint(255, 255, 255);
    DrawRect(0, 500, 800, 600, MakeColor(40, 90, 160), 1);
    DrawRect(100, 555, 300, 580, MakeColor(230, 200, 20), 1);  // something the bar's edges show against
    SetDrawTint(tint, tint, tint);
    DrawHud();
    SetDrawTint(255, 255, 255);
    std::vector<uint32_t> pixels(800 * 100);
    ReadBackBufferPixels(0, 500, 800, 100, pixels.data());
    return pixels;
  };
  // The hp values cover one segment, half and full health, exactly one row, one past a row and
  // more than two rows.
  for (int hp : {1, 2, 147, 294, kHpRowSegments, kHpRowSegments + 1, 2 * kHpRowSegments + 7}) {
    for (int tint : {255, 127}) {
      SCOPED_TRACE(testing::Message() << "hp " << hp << ", tint " << tint);
      const std::vector<uint32_t> stepByStep = picture(hp, tint, -1);
      EXPECT_TRUE(picture(hp, tint, row) == stepByStep);
      EXPECT_EQ(LastHud.hpSegments, hp);
    }
  }
  // picture changed the global row handle, so it is restored.
  HudImages.hpRow = row;
}

}  // namespace
