// Stage 6's boss by frame: her 900-frame cycle (appear and fan, vanish and return low with aimed shots,
// glide away, charge and slide over the lightning pillar, leap and dive over the heroine, the last volley
// and vanish), her patterns, her hits and the volley chosen by her hit points, and the frames in which she
// can neither be hit nor hurt.
#include <cmath>
#include <vector>

#include "bosses/boss_roster.h"
#include "bosses/boss_world.h"
#include "player/player_steps.h"

namespace {

constexpr int kStage6 = 5;
constexpr int kSeLightning = 65, kSeFan = 66, kSeAimed = 67;
constexpr int kEffectPop = 22, kEffectSheetForward = 29, kEffectSheetBackward = 30, kEffectBanner = 33;

struct Frame {
  int t;  // cycle time of the frame's routine
  double x, y, vx, vy;
  int pose;
  int bodyActive, visible;
  int startedKind;  // kind of a group started this frame, or -1
  int sheetsForward, sheetsBackward;
};

class Benno : public BossWorld {
 protected:
  void SetUp() override {
    BossWorld::SetUp();
    StartBoss(kStage6);
  }

  // Runs `n` fight frames, recording each. The effects are freed every frame, so the sheet counts are
  // the ones spawned in that frame.
  std::vector<Frame> Run(int n) {
    std::vector<Frame> frames;
    for (int i = 0; i < n; ++i) {
      std::memset(Effects, 0, sizeof Effects);
      const int t = BossCycle.active ? BossCycle.time % 900 : 0;
      BossFrame();
      int started = -1;
      for (int g = 0; g < BossShotGroupsEnd; ++g) {
        if (BossShotGroupTable[g].state != kBossGroupFree && BossShotGroupTable[g].counter == 1)
          started = BossShotGroupTable[g].kind;
      }
      frames.push_back(Frame{t, Boss.x, Boss.y, Boss.vx, Boss.vy, Boss.pose, Boss.bodyActive, Boss.visible,
                             started, LiveEffects(kEffectSheetForward), LiveEffects(kEffectSheetBackward)});
    }
    return frames;
  }
  // The newest group of a kind still in use.
  static BossShotGroup* Group(int kind) {
    for (int g = BossShotGroupsEnd - 1; g >= 0; --g) {
      if (BossShotGroupTable[g].state != kBossGroupFree && BossShotGroupTable[g].kind == kind)
        return &BossShotGroupTable[g];
    }
    return nullptr;
  }
  static int ActiveBullets(const BossShotGroup& g) {
    int n = 0;
    for (int i = 0; i < g.bulletEnd; ++i) n += g.bullets[i].active;
    return n;
  }
  // The live bullet released last (a group taken again, or shots that left the view, reuse low slots).
  static Bullet* Newest(BossShotGroup& g) {
    Bullet* newest = nullptr;
    for (int i = 0; i < g.bulletEnd; ++i) {
      Bullet& b = g.bullets[i];
      if (b.active && (newest == nullptr || b.age < newest->age)) newest = &b;
    }
    return newest;
  }
  static int Emitting(int type) {
    int n = 0;
    for (const Emitter& m : Emitters) n += m.active && m.type == type;
    return n;
  }
};

TEST_F(Benno, OneCycleFrameByFrame) {
  PlaceHeroine(200, 610);  // left of the middle: she glides to the right side and slides back left
  const std::vector<Frame> f = Run(903);

  struct Row {
    int t;
    int pose, bodyActive, visible;
  };
  const Row rows[] = {
      {0, 0, 1, 1},    {29, 0, 1, 1},   {30, 0, 1, 1},   {59, 0, 1, 1},   {60, 11, 1, 1},  {119, 11, 1, 1},
      {120, 11, 0, 0}, {169, 11, 0, 0}, {170, 0, 1, 1},  {180, 11, 1, 1}, {299, 11, 1, 1}, {300, 0, 1, 1},
      {359, 0, 1, 1},  {360, 13, 1, 1}, {599, 13, 1, 1}, {600, 11, 1, 1}, {719, 11, 1, 1}, {720, 0, 1, 1},
      {749, 0, 1, 1},  {750, 11, 1, 1}, {869, 11, 1, 1}, {870, 11, 0, 0}, {899, 11, 0, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.t);
    EXPECT_EQ(f[r.t].t, r.t);
    EXPECT_EQ(f[r.t].pose, r.pose);
    EXPECT_EQ(f[r.t].bodyActive, r.bodyActive);
    EXPECT_EQ(f[r.t].visible, r.visible);
  }

  // Groups: the fans at 60, aimed shots at 180, the pillar at 360, the last volley at 750.
  std::vector<int> startedAt, kinds;
  for (const Frame& fr : f) {
    if (fr.startedKind < 0) continue;
    startedAt.push_back(fr.t);
    kinds.push_back(fr.startedKind);
  }
  EXPECT_EQ(startedAt, (std::vector<int>{60, 180, 360, 750}));
  EXPECT_EQ(kinds, (std::vector<int>{11, 13, 12, 13}));

  // The sheets: backward where she appears (0, 150, and 0 again), forward where she vanishes.
  std::vector<int> backward, forward;
  for (int i = 0; i < 903; ++i) {
    if (f[i].sheetsBackward) backward.push_back(i);
    if (f[i].sheetsForward) forward.push_back(i);
  }
  EXPECT_EQ(backward, (std::vector<int>{0, 150, 900, 902}));
  EXPECT_EQ(forward, (std::vector<int>{120, 870}));

  // t 0..59: still, high in the middle.
  EXPECT_GE(f[0].x, 340);
  EXPECT_LE(f[0].x, 540);
  EXPECT_EQ(f[0].y, 300);
  EXPECT_EQ(f[59].x, f[0].x);
  EXPECT_EQ(f[59].y, 300);
  EXPECT_EQ(f[119].x, f[0].x);
  // t 150: low, anywhere across the arena.
  EXPECT_GE(f[150].x, 140);
  EXPECT_LE(f[150].x, 740);
  EXPECT_EQ(f[150].y, 600);
  EXPECT_EQ(f[239].x, f[150].x);
  // t 240..299: a 60-frame glide to (800, 320) covering 59/60 of the way.
  const double gx = 800 - f[239].x, gy = 320 - 600;
  EXPECT_NEAR(f[240].vx, 2 * gx / 60 - 2 * gx / 3600, 1e-12);
  EXPECT_NEAR(f[299].x, f[239].x + gx * 59 / 60, 1e-9);
  EXPECT_NEAR(f[299].y, 600 + gy * 59 / 60, 1e-9);
  // t 360..599: the slide back to 160, ending exactly there at 599.
  EXPECT_EQ(f[300].vx, 0);
  EXPECT_EQ(f[359].x, f[299].x);
  EXPECT_DOUBLE_EQ(f[360].vx, (160 - f[359].x) / 240);
  EXPECT_NEAR(f[599].x, 160, 1e-9);
  // t 600..659: up 15 px a frame (900 px), x gliding to where the heroine stood.
  EXPECT_EQ(f[600].vy, -15);
  EXPECT_EQ(f[659].vy, -15);
  EXPECT_NEAR(f[659].y, f[599].y - 900, 1e-9);
  // t 660..719: the dive to 400 +- 100; x covers 119/120 of the way to the heroine.
  const double diveTarget = f[659].y + Boss.planY;
  EXPECT_GE(diveTarget, 300);
  EXPECT_LE(diveTarget, 500);
  EXPECT_NEAR(f[719].y, f[659].y + Boss.planY * 59 / 60, 1e-9);
  EXPECT_NEAR(f[719].x, f[599].x + (200 - f[599].x) * 119 / 120, 1e-9);
  for (int t = 720; t < 750; ++t) EXPECT_EQ(f[t].vx, 0) << t;
  EXPECT_EQ(f[869].x, f[719].x);
  EXPECT_EQ(f[869].y, f[719].y);

  // At time 900 the step of t = 0 runs again, t = 1 once more, and the next cycle starts two frames
  // later with its own t = 0.
  EXPECT_EQ(f[900].t, 0);
  EXPECT_EQ(f[900].y, 300);
  EXPECT_EQ(f[901].t, 1);
  EXPECT_EQ(f[902].t, 0);
  EXPECT_EQ(BossCycle.active, 1);
  EXPECT_EQ(BossCycle.time, 1);
}

TEST_F(Benno, GlideAndSlideGoAwayFromTheHeroineThenTowardsHer) {
  PlaceHeroine(600, 610);  // right of the middle: to the left side, then sliding right
  const std::vector<Frame> f = Run(600);
  EXPECT_NEAR(f[299].x, f[239].x + (160 - f[239].x) * 59 / 60, 1e-9);
  EXPECT_DOUBLE_EQ(f[360].vx, (800 - f[359].x) / 240);
  EXPECT_NEAR(f[599].x, 800, 1e-9);
  EXPECT_EQ(Emitting(kEmitterCharge), 1);  // started at 300 (it runs a while)
}

TEST_F(Benno, FansAreTwoVolleysOfSixIceableShotsDownward) {
  Run(61);  // through t 60
  BossShotGroup* g = Group(11);
  ASSERT_NE(g, nullptr);
  ASSERT_EQ(g->bulletEnd, 6);
  EXPECT_EQ(SeRequest[kSeFan].requested, 1);
  EXPECT_EQ(LiveEffects(kEffectPop), 6);
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    const Bullet& b = g->bullets[i];
    EXPECT_EQ(b.angle, 0.5235987716666667 + i * 0.4188790173333333);
    EXPECT_EQ(b.speed, 7);
    EXPECT_EQ(b.mode, kBulletIceable);
    EXPECT_EQ(b.damage, 20);
    EXPECT_EQ(b.width, 32);
    EXPECT_EQ(b.height, 32);
    EXPECT_EQ(b.image, 0);
    EXPECT_EQ(b.additive, 0);
    EXPECT_EQ(b.lifetime, 300);
    EXPECT_GT(std::sin(b.angle), 0.49);  // all downward, 30 to 150 degrees
    EXPECT_DOUBLE_EQ(b.x, Boss.x + std::cos(b.angle) * 7);
  }
  std::memset(SeRequest, 0, sizeof SeRequest);
  Run(29);
  EXPECT_EQ(g->bulletEnd, 6);
  Run(1);  // counter 30
  EXPECT_EQ(g->bulletEnd, 12);
  EXPECT_EQ(SeRequest[kSeFan].requested, 1);
  Run(60);
  EXPECT_EQ(g->bulletEnd, 12);
}

