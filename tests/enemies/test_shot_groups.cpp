// Enemy shot groups: taking and freeing groups, the firing schedules, bullet flight and removal, and
// bullets cancelled by the ice beam.
#include <cmath>

#include "enemies/enemy_world.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

class ShotGroups : public EnemyWorld {
 protected:
  void SetUp() override {
    EnemyWorld::SetUp();
    // Owner in enemy slot 0; with the heroine level with it, an aimed shot flies at angle 0, along
    // +x.
    Spawn(0, 400, 300);
    PlaceHeroine(1000, 300);  // straight to the right of the owner
  }

  static EnemyShotGroup& G(int i) { return EnemyShotGroupTable[i]; }

  static int Active(const EnemyShotGroup& g) {
    int n = 0;
    for (const Bullet& b : g.bullets) n += b.active != 0;
    return n;
  }
  // Bullets released by the last update (moved once, so their age is 1).
  static int JustReleased(const EnemyShotGroup& g) {
    int n = 0;
    for (const Bullet& b : g.bullets) n += b.active != 0 && b.age == 1;
    return n;
  }
};

TEST_F(ShotGroups, StartTakesTheFirstFreeGroup) {
  G(0).state = kGroupFiring;
  StartEnemyShotGroup(0, 1);
  EXPECT_EQ(G(1).state, kGroupFiring);
  EXPECT_EQ(G(1).kind, 1);
  EXPECT_EQ(G(1).owner, 0);
  EXPECT_EQ(G(1).counter, 0);
}

TEST_F(ShotGroups, AimedShotFliesAtTheHeroineAndFreesItsGroupWhenItExpires) {
  StartEnemyShotGroup(0, 0);
  for (int frame = 1; frame <= 301; ++frame) {
    const Bullet& b = G(0).bullets[0];
    StageRun.CameraX = b.x - 400;  // keep the bullet in view so that only its age ends it
    UpdateEnemyShotGroups();
    if (frame == 1) {
      // One update at speed 5 puts the bullet 5 px right of its owner, with a box 8 px either side
      // of its centre: 397 = 405 - 8, 308 = 300 + 8.
      EXPECT_EQ(b.x, 405);
      EXPECT_EQ(b.y, 300);
      EXPECT_EQ(b.left, 397);
      EXPECT_EQ(b.bottom, 308);
      EXPECT_EQ(b.lifetime, 300);
    }
    // Lifetime 300: the bullet is still out after update 300, gone after 301, and its group is
    // freed with it.
    if (frame == 300) {
      EXPECT_EQ(b.active, 1);
      EXPECT_EQ(G(0).state, kGroupFiring);
    }
  }
  EXPECT_EQ(G(0).bullets[0].active, 0);
  EXPECT_EQ(G(0).state, kGroupFree);
  EXPECT_EQ(Active(G(0)), 0);
}

TEST_F(ShotGroups, GroupOfADyingOrDroppedOwnerStaysTaken) {
  Spawn(1, 400, 300);
  StartEnemyShotGroup(0, 0);
  StartEnemyShotGroup(1, 0);
  UpdateEnemyShotGroups();
  // A dying owner moves its group to kGroupOwnerDying, while a zeroed owner leaves its group in
  // kGroupFiring. After 400 updates every bullet has expired, yet neither group is free.
  EnemyTable[0].state = kEnemyDying;
  EnemyTable[1] = Enemy{};  // dropped
  for (int i = 0; i < 400; ++i) UpdateEnemyShotGroups();
  EXPECT_EQ(G(0).state, kGroupOwnerDying);
  EXPECT_EQ(G(1).state, kGroupFiring);
  EXPECT_EQ(Active(G(0)) + Active(G(1)), 0);
}

TEST_F(ShotGroups, BulletsOfADyingOwnerFlyOn) {
  StartEnemyShotGroup(0, 0);
  UpdateEnemyShotGroups();
  EnemyTable[0].state = kEnemyDying;
  UpdateEnemyShotGroups();
  EXPECT_EQ(G(0).state, kGroupOwnerDying);
  // Two updates at speed 5: 400 + 10.
  EXPECT_EQ(G(0).bullets[0].x, 410);
  EXPECT_EQ(G(0).bullets[0].active, 1);
}

TEST_F(ShotGroups, WhenAllGroupsAreTakenNoMoreStart) {
  for (int i = 0; i < kEnemyShotGroups; ++i) StartEnemyShotGroup(0, 0);
  EXPECT_EQ(G(kEnemyShotGroups - 1).state, kGroupFiring);
  // One start past the table's size finds no free group, so no group can show fan kind 1.
  StartEnemyShotGroup(0, 1);
  int fans = 0;
  for (const EnemyShotGroup& g : EnemyShotGroupTable) fans += g.kind == 1;
  EXPECT_EQ(fans, 0);
}

TEST_F(ShotGroups, BulletReleasedOffScreenSurvivesOneFrame) {
  Spawn(0, 2000, 300);
  StartEnemyShotGroup(0, 0);
  UpdateEnemyShotGroups();
  EXPECT_EQ(G(0).bullets[0].active, 1);
  EXPECT_EQ(G(0).bullets[0].age, 1);
  UpdateEnemyShotGroups();
  EXPECT_EQ(G(0).bullets[0].active, 0);
  EXPECT_EQ(G(0).state, kGroupFree);
}

TEST_F(ShotGroups, BulletLeavesTheViewOneHundredPixelsOut) {
  StartEnemyShotGroup(0, 0);
  UpdateEnemyShotGroups();
  int frames = 1;
  while (G(0).bullets[0].active && frames < 1000) {
    UpdateEnemyShotGroups();
    ++frames;
  }
  EXPECT_EQ(frames, 101);  // at x = 905, more than 900
}

