// Block behaviours by position after a number of frames of the block pass.
#include <cmath>
#include <string>

#include "stage_fixture.h"

namespace {

class Behaviours : public StageWorld {
 protected:
  // A map with `c` at row 1, column 10 (x 800, y 80), over a wide empty field.
  void LoadWith(char c) {
    std::string row(30, '.');
    std::string text = row + "\n" + row + "\n" + row + "\n" + row;
    text[31 + 10] = c;
    ASSERT_EQ(LoadMap(text), 0);
    PlaceHeroine(-5000, -5000);  // far from every cell
  }
  Block& B() { return Cell(1, 10); }
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) UpdateBlocks();
  }
  // Puts her feet on the block for one frame's pass.
  void StandOnBlock() { PlaceHeroine(B().x + 40, B().top - 40 + 5); }
};

TEST_F(Behaviours, ShuttlesByPeriod) {
  struct Case {
    char c;
    int frames;
    double dx, dy;
  } cases[] = {
      {'r', 250, 450, 0},    {'r', 500, 0, 0},     // behaviour 5: out and back
      {'R', 700, 450, 0},    {'R', 1400, 900, 0},  // behaviour 7 drifts on
      {'i', 250, -450, 450}, {'i', 500, 0, 0},     // behaviour 14, diagonal
      {'U', 350, 0, -750},                         // behaviour 11 (700): 250 frames up
  };
  for (const Case& c : cases) {
    LoadWith(c.c);
    Run(c.frames);
    EXPECT_DOUBLE_EQ(B().x, 800 + c.dx) << c.c << " " << c.frames;
    EXPECT_DOUBLE_EQ(B().y, 80 + c.dy) << c.c << " " << c.frames;
    EXPECT_DOUBLE_EQ(B().left, B().x);
    EXPECT_DOUBLE_EQ(B().segments[0].y0, B().y + 10);
  }
}

TEST_F(Behaviours, CirclesComeBackAfterOneRevolution) {
  LoadWith('y');  // behaviour 21
  Run(100);
  EXPECT_GT(B().y - 80, 300);  // a quarter turn: down by about the radius
  Run(300);
  EXPECT_NEAR(B().x, 800, 1e-3);
  EXPECT_NEAR(B().y, 80, 1e-3);
}

TEST_F(Behaviours, OneTouchRunsAWholeSpringCycle) {
  LoadWith('A');
  Run(5);
  EXPECT_EQ(B().counter, 0);  // waits to be touched
  StandOnBlock();
  Run(1);
  EXPECT_EQ(B().carrier, 1);
  PlaceHeroine(-5000, -5000);
  Run(29);  // counters 1..29: sinking by 0.2
  EXPECT_NEAR(B().y, 80 + 29 * 0.2, 1e-9);
  Run(1);  // counter 30: launch
  EXPECT_DOUBLE_EQ(B().vy, -19.8);
  Run(569);  // counters 31..599: flight, fall capped at 10
  EXPECT_EQ(B().vy, 10);
  Run(1);  // counter 600: back home, a full cell now
  EXPECT_EQ(B().x, 800);
  EXPECT_EQ(B().y, 80);
  EXPECT_EQ(B().bottom, 160);
  EXPECT_EQ(B().segments[1].y0, 160);
  EXPECT_EQ(B().carrier, 0);
  EXPECT_EQ(B().counter, 0);
}

TEST_F(Behaviours, SideSpringsLaunchSideways) {
  struct Case {
    char c;
    double vx;
  } cases[] = {{'9', 15}, {'7', -15}};
  for (const Case& c : cases) {
    LoadWith(c.c);
    StandOnBlock();
    Run(1);
    PlaceHeroine(-5000, -5000);
    Run(29);
    EXPECT_NEAR(B().x, 800 - c.vx / 75 * 29, 1e-9);  // sink drift 0.2 against the launch
    Run(1);
    EXPECT_EQ(B().vx, c.vx);
    EXPECT_DOUBLE_EQ(B().vy, -14.8);
  }
}

TEST_F(Behaviours, GoalLauncherHoldsTheHeroine) {
  LoadWith('!');
  StandOnBlock();
  Player.x = 805;
  RefreshHitShapes();
  Player.vx = 3.5;
  Player.controlEnabled = 1;
  Run(1);
  EXPECT_EQ(Player.x, 840);
  EXPECT_EQ(Player.vx, 0);
  EXPECT_EQ(Player.controlEnabled, 0);
}

TEST_F(Behaviours, FallingPlatformShakesThenFalls) {
  LoadWith('v');
  StandOnBlock();
  Run(1);
  PlaceHeroine(-5000, -5000);
  Run(89);
  EXPECT_EQ(B().x, 800);
  Run(90);  // counters 90..179: the shake
  EXPECT_EQ(B().x, 798);
  EXPECT_EQ(B().y, 80);
  Run(100);
  EXPECT_EQ(B().vy, 10);
  EXPECT_GT(B().y, 80 + 500);
}

TEST_F(Behaviours, LastLineNeverMoves) {
  ASSERT_EQ(LoadMap("....\n...r"), 0);
  Run(300);
  EXPECT_EQ(Cell(1, 3).x, 240);
  EXPECT_EQ(Cell(1, 3).counter, 0);
}

}  // namespace