TEST_F(Benno, AimedShotsLeaveAt180_220_260AndBreakIce) {
  PlaceHeroine(700, 610);
  Run(180);
  std::memset(SeRequest, 0, sizeof SeRequest);
  Run(1);
  BossShotGroup* g = Group(13);
  ASSERT_NE(g, nullptr);
  ASSERT_EQ(ActiveBullets(*g), 1);
  const Bullet& b = *Newest(*g);
  EXPECT_DOUBLE_EQ(b.angle, std::atan2(610 - Boss.y, 700 - Boss.x));
  EXPECT_EQ(b.speed, 5);
  EXPECT_EQ(b.mode, kBulletIceBreaking);
  EXPECT_EQ(b.damage, 20);
  EXPECT_EQ(b.width, 32);
  EXPECT_EQ(b.image, 1);
  EXPECT_EQ(b.additive, 1);
  EXPECT_EQ(SeRequest[kSeAimed].requested, 1);
  // Aimed afresh each time: the heroine moves before the second.
  PlaceHeroine(100, 610);
  Run(40);
  EXPECT_EQ(Newest(*g)->age, 1);
  EXPECT_DOUBLE_EQ(Newest(*g)->angle, std::atan2(610 - Boss.y, 100 - Boss.x));
  Run(39);
  EXPECT_EQ(Newest(*g)->age, 40);
  Run(1);
  Bullet& third = *Newest(*g);
  EXPECT_EQ(third.age, 1);
  // A small block in the way of the third breaks; the shot flies on.
  Block& ice = SmallIce(third.x + std::cos(third.angle) * 20, third.y + std::sin(third.angle) * 20, 0);
  Run(3);
  EXPECT_EQ(ice.solid, 0);
  EXPECT_EQ(third.active, 1);
  Run(100);
  const Bullet* newest = Newest(*g);
  EXPECT_TRUE(newest == nullptr || newest->age >= 104);  // no fourth
}

