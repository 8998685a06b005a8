// The boss record's life: setup, the hit sequence with its blinking recovery, what a hit needs, and the
// defeat with its burst, the enemy clear and the switch to the boss-defeated scene.
#include "bosses/boss_world.h"
#include "draw/stage_layers.h"

namespace {

using BossFramework = BossWorld;

// A kicked small block right on the boss's centre.
Block& KickedIntoBoss(double vx = 10, int enemySlot = kNoEnemySlot) {
  return BossWorld::SmallIce(Boss.x, Boss.y, vx, enemySlot);
}

TEST_F(BossFramework, SetupTakesEachStagesRowAndTheStandardShapes) {
  struct Case {
    int stage;
    double x, y;
    int hp;
    double width, height;
  };
  const Case cases[] = {{0, 700, 624, 5, 40, 75}, {1, 520, 560, 3, 40, 75},   {2, 680, 600, 5, 40, 75},
                        {3, 700, 480, 5, 40, 75}, {4, 720, 440, 12, 120, 60}, {5, 440, 360, 5, 40, 75}};
  for (const Case& c : cases) {
    ClearBossTables();
    BossCycle.active = 1;
    StageRun.StageIndex = c.stage;
    RunBossSetup(c.stage);
    SCOPED_TRACE(c.stage);
    EXPECT_EQ(Boss.state, kBossNormal);
    EXPECT_EQ(Boss.hp, c.hp);
    EXPECT_EQ(Boss.maxHp, c.hp);
    EXPECT_EQ(Boss.x, c.x);
    EXPECT_EQ(Boss.y, c.y);
    EXPECT_EQ(Boss.bodyActive, 1);
    EXPECT_EQ(Boss.visible, 1);
    EXPECT_EQ(Boss.facingRight, 0);
    EXPECT_EQ(BossCycle.active, 0);
    EXPECT_EQ(Boss.right - Boss.left, c.width);
    if (c.stage == 4) {  // the stage-5 giant is hit at her head, 120 px above her centre
      EXPECT_EQ(Boss.top, c.y - 150);
      EXPECT_EQ(Boss.feet[0].y, c.y + 150);
    } else {
      EXPECT_EQ(Boss.top, c.y - c.height / 2);
      EXPECT_EQ(Boss.bottom, c.y + c.height / 2 - 5);
      EXPECT_EQ(Boss.feet[1].x, c.x + 20);
      EXPECT_EQ(Boss.heads[0].y, c.y - 25);
    }
  }
  // A stage outside the table sets nothing up.
  ClearBossTables();
  RunBossSetup(6);
  RunBossSetup(-1);
  EXPECT_EQ(Boss.state, kBossNone);
}

TEST_F(BossFramework, HitTakesAPointNextFrameThenBlinksHarmlessFor120Frames) {
  StartBoss();
  BossFrames(10);  // its attack cycle is running
  Block& ice = KickedIntoBoss();
  BossFrame();
  EXPECT_EQ(Boss.state, kBossHit);
  EXPECT_EQ(Boss.frameCounter, 0);
  EXPECT_EQ(Boss.hp, 5);
  EXPECT_EQ(ice.solid, 0);
  EXPECT_EQ(SeRequest[kSeBossDamage].requested, 1);

  BossFrame();  // the routine takes the point and starts its hit reaction
  EXPECT_EQ(Boss.hp, 4);
  EXPECT_EQ(Boss.state, kBossHit);
  EXPECT_EQ(Boss.frameCounter, 1);
  EXPECT_EQ(LiveEffects(33), 1);  // the banner
  EXPECT_EQ(Boss.hurtFace, 1);

  BossFrame();
  ASSERT_EQ(Boss.state, kBossRecovering);
  int recovering = 0;
  while (Boss.state == kBossRecovering && recovering < 500) {
    // Blinking: drawn only on frames whose counter is even; neither ice nor contact touch her.
    DrawBossLayers();
    EXPECT_EQ(LastBossSprite.drawn, Boss.frameCounter % 2 == 0 ? 1 : 0) << recovering;
    Block& passing = SmallIce(Boss.x, Boss.y, 10);
    HitBossWithIce();
    EXPECT_EQ(passing.solid, 1) << recovering;
    passing.solid = 0;
    BossFrame();
    ++recovering;
  }
  EXPECT_EQ(recovering, 120);
  EXPECT_EQ(Boss.state, kBossNormal);
  EXPECT_EQ(Boss.hp, 4);
}

TEST_F(BossFramework, TwoBlocksInOneFrameBothShatterForOnePoint) {
  StartBoss();
  BossFrames(10);
  Block& a = KickedIntoBoss(10);
  Block& b = KickedIntoBoss(-10);
  BossFrame();
  EXPECT_EQ(a.solid, 0);
  EXPECT_EQ(b.solid, 0);
  EXPECT_EQ(LiveEffects(2), 12);  // two shatters of six shards
  BossFrames(3);
  EXPECT_EQ(Boss.hp, 4);
}

TEST_F(BossFramework, OnlyAMovingSmallBlockOnAnActiveNormalBossHits) {
  struct Case {
    const char* what;
    double vx;
    int iceKind;
    double offsetX;  // from the boss centre
    int bodyActive;
    int state;
    bool hits;
  };
  // The boss box is 40 wide: a 40-wide block 40 px to the side only shares an edge.
  const Case cases[] = {
      {"kicked right", 10, kIceKindSmall, 0, 1, kBossNormal, true},
      {"kicked left", -10, kIceKindSmall, 0, 1, kBossNormal, true},
      {"lying still", 0, kIceKindSmall, 0, 1, kBossNormal, false},
      {"carried", 10, kIceKindCarried, 0, 1, kBossNormal, false},
      {"edge to edge", 10, kIceKindSmall, 40, 1, kBossNormal, false},
      {"just inside", 10, kIceKindSmall, 39.5, 1, kBossNormal, true},
      {"body inactive", 10, kIceKindSmall, 0, 0, kBossNormal, false},
      {"recovering", 10, kIceKindSmall, 0, 1, kBossRecovering, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClearIceBlocks();
    ClearBossTables();
    StartBoss();
    Boss.bodyActive = static_cast<uint8_t>(c.bodyActive);
    Boss.state = c.state;
    Block& ice = SmallIce(Boss.x + c.offsetX, Boss.y, c.vx, 7);
    ice.iceKind = c.iceKind;
    EnemyTable[7].state = kEnemyHeld;
    EnemyTable[7].hp = 10;
    HitBossWithIce();
    EXPECT_EQ(Boss.state == kBossHit, c.hits);
    EXPECT_EQ(ice.solid == 0, c.hits);
    // The enemy encased in the block dies with it.
    EXPECT_EQ(EnemyTable[7].hp, c.hits ? -1 : 10);
  }
}

TEST_F(BossFramework, LastPointGoesInTheFrameAfterTheHitAndTheSceneFollows) {
  StartBoss();
  BossFrames(10);
  Boss.hp = 1;
  EnemyTable[5].state = kEnemyActive;
  KickedIntoBoss();
  BossFrame();  // the hit
  EXPECT_EQ(Boss.state, kBossHit);
  Boss.fightLost = 1;
  BossFrame();  // the routine takes the last point; the defeat check follows in the same frame
  EXPECT_EQ(Boss.hp, 0);
  EXPECT_EQ(Boss.state, kBossDefeated);
  EXPECT_EQ(Boss.stateTimer, 0);
  EXPECT_EQ(Boss.fightLost, 0);
  EXPECT_EQ(EnemyTable[5].state, kEnemyActive);

  BossFrame();  // state timer 1: the burst, and the enemy table is cleared
  EXPECT_EQ(Boss.stateTimer, 1);
  EXPECT_EQ(EnemyTable[5].state, kEnemyFree);
  int bursts = 0;
  for (const Emitter& e : Emitters) bursts += e.active && e.type == kEmitterBurst;
  EXPECT_EQ(bursts, 1);

  StageRun.FrameCount = 77;
  int frames = 1;
  while (GameState == 25 && frames < 500) {
    BossFrame();
    ++frames;
  }
  EXPECT_EQ(frames, 120);  // 120 frames after the defeat the boss-defeated scene begins
  EXPECT_EQ(GameState, 28);
  EXPECT_EQ(StageRun.FrameCount, 0);
  BossFrames(200);  // the defeated boss runs no routine and hands over nothing more
  EXPECT_EQ(GameState, 28);
  EXPECT_EQ(Boss.state, kBossDefeated);
}

TEST_F(BossFramework, DefeatedBossFallsWithItsLastVelocity) {
  StartBoss();
  Boss.state = kBossDefeated;
  Boss.noGravity = 0;
  Boss.y = 300;
  Boss.vx = 2;
  Boss.vy = 0;
  PlaceBossProbes();
  const double x0 = Boss.x;
  BossFrames(10);
  EXPECT_DOUBLE_EQ(Boss.x, x0 + 20);
  EXPECT_GT(Boss.y, 300);
  BossFrames(200);
  // Standing on the floor at 650: a landing only lifts the feet out of the floor, so they may rest up to
  // 5 px above it (the probes touch from 45 px below the centre).
  EXPECT_GT(Boss.y, 605);
  EXPECT_LE(Boss.y, 610);
}

TEST_F(BossFramework, GravityLandingJumpAndWallBounce) {
  LoadArena();
  StageRun.StageIndex = 7;  // an empty routine slot: only the framework moves the boss
  RunBossSetup(0);
  Boss.y = 500;
  PlaceBossProbes();
  BossFrames(60);
  EXPECT_GT(Boss.y, 605);
  EXPECT_LE(Boss.y, 610);
  const double standing = Boss.y;
  EXPECT_EQ(Boss.onGround, 1);
  EXPECT_EQ(Boss.airborne, 0);
  EXPECT_EQ(Boss.vy, 0);

  // A routine asks for a jump by setting airborne on the ground.
  Boss.airborne = 1;
  Boss.jumpSpeed = -8;
  BossFrame();
  EXPECT_EQ(Boss.vy, -8);
  EXPECT_LT(Boss.y, standing);
  BossFrames(60);
  EXPECT_GT(Boss.y, 605);
  EXPECT_LE(Boss.y, 610);

  // Walking into the right wall (x 800) turns it round.
  Boss.x = 760;
  Boss.vx = 4;
  Boss.facingRight = 1;
  int frames = 0;
  while (Boss.vx > 0 && frames < 30) {
    BossFrame();
    ++frames;
  }
  EXPECT_EQ(Boss.vx, -4);
  EXPECT_EQ(Boss.facingRight, 0);

  // Flying, it ignores the map entirely.
  Boss.noGravity = 1;
  Boss.vx = 0;
  Boss.vy = 3;
  BossFrames(40);
  EXPECT_DOUBLE_EQ(Boss.vy, 3);
  EXPECT_GT(Boss.y, 700);
}

TEST_F(BossFramework, AFlyerTouchingNothingIsAirborneAndOffTheGround) {
  struct Case {
    const char* name;
    double x, y, vx;
    uint8_t onGround;
    int airborne;
    uint8_t wantOnGround;
    int wantAirborne;
  };
  // The arena's floor is at y 650 (she stands at 605..610), its right wall's face at x 800.
  const Case cases[] = {
      {"lifted off the ground into open air", 400, 300, 0, 1, 0, 0, 1},
      {"hovering on the floor, a jump asked", 400, 607, 0, 1, 1, 1, 1},
      {"drifting into the right wall", 770, 300, 4, 0, 1, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClearBossTables();
    LoadArena();
    StageRun.StageIndex = 7;  // an empty routine slot: only the framework moves the boss
    RunBossSetup(0);
    Boss.noGravity = 1;
    Boss.x = c.x;
    Boss.y = c.y;
    Boss.vx = c.vx;
    Boss.vy = 0;
    Boss.onGround = c.onGround;
    Boss.airborne = c.airborne;
    Boss.jumpSpeed = -8;
    PlaceBossProbes();
    BossFrame();
    EXPECT_EQ(Boss.onGround, c.wantOnGround);
    EXPECT_EQ(Boss.airborne, c.wantAirborne);
    EXPECT_EQ(Boss.vy, 0);     // no gravity, no jump
    EXPECT_EQ(Boss.vx, c.vx);  // no bounce
    EXPECT_EQ(Boss.y, c.y);
  }
  // Off the ground in open air, she falls once gravity is back, and lands.
  ClearBossTables();
  LoadArena();
  StageRun.StageIndex = 7;
  RunBossSetup(0);
  Boss.y = 500;
  PlaceBossProbes();
  BossFrames(60);
  ASSERT_EQ(Boss.onGround, 1);
  Boss.noGravity = 1;
  Boss.y = 300;
  PlaceBossProbes();
  BossFrames(5);
  Boss.noGravity = 0;
  BossFrames(60);
  EXPECT_GT(Boss.y, 605);
  EXPECT_LE(Boss.y, 610);
  EXPECT_EQ(Boss.onGround, 1);
}

TEST_F(BossFramework, RoutineSlotsOutsideTheTableRunNothing) {
  for (int stage : {6, 15, 16, 1000, -1}) {
    SCOPED_TRACE(stage);
    ClearBossTables();
    StartBoss();
    StageRun.StageIndex = stage;
    Boss.noGravity = 1;
    BossFrames(30);
    EXPECT_EQ(BossCycle.active, 0);  // no routine started a cycle
    EXPECT_EQ(Boss.x, 700);
    EXPECT_EQ(Boss.frameCounter, 30);
  }
}

TEST_F(BossFramework, HelpersForTheRoutines) {
  StartBoss();
  PlaceHeroine(Boss.x, 610);
  EXPECT_FALSE(HeroineRightOfBoss());
  PlaceHeroine(Boss.x + 0.5, 610);
  EXPECT_TRUE(HeroineRightOfBoss());

  // The walker a boss releases takes the lowest free slot, and nothing when every slot is taken.
  EnemyTable[0].state = kEnemyActive;
  EXPECT_EQ(FindFreeEnemySlot(), 1);
  EXPECT_EQ(ReleaseBossWalker(120), 1);
  const Enemy& w = EnemyTable[1];
  EXPECT_EQ(w.state, kEnemyActive);
  EXPECT_EQ(w.slot, 1);
  EXPECT_EQ(w.x, 120);
  EXPECT_EQ(w.y, 600);
  EXPECT_EQ(w.bottom, 620);
  EXPECT_EQ(w.feet[0].x, 100);
  EXPECT_EQ(w.feet[0].y, 605);
  EXPECT_EQ(w.iceResponse, kIceSmall);
  for (Enemy& e : EnemyTable) e.state = kEnemyDying;
  EXPECT_EQ(FindFreeEnemySlot(), -1);
  EXPECT_EQ(ReleaseBossWalker(760), -1);
}

}  // namespace
