// Stage 4's boss by frame: her 780-frame cycle (glide to the hover point, four big aimed shots, the climb
// to the far corner, the drift back with the rock row), her lasers once weakened, the two fairies she
// keeps alive, and her hits.
#include <cmath>
#include <cstring>
#include <vector>

#include "bosses/boss_roster.h"
#include "bosses/boss_world.h"

namespace {

constexpr int kStage4 = 3;

struct Frame {
  int t;  // cycle time of the frame's routine
  double x, y, vx, vy;
  int facingRight;
  std::vector<int> started;  // kinds of the groups started this frame
};

class Sarvo : public BossWorld {
 protected:
  void StartSarvo(int hp = 5) {
    StartBoss(kStage4);
    Boss.hp = hp;
  }

  std::vector<Frame> Run(int n) {
    std::vector<Frame> frames;
    for (int i = 0; i < n; ++i) {
      const int t = BossCycle.active ? BossCycle.time % 780 : -1;
      BossFrame();
      Frame f{t, Boss.x, Boss.y, Boss.vx, Boss.vy, Boss.facingRight, {}};
      for (int g = 0; g < BossShotGroupsEnd; ++g) {
        const BossShotGroup& group = BossShotGroupTable[g];
        if (group.state != kBossGroupFree && group.counter == 1) f.started.push_back(group.kind);
      }
      frames.push_back(f);
      UpdateEffects();
    }
    return frames;
  }

  // Cycle times at which a group of `kind` started.
  static std::vector<int> Starts(const std::vector<Frame>& frames, int kind) {
    std::vector<int> ts;
    for (const Frame& f : frames) {
      for (int k : f.started) {
        if (k == kind) ts.push_back(f.t);
      }
    }
    return ts;
  }

  static const BossShotGroup* Newest(int kind) {
    for (int g = BossShotGroupsEnd - 1; g >= 0; --g) {
      if (BossShotGroupTable[g].state != kBossGroupFree && BossShotGroupTable[g].kind == kind)
        return &BossShotGroupTable[g];
    }
    return nullptr;
  }
};

TEST_F(Sarvo, FirstCycleFrameByFrame) {
  StartSarvo();
  const std::vector<Frame> f = Run(783);
  // Facing left from the setup: the hover point is (440, 360), reached to 59/60 by t 59 from (700, 480).
  EXPECT_NEAR(f[0].vx, 2 * -260.0 / 60 - 2 * -260.0 / 3600, 1e-12);
  EXPECT_NEAR(f[59].x, 700 - 260.0 * 59 / 60, 1e-9);
  EXPECT_NEAR(f[59].y, 480 - 120.0 * 59 / 60, 1e-9);
  for (int t : {60, 119, 359}) {
    EXPECT_EQ(f[t].vx, 0) << t;
    EXPECT_EQ(f[t].vy, 0) << t;
    EXPECT_DOUBLE_EQ(f[t].x, f[59].x) << t;
  }
  // Then down to (320, 480) and up to (320, 100), each glide replacing the last: 59/60 of each plan.
  struct Row {
    int t;
    double x, y;
  };
  const double x359 = f[359].x, y359 = f[359].y;
  const double x419 = x359 + (320 - x359) * 59 / 60, y419 = y359 + (480 - y359) * 59 / 60;
  const Row rows[] = {{419, x419, y419}, {479, x419 + (320 - x419) * 59 / 60, y419 + (100 - y419) * 59 / 60}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.t);
    EXPECT_NEAR(f[r.t].x, r.x, 1e-9);
    EXPECT_NEAR(f[r.t].y, r.y, 1e-9);
  }
  // At 480 she turns and drifts right at 5/3 px a frame, keeping her height, to the cycle's end.
  EXPECT_EQ(f[479].facingRight, 0);
  EXPECT_EQ(f[480].facingRight, 1);
  EXPECT_DOUBLE_EQ(f[480].vx, 5.0 / 3);
  EXPECT_NEAR(f[779].x, f[480].x + 299 * 5.0 / 3, 1e-9);
  EXPECT_EQ(f[779].vy, f[480].vy);
  // Groups: the aimed shots at 120, the rock row at 480, no laser at full strength.
  EXPECT_EQ(Starts(f, 6), (std::vector<int>{120}));
  EXPECT_EQ(Starts(f, 7), (std::vector<int>{480}));
  EXPECT_TRUE(Starts(f, 8).empty());
  // t 0 and 1 run once more at times 780 and 781 (a new glide to (760, 360) now that she faces right),
  // then the cycle ends; the next frame starts a new one.
  EXPECT_EQ(f[780].t, 0);
  EXPECT_EQ(f[781].t, 1);
  EXPECT_NEAR(f[780].vx, 2 * (760 - f[779].x) / 60 - 2 * (760 - f[779].x) / 3600, 1e-9);
  EXPECT_EQ(f[782].t, -1);
  EXPECT_EQ(BossCycle.active, 1);
  EXPECT_EQ(BossCycle.time, 1);
  // She always flies in pose 0.
  EXPECT_EQ(Boss.pose, 0);
  EXPECT_EQ(Boss.noGravity, 1);
}