TEST_F(Benno, LightningPillarFollowsHerThroughTheSlideAndBreaksIce) {
  PlaceHeroine(200, 610);
  Run(360);
  std::memset(SeRequest, 0, sizeof SeRequest);
  Run(1);  // t 360
  BossShotGroup* g = Group(12);
  ASSERT_NE(g, nullptr);
  ASSERT_EQ(ActiveBullets(*g), 1);
  const Bullet& pillar = *Newest(*g);
  EXPECT_EQ(pillar.x, Boss.x);
  EXPECT_EQ(pillar.y, g->startY + 150);
  EXPECT_EQ(pillar.width, 32);
  EXPECT_EQ(pillar.height, 330);
  EXPECT_EQ(pillar.top, pillar.y - 165);
  EXPECT_EQ(pillar.bottom, pillar.y + 165);
  EXPECT_EQ(pillar.lifetime, 240);
  EXPECT_EQ(pillar.image, 3);
  EXPECT_EQ(pillar.mode, kBulletIceBreaking);
  EXPECT_EQ(pillar.damage, 40);
  EXPECT_EQ(SeRequest[kSeLightning].requested, 1);
  EXPECT_EQ(Emitting(kEmitterLightning), 1);
  // It keeps to her x until t 599 and is gone at 600.
  for (int t = 361; t < 600; ++t) {
    Run(1);
    ASSERT_EQ(pillar.active, 1) << t;
    ASSERT_EQ(pillar.x, Boss.x) << t;
    ASSERT_EQ(pillar.left, Boss.x - 16) << t;
    if (t == 450) {
      // A small block lying ahead of her on her way breaks as the pillar reaches it.
      Block& ice = SmallIce(Boss.x - 30, pillar.y + 100, 0);
      Run(12);
      t += 12;
      EXPECT_EQ(ice.solid, 0);
    }
  }
  Run(1);
  EXPECT_EQ(pillar.active, 0);
}

