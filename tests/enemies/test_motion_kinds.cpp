// The motion routines: their velocities over time, facing, shots and jumps, and the walker's turns.
#include <cmath>
#include <vector>

#include "enemies/enemy_world.h"

namespace {

class MotionKinds : public EnemyWorld {
 protected:
  void SetUp() override {
    EnemyWorld::SetUp();
    LoadEmptyMap();
    PlaceHeroine(1000, 200);
  }

  // Runs the routine of `kind` on slot 0 at motion timer t.
  static Enemy& RunAt(int kind, int t) {
    Enemy& e = EnemyTable[0];
    e.motionKind = kind;
    e.motionTimer = t;
    EnemyMotionTable[kind](0);
    return e;
  }

  static int TakenGroups() {
    int n = 0;
    for (const EnemyShotGroup& g : EnemyShotGroupTable) n += g.state != kGroupFree;
    return n;
  }

  // The motion-timer values in [0, until) at which the routine of `kind` starts a shot group.
  static std::vector<int> ShotTimes(int kind, int until) {
    std::vector<int> times;
    for (int t = 0; t < until; ++t) {
      const int before = TakenGroups();
      RunAt(kind, t);
      for (int k = before; k < TakenGroups(); ++k) times.push_back(t);
    }
    return times;
  }
};

TEST_F(MotionKinds, HoversBobAroundTheirHeight) {
  const struct {
    int kind, t;
    double vx, vy;
  } cases[] = {
      {1, 0, 7, 0},  {1, 60, 7, 3},   {1, 180, 7, -3}, {1, 300, 7, 3},  // vx is left as it was
      {2, 60, 7, 5}, {2, 420, 7, -5}, {3, 60, -3, 3},  {3, 120, -3, 0}, {4, 180, -3, -5}, {4, 60, -3, 5},
  };
  for (const auto& c : cases) {
    Spawn(0, 400, 200, c.kind).vx = 7;
    const Enemy& e = RunAt(c.kind, c.t);
    EXPECT_EQ(e.vx, c.vx) << c.kind << " t " << c.t;
    EXPECT_NEAR(e.vy, c.vy, 1e-9) << c.kind << " t " << c.t;
    EXPECT_EQ(e.noGravity, 1);
  }
}

TEST_F(MotionKinds, SwaysFaceTheWayTheyMove) {
  const struct {
    int kind, t;
    double vx;
    int facingRight;
  } cases[] = {
      {6, 0, 0, 0},  {6, 45, 3, 1},  {6, 135, -3, 0}, {6, 225, 3, 1},
      {9, 30, 3, 1}, {9, 90, -3, 0}, {9, 150, 3, 1},
  };
  for (const auto& c : cases) {
    Spawn(0, 400, 200, c.kind).facingRight = 1;
    const Enemy& e = RunAt(c.kind, c.t);
    EXPECT_NEAR(e.vx, c.vx, 1e-9) << c.kind << " t " << c.t;
    EXPECT_EQ(e.vy, 0);
    EXPECT_EQ(e.facingRight, c.facingRight) << c.kind << " t " << c.t;
  }
}

TEST_F(MotionKinds, AnimationLoopsFourFramesOfSix) {
  Spawn(0, 400, 200, 1);
  const int expected[] = {0, 0, 1, 3, 0};
  const int times[] = {0, 5, 6, 23, 24};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(RunAt(1, times[i]).animFrame, expected[i]) << times[i];
}

TEST_F(MotionKinds, ShootersFireOnTheirSchedules) {
  Spawn(0, 400, 200, 5);
  EXPECT_EQ(ShotTimes(5, 2000), (std::vector<int>{100, 1000, 1900}));
  EXPECT_EQ(EnemyShotGroupTable[0].kind, 1);
  ClearEnemyShotGroups();
  Spawn(0, 400, 200, 7);
  EXPECT_EQ(ShotTimes(7, 800), (std::vector<int>{100, 400, 700}));
  EXPECT_EQ(EnemyShotGroupTable[0].kind, 0);
  EXPECT_EQ(EnemyShotGroupTable[0].owner, 0);
}

TEST_F(MotionKinds, HoppingShooterFiresFourShotsPerCycleTwoTogether) {
  Spawn(0, 400, 200, 10);
  EXPECT_EQ(ShotTimes(10, 240), (std::vector<int>{0, 50, 100, 100, 120, 170, 220, 220}));
}

TEST_F(MotionKinds, ShootersAndHoppersFaceTheHeroine) {
  const int kinds[] = {5, 7, 8, 10};
  for (int kind : kinds) {
    Spawn(0, 400, 200, kind);
    PlaceHeroine(401, 200);
    EXPECT_EQ(RunAt(kind, 1).facingRight, 1) << kind;
    PlaceHeroine(400, 200);
    EXPECT_EQ(RunAt(kind, 1).facingRight, 0) << kind;
  }
}

TEST_F(MotionKinds, ShooterDriftsGentlyUpAndDown) {
  Spawn(0, 400, 200, 7).vx = 5;
  const Enemy& e = RunAt(7, 30);
  EXPECT_EQ(e.vx, 0);
  EXPECT_NEAR(e.vy, 0.5, 1e-9);
  EXPECT_NEAR(RunAt(7, 90).vy, -0.5, 1e-9);
}

TEST_F(MotionKinds, HopperJumpsEvenInTheAir) {
  Enemy& e = Spawn(0, 400, 100, 8);
  e.vy = 5;
  RunAt(8, 99);
  EXPECT_EQ(e.vy, 5);
  EXPECT_EQ(e.jumpRequest, 0);
  RunAt(8, 100);
  EXPECT_EQ(e.vy, -14);
  EXPECT_EQ(e.jumpRequest, 1);
  EXPECT_EQ(e.jumpSpeed, -14);
  EXPECT_EQ(e.noGravity, 0);
}

TEST_F(MotionKinds, KindsWithoutARoutineAreEmpty) {
  for (int kind = 11; kind < kMotionKinds; ++kind) EXPECT_EQ(EnemyMotionTable[kind], nullptr) << kind;
}

class GroundMotion : public EnemyWorld {
 protected:
  // Floor on row 3 (surface y = 250); the rest of the map is given row by row.
  void SetUp() override { EnemyWorld::SetUp(); }
  void Load(const std::string& row2) {
    const std::string empty(60, '.');
    LoadMap(empty + "\n" + empty + "\n" + row2 + "\n" + std::string(60, 'T'));
    PlaceHeroine(1000, 200);
  }
  static void Frame() {
    UpdateEnemies();
    RefreshEnemyBoxes();
  }
};

TEST_F(GroundMotion, WalkerWalksLeftAndSettlesOnTheGround) {
  Load(std::string(60, '.'));
  Enemy& e = Spawn(0, 401, 230, 0);
  for (int i = 0; i < 6; ++i) Frame();
  EXPECT_EQ(e.x, 383);
  EXPECT_EQ(e.vx, -3);
  EXPECT_EQ(e.facingRight, 0);
  EXPECT_NEAR(e.y, 230, 0.5);
}

// A foot exactly on the joint of two floor cells touches neither segment, so on a frame when the other
// foot sinks into the floor the walker turns round.
TEST_F(GroundMotion, WalkerTurnsWhereAFootMeetsACellJoint) {
  Load(std::string(60, '.'));
  Enemy& e = Spawn(0, 401, 230, 0);
  for (int i = 0; i < 8; ++i) Frame();
  EXPECT_EQ(e.x, 383);  // at 380 the right foot stood on the joint at 400
  EXPECT_EQ(e.vx, 3);
  EXPECT_EQ(e.facingRight, 1);
}

TEST_F(GroundMotion, WalkerTurnsAtAWall) {
  Load("...." + std::string("T") + std::string(55, '.'));  // wall cell x 320..400
  Enemy& e = Spawn(0, 441, 230, 0);
  double minX = e.x;
  for (int i = 0; i < 10; ++i) {
    Frame();
    minX = std::min(minX, e.x);
  }
  EXPECT_EQ(minX, 429);  // the left foot (x - 20) came within 15 px of the wall at 400
  EXPECT_EQ(e.vx, 3);
  EXPECT_EQ(e.facingRight, 1);
}

TEST_F(GroundMotion, WalkerWiderThanTheGapBetweenWallsStaysInIt) {
  Load(".....T.T" + std::string(52, '.'));  // walls at 400..480 and 560..640
  Enemy& e = Spawn(0, 520, 230, 0, kIceBig, 20, 100, 40);
  for (int i = 0; i < 300; ++i) {
    Frame();
    ASSERT_GE(e.x, 490) << i;  // its centre never leaves the gap (480..560)
    ASSERT_LE(e.x, 550) << i;
  }
}

TEST_F(GroundMotion, HopperJumpsFromTheGroundAndWaitsForTheNextJumpFrame) {
  Load(std::string(60, '.'));
  Enemy& e = Spawn(0, 401, 230, 8);
  std::vector<int> takeOffs;
  double top = e.y;
  for (int i = 0; i < 300; ++i) {
    const double before = e.vy;
    const int t = e.motionTimer;
    Frame();
    if (before >= 0 && e.vy < 0) takeOffs.push_back(t);
    top = std::min(top, e.y);
  }
  EXPECT_EQ(takeOffs, (std::vector<int>{100, 220}));
  EXPECT_LT(top, 230 - 150);  // about 14 * 14 / 2 / 0.5 px high
  EXPECT_EQ(e.jumpRequest, 0);
  EXPECT_NEAR(e.y, 230, 0.5);
}

}  // namespace