TEST_F(Sarvo, BigAimedShotsCanBeIced) {
  StartSarvo();
  PlaceHeroine(200, 610);
  Run(121);
  const BossShotGroup* g = Newest(6);
  ASSERT_NE(g, nullptr);
  ASSERT_EQ(g->bulletEnd, 1);
  const Bullet& b = g->bullets[0];
  const double heading = std::atan2(610 - Boss.y, 200 - Boss.x);
  EXPECT_DOUBLE_EQ(b.angle, heading);
  EXPECT_DOUBLE_EQ(b.x, Boss.x + std::cos(heading) * 5);
  EXPECT_EQ(b.speed, 5);
  EXPECT_EQ(b.width, 64);
  EXPECT_EQ(b.height, 64);
  EXPECT_EQ(b.lifetime, 300);
  EXPECT_EQ(b.image, 0);
  EXPECT_EQ(b.additive, 0);
  EXPECT_EQ(b.mode, kBulletIceable);
  EXPECT_EQ(b.damage, 20);
  EXPECT_EQ(SeRequest[56].requested, 1);  // b2s
  EXPECT_EQ(LiveEffects(22), 1);          // the flash at the muzzle
  // Three more every 30 frames, each aimed where she is then.
  PlaceHeroine(600, 610);
  Run(90);
  EXPECT_EQ(g->bulletEnd, 4);
  EXPECT_DOUBLE_EQ(g->bullets[3].angle, std::atan2(610 - Boss.y, 600 - Boss.x));
  Run(200);
  EXPECT_EQ(g->bulletEnd, 4);
  // A beam particle turns one into a small ice block where it flies.
  StartSarvo();
  Run(121);
  const Bullet& shot = Newest(6)->bullets[0];
  const double sx = shot.x, sy = shot.y;
  Particle(0, sx, sy);
  const int before = SolidSmallIce();
  UpdateBossShotGroups();
  EXPECT_EQ(SolidSmallIce(), before + 1);
  EXPECT_EQ(shot.active, 0);
}

TEST_F(Sarvo, RocksFallInARowBehindHer) {
  struct Case {
    bool startFacingRight;
    double cameraX;  // rocks more than 100 px outside the view are gone at once
    double firstX, step;
  };
  // She turns at 480 before the row's first rock leaves: from left-facing the row runs rightwards from
  // x 80, from right-facing leftwards from x 1120. With the camera at 0 the first rocks of a leftward
  // row are gone on their second frame, and the rest of the row still comes.
  const Case cases[] = {{false, 0, 80, 100}, {true, 400, 1120, -100}, {true, 0, 1120, -100}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.startFacingRight << " camera " << c.cameraX);
    ClearBossTables();
    StartSarvo();
    Boss.facingRight = c.startFacingRight;
    PlaceHeroine(200, 610);
    StageRun.CameraX = c.cameraX;
    Run(481);
    const BossShotGroup* g = Newest(7);
    ASSERT_NE(g, nullptr);
    std::vector<double> xs;
    const Bullet* rock = nullptr;
    for (int k = 0; k < 8; ++k) {
      // The rock released this frame is the youngest.
      rock = nullptr;
      for (int i = 0; i < g->bulletEnd; ++i) {
        if (g->bullets[i].active && (rock == nullptr || g->bullets[i].age < rock->age)) rock = &g->bullets[i];
      }
      ASSERT_NE(rock, nullptr);
      ASSERT_EQ(rock->age, 1) << k;
      xs.push_back(rock->x);
      // Released at height 100 and already falling by 0.3 in its first frame.
      EXPECT_DOUBLE_EQ(rock->y, 100.3);
      EXPECT_DOUBLE_EQ(rock->top, 68.3);
      EXPECT_EQ(rock->speed, 0);
      EXPECT_EQ(rock->mode, kBulletPlain);
      EXPECT_EQ(rock->damage, 60);
      EXPECT_EQ(rock->image, 1);
      EXPECT_EQ(rock->width, 64);
      EXPECT_EQ(SeRequest[55].requested, 1);  // don
      ClearSoundRequests();
      Run(30);
    }
    for (int k = 0; k < 8; ++k) EXPECT_EQ(xs[k], c.firstX + c.step * k) << k;
    // Each falls faster by 0.3 a frame.
    EXPECT_NEAR(rock->vy, 31 * 0.3, 1e-9);
  }
  // Up to 12 px a frame.
  BossShotGroup& g = GroupWith(Shot(300, 300, kBulletPlain, 64, 60), 7);
  g.counter = 1;
  g.bullets[0].vy = 11.9;
  SarvoRockRow(g);
  EXPECT_EQ(g.bullets[0].vy, 12);
}