TEST_F(Benno, AfterHerDefeatThePillarStopsFollowing) {
  Run(400);
  const Bullet& pillar = *Newest(*Group(12));
  Boss.hp = 0;  // defeated in this frame's check
  Run(1);
  ASSERT_EQ(Boss.state, kBossDefeated);
  const double x = pillar.x;
  Run(10);
  EXPECT_NE(Boss.x, x);  // she drifts on with her last speed
  EXPECT_EQ(pillar.x, x);
  EXPECT_EQ(pillar.active, 1);
}

TEST_F(Benno, LastVolleyIsAimedShotsAbove2HitPointsAndTheSpiralAtOrBelow) {
  struct Case {
    int hp;
    int kind;
  };
  for (const Case c : {Case{5, 13}, Case{3, 13}, Case{2, 14}, Case{1, 14}}) {
    SCOPED_TRACE(c.hp);
    ClearBossTables();
    StartBoss(kStage6);
    Boss.hp = c.hp;
    const std::vector<Frame> f = Run(751);
    EXPECT_EQ(f[750].startedKind, c.kind);
  }
}

TEST_F(Benno, SpiralIsSixtyIceableShotsOverTwoTurns) {
  Boss.hp = 2;
  Run(750);
  // Each frame's new shot is the one of age 1 (early shots leave the view and free their slots).
  std::vector<double> angles;
  std::vector<int> counters;
  Bullet* last = nullptr;
  for (int i = 0; i < 130; ++i) {
    std::memset(SeRequest, 0, sizeof SeRequest);
    Run(1);
    BossShotGroup* g = Group(14);
    ASSERT_NE(g, nullptr);
    int released = 0;
    for (int k = 0; k < g->bulletEnd; ++k) {
      Bullet& b = g->bullets[k];
      if (!b.active || b.age != 1) continue;
      ++released;
      angles.push_back(b.angle);
      counters.push_back(g->counter - 1);
      EXPECT_EQ(b.mode, kBulletIceable);
      EXPECT_EQ(b.speed, 5);
      EXPECT_EQ(b.image, 0);
      EXPECT_EQ(b.damage, 20);
      last = &b;
    }
    EXPECT_EQ(SeRequest[kSeFan].requested, released) << i;
  }
  ASSERT_EQ(angles.size(), 60u);
  for (int f = 0; f < 60; ++f) {
    EXPECT_EQ(angles[f], f * 0.20943950866666666) << f;
    EXPECT_EQ(counters[f], 2 * f) << f;
  }
  // A beam particle turns a spiral shot into a small ice block.
  ASSERT_EQ(last->active, 1);
  Particle(0, last->x + std::cos(last->angle) * 5, last->y + std::sin(last->angle) * 5);
  const int ice = SolidSmallIce();
  BossFrame();
  EXPECT_EQ(last->active, 0);
  EXPECT_GE(SolidSmallIce(), ice + 1);  // shots meeting the new block freeze on it too
}

