// Stage 2's boss by frame: her attack sets by hit points, the walkers she lets loose, the companion
// knocked loose by a first hit, the chase in which a hit costs a point, and the fetch that starts it all
// again.
#include <cmath>
#include <vector>

#include "bosses/boss_world.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kStage2 = 1;

struct Frame {
  int t;  // cycle time of the frame's routine
  double x, vx, vy;
  int pose;
  int startedKind;  // kind of a group started this frame, or -1
  int enemies;      // live enemies after the frame
};

class Pettra : public BossWorld {
 protected:
  void Start(int hp = 3) {
    StartBoss(kStage2);
    Boss.hp = hp;
  }
  std::vector<Frame> Run(int n) {
    std::vector<Frame> frames;
    for (int i = 0; i < n; ++i) {
      const int t = BossCycle.active ? BossCycle.time % 600 : 0;
      BossFrame();
      int started = -1;
      for (int g = 0; g < BossShotGroupsEnd; ++g) {
        if (BossShotGroupTable[g].state != kBossGroupFree && BossShotGroupTable[g].counter == 1)
          started = BossShotGroupTable[g].kind;
      }
      int enemies = 0;
      for (const Enemy& e : EnemyTable) enemies += e.state != kEnemyFree;
      frames.push_back(Frame{t, Boss.x, Boss.vx, Boss.vy, Boss.pose, started, enemies});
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
  // A kicked block at her body: the hit lands this frame, the routine reads it in the next.
  void Hit() {
    SmallIce(Boss.x, Boss.y, 10);
    HitBossWithIce();
    ASSERT_EQ(Boss.state, kBossHit);
    ClearIceBlocks();
  }
  static BossProp& Companion() { return BossPropTable[0]; }
  // The companion lying loose at (x, y) for `counter` frames.
  static BossProp& LayCompanion(double x, double y, int counter) {
    BossProp& c = Companion();
    c.loose = 1;
    c.x = x;
    c.y = y;
    c.counter = counter;
    c.left = x - 32;
    c.right = x + 32;
    c.top = y - 32;
    c.bottom = y + 32;
    c.probe.x = x;
    c.probe.y = y;
    return c;
  }
};

TEST_F(Pettra, SetUpHoldsTheCompanion) {
  Start();
  const BossProp& c = Companion();
  EXPECT_EQ(c.active, 1);
  EXPECT_EQ(c.loose, 0);
  EXPECT_EQ(c.imageSelect, 1);
  EXPECT_EQ(c.x, 520);
  EXPECT_EQ(c.y, 560);
  EXPECT_EQ(c.right - c.left, 64);
  EXPECT_EQ(c.probe.radius, 32);
  Run(5);
  // Carried: it goes where she goes (placed before her move of the frame).
  EXPECT_DOUBLE_EQ(c.x, Boss.x - Boss.vx);
  EXPECT_DOUBLE_EQ(c.y, Boss.y - Boss.vy);
}

TEST_F(Pettra, FullStrengthCycleStrollsHopsAndShootsTriples) {
  Start();
  PlaceHeroine(200, 610);
  const std::vector<Frame> f = Run(600);
  // Strolls right at about 1 px a frame from 0, left from 90, and back every 180 frames.
  for (int t : {0, 180, 360, 540}) EXPECT_NEAR(f[t].vx, 1, 0.3 + 1e-9) << t;
  for (int t : {90, 270, 450}) EXPECT_NEAR(f[t].vx, -1, 0.3 + 1e-9) << t;
  // Triple shots every 130 frames from 50, in the attack pose, walking again 20 frames later.
  EXPECT_EQ(StartsOf(f, 2), (std::vector<int>{50, 180, 310, 440, 570}));
  EXPECT_TRUE(StartsOf(f, 3).empty());
  EXPECT_EQ(f[50].pose, 13);
  EXPECT_EQ(f[70].pose, 1);
  // Hops every 200 frames from 40 (pose 7, 8 px a frame up).
  for (int t : {40, 240, 440}) {
    EXPECT_EQ(f[t].pose, 7) << t;
    EXPECT_DOUBLE_EQ(f[t].vy, -8) << t;
  }
  // Two walkers at t 100 and two more at 400, with their spinners 30 frames before.
  EXPECT_EQ(f[99].enemies, 0);
  EXPECT_EQ(f[100].enemies, 2);
  EXPECT_EQ(f[400].enemies, 4);
  for (int slot : {0, 1}) {
    const Enemy& e = EnemyTable[slot];
    EXPECT_EQ(e.motionKind, 0);
    EXPECT_EQ(e.hp, 10);
    EXPECT_EQ(e.iceResponse, kIceSmall);
  }
  EXPECT_EQ(EnemyTable[0].x, 120);
  EXPECT_EQ(EnemyTable[1].x, 760);
  // She stays inside the arena.
  for (const Frame& fr : f) {
    EXPECT_GT(fr.x, 100);
    EXPECT_LT(fr.x, 780);
  }
}

TEST_F(Pettra, TripleShotLeavesAtThreeHeightsTowardsTheHeroine) {
  for (bool heroineRight : {false, true}) {
    SCOPED_TRACE(heroineRight);
    ClearBossTables();
    Start();
    PlaceHeroine(heroineRight ? 760 : 200, 610);
    Run(51);
    const BossShotGroup* g = Group(2);
    ASSERT_NE(g, nullptr);
    ASSERT_EQ(g->bulletEnd, 3);
    EXPECT_DOUBLE_EQ(g->bullets[1].y - g->bullets[0].y, 20);
    EXPECT_DOUBLE_EQ(g->bullets[2].y - g->bullets[1].y, 20);
    for (const Bullet& b : g->bullets) {
      if (!b.active) break;
      EXPECT_EQ(b.angle, heroineRight ? 0 : kPi);
      EXPECT_EQ(b.speed, 3);
      EXPECT_EQ(b.mode, kBulletPlain);  // her own shots cannot be iced
      EXPECT_EQ(b.damage, 20);
      EXPECT_EQ(b.width, 16);
    }
    EXPECT_EQ(SeRequest[45].requested, 1);
  }
}

TEST_F(Pettra, TwoHitPointsShootLasersThatBreakIce) {
  Start(2);
  PlaceHeroine(200, 610);
  const std::vector<Frame> f = Run(51);
  EXPECT_EQ(StartsOf(f, 3), (std::vector<int>{50}));
  EXPECT_EQ(f[40].pose, 6);  // the hop in the big-jump pose
  const BossShotGroup* g = Group(3);
  ASSERT_NE(g, nullptr);
  const Bullet& b = g->bullets[0];
  EXPECT_EQ(b.speed, 8);
  EXPECT_EQ(b.width, 64);
  EXPECT_EQ(b.height, 32);
  EXPECT_EQ(b.image, 1);
  EXPECT_EQ(b.additive, 1);
  EXPECT_EQ(b.mode, kBulletIceBreaking);
  EXPECT_EQ(b.damage, 10);
  EXPECT_EQ(SeRequest[46].requested, 1);
  // A small block in its way breaks.
  Block& block = SmallIce(b.x + std::cos(b.angle) * 30, b.y + std::sin(b.angle) * 30, 0);
  Run(2);
  EXPECT_EQ(block.solid, 0);
}

TEST_F(Pettra, LastHitPointRunsAFixedScript) {
  Start(1);
  PlaceHeroine(200, 610);
  const std::vector<Frame> f = Run(600);
  EXPECT_EQ(StartsOf(f, 3), (std::vector<int>{60, 160, 200, 270, 360, 460, 500, 570}));
  struct Row {
    int t;
    int pose;
  };
  const Row rows[] = {{0, 0}, {59, 0}, {60, 13}, {120, 6}, {220, 0}, {270, 13}, {300, 0}, {420, 6}, {520, 0}};
  for (const Row& r : rows) EXPECT_EQ(f[r.t].pose, r.pose) << r.t;
  // Big jumps: 20 px a frame up, towards 240 +- 30 and then 640 +- 30 over 120 frames.
  EXPECT_DOUBLE_EQ(f[120].vy, -20);
  EXPECT_GT(f[120].vx * 120 + f[119].x, 210 - 1e-9);
  EXPECT_LT(f[120].vx * 120 + f[119].x, 270 + 1e-9);
  EXPECT_DOUBLE_EQ(f[420].vy, -20);
  EXPECT_GT(f[420].vx * 120 + f[419].x, 610 - 1e-9);
  EXPECT_LT(f[420].vx * 120 + f[419].x, 670 + 1e-9);
  for (int t : {220, 300, 520}) EXPECT_EQ(f[t].vx, 0) << t;
}

TEST_F(Pettra, FirstHitKnocksTheCompanionLooseAndCostsNothing) {
  for (bool heroineLeft : {true, false}) {
    SCOPED_TRACE(heroineLeft);
    ClearBossTables();
    Start();
    Run(30);
    PlaceHeroine(heroineLeft ? Boss.x - 150 : Boss.x + 150, 610);
    Hit();
    Run(1);
    EXPECT_EQ(Boss.hp, 3);
    EXPECT_EQ(Boss.pattern[0], 1);  // the chase comes next
    EXPECT_EQ(Boss.pose, 2);
    EXPECT_EQ(BossCycle.active, 0);
    EXPECT_EQ(BossCycle.time, 1);
    const BossProp& c = Companion();
    EXPECT_EQ(c.loose, 1);
    EXPECT_EQ(c.vx, heroineLeft ? 7 : -7);  // away from the heroine
    EXPECT_EQ(c.vy, -15);
    EXPECT_EQ(SeRequest[48].requested, 1);
  }
}

TEST_F(Pettra, ChaseJumpsToTheCompanionAndAHitThenCostsAPoint) {
  Start();
  Run(30);
  PlaceHeroine(Boss.x - 150, 610);
  Hit();
  // The hit is read, two frames of state 4, 120 of recovery; the chase's cycle starts in the next.
  Run(1);
  ASSERT_EQ(BossCycle.active, 0);
  int frames = 1;
  while (!BossCycle.active && frames < 200) {
    Run(1);
    ++frames;
  }
  EXPECT_EQ(frames, 123);
  ASSERT_EQ(Boss.state, kBossNormal);
  ASSERT_EQ(BossCycle.time, 1);
  // Its first frame (t 0) was a jump towards the companion.
  EXPECT_EQ(Boss.pose, 7);
  EXPECT_EQ(Boss.jumpSpeed, -20);
  const double companionX = Companion().x;
  EXPECT_NEAR(Boss.vx, (companionX - (Boss.x - Boss.vx)) / 90, 1);
  // Kept away from her companion (which the heroine stands on), she can be hit.
  Run(60);
  PlaceHeroine(Companion().x, 610);
  Hit();
  Run(1);
  EXPECT_EQ(Boss.hp, 2);
  EXPECT_EQ(Boss.pattern[0], 2);  // fetch
  EXPECT_EQ(SeRequest[kSeBossDamage].requested, 1);
}

TEST_F(Pettra, FetchIsHarmlessAndThePickUpRestartsTheAttack) {
  Start();
  // The companion lies still at 300, long loose; she fetches it.
  BossProp& c = LayCompanion(300, 618, 100);
  Boss.pattern[0] = 2;
  Boss.y = 605;
  PlaceHeroine(700, 610);
  Run(1);
  EXPECT_EQ(Boss.bodyActive, 0);
  EXPECT_EQ(Boss.vx, -4);
  EXPECT_EQ(Boss.pose, 2);
  // A kicked block passes through her.
  Block& block = SmallIce(Boss.x + Boss.vx, Boss.y, 10);
  Run(1);
  EXPECT_EQ(block.solid, 1);
  EXPECT_EQ(Boss.state, kBossNormal);
  block.solid = 0;
  int frames = 0;
  while (c.loose == 1 && frames < 200) {
    Run(1);
    ++frames;
  }
  EXPECT_EQ(c.loose, 0);
  EXPECT_EQ(Boss.pattern[0], 0);
  EXPECT_NEAR(Boss.x, 300, 60);
  Run(1);
  EXPECT_EQ(Boss.bodyActive, 1);
}

TEST_F(Pettra, HeroineKicksALyingCompanionAwayAndDelaysThePickUp) {
  Start();
  BossProp& c = LayCompanion(300, 618, 100);
  Boss.pattern[0] = 2;
  PlaceHeroine(330, 610);  // right of it
  Run(1);
  EXPECT_EQ(c.vx, -7);
  EXPECT_EQ(c.vy, -15);
  EXPECT_EQ(SeRequest[48].requested, 1);
  // It flies, bounces off the wall and lands; only then can she take it.
  Run(20);
  EXPECT_EQ(c.loose, 1);
}

TEST_F(Pettra, WalkersAreSkippedWhenEveryEnemySlotIsTaken) {
  Start();
  for (Enemy& e : EnemyTable) e.state = kEnemyActive;
  for (Enemy& e : EnemyTable) e.hp = 10;
  Run(101);
  int active = 0;
  for (const Enemy& e : EnemyTable) active += e.state == kEnemyActive;
  EXPECT_EQ(active, kEnemySlots);
  EXPECT_EQ(Boss.state, kBossNormal);
}

TEST_F(Pettra, ArenaEndsPutHerBackAndTurnHer) {
  struct Case {
    double x, vx;
    double xAfter;
    double vxAfter;
  };
  const Case cases[] = {{119, -1, 119 + 10 + 1, 1}, {761, 1, 761 - 10 - 1, -1}, {121, -1, 120, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    ClearBossTables();
    Start();
    Boss.x = c.x;
    Boss.y = 605;
    Boss.vx = c.vx;
    BossCycle.active = 1;
    BossCycle.length = 600;
    BossCycle.time = 1;  // no stroll change this frame
    Run(1);
    EXPECT_DOUBLE_EQ(Boss.vx, c.vxAfter);
    EXPECT_DOUBLE_EQ(Boss.x, c.xAfter);
  }
}

}  // namespace