TEST_F(Sarvo, PhasesByHitPoints) {
  struct Case {
    int hp;
    std::vector<int> lasers;  // cycle times of the laser groups
    double cornerY;           // where the climb at 420 heads
    bool bobs;
  };
  const Case cases[] = {
      {5, {}, 100, false},
      {4, {}, 100, false},
      {3, {480, 540, 600, 660, 720}, 260, true},
      {1, {480, 540, 600, 660, 720}, 260, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hp);
    ClearBossTables();
    std::memset(Effects, 0, sizeof Effects);
    StartSarvo(c.hp);
    const std::vector<Frame> f = Run(780);
    EXPECT_EQ(Starts(f, 8), c.lasers);
    EXPECT_NEAR(f[479].y, f[419].y + (c.cornerY - f[419].y) * 59 / 60, 1e-9);
    EXPECT_NEAR(f[479].x, f[419].x + ((c.bobs ? 160 : 320) - f[419].x) * 59 / 60, 1e-9);
    for (int t : {480, 505, 530, 555, 600, 779}) {
      EXPECT_DOUBLE_EQ(f[t].vy, c.bobs ? std::sin(((t - 480) % 100) * 0.0628318526) : f[479].vy) << t;
    }
  }
}

TEST_F(Sarvo, ALaserBreaksIceAndLeavesATrail) {
  StartSarvo(3);
  PlaceHeroine(200, 610);
  Run(481);
  const BossShotGroup* g = Newest(8);
  ASSERT_NE(g, nullptr);
  const Bullet& laser = g->bullets[0];
  EXPECT_EQ(laser.speed, 7);
  EXPECT_EQ(laser.lifetime, 600);
  EXPECT_EQ(laser.width, 32);
  EXPECT_EQ(laser.image, 3);  // not drawn itself
  EXPECT_EQ(laser.additive, 1);
  EXPECT_EQ(laser.mode, kBulletIceBreaking);
  EXPECT_EQ(laser.damage, 20);
  EXPECT_EQ(SeRequest[46].requested, 1);  // b2l
  // Aimed from where she is after this frame's move.
  EXPECT_DOUBLE_EQ(laser.angle, std::atan2(610 - Boss.y, 200 - Boss.x));
}

TEST_F(Sarvo, ALaserGroupFlashesForASecondAndTrailsItsBeam) {
  StartSarvo(3);
  PlaceHeroine(200, 610);
  StartBossShotGroup(8);
  const BossShotGroup& g = BossShotGroupTable[0];
  const Bullet& laser = g.bullets[0];
  const auto frames = [](int n) {
    for (int i = 0; i < n; ++i) {
      UpdateBossShotGroups();
      UpdateEffects();
    }
  };
  // A flash every third frame at the point it left (each lasts 10 frames), a trail image every frame.
  frames(21);
  EXPECT_EQ(LiveEffects(22), 3);
  EXPECT_EQ(LiveEffects(21), 21);
  // A small ice block in its way shatters; the laser flies on.
  Block& block = SmallIce(laser.x + std::cos(laser.angle) * 30, laser.y + std::sin(laser.angle) * 30, 0);
  frames(5);
  EXPECT_EQ(block.solid, 0);
  EXPECT_EQ(laser.active, 1);
  frames(50);  // the flashes stop after the first second, the trail goes on
  EXPECT_EQ(LiveEffects(22), 0);
  EXPECT_GE(LiveEffects(21), 50);
}

