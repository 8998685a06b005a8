// The whole boss pattern table: every kind 0..15 either runs its pattern (each releases its first shot at
// the group's counter 0) or, for the empty slots, runs nothing and the group frees itself.
#include "bosses/boss_world.h"

namespace {

constexpr int kEmptyKinds[] = {9, 10, 15};

class PatternTable : public BossWorld {};

TEST_F(PatternTable, EveryKindRunsItsPatternOrNothing) {
  for (int kind : kEmptyKinds) EXPECT_EQ(BossPatternTable[kind], nullptr) << kind;
  StartBoss(5);
  for (int kind = 0; kind < kBossPatterns; ++kind) {
    SCOPED_TRACE(kind);
    ClearBossShotGroups();
    StartBossShotGroup(kind);
    const BossShotGroup& g = BossShotGroupTable[0];
    ASSERT_EQ(g.state, kBossGroupFiring);
    UpdateBossShotGroups();
    if (BossPatternTable[kind] == nullptr) {
      EXPECT_EQ(g.bulletEnd, 0);
      EXPECT_EQ(g.state, kBossGroupFree);
      EXPECT_EQ(LiveBossBulletCount(), 0);
      continue;
    }
    ASSERT_GT(g.bulletEnd, 0);
    EXPECT_EQ(g.counter, 1);
    for (int i = 0; i < g.bulletEnd; ++i) {
      const Bullet& b = g.bullets[i];
      EXPECT_EQ(b.active, 1) << i;
      EXPECT_EQ(b.age, 1) << i;
      EXPECT_GT(b.lifetime, 0) << i;
      EXPECT_GT(b.width, 0) << i;
      EXPECT_GT(b.height, 0) << i;
      EXPECT_GT(b.damage, 0) << i;
      EXPECT_GE(b.image, 0) << i;
      EXPECT_LT(b.image, kBossBulletImages) << i;
    }
  }
}

}  // namespace
