// The ice beam's hits, the held routines, recovery, gravity and ground contact, and the deaths.
#include <cmath>

#include "enemies/enemy_world.h"

namespace {

// A full turn in radians, used to bound a dying enemy's tilt.
constexpr double kTwoPi = 6.28318530717958647;

class EnemyStates : public EnemyWorld {
 protected:
  void SetUp() override {
    EnemyWorld::SetUp();
    // Ground ('T') on row 4: its surface is at y = 330.
    std::string map;
    // Each row is 60 cells. The ground row has no trailing newline, since the last line decides
    // the map width.
    for (int r = 0; r < 4; ++r) map += std::string(60, '.') + "\n";
    map += std::string(60, 'T');
    LoadMap(map);
    // The heroine at (100, 100) is within 800 px of every enemy these tests place, so
    // UpdateEnemies never drops them.
    PlaceHeroine(100, 100);
  }
};

TEST_F(EnemyStates, BeamEncasesInBigIceAndGrowsTheChain) {
  Spawn(0, 400, 200, 1, kIceBig);
  // The particle's rectangle, 415..425 by 210..220, overlaps the enemy's box of 380..420 by
  // 180..220, so the hit counts.
  Particle(3, 420, 215);
  HitEnemies();
  const Enemy& e = EnemyTable[0];
  EXPECT_EQ(e.state, kEnemyHeld);
  EXPECT_EQ(e.holdKind, kHoldEncased);
  EXPECT_EQ(e.iceBlock, 0);
  EXPECT_EQ(IceBlocks[0].solid, 1);
  EXPECT_EQ(IceBlocks[0].iceKind, kIceKindBig);
  EXPECT_EQ(IceBlocks[0].x, 400);
  EXPECT_EQ(Player.iceChain, 1);
  EXPECT_EQ(LiveEffects(10), 2);  // the chain popup: one digit and the label
  EXPECT_EQ(Emitters[0].active, 1);
  EXPECT_EQ(Emitters[0].type, kEmitterTimeOrbs);
  EXPECT_EQ(Effects[3].active, 1);  // the particle is not used up
}

TEST_F(EnemyStates, OneParticleEncasesTwoEnemies) {
  Player.iceChain = 4;
  Player.iceChainTimer = 50;
  Spawn(0, 400, 200, 1, kIceBig);
  Spawn(1, 420, 200, 1, kIceSmall);
  // A particle at 410 spans 405..415, which falls inside both boxes (380..420 and 400..440). Both
  // enemies are encased and the chain rises from 4 to 6.
  Particle(0, 410, 200);
  HitEnemies();
  EXPECT_EQ(EnemyTable[0].state, kEnemyHeld);
  EXPECT_EQ(EnemyTable[1].state, kEnemyHeld);
  EXPECT_EQ(Player.iceChain, 6);
  EXPECT_EQ(Player.iceChainTimer, 0);
  EXPECT_EQ(IceBlocks[1].iceKind, kIceKindSmall);
  EXPECT_EQ(IceBlocks[1].enemySlot, 1);
  EXPECT_EQ(EnemyTable[1].iceBlock, 1);
}

TEST_F(EnemyStates, TouchingEdgesDoNotHit) {
  Spawn(0, 400, 200, 1, kIceBig);  // box 380..420
  Particle(0, 425, 200);           // rectangle 420..430
  HitEnemies();
  EXPECT_EQ(EnemyTable[0].state, kEnemyActive);
}

TEST_F(EnemyStates, DeflectingEnemyUsesUpTheParticleUnharmed) {
  Spawn(0, 400, 200, 1, kIceDeflect, 20);
  Particle(0, 400, 200, 0);
  Particle(1, 400, 200, 0);
  HitEnemies();
  EXPECT_EQ(EnemyTable[0].state, kEnemyActive);
  EXPECT_EQ(EnemyTable[0].hp, 20);
  EXPECT_EQ(LiveEffects(kEffectBeamParticle), 1);  // one particle used up per frame
  EXPECT_EQ(Effects[1].kind, kEffectBeamParticle);
  EXPECT_EQ(LiveEffects(3), 5);  // the no-damage sparks
  EXPECT_EQ(SeRequest[kSeNoDamage].requested, 1);
  EXPECT_EQ(Player.iceChain, 0);
}

TEST_F(EnemyStates, EnemyWithoutAnIceResponseIgnoresTheBeam) {
  // Responses −1 and 7 both leave the enemy, the particle and the ice list untouched.
  Spawn(0, 400, 200, 1, -1);
  Spawn(1, 600, 200, 1, 7);
  Particle(0, 400, 200);
  Particle(1, 600, 200);
  HitEnemies();
  EXPECT_EQ(EnemyTable[0].state, kEnemyActive);
  EXPECT_EQ(EnemyTable[1].state, kEnemyActive);
  EXPECT_EQ(Effects[0].active, 1);
  EXPECT_EQ(LiveIceBlockCount(), 0);
}

TEST_F(EnemyStates, SmallIceStunsADeflectingEnemyOncePerBlock) {
  Spawn(0, 400, 200, 1, kIceDeflect, 50);
  MakeSmallIce(kNoEnemySlot, 390, 200);
  MakeSmallIce(kNoEnemySlot, 410, 200);
  IceBlocks[1].iceKind = kIceKindCarried;  // a carried block does not count
  MakeSmallIce(kNoEnemySlot, 400, 210);
  HitEnemies();
  // Two blocks count, and each takes 20 hit points once: 50 − 2 × 20 = 10.
  EXPECT_EQ(EnemyTable[0].hp, 10);
  EXPECT_EQ(EnemyTable[0].state, kEnemyHeld);
  EXPECT_EQ(EnemyTable[0].holdKind, kHoldStunned);
}

TEST_F(EnemyStates, TwentyHitPointsSurviveOneHitAndNotTwo) {
  Spawn(0, 400, 200, 1, kIceDeflect, 20);
  StunEnemy(0);
  CheckEnemyDeaths();
  // 20 − 20 = 0 still lives, since only a negative hp kills. The second stun brings hp to −20.
  EXPECT_EQ(EnemyTable[0].hp, 0);
  EXPECT_EQ(EnemyTable[0].state, kEnemyHeld);
  StunEnemy(0);
  CheckEnemyDeaths();
  EXPECT_EQ(EnemyTable[0].state, kEnemyDying);
}

TEST_F(EnemyStates, StunLastsSixtyFramesThenRecoveryAnotherSixty) {
  Spawn(0, 400, 200, 1, kIceDeflect, 100);
  StunEnemy(0);
  int frames = 0;
  while (EnemyTable[0].state == kEnemyHeld && frames < 1000) {
    UpdateEnemies();
    ++frames;
  }
  // The state changes on the 61st update, so the stun holds for 60 full updates; recovery is
  // counted the same way.
  EXPECT_EQ(frames, 61);
  EXPECT_EQ(EnemyTable[0].state, kEnemyRecovering);
  frames = 0;
  while (EnemyTable[0].state == kEnemyRecovering && frames < 1000) {
    UpdateEnemies();
    ++frames;
  }
  EXPECT_EQ(frames, 61);
  EXPECT_EQ(EnemyTable[0].state, kEnemyActive);
}

TEST_F(EnemyStates, EncasedEnemyRidesItsBlockAndRecoversWhenItIsGone) {
  Spawn(0, 400, 200, 1, kIceBig).noGravity = 1;  // a hover, as its motion leaves it
  EncaseEnemy(0, kIceKindBig, true);
  IceBlocks[0].x = 470;
  IceBlocks[0].y = 150;
  UpdateEnemies();
  // While encased, the enemy takes its block's position on each update.
  EXPECT_EQ(EnemyTable[0].x, 470);
  EXPECT_EQ(EnemyTable[0].y, 150);
  EXPECT_EQ(EnemyTable[0].state, kEnemyHeld);
  IceBlocks[0].solid = 0;
  UpdateEnemies();
  // The update that finds the block no longer solid starts recovery, which lasts 60 more updates
  // and ends on the 61st.
  EXPECT_EQ(EnemyTable[0].state, kEnemyRecovering);
  for (int i = 0; i < 60; ++i) UpdateEnemies();
  EXPECT_EQ(EnemyTable[0].state, kEnemyRecovering);
  UpdateEnemies();
  EXPECT_EQ(EnemyTable[0].state, kEnemyActive);
}

TEST_F(EnemyStates, WalkerSetsOffLeftAgainWhenFreedFromIce) {
  Enemy& e = Spawn(0, 400, 310, 0, kIceBig);
  e.motionTimer = 40;
  e.vx = 3;
  e.facingRight = 1;
  EncaseEnemy(0, kIceKindBig, false);
  IceBlocks[0].solid = 0;
  UpdateEnemies();  // finds the block gone
  RefreshEnemyBoxes();
  UpdateEnemies();  // the first frame of recovery
  EXPECT_EQ(e.state, kEnemyRecovering);
  // Whatever direction it had before, recovery's first frame sets the walker moving left at speed
  // 3.
  EXPECT_EQ(e.vx, -3);
  EXPECT_EQ(e.facingRight, 0);
}

TEST_F(EnemyStates, EncasedWhileTheIceListIsFullRecoversAtOnce) {
  // Every ice block slot is filled far away, so encasing finds no free block.
  for (int i = 0; i < kIceBlocks; ++i) MakeBigIce(5000, 5000);
  Spawn(0, 400, 200, 1, kIceBig);
  Particle(0, 400, 200);
  HitEnemies();
  EXPECT_EQ(EnemyTable[0].state, kEnemyHeld);
  // With no block, iceBlock is −1, yet the enemy is still held and the chain still grows. The next
  // update recovers it at once.
  EXPECT_EQ(EnemyTable[0].iceBlock, -1);
  EXPECT_EQ(Player.iceChain, 1);
  UpdateEnemies();
  EXPECT_EQ(EnemyTable[0].state, kEnemyRecovering);
}

TEST_F(EnemyStates, DyingEnemyHopsSpinsAndFallsThroughTheGround) {
  Spawn(0, 400, 310, 1, kIceDeflect, 10);
  StunEnemy(0);
  UpdateEnemies();
  CheckEnemyDeaths();
  ASSERT_EQ(EnemyTable[0].state, kEnemyDying);
  // Clearing the requests here means the damage sound checked below can only come from the first
  // dying update.
  std::memset(SeRequest, 0, sizeof SeRequest);
  const double y0 = EnemyTable[0].y;
  UpdateEnemies();
  const Enemy& e = EnemyTable[0];
  // The first dying update hops up 5 px and sets noGravity.
  EXPECT_EQ(e.vy, -5);
  EXPECT_EQ(e.y, y0 - 5);
  EXPECT_EQ(e.noGravity, 1);
  EXPECT_EQ(SeRequest[kSeEnemyDamage].requested, 1);
  EXPECT_GE(e.tilt, -kTwoPi);
  EXPECT_LE(e.tilt, kTwoPi);
  double lastY = e.y;
  double lastVy = e.vy;
  for (int i = 0; i < 120; ++i) {
    UpdateEnemies();
    if (e.state == kEnemyFree) break;
    // Each later step down is at most 12 px. The fall ignores the ground and ends well below its
    // surface.
    EXPECT_LE(e.y - lastY, 12.0);
    lastY = e.y;
    lastVy = e.vy;
  }
  EXPECT_GT(lastY, 400);  // well below the ground surface at 330
  EXPECT_EQ(lastVy, 12);
}

TEST_F(EnemyStates, DeathWithoutAReactionSkipsTheHop) {
  Enemy& e = Spawn(0, 400, 200, 1, kIceBig);
  e.stateTimer = 50;
  e.hp = -1;
  CheckEnemyDeaths();
  EXPECT_EQ(e.state, kEnemyDying);
  // Entering the dying state keeps stateTimer as it was.
  EXPECT_EQ(e.stateTimer, 50);
  UpdateEnemies();
  // Without the hop, the first dying update only adds 0.2 to vy, leaves tilt at 0 and plays no
  // sound.
  EXPECT_NEAR(e.vy, 0.2, 1e-12);
  EXPECT_EQ(e.tilt, 0);
  EXPECT_EQ(SeRequest[kSeEnemyDamage].requested, 0);
}

TEST_F(EnemyStates, ZeroHitPointsIsStillAlive) {
  Enemy& e = Spawn(0, 400, 200, 1, kIceBig, 0);
  CheckEnemyDeaths();
  EXPECT_EQ(e.state, kEnemyActive);
}

TEST_F(EnemyStates, GravityCapsTheFallAndTheGroundStopsIt) {
  Enemy& e = Spawn(0, 400, 40, 8, kIceBig);  // a hopper: gravity on
  e.motionTimer = 1;                         // away from its jump frame
  double maxFall = 0;
  for (int i = 0; i < 60; ++i) {
    const double before = e.y;
    UpdateEnemies();
    // Boxes are refreshed after each move, so the next update's ground contact uses the new
    // position.
    RefreshEnemyBoxes();
    maxFall = std::max(maxFall, e.y - before);
  }
  // Each fall step grows until it is capped at 12 px per update. The ground then stops the enemy
  // with its bottom (y + height / 2) at 330.
  EXPECT_EQ(maxFall, 12);
  EXPECT_NEAR(e.y + e.height / 2, 330, 0.5);  // standing on the surface, give or take the settling step
}

}  // namespace
