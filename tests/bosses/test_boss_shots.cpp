// Boss shot groups and their bullets: the group table, the patterns by kind, how bullets meet the ice
// beam and ice blocks, and what they do to the heroine and to enemies.
#include "bosses/boss_world.h"
#include "player/player_steps.h"

namespace {

using BossShots = BossWorld;

// Fills every group slot, moving the boss each time. Group 127 is started when i is 127, so its
// start x is 100 + 127 = 227 and its kind is 127 % 3 = 1. Its start y of 624 is the boss's own y,
// which the loop never changes.
TEST_F(BossShots, GroupsStartAtTheBossCentreUntilTheTableIsFull) {
  StartBoss();
  for (int i = 0; i < kBossShotGroups; ++i) {
    Boss.x = 100 + i;
    StartBossShotGroup(i % 3);
  }
  EXPECT_EQ(BossShotGroupsEnd, kBossShotGroups);
  EXPECT_EQ(BossShotGroupTable[127].startX, 227);
  EXPECT_EQ(BossShotGroupTable[127].startY, 624);
  EXPECT_EQ(BossShotGroupTable[127].kind, 1);
  // A copy of group 0 taken before the extra start, so the test can show that starting a group in
  // a full table overwrites no slot.
  BossShotGroup before = BossShotGroupTable[0];
  StartBossShotGroup(0);  // the full table starts nothing
  for (const BossShotGroup& g : BossShotGroupTable) EXPECT_EQ(g.state, kBossGroupFiring);
  EXPECT_EQ(BossShotGroupTable[0].counter, before.counter);
  EXPECT_EQ(BossShotGroupTable[0].kind, before.kind);
  // A freed group is the next one taken.
  BossShotGroupTable[40].state = kBossGroupFree;
  // With slot 40 the only free one, this start must land there.
  StartBossShotGroup(1);
  EXPECT_EQ(BossShotGroupTable[40].state, kBossGroupFiring);
}

// Kinds below zero and several values above the pattern table all count as unknown.
TEST_F(BossShots, PatternNumbersOutsideTheTableRunNothing) {
  StartBoss();
  for (int kind : {-1, 9, 10, 15, 16, 99, -1000}) {
    SCOPED_TRACE(kind);
    ClearBossShotGroups();
    StartBossShotGroup(kind);
    // One update is enough: an unknown kind releases no bullet, and a group with no live bullet
    // frees itself.
    UpdateBossShotGroups();
    EXPECT_EQ(LiveBossBulletCount(), 0);
    EXPECT_EQ(BossShotGroupTable[0].state, kBossGroupFree);  // nothing released: the group frees itself
  }
}

TEST_F(BossShots, BulletsFlyLikeEnemyBulletsAndTheGroupFreesItself) {
  StartBoss();
  // The bullet's angle comes from the shot's defaults. The traced numbers below fit a heading of 0
  // and a 16-wide box.
  BossShot s = Shot(300, 300, kBulletPlain);
  s.speed = 2;
  s.vx = 1;
  s.vy = -1;
  s.lifetime = 3;
  BossShotGroup& g = GroupWith(s);
  const Bullet& b = g.bullets[0];
  UpdateBossShotGroups();
  // x is 300 + vx 1 = 301 after the drift, then + speed 2 along the heading = 303. y only drifts,
  // 300 - 1 = 299. left is 303 - 8 = 295.
  EXPECT_DOUBLE_EQ(b.x, 303);  // drift, then the heading step
  EXPECT_DOUBLE_EQ(b.y, 299);
  EXPECT_DOUBLE_EQ(b.left, 295);
  EXPECT_EQ(g.counter, 1);
  UpdateBossShotGroups();
  UpdateBossShotGroups();
  EXPECT_EQ(b.active, 1);
  // The bullet stays alive while its age is within the lifetime, so it survives three updates and
  // dies on the fourth.
  UpdateBossShotGroups();  // age 4 exceeds the lifetime of 3
  EXPECT_EQ(b.active, 0);
  EXPECT_EQ(g.state, kBossGroupFree);
}

TEST_F(BossShots, BeamParticleTurnsAnIceableBulletIntoASmallBlock) {
  StartBoss();
  struct Case {
    int mode;
    bool iced;
  };
  for (const Case c :
       {Case{kBulletIceable, true}, Case{kBulletIceBreaking, false}, Case{kBulletPlain, false}}) {
    SCOPED_TRACE(c.mode);
    ClearBossShotGroups();
    ClearIceBlocks();
    BossShotGroup& g = GroupWith(Shot(300, 300, c.mode));
    // The particle sits 5 px right of the bullet's centre, close enough to overlap it.
    EffectObject& particle = Particle(10, 305, 300);
    UpdateBossShotGroups();
    EXPECT_EQ(g.bullets[0].active, c.iced ? 0 : 1);
    EXPECT_EQ(particle.active, c.iced ? 0 : 1);
    EXPECT_EQ(SolidSmallIce(), c.iced ? 1 : 0);
    if (c.iced) {
      EXPECT_EQ(IceBlocks[0].x, 300);
      EXPECT_EQ(IceBlocks[0].y, 300);
      // A block made from a bullet encases no enemy, unlike a block kicked from a held enemy.
      EXPECT_EQ(IceBlocks[0].enemySlot, kNoEnemySlot);  // names no enemy
    }
  }
}

TEST_F(BossShots, IceBreakingBulletsShatterSmallBlocksAndFlyOn) {
  StartBoss();
  Block& crossed = SmallIce(300, 300, 0);
  Block& beside = SmallIce(400, 300, 0);
  const int big = MakeBigIce(300, 300);
  // Starts at x 280 and moves 8 px to 288 in one update. Its 32-wide box then spans 272..304,
  // which overlaps the 40-wide block at 300 (280..320) but not the one at 400 (380..420).
  BossShot s = Shot(280, 300, kBulletIceBreaking, 32, 80);
  s.speed = 8;
  BossShotGroup& g = GroupWith(s);
  UpdateBossShotGroups();
  EXPECT_EQ(crossed.solid, 0);
  EXPECT_EQ(beside.solid, 1);
  EXPECT_EQ(IceBlocks[big].solid, 1);  // big blocks are not its business
  EXPECT_EQ(g.bullets[0].active, 1);
  // One shatter gives six shards, and the bullet is not used up.
  EXPECT_EQ(LiveEffects(2), 6);
}

TEST_F(BossShots, IceableBulletMeetingASmallBlockBecomesAnotherBlock) {
  StartBoss();
  Block& block = SmallIce(300, 300, 0);
  // The bullet's centre lies on the block's right edge at 320, so the two overlap and the bullet
  // is replaced by a second block.
  BossShotGroup& g = GroupWith(Shot(320, 300, kBulletIceable));
  UpdateBossShotGroups();
  EXPECT_EQ(g.bullets[0].active, 0);
  EXPECT_EQ(block.solid, 1);
  EXPECT_EQ(SolidSmallIce(), 2);
  // A plain bullet just passes.
  BossShotGroup& plain = GroupWith(Shot(310, 300, kBulletPlain));
  UpdateBossShotGroups();
  EXPECT_EQ(plain.bullets[0].active, 1);
}

TEST_F(BossShots, DefeatLeavesBulletsFlyingButHarmless) {
  StartBoss();
  PlaceHeroine(300, 300);
  // A slow plain bullet placed right on the heroine, so any damage it could do would show at once.
  BossShot s = Shot(300, 300, kBulletPlain, 16, 20);
  s.speed = 0.5;
  BossShotGroup& g = GroupWith(s);
  Boss.state = kBossDefeated;
  UpdateBossShotGroups();
  EXPECT_EQ(g.state, kBossGroupBossDefeated);
  // Bullets of a defeated boss still move, 300 + 0.5.
  EXPECT_DOUBLE_EQ(g.bullets[0].x, 300.5);
  TakeDamage();
  EXPECT_EQ(Player.hp, 294);
  EXPECT_EQ(Player.state, kPlayerNormal);
}

TEST_F(BossShots, HeroineTakesTheBulletsOwnDamageOrTwentyFromTheBody) {
  struct Case {
    const char* what;
    int groupState;
    int damage;
    int bossState;
    int bodyActive;
    bool onBody;
    int hpLost;
  };
  const Case cases[] = {
      {"aimed shot", kBossGroupFiring, 20, kBossNormal, 1, false, 20},
      {"ground fire", kBossGroupFiring, 80, kBossNormal, 1, false, 80},
      {"bullet of a defeated boss", kBossGroupBossDefeated, 80, kBossDefeated, 1, false, 0},
      {"body", kBossGroupFree, 0, kBossNormal, 1, true, 20},
      {"body while recovering", kBossGroupFree, 0, kBossRecovering, 1, true, 0},
      {"body while hit", kBossGroupFree, 0, kBossHit, 1, true, 0},
      {"inactive body", kBossGroupFree, 0, kBossNormal, 0, true, 0},
      {"bullet and body together: the bullet", kBossGroupFiring, 40, kBossNormal, 1, true, 40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClearBossShotGroups();
    ClearBossTables();
    StartBoss();
    Player.state = kPlayerNormal;
    Player.hp = 294;
    // On the body she stands 10 px left of the boss centre. Otherwise she is at 300,300, far from
    // the boss.
    PlaceHeroine(c.onBody ? Boss.x - 10 : 300, c.onBody ? Boss.y : 300);
    if (c.groupState != kBossGroupFree) {
      // The bullet is placed on her centre with the case's damage. Only the group state decides
      // whether it harms her.
      BossShotGroup& g = GroupWith(Shot(Player.x, Player.y, kBulletIceable, 16, c.damage));
      g.state = c.groupState;
    }
    Boss.state = c.bossState;
    Boss.bodyActive = static_cast<uint8_t>(c.bodyActive);
    TakeDamage();
    EXPECT_EQ(294 - Player.hp, c.hpLost);
    if (c.hpLost > 0) {
      EXPECT_EQ(Player.state, kPlayerKnockback);
      // She faces right when she is left of the boss or level with it. Both placements here put
      // her to its left.
      EXPECT_EQ(Player.facingRight, Player.x - Boss.x <= 0 ? 1 : 0);  // she turns to the boss
    }
  }
}

TEST_F(BossShots, IceBreakingBulletsStunEnemiesThatTakeSmallIce) {
  StartBoss();
  struct Case {
    int response;
    int mode;
    bool stunned;
  };
  const Case cases[] = {{kIceSmall, kBulletIceBreaking, true},
                        {kIceSmall, kBulletIceable, false},
                        {kIceBig, kBulletIceBreaking, false},
                        {kIceDeflect, kBulletIceBreaking, false}};
  for (const Case& c : cases) {
    // Response and mode folded into one trace value, to tell the cases apart.
    SCOPED_TRACE(c.response * 10 + c.mode);
    ClearEnemyTable();
    ClearBossShotGroups();
    Enemy& e = EnemyTable[3];
    e.state = kEnemyActive;
    e.x = 300;
    e.y = 300;
    e.width = e.height = 40;
    e.hp = 30;
    e.iceResponse = c.response;
    PlaceEnemyShapes(e);
    // Two overlapping bullets, to show that each one stuns the enemy again.
    GroupWith(Shot(300, 300, c.mode, 32, 80));
    GroupWith(Shot(310, 300, c.mode, 32, 80));
    HitEnemies();
    // Stunned once per such bullet: 20 hit points each.
    EXPECT_EQ(e.hp, c.stunned ? -10 : 30);
    if (c.stunned) {
      EXPECT_EQ(e.state, kEnemyHeld);
      EXPECT_EQ(e.holdKind, kHoldStunned);
    }
  }
}

TEST_F(BossShots, TheTraceCountsLiveBulletsOverAllGroups) {
  StartBoss();
  for (int i = 0; i < 3; ++i) GroupWith(Shot(300, 300 + 10 * i, kBulletPlain));
  BossShotGroup& g = GroupWith(Shot(500, 300, kBulletPlain));
  // Adds a second bullet to the last group, so one group holds two. The total is then three groups
  // of one plus one group of two, which is 5.
  ReleaseBossBullet(g, Shot(510, 300, kBulletPlain));
  EXPECT_EQ(LiveBossBulletCount(), 5);
  g.bullets[0].active = 0;
  EXPECT_EQ(LiveBossBulletCount(), 4);
  // Clearing also resets the end marker of the used groups to 0.
  ClearBossShotGroups();
  EXPECT_EQ(LiveBossBulletCount(), 0);
  EXPECT_EQ(BossShotGroupsEnd, 0);
}

}  // namespace
