// Stage 5's boss by frame: her strides, leaps and quakes in each of her three phases, the retreat and
// pounces that every second hit starts, her body zone, the walkers she lets in, and the quake that
// clears every small ice block and every enemy.
#include <cstring>
#include <vector>

#include "bosses/boss_roster.h"
#include "bosses/boss_world.h"
#include "effects/emitters.h"

namespace {

constexpr int kStage5 = 4;

// Her arena's shape: walls with inner faces at x 80 and 880, a floor at y 650.
constexpr char kGiantArena[] =
    "#..........#\n"
    "#..........#\n"
    "#..........#\n"
    "#..........#\n"
    "#..........#\n"
    "#..........#\n"
    "#..........#\n"
    "#..........#\n"
    "TTTTTTTTTTTT\n"
    "************";

struct Frame {
  int t;
  int mode;
  double x, y, vx, vy;
  int pose, facingRight, stride;
  int shaking;
};

class Tobel : public BossWorld {
 protected:
  void StartTobel(double heroineX = 200, int hp = 12) {
    LoadArena(kGiantArena, kStage5);
    PlaceHeroine(heroineX, 610);
    RunBossSetup(kStage5);
    Boss.hp = hp;
    std::memset(&ScreenShake, 0, sizeof ScreenShake);
  }

  std::vector<Frame> Run(int n) {
    std::vector<Frame> frames;
    for (int i = 0; i < n; ++i) {
      const int t = BossCycle.active ? BossCycle.time % BossCycle.length : -1;
      const int mode = Boss.pattern[1];
      BossFrame();
      frames.push_back(Frame{t, mode, Boss.x, Boss.y, Boss.vx, Boss.vy, Boss.pose, Boss.facingRight,
                             Boss.pattern[2], ScreenShake.active});
      UpdateScreenShake();
    }
    return frames;
  }

  // The frame index of cycle time t (of the first cycle seen) in a run.
  static const Frame& At(const std::vector<Frame>& f, int t) {
    for (const Frame& fr : f) {
      if (fr.t == t) return fr;
    }
    ADD_FAILURE() << "no frame at t " << t;
    return f.front();
  }

  // A moving small block at her head: a hit when she can take one.
  static void KickAtHead() { SmallIce(Boss.x, Boss.y - 120, 10); }

  static int Live(int state) {
    int n = 0;
    for (const Enemy& e : EnemyTable) n += e.state == state;
    return n;
  }
};

TEST_F(Tobel, PhaseZeroStridesLeapsAndQuakes) {
  StartTobel(200);
  const std::vector<Frame> f = Run(723);
  // 0..59 she stands (only gravity moves her) facing the heroine on her left.
  EXPECT_EQ(At(f, 0).pose, 0);
  EXPECT_EQ(At(f, 59).facingRight, 0);
  EXPECT_EQ(At(f, 59).vx, 0);
  // Six strides of 40 frames at 1 px a frame every 90 from 60, each ending with a step sound.
  struct Row {
    int t;
    double vx;
    int pose;
  };
  const Row rows[] = {{60, -1, 3},  {99, -1, 3},  {100, 0, 3}, {149, 0, 3}, {150, -1, 3},
                      {510, -1, 3}, {549, -1, 3}, {550, 0, 3}, {599, 0, 3}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.t);
    EXPECT_EQ(At(f, r.t).vx, r.vx);
    EXPECT_EQ(At(f, r.t).pose, r.pose);
  }
  EXPECT_DOUBLE_EQ(At(f, 599).x, At(f, 59).x - 240);
  // The stride strip's counter runs with every striding frame and wraps at 84.
  EXPECT_EQ(At(f, 60).stride, 1);
  EXPECT_EQ(At(f, 99).stride, 40);
  EXPECT_EQ(At(f, 189).stride, 80);
  EXPECT_EQ(At(f, 242).stride, 83);
  EXPECT_EQ(At(f, 243).stride, 0);
  EXPECT_EQ(At(f, 244).stride, 1);
  // 600: the leap towards x 240 (she faces left), landing within the minute before the quake.
  const Frame& leap = At(f, 600);
  EXPECT_EQ(leap.pose, 9);
  EXPECT_DOUBLE_EQ(leap.vx, (240 - At(f, 599).x) / 60);
  EXPECT_EQ(leap.vy, -15);
  EXPECT_EQ(At(f, 659).pose, 9);
  EXPECT_NEAR(At(f, 659).x, 240, 1e-6);
  EXPECT_EQ(At(f, 659).shaking, 0);
  // 660: the quake: she stands, the screen shakes for 90 frames.
  const Frame& quake = At(f, 660);
  EXPECT_EQ(quake.pose, 0);
  EXPECT_EQ(quake.vx, 0);
  EXPECT_EQ(quake.shaking, 1);
  EXPECT_EQ(ScreenShake.amplitude, 6);
  EXPECT_EQ(ScreenShake.duration, 90);
  EXPECT_EQ(SeRequest[60].requested, 1);  // adon
  EXPECT_EQ(SeRequest[61].requested, 1);  // don
  // The cycle runs to time 721; a new one starts in the next frame.
  EXPECT_EQ(f[721].t, 1);
  EXPECT_EQ(f[722].t, -1);
  EXPECT_EQ(BossCycle.active, 1);
  EXPECT_EQ(BossCycle.time, 1);
}