TEST_F(ShotGroups, ParticleCancelsOnlyTheFirstBulletItTouches) {
  StartEnemyShotGroup(0, 3);  // a repeating shot, so the group stays taken
  UpdateEnemyShotGroups();
  // Copying bullet 0 and raising bulletEnd to 2 puts two bullets at one point and makes the update
  // visit slot 1.
  G(0).bullets[1] = G(0).bullets[0];  // a second bullet in the same place
  G(0).bulletEnd = 2;
  // At x 410, where both bullets are after the next update; the particle is used up on bullet 0
  // and does not cancel bullet 1.
  Particle(0, 410, 300);
  UpdateEnemyShotGroups();
  EXPECT_EQ(G(0).bullets[0].active, 0);
  EXPECT_EQ(G(0).bullets[1].active, 1);
  EXPECT_EQ(Effects[0].kind == kEffectBeamParticle && Effects[0].active, false);
  EXPECT_EQ(LiveEffects(2), 6);  // the ice shatter
  // Bullet 1 has moved on to 415 meanwhile.
  Particle(0, 415, 300);
  UpdateEnemyShotGroups();
  EXPECT_EQ(G(0).bullets[1].active, 0);
}

TEST_F(ShotGroups, FanReleasesOneHundredBulletsTurningNineDegreesEach) {
  StartEnemyShotGroup(0, 1);
  int released = 0;
  int last = -1;
  for (int c = 0; c < 300; ++c) {
    UpdateEnemyShotGroups();
    const int n = JustReleased(G(0));
    released += n;
    if (n > 0) last = c;
    // By c = 19 ten bullets have left, each pi/20 (9 degrees) past the one before, starting at
    // -pi/4.
    if (c == 19) {
      for (int b = 0; b < 10; ++b) EXPECT_NEAR(G(0).bullets[b].angle, -kPi / 4 + b * kPi / 20, 1e-12) << b;
    }
  }
  EXPECT_EQ(released, 100);
  EXPECT_EQ(last, 198);
}

TEST_F(ShotGroups, SlowBurstsShareOneAim) {
  // Aiming from (1000, 600) at the heroine at (1000, 300) points straight up, -pi/2, with y
  // growing downward.
  Spawn(1, 1000, 600);  // straight below the heroine
  StartEnemyShotGroup(0, 2);
  for (int c = 0; c < 30; ++c) UpdateEnemyShotGroups();
  EXPECT_NEAR(SlowBurstAim, 0, 1e-12);
  StartEnemyShotGroup(1, 5);  // takes the aim again: straight up
  UpdateEnemyShotGroups();    // c = 30: group 0 fires before group 1 takes its aim
  EXPECT_NEAR(SlowBurstAim, -kPi / 2, 1e-12);
  // Bullet 1, released at c = 30, still used aim 0, since group 0 updates before group 1 resets
  // the shared aim.
  EXPECT_NEAR(G(0).bullets[1].angle, 0, 1e-12);
  for (int c = 31; c <= 60; ++c) UpdateEnemyShotGroups();
  // Bullet 2 takes the shared aim set from enemy 1, not a direction of its own owner's.
  EXPECT_NEAR(G(0).bullets[2].angle, -kPi / 2, 1e-12);
  EXPECT_EQ(G(0).bullets[2].speed, 3);
  EXPECT_EQ(G(0).bullets[2].lifetime, 1000);
  // Starts at 2 for bullets 0 and 1. With lifetime 1000 no bullet expires in this loop, so each
  // later one is counted once, on the update when its age is 1.
  int released = 2;
  for (int c = 61; c < 400; ++c) {
    UpdateEnemyShotGroups();
    released += JustReleased(G(0));
  }
  EXPECT_EQ(released, 9);  // c = 30 .. 270; the first left at c = 0
}

TEST_F(ShotGroups, RepeatingShotEveryHundredFrames) {
  StartEnemyShotGroup(0, 3);
  int released = 0;
  for (int c = 0; c < 350; ++c) {
    UpdateEnemyShotGroups();
    if (JustReleased(G(0)) > 0) {
      // Releases fall at c = 0, 100, 200 and 300, hence 4 within 350 updates.
      EXPECT_EQ(c % 100, 0) << c;
      ++released;
    }
  }
  EXPECT_EQ(released, 4);
}

TEST_F(ShotGroups, UnknownKindsFireNothing) {
  // None of these kinds may start a bullet.
  const int kinds[] = {-1, 6, 15, 16, 1000};
  for (int kind : kinds) {
    ClearEnemyShotGroups();
    StartEnemyShotGroup(0, kind);
    UpdateEnemyShotGroups();
    EXPECT_EQ(Active(G(0)), 0) << kind;
  }
}

TEST_F(ShotGroups, ClearLeavesTheWholeTableZero) {
  for (int i = 0; i < 40; ++i) StartEnemyShotGroup(0, 1);
  for (int c = 0; c < 120; ++c) UpdateEnemyShotGroups();
  ClearEnemyShotGroups();
  // Checks raw bytes, padding included, not just field values.
  const auto* bytes = reinterpret_cast<const unsigned char*>(EnemyShotGroupTable);
  size_t nonZero = 0;
  for (size_t i = 0; i < sizeof EnemyShotGroupTable; ++i) nonZero += bytes[i] != 0;
  EXPECT_EQ(nonZero, 0u);
  EXPECT_EQ(EnemyShotGroupsEnd, 0);
  EXPECT_EQ(LiveBulletCount(), 0);
}

}  // namespace
