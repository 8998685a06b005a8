// Placements turning into live enemies near the heroine, and live enemies dropped far from her.
#include "enemies/enemy_world.h"

namespace {

class Activation : public EnemyWorld {
 protected:
  void SetUp() override {
    EnemyWorld::SetUp();
    LoadEmptyMap();
  }
};

TEST_F(Activation, RingIsOpenAtBothEnds) {
  const struct {
    double heroineX;
    bool live;
  } cases[] = {{340, false}, {339.5, true}, {-359.5, true}, {-360, false}, {840, false}};
  for (const auto& c : cases) {
    ClearEnemyTable();
    Place(0, 7, 840, 40);
    PlaceHeroine(c.heroineX, 40);
    ActivateEnemies();
    EXPECT_EQ(EnemyTable[7].state == kEnemyActive, c.live) << c.heroineX;
  }
}

TEST_F(Activation, FillsTheSlotFromThePlacement) {
  Place(0, 9, 840, 200, 5, 2, 33, 30, 50).imageSet = 3;
  PlaceHeroine(240, 200);
  ActivateEnemies();
  const Enemy& e = EnemyTable[9];
  EXPECT_EQ(e.state, kEnemyActive);
  EXPECT_EQ(e.slot, 9);
  EXPECT_EQ(e.motionKind, 5);
  EXPECT_EQ(e.imageSet, 3);
  EXPECT_EQ(e.iceResponse, 2);
  EXPECT_EQ(e.hp, 33);
  EXPECT_EQ(e.left, 825);
  EXPECT_EQ(e.right, 855);
  EXPECT_EQ(e.top, 175);
  EXPECT_EQ(e.bottom, 225);
  EXPECT_EQ(e.feet[0].x, 825);
  EXPECT_EQ(e.feet[1].x, 855);
  EXPECT_EQ(e.feet[0].y, 210);
  EXPECT_EQ(e.feet[0].radius, 15);
  EXPECT_EQ(e.body[1].radius, 20);
  EXPECT_EQ(e.vx, 0);
  EXPECT_EQ(e.facingRight, 0);
  EXPECT_EQ(e.motionTimer, 0);
}

TEST_F(Activation, DroppedAtEightHundredPixels) {
  Spawn(3, 840, 40);
  PlaceHeroine(40.5, 40);
  UpdateEnemies();
  EXPECT_EQ(EnemyTable[3].state, kEnemyActive);
  PlaceHeroine(40, 40);
  UpdateEnemies();
  EXPECT_EQ(EnemyTable[3].state, kEnemyFree);
  EXPECT_EQ(EnemyTable[3].x, 0);  // a freed slot reads zero
}

TEST_F(Activation, EnemyOutsideEightHundredComesAndGoesInOneFrame) {
  Place(0, 1, 1040, 40);
  PlaceHeroine(40, 40);  // 1000 px: inside the ring, beyond the drop
  ActivateEnemies();
  EXPECT_EQ(EnemyTable[1].state, kEnemyActive);
  UpdateEnemies();
  EXPECT_EQ(EnemyTable[1].state, kEnemyFree);
}

TEST_F(Activation, SharedSlotGoesToTheEarlierPlacementFirst) {
  Place(0, 4, 40, 40);
  Place(1, 4, 2040, 40);
  PlaceHeroine(1000, 40);  // both placements in the ring
  ActivateEnemies();
  EXPECT_EQ(EnemyTable[4].x, 40);
  EXPECT_EQ(LiveEnemyCount(), 1);

  // The first placement's enemy is dropped and its placement is out of reach: the second takes over.
  PlaceHeroine(1300, 40);
  EnemyFrame();
  EXPECT_EQ(EnemyTable[4].state, kEnemyFree);
  EnemyFrame();
  EXPECT_EQ(EnemyTable[4].state, kEnemyActive);
  EXPECT_EQ(EnemyTable[4].x, 2040);
}

TEST_F(Activation, DeadEnemyComesBackWithFullHitPoints) {
  Place(0, 2, 840, 40, 1, 0, 25);
  PlaceHeroine(240, 40);
  EnemyFrame();
  EnemyTable[2].hp = -1;
  CheckEnemyDeaths();
  EXPECT_EQ(EnemyTable[2].state, kEnemyDying);
  PlaceHeroine(5000, 40);  // away: the dying enemy is dropped
  EnemyFrame();
  EXPECT_EQ(EnemyTable[2].state, kEnemyFree);
  PlaceHeroine(240, 40);
  EnemyFrame();
  EXPECT_EQ(EnemyTable[2].state, kEnemyActive);
  EXPECT_EQ(EnemyTable[2].hp, 25);
}

TEST_F(Activation, BadPlacementsNeverBecomeEnemies) {
  Place(0, -1, 840, 40);
  Place(1, 128, 840, 40);
  Place(2, 100000, 840, 40);
  Place(3, 5, 840, 40).y = kNoPlacementPosition;  // row never read
  Place(4, 6, 840, 40).x = kNoPlacementPosition;  // column never read
  PlaceHeroine(240, 40);
  EnemyFrame();
  EXPECT_EQ(LiveEnemyCount(), 0);
}

TEST_F(Activation, OutOfRangeKindsAndImagesAreHarmless) {
  Place(0, 0, 840, 40, 11).imageSet = 5;
  Place(1, 1, 840, 120, -4).imageSet = -1;
  Place(2, 2, 840, 200, 1000000).imageSet = 1000000;
  PlaceHeroine(240, 40);
  for (int i = 0; i < 5; ++i) EnemyFrame();
  EXPECT_EQ(LiveEnemyCount(), 3);
  EXPECT_EQ(EnemyTable[0].vx, 0);  // no motion routine runs
  EXPECT_GT(EnemyTable[0].y, 40);  // but gravity does
  DrawEnemies();                   // skipped, not drawn from outside the image table
}

}  // namespace

namespace {

// Whatever a placement file holds, reading it and playing with what it gives stays inside the tables
// (the sanitizer build turns any stray index into a failure).
TEST_F(Activation, GarbageFilesAreReadAndPlayedSafely) {
  unsigned seed = 12345;
  auto next = [&seed] {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) & 0x7fff;
  };
  const char alphabet[] = "0123456789,,,\n\n-+/ \r9x";
  int mostLive = 0;
  for (int round = 0; round < 20; ++round) {
    std::string text = "header\nheader\n";
    const int length = 200 + static_cast<int>(next() % 4000);
    for (int i = 0; i < length; ++i) text += alphabet[next() % (sizeof alphabet - 1)];
    data.Write("enemy/e-st0-0.str", text);
    ResetEnemyPlacements();
    ClearEnemyTable();
    LoadEnemyPlacements();
    for (int i = 0; i < 40; ++i) {
      PlaceHeroine(static_cast<double>(next() % 6000), static_cast<double>(next() % 800));
      EnemyFrame();
      DrawEnemies();
      mostLive = std::max(mostLive, LiveEnemyCount());
    }
  }
  EXPECT_GT(mostLive, 0);  // some of it did come to life
}

}  // namespace