TEST_F(Tobel, WeakenedPhasesStrideFasterAndLeapSooner) {
  struct Case {
    int hp;
    int phase, length;
  };
  for (const Case c : {Case{8, 1, 720}, Case{5, 1, 720}, Case{4, 2, 1140}, Case{1, 2, 1140}}) {
    SCOPED_TRACE(c.hp);
    ClearBossTables();
    StartTobel(200, c.hp);
    const std::vector<Frame> f = Run(545);
    EXPECT_EQ(BossCycle.phase, c.phase);
    EXPECT_EQ(BossCycle.length, c.length);
    // Strides of period 60 to the left, towards her.
    for (int t : {60, 99, 120, 399}) EXPECT_EQ(At(f, t).vx, -1) << t;
    for (int t : {100, 119, 400, 419}) EXPECT_EQ(At(f, t).vx, 0) << t;
    EXPECT_DOUBLE_EQ(At(f, 419).x, At(f, 59).x - 240);
    EXPECT_EQ(At(f, 420).pose, 9);
    EXPECT_DOUBLE_EQ(At(f, 420).vx, (240 - At(f, 419).x) / 60);
    EXPECT_EQ(At(f, 480).shaking, 1);
    if (c.phase == 1) {
      EXPECT_EQ(f[541].t, -1);  // ended at 540; the next begins a frame later
    } else {
      EXPECT_EQ(At(f, 540).pose, 9);
      EXPECT_DOUBLE_EQ(At(f, 540).vx, (240 - At(f, 539).x) / 60);
    }
  }
}

TEST_F(Tobel, PhaseTwoRushesAcrossAndBack) {
  StartTobel(200, 4);
  std::memset(Emitters, 0, sizeof Emitters);
  const std::vector<Frame> f = Run(1141);
  EXPECT_EQ(At(f, 600).shaking, 1);
  EXPECT_EQ(At(f, 600).facingRight, 1);
  EXPECT_EQ(At(f, 630).vx, 0);
  EXPECT_EQ(Emitters[0].type, kEmitterCharge);  // gathering strength at 630
  EXPECT_EQ(Emitters[1].active, 0);
  // Strides right from 690, whatever side she is on.
  for (int t : {690, 729, 750}) EXPECT_EQ(At(f, t).vx, 1) << t;
  EXPECT_EQ(At(f, 730).vx, 0);
  // The rush to x 800 over 120 frames, in pose 4.
  EXPECT_EQ(At(f, 810).pose, 4);
  EXPECT_DOUBLE_EQ(At(f, 810).vx, (800 - At(f, 809).x) / 120);
  EXPECT_EQ(At(f, 810).stride, (At(f, 809).stride + 1) % 84);
  EXPECT_EQ(At(f, 930).shaking, 1);
  EXPECT_EQ(At(f, 930).vx, 0);
  // And back to x 160, facing left.
  EXPECT_EQ(At(f, 990).facingRight, 0);
  EXPECT_DOUBLE_EQ(At(f, 990).vx, (160 - At(f, 989).x) / 120);
  EXPECT_EQ(At(f, 1110).vx, 0);
  EXPECT_EQ(f[1111].t, -1);  // the cycle ended at 1110
  EXPECT_EQ(Boss.pattern[1], 0);
}

