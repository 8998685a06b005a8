// Stage 3's boss by frame: her three phases (one dash, two dashes, the zigzag flight), the damage zones
// that follow her, the fountain, the guard, the mirrors that send small blocks back, and her hits.
#include <cmath>
#include <vector>

#include "bosses/boss_world.h"

namespace {

constexpr int kStage3 = 2;

struct Frame {
  int t;  // cycle time of the frame's routine
  double x, y, vx, vy;
  int pose;
  int facingRight;
  int noGravity;
  int startedKind;  // kind of a group started this frame, or -1
};

class Mullo : public BossWorld {
 protected:
  void Start(int hp = 5) {
    StartBoss(kStage3);
    Boss.hp = hp;
  }
  std::vector<Frame> Run(int n) {
    std::vector<Frame> frames;
    for (int i = 0; i < n; ++i) {
      const int length = BossCycle.phase == 0 ? 360 : 390;
      const int t = BossCycle.active ? BossCycle.time % length : 0;
      BossFrame();
      int started = -1;
      for (int g = 0; g < BossShotGroupsEnd; ++g) {
        if (BossShotGroupTable[g].state != kBossGroupFree && BossShotGroupTable[g].counter == 1)
          started = BossShotGroupTable[g].kind;
      }
      frames.push_back(
          Frame{t, Boss.x, Boss.y, Boss.vx, Boss.vy, Boss.pose, Boss.facingRight, Boss.noGravity, started});
    }
    return frames;
  }
  static std::vector<int> StartsOf(const std::vector<Frame>& f, int kind) {
    std::vector<int> ts;
    for (const Frame& fr : f) {
      if (fr.startedKind == kind) ts.push_back(fr.t);
    }
    return ts;
  }
  static const BossShotGroup* Group(int kind) {
    for (int g = BossShotGroupsEnd - 1; g >= 0; --g) {
      if (BossShotGroupTable[g].state != kBossGroupFree && BossShotGroupTable[g].kind == kind)
        return &BossShotGroupTable[g];
    }
    return nullptr;
  }
  static int LiveGroups(int kind) {
    int n = 0;
    for (int g = 0; g < BossShotGroupsEnd; ++g)
      n += BossShotGroupTable[g].state == kBossGroupFiring && BossShotGroupTable[g].kind == kind;
    return n;
  }
};

TEST_F(Mullo, SetUpPlacesTheMirrors) {
  Start();
  struct Case {
    int prop;
    double x, left, right;
  };
  for (const Case& c : {Case{0, 80, 64, 96}, Case{1, 800, 784, 816}}) {
    const BossProp& m = BossPropTable[c.prop];
    EXPECT_EQ(m.active, 1);
    EXPECT_EQ(m.loose, 1);
    EXPECT_EQ(m.imageSelect, 0);
    EXPECT_EQ(m.x, c.x);
    EXPECT_EQ(m.y, 600);
    EXPECT_EQ(m.left, c.left);
    EXPECT_EQ(m.right, c.right);
    EXPECT_EQ(m.top, 540);
    EXPECT_EQ(m.bottom, 640);
  }
  Run(400);
  EXPECT_EQ(BossPropTable[0].left, 64);  // never recomputed
}

TEST_F(Mullo, PhaseOneCycleFrameByFrame) {
  Start();
  PlaceHeroine(200, 610);  // left of her
  const std::vector<Frame> f = Run(363);
  EXPECT_EQ(BossCycle.phase, 0);
  EXPECT_EQ(BossCycle.length, 360);
  // Zones at the start of each cycle (not again when time 360 reads t 0), the fountain at 270.
  EXPECT_EQ(StartsOf(f, 5), (std::vector<int>{0, 0}));
  EXPECT_EQ(f[362].startedKind, 5);
  EXPECT_EQ(StartsOf(f, 4), (std::vector<int>{270}));
  EXPECT_EQ(f[360].t, 0);  // the cycle runs one frame past its length
  EXPECT_EQ(BossCycle.active, 1);
  for (int t : {0, 30, 59}) EXPECT_EQ(f[t].vx, 0) << t;
  EXPECT_EQ(f[60].pose, 0);
  // The dash: towards the heroine, 32 px a frame slowing to 0 over 30 frames, about 464 px.
  EXPECT_EQ(f[140].pose, 9);
  EXPECT_EQ(f[140].facingRight, 0);
  EXPECT_DOUBLE_EQ(f[140].vx, -32 + 2 * 480.0 / 900);
  EXPECT_NEAR(f[169].vx, -32 + 30 * 2 * 480.0 / 900, 1e-9);
  EXPECT_EQ(f[170].vx, 0);
  EXPECT_EQ(f[170].pose, 0);
  // The jump aside to 200 or 680 over 60 frames.
  EXPECT_EQ(f[180].pose, 6);
  EXPECT_DOUBLE_EQ(f[180].vy, -14);
  const double target = f[179].x + f[180].vx * 60;
  EXPECT_TRUE(std::fabs(target - 200) < 1e-9 || std::fabs(target - 680) < 1e-9) << target;
  EXPECT_EQ(f[180].facingRight, target < 440 ? 1 : 0);
  EXPECT_EQ(f[240].vx, 0);
  EXPECT_EQ(f[240].pose, 0);
  for (int t = 241; t < 270; ++t) EXPECT_EQ(f[t].vx, 0) << t;
}

TEST_F(Mullo, PhaseTwoDashesTwiceAndThrowsLater) {
  Start(4);
  PlaceHeroine(200, 610);
  const std::vector<Frame> f = Run(390);
  EXPECT_EQ(BossCycle.phase, 1);
  EXPECT_EQ(BossCycle.length, 390);
  EXPECT_EQ(f[170].vx, 0);
  EXPECT_EQ(f[170].pose, 9);  // still in the dash pose
  EXPECT_EQ(f[190].pose, 9);
  EXPECT_NE(f[190].vx, 0);
  EXPECT_EQ(f[220].pose, 6);
  EXPECT_DOUBLE_EQ(f[220].vy, -14);
  EXPECT_EQ(f[280].pose, 0);
  EXPECT_EQ(StartsOf(f, 4), (std::vector<int>{310}));
}

TEST_F(Mullo, PhaseThreeFliesAZigzag) {
  Start(2);
  PlaceHeroine(200, 610);
  const std::vector<Frame> f = Run(390);
  EXPECT_EQ(BossCycle.phase, 2);
  EXPECT_EQ(f[140].noGravity, 1);
  EXPECT_EQ(f[140].pose, 9);
  // u = t - 140: hops of 30 frames at 8 px a frame towards her side, up from 0 and down from 30.
  EXPECT_DOUBLE_EQ(f[140].vx, -8 + 2 * 120.0 / 900);
  EXPECT_DOUBLE_EQ(f[140].vy, -80.0 / 3 + 2 * 400.0 / 900);
  EXPECT_DOUBLE_EQ(f[170].vx, -8 + 2 * 120.0 / 900);
  EXPECT_DOUBLE_EQ(f[170].vy, 80.0 / 3 - 2 * 400.0 / 900);
  EXPECT_NEAR(f[169].vx, -8 + 30 * 2 * 120.0 / 900, 1e-9);
  // After a full up-and-down swing she is back at the height she started from.
  EXPECT_NEAR(f[199].y, f[139].y, 1e-6);
  EXPECT_EQ(f[260].noGravity, 0);
  EXPECT_EQ(f[260].vx, 0);
  EXPECT_EQ(f[270].pose, 6);
  EXPECT_EQ(f[330].pose, 0);
  EXPECT_EQ(StartsOf(f, 4), (std::vector<int>{360}));
}

TEST_F(Mullo, DamageZonesFollowHerAndOverlapAcrossCycles) {
  Start();
  PlaceHeroine(200, 610);
  Run(1);
  const BossShotGroup* g = Group(5);
  ASSERT_NE(g, nullptr);
  const Bullet& a = g->bullets[0];
  const Bullet& b = g->bullets[1];
  EXPECT_EQ(a.mode, kBulletIceBreaking);
  EXPECT_EQ(a.width, 32);
  EXPECT_EQ(a.height, 100);
  EXPECT_EQ(b.mode, 3);
  EXPECT_EQ(b.width, 50);
  EXPECT_EQ(b.height, 30);
  for (const Bullet* z : {&a, &b}) {
    EXPECT_EQ(z->damage, 40);
    EXPECT_EQ(z->lifetime, 600);
    EXPECT_EQ(z->image, 3);
  }
  Run(150);  // dashing left
  const double side = Boss.facingRight ? 1 : -1;
  EXPECT_DOUBLE_EQ(a.x, Boss.x + side * 20);
  EXPECT_DOUBLE_EQ(b.x, Boss.x + side * 10);
  EXPECT_DOUBLE_EQ(b.y, Boss.y - 50);
  EXPECT_DOUBLE_EQ(a.right - a.left, 32);
  // Each set lives 600 frames and a cycle 360: from the second cycle on two sets follow her, never
  // more.
  int most = 0;
  for (int i = 0; i < 1200; ++i) {
    Run(1);
    if (LiveGroups(5) > most) most = LiveGroups(5);
  }
  EXPECT_EQ(most, 2);
}

TEST_F(Mullo, ZoneAInFrontBreaksABlockThatReachesHerBackHurts) {
  for (bool fromFront : {true, false}) {
    SCOPED_TRACE(fromFront);
    ClearBossTables();
    ClearIceBlocks();
    Start();
    PlaceHeroine(200, 610);
    Run(100);  // standing, facing left (her set-up)
    ASSERT_EQ(Boss.facingRight, 0);
    // In front, the block touches zone A but not yet her body; behind, her body.
    const double x = fromFront ? Boss.x - 40 : Boss.x + 30;
    Block& block = SmallIce(x, Boss.y, fromFront ? 10 : -10);
    Run(1);
    if (fromFront) {
      EXPECT_EQ(block.solid, 0);
      EXPECT_EQ(Boss.state, kBossNormal);
    } else {
      EXPECT_EQ(Boss.state, kBossHit);
      Run(1);
      EXPECT_EQ(Boss.hp, 4);
    }
  }
}

TEST_F(Mullo, FountainThrowsSixIceableArcs) {
  Start();
  PlaceHeroine(200, 610);
  Run(271);
  const BossShotGroup* g = Group(4);
  ASSERT_NE(g, nullptr);
  ASSERT_EQ(g->bulletEnd, 6);
  const double side = Boss.facingRight ? 1 : -1;
  for (int k = 0; k < 6; ++k) {
    const Bullet& b = g->bullets[k];
    EXPECT_DOUBLE_EQ(b.vx, side * (6 - 0.8 * k)) << k;
    EXPECT_DOUBLE_EQ(b.vy, -10 + 0.3) << k;  // the release frame already pulls it down
    EXPECT_EQ(b.mode, kBulletIceable);
    EXPECT_EQ(b.damage, 10);
    EXPECT_EQ(b.width, 16);
  }
  EXPECT_EQ(SeRequest[50].requested, 1);
  Run(60);
  EXPECT_LE(g->bullets[0].vy, 12);
  EXPECT_GT(g->bullets[0].vy, 0);  // falling by now
}

TEST_F(Mullo, GuardsWhenASmallBlockComesNearAndAgainAfterEachGuard) {
  Start();
  PlaceHeroine(200, 610);
  Run(100);
  Block& block = SmallIce(Boss.x + 60, Boss.y, 0);  // 60 px: inside the radius of sqrt(4000)
  block.behaviour = 0;                              // keep it where it is
  std::vector<Frame> f = Run(40);
  EXPECT_EQ(f[0].pose, 8);
  EXPECT_EQ(Boss.pattern[0] <= 16, true);
  EXPECT_EQ(SeRequest[52].requested, 1);
  // Counter 1..16 in pose 8, then pose 0 for one frame, then the next guard.
  int guards = 0;
  for (size_t i = 1; i < f.size(); ++i) guards += f[i].pose == 8 && f[i - 1].pose != 8;
  EXPECT_EQ(guards, 2);
  EXPECT_EQ(f[16].pose, 0);
  EXPECT_EQ(f[17].pose, 8);
}

TEST_F(Mullo, MirrorsSendBlocksBack) {
  Start();
  PlaceHeroine(400, 610);
  struct Case {
    double x, vx;
    double xAfter, vxAfter;
  };
  // Moving into the left mirror, into the right one, and lying still against the left one.
  const Case cases[] = {{100, -10, 110, 10}, {780, 10, 770, -10}, {110, 0, 120, 10}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    ClearIceBlocks();
    Block& b = SmallIce(c.x, 630, c.vx);
    ClearSoundRequests();
    Run(1);
    EXPECT_EQ(b.solid, 1);
    EXPECT_DOUBLE_EQ(b.x, c.xAfter);
    EXPECT_EQ(b.vx, c.vxAfter);
    EXPECT_EQ(b.speed, c.vxAfter);
    EXPECT_EQ(SeRequest[53].requested, 1);
  }
}

TEST_F(Mullo, PhaseChangesWaitForTheCycleInProgress) {
  Start(4);
  BossCycle.phase = 0;  // a phase-0 cycle already running at 4 hit points
  BossCycle.active = 1;
  BossCycle.length = 360;
  BossCycle.time = 100;
  Run(10);
  EXPECT_EQ(BossCycle.phase, 0);
  EXPECT_EQ(BossCycle.length, 360);
  Run(253);
  EXPECT_EQ(BossCycle.phase, 1);
  EXPECT_EQ(BossCycle.length, 390);
}

TEST_F(Mullo, HitCostsAPointAndTheLastOneDefeatsHer) {
  Start(1);
  PlaceHeroine(200, 610);
  Run(100);
  SmallIce(Boss.x + 30, Boss.y, -10);  // from behind
  Run(1);
  ASSERT_EQ(Boss.state, kBossHit);
  Run(1);
  EXPECT_EQ(Boss.hp, 0);
  EXPECT_EQ(Boss.state, kBossDefeated);
}

}  // namespace
