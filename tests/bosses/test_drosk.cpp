// Stage 1's boss by frame: its 600-frame cycle (glide, hover with four aimed shots, fire charge, drop
// and ground fire), its bounce at the arena edges, its hit reaction and the cycle's end.
#include <cmath>
#include <vector>

#include "bosses/boss_world.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

struct Frame {
  int t;  // cycle time of the frame's routine
  double x, y, vx, vy;
  double planX;
  int pose;
  int noGravity;
  int startedKind;  // kind of a group started this frame, or -1
  int flames;       // live flame effects after the frame
};

class Drosk : public BossWorld {
 protected:
  // Runs `n` frames of the fight from the setup, recording each.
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
      frames.push_back(Frame{t, Boss.x, Boss.y, Boss.vx, Boss.vy, Boss.planX, Boss.pose, Boss.noGravity,
                             started, LiveEffects(20)});
      UpdateEffects();
    }
    return frames;
  }
  // The newest group of a kind.
  static const BossShotGroup* Group(int kind) {
    for (int g = BossShotGroupsEnd - 1; g >= 0; --g) {
      if (BossShotGroupTable[g].state != kBossGroupFree && BossShotGroupTable[g].kind == kind)
        return &BossShotGroupTable[g];
    }
    return nullptr;
  }
};

TEST_F(Drosk, OneCycleFrameByFrame) {
  StartBoss();
  const double x0 = Boss.x, y0 = Boss.y;
  const std::vector<Frame> f = Run(601);

  // t 0..59: it flies, casting, and covers 59/60 of the plan (target y 360, x 200..600).
  EXPECT_EQ(f[0].pose, 11);
  EXPECT_EQ(f[0].noGravity, 1);
  const double planX = f[0].planX;
  EXPECT_EQ(f[599].planX, planX);  // kept until the next glide
  EXPECT_GE(x0 + planX, 200);
  EXPECT_LE(x0 + planX, 600);
  EXPECT_NEAR(f[59].x, x0 + planX * 59 / 60, 1e-9);
  EXPECT_NEAR(f[59].y, y0 + (360 - y0) * 59 / 60, 1e-9);
  EXPECT_NEAR(f[0].vx, 2 * planX / 60 - 2 * planX / 3600, 1e-12);
  EXPECT_NEAR(f[59].vx, f[0].vx - 59 * 2 * planX / 3600, 1e-9);

  struct Row {
    int t;
    int pose;
    int noGravity;
  };
  const Row rows[] = {{60, 0, 1},   {119, 0, 1},  {120, 11, 1}, {299, 11, 1}, {300, 11, 1},
                      {399, 11, 1}, {400, 11, 0}, {430, 13, 0}, {599, 13, 0}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.t);
    EXPECT_EQ(f[r.t].t, r.t);
    EXPECT_EQ(f[r.t].pose, r.pose);
    EXPECT_EQ(f[r.t].noGravity, r.noGravity);
  }
  for (int t : {60, 90, 119, 300, 350, 399}) EXPECT_EQ(f[t].vx, 0) << t;
  // The hover bobs with a 30-frame sine (drift aside, the same height every 30 frames).
  for (int t = 120; t < 300; ++t) EXPECT_DOUBLE_EQ(f[t].vy, std::sin((t - 120) * kPi / 15)) << t;
  EXPECT_NEAR(f[149].y, f[119].y, 1e-9);

  // Groups: four aimed shots at 140, 180, 220, 260, the ground fire at 430, nothing else.
  std::vector<int> aimed, fire;
  for (const Frame& fr : f) {
    if (fr.startedKind == 0) aimed.push_back(fr.t);
    if (fr.startedKind == 1) fire.push_back(fr.t);
  }
  EXPECT_EQ(aimed, (std::vector<int>{140, 180, 220, 260}));
  EXPECT_EQ(fire, (std::vector<int>{430}));

  // Flames from 300 to 429 (each lives 60 frames), none after they burn out.
  EXPECT_EQ(f[299].flames, 0);
  EXPECT_GT(f[300].flames, 0);
  EXPECT_EQ(f[599].flames, 0);

  // After 400 it falls and lands on the floor (surface 650), its feet at most 5 px above it.
  EXPECT_GT(f[599].y, 605);
  EXPECT_LE(f[599].y, 610);
  // At 600 the step of t = 0 runs again (a new glide) and the cycle ends.
  EXPECT_EQ(f[600].t, 0);
  EXPECT_EQ(f[600].noGravity, 1);
  EXPECT_EQ(BossCycle.active, 0);
}

TEST_F(Drosk, AimedShotsAreIceableAndLeaveTowardsTheHeroine) {
  StartBoss();
  PlaceHeroine(300, 610);
  Run(141);
  const BossShotGroup* g = Group(0);
  ASSERT_NE(g, nullptr);
  const Bullet& b = g->bullets[0];
  EXPECT_EQ(b.active, 1);
  EXPECT_EQ(b.mode, kBulletIceable);
  EXPECT_EQ(b.damage, 20);
  EXPECT_EQ(b.speed, 3);
  EXPECT_EQ(b.width, 16);
  EXPECT_EQ(b.image, 0);
  EXPECT_EQ(b.additive, 0);
  EXPECT_EQ(b.lifetime, 300);
  // Released from the boss centre (after its move this frame) aimed at her centre, then moved once.
  const double heading = std::atan2(610 - Boss.y, 300 - Boss.x);
  EXPECT_DOUBLE_EQ(b.angle, heading);
  EXPECT_DOUBLE_EQ(b.x, Boss.x + std::cos(heading) * 3);
  EXPECT_EQ(SeRequest[kSeBossShot].requested, 1);
}