TEST_F(Tobel, WalkersComeInAtBothSides) {
  struct Case {
    int hp;
    int frames;                          // one cycle
    std::vector<int> spinners, walkers;  // cycle times
  };
  const Case cases[] = {{12, 701, {70, 370, 670}, {100, 400, 700}},
                        {7, 540, {70, 270, 470}, {100, 300, 500}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hp);
    ClearBossTables();
    ClearEnemyTable();
    StartTobel(200, c.hp);
    std::vector<int> spinners, walkers;
    for (int i = 0; i < c.frames; ++i) {
      const int t = BossCycle.active ? BossCycle.time : -1;
      std::memset(Effects, 0, sizeof Effects);
      BossFrame();
      if (LiveEffects(7) == 2) spinners.push_back(t);
      if (LiveEnemyCount() == 2) walkers.push_back(t);
      ClearEnemyTable();  // room for the next pair
    }
    EXPECT_EQ(spinners, c.spinners);
    EXPECT_EQ(walkers, c.walkers);
  }
  // A released pair: walkers at x 120 and 840 standing at y 600, small ice when frozen.
  ClearBossTables();
  ClearEnemyTable();
  StartTobel();
  BossFrames(101);
  ASSERT_EQ(LiveEnemyCount(), 2);
  const double xs[2] = {120, 840};
  for (int slot = 0; slot < 2; ++slot) {
    const Enemy& e = EnemyTable[slot];
    EXPECT_EQ(e.state, kEnemyActive);
    EXPECT_EQ(e.x, xs[slot]);
    EXPECT_EQ(e.y, 600);
    EXPECT_EQ(e.imageSet, 3);
    EXPECT_EQ(e.motionKind, 0);
    EXPECT_EQ(e.iceResponse, kIceSmall);
    EXPECT_EQ(e.hp, 10);
  }
  // A full enemy table lets none in.
  ClearBossTables();
  StartTobel();
  for (int slot = 0; slot < kEnemySlots; ++slot) Spawn(slot, 10000, 10000);
  BossFrames(101);
  EXPECT_EQ(EnemyTable[0].x, 10000);
}

TEST_F(Tobel, QuakeShattersEverySmallBlockAndKillsEveryEnemy) {
  StartTobel(200);
  Run(2);
  // Small ice everywhere in the list, far from her as well; one holds an enemy.
  Spawn(5, 300, 600, 0, 1);
  EncaseEnemy(5, 1, false);
  const int encasing = EnemyTable[5].iceBlock;
  for (int i = 0; SolidSmallIce() < kIceBlocks - 8; ++i) {
    if (MakeSmallIce(kNoEnemySlot, 100 + (i % 40) * 100.0, -3000 + (i / 40) * 50.0) < 0) break;
  }
  const int big = MakeBigIce(150, 300);
  // Enemies in every state: active, held, dying.
  Spawn(6, 700, 600);
  Spawn(7, 400, 200);
  EnemyTable[7].state = kEnemyDying;
  EnemyTable[7].stateTimer = 33;
  BossCycle.time = 660;  // the landing of phase 0
  Run(1);
  EXPECT_EQ(SolidSmallIce(), 0);
  EXPECT_EQ(IceBlocks[big].solid, 1);  // big ice stands
  ASSERT_GE(encasing, 0);
  for (int slot : {5, 6, 7}) {
    SCOPED_TRACE(slot);
    EXPECT_EQ(EnemyTable[slot].hp, -20);
    EXPECT_EQ(EnemyTable[slot].stateTimer, 0);
  }
  // The deaths follow in the enemy step; the dying one starts its hop again.
  CheckEnemyDeaths();
  EXPECT_EQ(Live(kEnemyActive), 0);
  EXPECT_EQ(Live(kEnemyHeld), 0);
  EXPECT_EQ(Live(kEnemyDying), 3);
  // A shake already running is not restarted.
  ScreenShake.frames = 50;
  BossCycle.time = 660;
  Run(1);
  EXPECT_EQ(ScreenShake.frames, 51);
}

