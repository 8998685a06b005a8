// The whole boss pattern table: every kind 0..15 either runs its pattern (each releases its first shot at
// the group's counter 0) or, for the empty slots, runs nothing and the group frees itself; a group with
// releases still to make stays firing while none of its bullets is in the air.
#include <vector>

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

TEST_F(PatternTable, AGroupLastsUntilItsLastReleaseThoughEveryBulletIsGone) {
  struct Case {
    int kind;
    std::vector<int> releases;  // group counters of the frames that release
  };
  std::vector<int> spiral;
  for (int c = 0; c < 120; c += 2) spiral.push_back(c);
  const Case cases[] = {
      {0, {0}},
      {1, {0}},
      {2, {0}},
      {3, {0}},
      {4, {0}},
      {5, {0}},
      {6, {0, 30, 60, 90}},
      {7, {0, 30, 60, 90, 120, 150, 180, 210}},
      {8, {0}},
      {9, {}},
      {10, {}},
      {11, {0, 30}},
      {12, {0}},
      {13, {0, 40, 80}},
      {14, spiral},
      {15, {}},
  };
  StartBoss(5);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    ClearBossShotGroups();
    StartBossShotGroup(c.kind);
    BossShotGroup& g = BossShotGroupTable[0];
    std::vector<int> releases;
    int frames = 0;
    while (g.state == kBossGroupFiring && frames < 1000) {
      const int counter = g.counter;
      UpdateBossShotGroups();
      ++frames;
      // Every bullet vanishes at once (shot out of view, or iced): the group waits for its next release.
      bool released = false;
      for (int i = 0; i < g.bulletEnd; ++i) {
        released = released || g.bullets[i].active;
        g.bullets[i].active = 0;
      }
      if (released) releases.push_back(counter);
    }
    EXPECT_EQ(releases, c.releases);
    EXPECT_EQ(BossPatternLastRelease[c.kind], c.releases.empty() ? -1 : c.releases.back());
    // Freed in the frame after its last release.
    EXPECT_EQ(g.state, kBossGroupFree);
    EXPECT_EQ(frames, c.releases.empty() ? 1 : c.releases.back() + 2);
  }
}

}  // namespace