TEST_F(Benno, PatternsWithNoFreeBulletReleaseNothingAndOnlyTheFanStillSounds) {
  struct Case {
    int kind;
    int sound;
    bool sounds;
  };
  for (const Case c : {Case{11, kSeFan, true}, Case{12, kSeLightning, false}, Case{13, kSeAimed, false},
                       Case{14, kSeFan, false}}) {
    SCOPED_TRACE(c.kind);
    ClearBossShotGroups();
    std::memset(SeRequest, 0, sizeof SeRequest);
    std::memset(Effects, 0, sizeof Effects);
    std::memset(Emitters, 0, sizeof Emitters);
    StartBossShotGroup(c.kind);
    BossShotGroup& g = BossShotGroupTable[0];
    for (Bullet& b : g.bullets) b.active = 1;
    g.bulletEnd = kGroupBullets;
    BossPatternTable[c.kind](g);
    EXPECT_EQ(SeRequest[c.sound].requested, c.sounds ? 1 : 0);
    EXPECT_EQ(LiveEffects(kEffectPop), 0);
    EXPECT_EQ(Emitting(kEmitterLightning), 0);
  }
}

TEST_F(Benno, UnhittableAndHarmlessWhileVanished) {
  // Cycle times at which a kicked block reaches her: vanished from 120 to 169 and from 870 to 29 of the
  // next cycle; she is back in the frame of 30 and 170.
  struct Case {
    int frame;  // fight frame whose routine meets the block (the cycle time, or 900 + t in the next)
    bool hittable;
  };
  const Case cases[] = {{119, true}, {120, false}, {140, false}, {169, false}, {170, true},
                        {869, true}, {870, false}, {905, false}, {931, false}, {932, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.frame);
    ClearBossTables();
    ClearIceBlocks();
    StartBoss(kStage6);
    PlaceHeroine(100, 610);
    Run(c.frame);
    // A kicked block over her centre, and the heroine standing in her.
    Block& ice = SmallIce(Boss.x + Boss.vx, Boss.y + Boss.vy, 10);
    Run(1);
    EXPECT_EQ(Boss.state == kBossHit, c.hittable);
    EXPECT_EQ(ice.solid, c.hittable ? 0 : 1);
    EXPECT_EQ(Boss.visible, c.hittable ? 1 : 0);
    // Touching her body costs 20 only while she is there (no bullet near at these frames but the
    // fans, which are far below or already gone).
    ClearBossShotGroups();
    Boss.state = kBossNormal;
    Player = PlayerRecord{};
    Player.state = kPlayerNormal;
    Player.hp = 100;
    PlaceHeroine(Boss.x, Boss.y);
    TakeDamage();
    EXPECT_EQ(Player.hp, c.hittable ? 80 : 100);
  }
}

TEST_F(Benno, AHitTakesAPointWithoutBreakingTheCycle) {
  PlaceHeroine(100, 610);
  Run(200);  // low in the arena, aimed shots flying
  SmallIce(Boss.x, Boss.y, 10);
  Run(1);  // the hit
  ASSERT_EQ(Boss.state, kBossHit);
  const int time = BossCycle.time;
  std::memset(Effects, 0, sizeof Effects);
  BossFrame();
  EXPECT_EQ(Boss.hp, 4);
  EXPECT_EQ(LiveEffects(kEffectBanner), 1);
  EXPECT_EQ(BossCycle.time, time + 1);
  BossFrame();
  EXPECT_EQ(Boss.state, kBossRecovering);
  EXPECT_EQ(Boss.hp, 4);
  // The cycle runs on: the glide at 240 still comes.
  std::vector<Frame> f = Run(240 - BossCycle.time + 1);
  EXPECT_EQ(f.back().t, 240);
  EXPECT_NE(f.back().vy, 0);
}

TEST_F(Benno, ArenaEdgesTurnHerRound) {
  Run(400);  // sliding
  struct Case {
    double x, vx;
    double xAfter3;
  };
  // At 120 and at 840 (both edges count) her speed flips every frame she stays beyond.
  // Beyond an edge with a small speed she is held there, turning every frame.
  const Case cases[] = {{121, -2, 123}, {839, 2, 837}, {116, -2, 118}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    Boss.x = c.x;
    Boss.vx = c.vx;
    Run(3);
    EXPECT_DOUBLE_EQ(Boss.x, c.xAfter3);
  }
}

TEST_F(Benno, FliesFromTheFirstFrame) {
  EXPECT_EQ(Boss.noGravity, 0);  // the common setup
  Run(1);
  EXPECT_EQ(Boss.noGravity, 1);
  Run(400);
  EXPECT_EQ(Boss.noGravity, 1);
  EXPECT_LT(Boss.y, 400);  // never falls during the slide
}

}  // namespace