TEST_F(Drosk, GroundFireGoesBothWaysWithFlames) {
  StartBoss();
  Run(431);
  const BossShotGroup* g = Group(1);
  ASSERT_NE(g, nullptr);
  ASSERT_EQ(g->bulletEnd, 2);
  EXPECT_EQ(g->bullets[0].angle, 0);
  EXPECT_EQ(g->bullets[1].angle, kPi);
  for (const Bullet& b : {g->bullets[0], g->bullets[1]}) {
    EXPECT_EQ(b.speed, 8);
    EXPECT_EQ(b.mode, kBulletIceBreaking);
    EXPECT_EQ(b.damage, 80);
    EXPECT_EQ(b.width, 32);
    EXPECT_EQ(b.image, 1);
    EXPECT_EQ(b.additive, 1);
  }
  EXPECT_DOUBLE_EQ(g->bullets[0].x - g->bullets[1].x, 16);
  EXPECT_EQ(SeRequest[kSeFire01].requested, 1);
  // A small block on the floor in the fire's way breaks.
  Block& block = SmallIce(g->bullets[1].x - 40, g->bullets[1].y + 10, 0);
  Run(10);
  EXPECT_EQ(block.solid, 0);
}

TEST_F(Drosk, FirstGlideAlwaysGoesLeft) {
  for (unsigned seed = 1; seed <= 12; ++seed) {
    SeedRandom(seed);
    ClearBossTables();
    StartBoss();
    BossFrame();
    EXPECT_LE(Boss.planX, -100) << seed;
    EXPECT_GE(Boss.planX, -500) << seed;
    EXPECT_LT(Boss.vx, 0) << seed;
  }
}

TEST_F(Drosk, ArenaEdgesTurnItRound) {
  StartBoss();
  Run(130);  // hovering
  struct Case {
    double x, vx;
    double xAfter3;  // where three frames leave it
  };
  // Just inside the left edge moving out: one frame beyond, then it comes back and stays inside.
  const Case cases[] = {{121, -3, 124}, {759, 3, 756}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    Boss.x = c.x;
    Boss.vx = c.vx;
    BossCycle.time = 131;  // no drift change in these frames
    Run(3);
    EXPECT_DOUBLE_EQ(Boss.x, c.xAfter3);
  }
}

TEST_F(Drosk, HitReactionBacksAwayThenANewCycleFollowsRecovery) {
  for (bool heroineRight : {true, false}) {
    SCOPED_TRACE(heroineRight);
    ClearBossTables();
    ClearIceBlocks();
    StartBoss();
    Run(100);  // hovering after the glide, near x 200..600
    PlaceHeroine(heroineRight ? Boss.x + 100 : Boss.x - 100, 610);
    SmallIce(Boss.x, Boss.y, 10);
    Run(1);  // the hit
    std::vector<Frame> f = Run(121);
    // f[0]: the point is taken, time restarts; f[1] is t 0 of the reaction.
    EXPECT_EQ(Boss.hp, 4);
    EXPECT_EQ(f[1].t, 0);
    EXPECT_EQ(f[1].vx, heroineRight ? -6 : 6);
    EXPECT_EQ(f[61].vx, 0);
    EXPECT_EQ(f[121 - 1].t, 119);
    f = Run(1);  // t 120: the reaction ends the cycle
    EXPECT_EQ(BossCycle.active, 0);
    EXPECT_EQ(Boss.pattern[0], 0);
    EXPECT_EQ(Boss.state, kBossNormal);  // back from recovering in the same frame
    Run(1);
    EXPECT_EQ(BossCycle.active, 1);
    EXPECT_EQ(Boss.pose, 11);  // a new glide
  }
}

TEST_F(Drosk, HitInTheFrameTheCycleEndsIsNotCounted) {
  StartBoss();
  for (int i = 0; i < 700; ++i) {
    UpdateBoss();
    PlaceBossProbes();
    if (!BossCycle.active) break;
    HitBossWithIce();
    CheckBossDefeat();
    RunBossDefeat();
    UpdateBossShotGroups();
  }
  ASSERT_EQ(BossCycle.active, 0);
  SmallIce(Boss.x, Boss.y, 10);
  HitBossWithIce();
  CheckBossDefeat();
  RunBossDefeat();
  UpdateBossShotGroups();
  ASSERT_EQ(Boss.state, kBossHit);
  BossFrames(130);
  EXPECT_EQ(Boss.hp, 5);
  EXPECT_EQ(Boss.state, kBossNormal);
  EXPECT_EQ(BossCycle.active, 1);
}

}  // namespace