TEST_F(Tobel, BodyZoneHurtsTheHeroineEvenWhileSheBlinks) {
  StartTobel(200);
  Run(70);
  struct Case {
    int bossState;
    int heroineState;
    double dx;  // heroine x minus boss x
    bool hurt;
  };
  const Case cases[] = {
      {kBossNormal, kPlayerNormal, -70, true},        {kBossRecovering, kPlayerNormal, 75, true},
      {kBossNormal, kPlayerKnockback, -70, false},    {kBossNormal, kPlayerNormal, -80, false},
      {kBossRecovering, kPlayerRecovering, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.bossState << " " << c.heroineState << " " << c.dx);
    Boss.state = c.bossState;
    Boss.stateTimer = 10;
    PlaceHeroine(Boss.x + c.dx, 610);
    Player.state = c.heroineState;
    Player.hp = 294;
    Player.facingRight = c.dx < 0 ? 0 : 1;  // facing away
    std::memset(SeRequest, 0, sizeof SeRequest);
    TobelRoutine();
    EXPECT_EQ(Player.hp, c.hurt ? 254 : 294);
    if (c.hurt) {
      EXPECT_EQ(Player.state, kPlayerKnockback);
      EXPECT_EQ(Player.stateTimer, 0);
      EXPECT_EQ(Player.facingRight, c.dx < 0 ? 1 : 0);  // turned to the giant
      EXPECT_EQ(SeRequest[kSeDamage].requested, 1);
    }
  }
}

TEST_F(Tobel, BodyZoneShattersSmallIceTouchingIt) {
  StartTobel(200);
  Run(70);
  Boss.state = kBossNormal;
  // Lying still against her shins, with a walker inside: it shatters with sparks and the walker dies.
  Spawn(9, Boss.x + 80, 600, 0, 1);
  EncaseEnemy(9, 1, false);
  Block& still = IceBlocks[EnemyTable[9].iceBlock];
  still.x = Boss.x + 70;
  still.left = still.x - 20;
  still.right = still.x + 20;
  // Kicked at her head but low enough to touch the zone too: the zone takes it first, no hit.
  Block& kicked = SmallIce(Boss.x - 50, Boss.y - 85, 10);
  Block& clear = SmallIce(Boss.x + 90, Boss.y, 0);  // beside the zone
  const int hp = Boss.hp;
  Run(3);
  EXPECT_EQ(still.solid, 0);
  EXPECT_EQ(EnemyTable[9].hp, -1);
  EXPECT_EQ(kicked.solid, 0);
  EXPECT_EQ(clear.solid, 1);
  EXPECT_EQ(Boss.hp, hp);
  EXPECT_EQ(Boss.state, kBossNormal);
  EXPECT_EQ(SeRequest[kSeNoDamage].requested, 1);
}

TEST_F(Tobel, EverySecondHitStartsTheRetreatAndThePhasesFollowHitPoints) {
  StartTobel(200);
  std::vector<int> retreatsAt, phaseAtHp(13, -1);
  int frames = 0;
  for (int hit = 1; hit <= 12 && frames < 40000; ++hit) {
    // Wait until she can be hit, in a running cycle, away from its end.
    // At 4 hit points or fewer, only once her weakest phase has begun.
    while (!(Boss.state == kBossNormal && BossCycle.active && BossCycle.time < 500 &&
             (Boss.hp > 4 || BossCycle.phase == 2)) &&
           frames < 40000) {
      const bool wasActive = BossCycle.active;
      Run(1);
      ++frames;
      if (!wasActive && BossCycle.active) phaseAtHp[Boss.hp] = BossCycle.phase;
    }
    KickAtHead();
    Run(2);
    frames += 2;
    EXPECT_EQ(Boss.hp, 12 - hit) << hit;
    if (Boss.pattern[1] == 1 && BossCycle.time == 0) retreatsAt.push_back(hit);
  }
  EXPECT_EQ(retreatsAt, (std::vector<int>{2, 4, 6, 8}));
  EXPECT_EQ(Boss.state, kBossDefeated);
  // The first cycle at 8 or fewer runs phase 1, at 4 or fewer phase 2.
  for (int hp = 1; hp <= 12; ++hp) {
    if (phaseAtHp[hp] < 0) continue;  // no cycle began at this many
    EXPECT_EQ(phaseAtHp[hp], hp >= 9 ? 0 : hp >= 5 ? 1 : 2) << hp;
  }
  EXPECT_GE(phaseAtHp[4], 0);
}