TEST_F(Sarvo, AWeakeningHitBringsLasersIntoTheRunningCycle) {
  StartSarvo(4);
  Run(300);
  SmallIce(Boss.x, Boss.y, 10);
  const std::vector<Frame> f = Run(480);
  EXPECT_EQ(Boss.hp, 3);
  EXPECT_EQ(BossCycle.phase, 0);  // the cycle keeps its phase
  EXPECT_EQ(Starts(f, 8), (std::vector<int>{480, 580, 680}));
  // The hit changes nothing else: no reaction, the drift goes on.
  EXPECT_EQ(Starts(f, 7), (std::vector<int>{480}));
  // The next cycle is the weakened one.
  Run(5);
  EXPECT_EQ(BossCycle.phase, 1);
}

TEST_F(Sarvo, KeepsTwoFairiesAlive) {
  StartSarvo();
  Spawn(2, 300, 300);  // someone else's enemy: left alone
  Run(1);
  struct Want {
    int slot;
    double x;
  };
  for (const Want w : {Want{0, 400}, Want{1, 720}}) {
    SCOPED_TRACE(w.slot);
    const Enemy& e = EnemyTable[w.slot];
    EXPECT_EQ(e.state, kEnemyActive);
    EXPECT_EQ(e.slot, w.slot);
    EXPECT_EQ(e.x, w.x);
    EXPECT_EQ(e.y, 460);
    EXPECT_EQ(e.motionKind, 9);
    EXPECT_EQ(e.imageSet, 0);
    EXPECT_EQ(e.hp, 10);
    EXPECT_EQ(e.iceResponse, kIceBig);
    EXPECT_EQ(e.width, 60);
    EXPECT_EQ(e.left, w.x - 30);
    EXPECT_EQ(e.body[0].radius, 16);
    EXPECT_EQ(e.feet[0].x, w.x - 30);
    EXPECT_EQ(e.feet[1].x, w.x + 30);
    EXPECT_EQ(e.feet[0].y, 475);
    EXPECT_EQ(e.facingRight, 0);
  }
  EXPECT_EQ(EnemyTable[2].x, 300);

  // The fight's enemy steps sway them; an encased or dying fairy keeps its slot.
  const auto fightFrames = [this](int n) {
    for (int i = 0; i < n; ++i) {
      EnemyFrame();
      BossFrame();
    }
  };
  fightFrames(30);
  EXPECT_NE(EnemyTable[0].x, 400);
  EXPECT_EQ(LiveEnemyCount(), 3);
  EncaseEnemy(0, 0, true);
  EnemyTable[1].hp = -1;  // dies
  fightFrames(2);
  EXPECT_EQ(EnemyTable[0].state, kEnemyHeld);
  EXPECT_EQ(EnemyTable[1].state, kEnemyDying);
  // Once a slot is free again, a fresh fairy takes it at its home point in the next boss step.
  EnemyTable[1] = Enemy{};
  fightFrames(1);
  EXPECT_EQ(EnemyTable[1].state, kEnemyActive);
  EXPECT_EQ(EnemyTable[1].y, 460);
  EXPECT_EQ(EnemyTable[0].state, kEnemyHeld);
  // Her defeat clears the enemy table; the routine no longer runs, so none come back.
  Boss.hp = 0;
  fightFrames(3);
  EXPECT_EQ(LiveEnemyCount(), 0);
}

TEST_F(Sarvo, HitTakesOnePointAndShowsTheBanner) {
  StartSarvo();
  Run(100);
  SmallIce(Boss.x, Boss.y, 10);
  SmallIce(Boss.x, Boss.y, -10);  // two in one frame: one hit
  Run(1);
  EXPECT_EQ(Boss.state, kBossHit);
  EXPECT_EQ(SolidSmallIce(), 0);
  Run(1);
  EXPECT_EQ(Boss.hp, 4);
  EXPECT_EQ(Boss.hurtFace, 1);
  Run(122);
  EXPECT_EQ(Boss.state, kBossNormal);
  // From 1 hit point the hit defeats her.
  Boss.hp = 1;
  SmallIce(Boss.x, Boss.y, 10);
  Run(2);
  EXPECT_EQ(Boss.hp, 0);
  EXPECT_EQ(Boss.state, kBossDefeated);
}

}  // namespace