TEST_F(Tobel, RetreatAndPounceByFrame) {
  struct Case {
    int hp;
    std::vector<int> pounces, quakes;
    int quakeFrames;
  };
  const Case cases[] = {{12, {240, 360, 480}, {300, 420, 540}, 90},
                        {7, {240, 330, 420, 510}, {300, 390, 480, 570}, 60}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hp);
    ClearBossTables();
    std::memset(Emitters, 0, sizeof Emitters);
    StartTobel(600, c.hp);
    Boss.x = 480;
    Run(30);  // landed
    Boss.pattern[1] = 1;
    BossCycle.time = 0;
    std::vector<int> pounces, quakes;
    int shortest = 1000;
    std::vector<Frame> f;
    for (int i = 0; i < 661; ++i) {
      PlaceHeroine(Boss.x + 100, 610);   // she stays to the giant's right
      Player.state = kPlayerRecovering;  // out of the body zone's reach
      const std::vector<Frame> one = Run(1);
      f.push_back(one[0]);
      if (one[0].pose == 9 && one[0].vy == -15) pounces.push_back(one[0].t);
      if (SeRequest[60].requested) {
        quakes.push_back(one[0].t);
        if (ScreenShake.duration < shortest) shortest = ScreenShake.duration;
        SeRequest[60].requested = 0;
        std::memset(&ScreenShake, 0, sizeof ScreenShake);
      }
    }
    // She backs away from the heroine (to the left) for 15 of every 30 frames, facing unchanged.
    EXPECT_EQ(At(f, 0).vx, -1);
    EXPECT_EQ(At(f, 14).vx, -1);
    EXPECT_EQ(At(f, 15).vx, 0);
    EXPECT_EQ(At(f, 179).pose, 3);
    EXPECT_EQ(At(f, 180).pose, 0);
    EXPECT_EQ(At(f, 200).vx, 0);
    EXPECT_EQ(pounces, c.pounces);
    EXPECT_EQ(quakes, c.quakes);
    EXPECT_EQ(shortest, c.quakeFrames);
    // A pounce lands on the heroine's place: 100 px in 60 frames.
    EXPECT_DOUBLE_EQ(At(f, 240).vx, 100.0 / 60);
    EXPECT_EQ(At(f, 240).facingRight, 1);
    // 660 ends the sequence and the cycle.
    EXPECT_EQ(Boss.pattern[1], 0);
    EXPECT_EQ(BossCycle.active, 0);
  }
}

TEST_F(Tobel, HitsDuringTheRetreatCountTowardsTheNext) {
  StartTobel(200);
  Run(5);
  Boss.pattern[1] = 1;
  BossCycle.time = 100;
  KickAtHead();
  Run(2);
  EXPECT_EQ(Boss.pattern[0], 1);
  EXPECT_EQ(Boss.pattern[1], 1);
  EXPECT_GT(BossCycle.time, 100);
  Run(125);  // recovered
  KickAtHead();
  Run(2);
  EXPECT_EQ(Boss.pattern[0], 0);
  EXPECT_EQ(Boss.pattern[1], 1);
  EXPECT_EQ(BossCycle.time, 0);  // restarted
  EXPECT_EQ(Boss.hp, 10);
}

TEST_F(Tobel, AHitInTheFrameHerStepEndsTheCycleStillCounts) {
  struct Case {
    const char* name;
    int hp, mode;
    int end;             // the cycle time whose step ends the cycle
    int towardsRetreat;  // hits counted towards the next retreat (phase 2 counts none)
  };
  const Case cases[] = {
      {"phase 1, stride and leap", 7, 0, 540, 1},
      {"retreat and pounce", 12, 1, 660, 1},
      {"phase 2, the rampage", 4, 0, 1110, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClearBossTables();
    StartTobel(200, c.hp);
    Run(1);
    ASSERT_EQ(BossCycle.active, 1);
    if (c.mode == 1) {
      Boss.pattern[1] = 1;
      BossCycle.time = 0;
    }
    for (int i = 0; i < 1200 && BossCycle.time != c.end - 1; ++i) {
      Player.state = kPlayerRecovering;  // out of the body zone's reach
      Run(1);
    }
    ASSERT_EQ(BossCycle.time, c.end - 1);
    ASSERT_EQ(Boss.state, kBossNormal);
    KickAtHead();
    Run(1);  // the block hits
    ASSERT_EQ(Boss.state, kBossHit);
    Boss.hurtFace = 0;
    Run(1);  // her step ends the cycle; the point still goes, with the banner
    EXPECT_EQ(BossCycle.active, 0);
    EXPECT_EQ(Boss.hp, c.hp - 1);
    EXPECT_EQ(Boss.hurtFace, 1);
    EXPECT_EQ(Boss.pattern[0], c.towardsRetreat);
  }
}

}  // namespace
