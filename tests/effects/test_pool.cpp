// The effect pool: slot rule, kind lifetimes, truncated fades, time orbs and spawner recipes.
#include <cmath>
#include <vector>

#include "effects_fixture.h"
#include "player/player_images.h"

namespace {

using PoolTest = EffectsTest;

// FindFreeEffect returns the lowest index whose active flag is 0, or -1 when there is none.
// TakeEffect claims that slot: with 0 and 2 busy the spawn lands in 1 and the next free slot is 3,
// and on a full pool it returns nullptr.
TEST_F(PoolTest, SpawnsTakeTheLowestFreeSlot) {
  EXPECT_EQ(FindFreeEffect(), 0);
  Effects[0].active = 1;
  Effects[2].active = 1;
  EXPECT_EQ(FindFreeEffect(), 1);
  EffectObject* e = TakeEffect(3, 10, 20);
  ASSERT_EQ(e, &Effects[1]);
  EXPECT_EQ(FindFreeEffect(), 3);
  FillPool();
  EXPECT_EQ(FindFreeEffect(), -1);
  EXPECT_EQ(TakeEffect(3, 0, 0), nullptr);
}

// Slot 0 first holds nonzero values in every field. After SpawnFlapPuff reuses it, only what the
// puff sets survives (active, kind 8, vy 2); age, facing, speed and the rest read 0, so nothing
// carries over from the slot's previous occupant.
TEST_F(PoolTest, ASpawnClearsEveryFieldItsRecipeDoesNotName) {
  Effects[0] =
      EffectObject{0, 55, 9, 4, 8, 1, 90, 10, 1, 3, 2.5, 3.0, 1.0, 1.0, 5, 6, 7, 8, 1, 2, 3, 4, 5, 6};
  SpawnFlapPuff();
  const EffectObject& e = Effects[0];
  EXPECT_EQ(e.active, 1);
  EXPECT_EQ(e.kind, 8);
  EXPECT_EQ(e.age, 0);
  EXPECT_EQ(e.drawStyle, 0);
  EXPECT_EQ(e.facing, 0);
  EXPECT_EQ(e.period, 0);
  EXPECT_EQ(e.speed, 0);
  EXPECT_EQ(e.vx, 0);
  EXPECT_EQ(e.vy, 2);
  EXPECT_EQ(e.width, 0);
}

TEST_F(PoolTest, AFullPoolDropsShardsButStillPlaysTheirSound) {
  FillPool();
  SpawnIceShatter(100, 100);
  EXPECT_EQ(Live(2), 0);
  EXPECT_EQ(SeRequest[kSeFreeze].requested, 1);

  // With four slots left, four of the six shards are made and the rest skipped.
  SetUp();
  FillPool(4);
  SpawnIceShatter(100, 100);
  EXPECT_EQ(Live(2), 4);
}

TEST_F(PoolTest, ShardsFallAndScatter) {
  SpawnIceShatter(300, 200);
  ASSERT_EQ(Live(2), 6);
  for (int i = 0; i < 6; ++i) {
    const EffectObject& e = Effects[i];
    EXPECT_GE(e.vx, -3);
    EXPECT_LE(e.vx, 3);
    // Both vy bounds are negative, so every shard starts toward smaller y, while vx may go either
    // way.
    EXPECT_GE(e.vy, -3.5);
    EXPECT_LE(e.vy, -2.5);
    EXPECT_GE(e.blendParam, 100);
    EXPECT_LE(e.blendParam, 150);
    EXPECT_EQ(e.angle, e.direction);
  }
}

// Frames each kind lives, counted in updates from its spawn.
struct Lifetime {
  int kind;
  // UpdateEffects calls made until slot 0 turns inactive, counting the call that ends it.
  int updates;
};

class KindLifetime : public EffectsTest, public ::testing::WithParamInterface<Lifetime> {};

TEST_P(KindLifetime, DiesOnItsLastFrame) {
  const Lifetime c = GetParam();
  EffectObject* e = TakeEffect(c.kind, 400, 300);
  // Scale, fade, life and period get the same values for every kind, so kinds that read them start
  // alike; kind 5's expected 50 updates matches the life set here.
  e->scale = 1;
  e->blendParam = 100;
  e->life = 50;     // kind 5
  e->period = 120;  // kind 5
  int updates = 0;
  // The 1000-update cap turns a kind that never ends into a failing count instead of an endless
  // loop.
  while (Effects[0].active != 0 && updates < 1000) {
    UpdateEffects();
    ++updates;
  }
  EXPECT_EQ(updates, c.updates) << "kind " << c.kind;
}

// Kind 9 is left out because it never ends; the next test checks that.
INSTANTIATE_TEST_SUITE_P(
    EveryKind, KindLifetime,
    ::testing::Values(Lifetime{0, 26}, Lifetime{1, 60}, Lifetime{2, 120}, Lifetime{3, 15}, Lifetime{4, 60},
                      Lifetime{5, 50}, Lifetime{6, 150}, Lifetime{7, 100}, Lifetime{8, 30}, Lifetime{10, 70},
                      Lifetime{13, 11}, Lifetime{15, 120}, Lifetime{17, 30}, Lifetime{18, 30},
                      Lifetime{20, 61}, Lifetime{21, 60}, Lifetime{22, 10}, Lifetime{23, 20},
                      Lifetime{24, 30}, Lifetime{25, 20}, Lifetime{27, 241}, Lifetime{28, 60},
                      Lifetime{29, 24}, Lifetime{30, 24}, Lifetime{33, 60}, Lifetime{34, 16},
                      Lifetime{35, 20}, Lifetime{36, 300}));

TEST_F(PoolTest, AKindWithoutARuleMovesButNeverDies) {
  EffectObject* e = TakeEffect(9, 10, 10);
  e->vx = 2;
  // Age rises by one per update and x by vx each time: 10 + 2 × 500 = 1010, with the object still
  // active.
  for (int i = 0; i < 500; ++i) UpdateEffects();
  EXPECT_EQ(Effects[0].active, 1);
  EXPECT_EQ(Effects[0].age, 500);
  EXPECT_DOUBLE_EQ(Effects[0].x, 1010);
}

TEST_F(PoolTest, GenericMotionAddsPolarSpeedAndVelocity) {
  EffectObject* e = TakeEffect(9, 0, 0);
  e->speed = 2;
  e->direction = 0.5;
  e->vx = 1;
  e->vy = -1;
  // One update adds cos(direction) × speed + vx to x and sin(direction) × speed + vy to y, here
  // about 1.755 + 1 and 0.959 − 1.
  UpdateEffects();
  EXPECT_DOUBLE_EQ(Effects[0].x, std::cos(0.5) * 2 + 1);
  EXPECT_DOUBLE_EQ(Effects[0].y, std::sin(0.5) * 2 - 1);
}

TEST_F(PoolTest, FadesTruncateTowardZero) {
  // Kind 8 fades by 25.5 from its 20th frame: 255 -> 229 -> 203; below zero it truncates up (-15.5 -> -15).
  EffectObject* puff = TakeEffect(8, 0, 0);
  puff->blendParam = 255;
  EffectObject* low = TakeEffect(8, 0, 0);
  low->blendParam = 10;
  for (int i = 0; i < 20; ++i) UpdateEffects();
  EXPECT_EQ(Effects[0].blendParam, 229);
  // Nothing clamps the fade at zero; a negative result is truncated toward zero like a positive
  // one.
  EXPECT_EQ(Effects[1].blendParam, -15);
  UpdateEffects();
  EXPECT_EQ(Effects[0].blendParam, 203);

  // Kind 17 grows by x 1.38 (truncated) for 9 frames, holds 255, then halves.
  SetUp();
  TakeEffect(17, 0, 0)->blendParam = 10;
  // Each value is the previous one times 1.38, truncated: 10 → 13.8 → 13, 13 → 17.94 → 17, up to
  // 107 → 147.66 → 147.
  const int expected[] = {13, 17, 23, 31, 42, 57, 78, 107, 147};
  for (int want : expected) {
    UpdateEffects();
    EXPECT_EQ(Effects[0].blendParam, want);
  }
  // Updates 10 to 24 run unchecked. After the 24th the fade reads 255, and the next two halve it
  // with truncation: 127.5 → 127, then 63.5 → 63.
  for (int t = 10; t < 25; ++t) UpdateEffects();
  EXPECT_EQ(Effects[0].blendParam, 255);
  UpdateEffects();
  EXPECT_EQ(Effects[0].blendParam, 127);
  UpdateEffects();
  EXPECT_EQ(Effects[0].blendParam, 63);
}

TEST_F(PoolTest, SheetAnimationsStepEveryThreeFramesAndStayOnTheSheet) {
  // Handles 1000 to 1007 fill sheet entries 62 to 69, so each frame's index can be read back from
  // image.
  for (int i = 0; i < 8; ++i) EffectImages[62 + i] = 1000 + i;
  SpawnSheetForward(0, 0);
  SpawnSheetBackward(0, 0);
  EXPECT_EQ(Effects[0].image, 1000);
  // The backward sheet shows 1003 at spawn but 1007 after its first update.
  EXPECT_EQ(Effects[1].image, 1003);
  for (int t = 1; t < 24; ++t) {
    UpdateEffects();
    // The frame is t / 3 with integer division: t = 1 and 2 give frame 0, t = 3 gives 1, and t =
    // 23 gives 7. The backward sheet counts 7 − t / 3.
    EXPECT_EQ(Effects[0].image, 1000 + t / 3);
    EXPECT_EQ(Effects[1].image, 1007 - t / 3);
  }
  UpdateEffects();  // t = 24 would be frame 8 (or -1): the object ends instead
  EXPECT_EQ(Effects[0].active, 0);
  EXPECT_EQ(Effects[1].active, 0);
  EXPECT_EQ(Effects[0].image, 1007);
  EXPECT_EQ(Effects[1].image, 1000);
}

// ---- Time-bonus orbs ----

// An orb whose rectangle already overlaps the gauge.
EffectObject* OrbAtGauge(double x = 700, double y = 250) {
  EffectObject* e = TakeEffect(kEffectTimeOrb, x, y);
  e->drawStyle = kScreenCoordinates;
  e->width = e->height = 32;
  // The rectangle is set by hand, centred on (x, y). At the default (700, 250) it spans x 684..716
  // and overlaps the gauge, whose left edge is at 685.
  e->left = x - 16;
  e->right = x + 16;
  e->top = y - 16;
  e->bottom = y + 16;
  e->scale = 1;
  return e;
}

TEST_F(PoolTest, AnOrbAddsAThirdOfTheChainTruncated) {
  StageRun.TimeLimit = 150;
  struct Case {
    int chain, before, after;
  } cases[] = {{2, 40, 40}, {5, 40, 41}, {9, 40, 43}, {9, 149, 150}, {30, 150, 150}};
  for (const Case& c : cases) {
    SetUp();
    StageRun.TimeLimit = 150;
    StageRun.TimeLeft = c.before;
    Player.iceChain = c.chain;
    OrbAtGauge();
    UpdateEffects();
    EXPECT_EQ(StageRun.TimeLeft, c.after) << "chain " << c.chain;
    // Even a zero bonus flashes the gauge and plays its sound; the orb is gone.
    EXPECT_EQ(Live(kEffectTimeOrb), 0);
    EXPECT_EQ(Live(13), 1);
    EXPECT_EQ(SeRequest[kSeTimeBonus].requested, 1);
  }
}

TEST_F(PoolTest, TheGaugeEdgeIsNoOverlap) {
  StageRun.TimeLimit = StageRun.TimeLeft = 100;
  OrbAtGauge(685 - 16, 250);  // right edge on the gauge's left edge
  UpdateEffects();
  // The overlap test is strict. An orb whose edge only touches the gauge stays alive and makes no
  // flash.
  EXPECT_EQ(Live(kEffectTimeOrb), 1);
  EXPECT_EQ(Live(13), 0);
}

TEST_F(PoolTest, ASlotFreedEarlyInAPassIsReusedLaterInTheSamePass) {
  StageRun.TimeLimit = StageRun.TimeLeft = 100;
  TakeEffect(3, 0, 0)->age = 14;  // slot 0: a spark on its last frame
  OrbAtGauge();                   // slot 1: reaches the gauge in this pass
  UpdateEffects();
  EXPECT_EQ(Effects[0].active, 1);
  // Slot 0 is freed first in the pass, so the flash the orb makes afterward takes slot 0.
  EXPECT_EQ(Effects[0].kind, 13);
  EXPECT_EQ(Effects[0].x, 740);
  EXPECT_EQ(Effects[0].y, 263);
  EXPECT_EQ(Effects[1].active, 0);
}

TEST_F(PoolTest, AnOrbWaitsThenFliesToTheGauge) {
  StageRun.TimeLimit = 100;
  StageRun.TimeLeft = 10;
  Player.iceChain = 6;
  EffectObject* e = OrbAtGauge(100, 500);
  e->vx = 20;  // its burst
  for (int t = 1; t <= 10; ++t) UpdateEffects();
  EXPECT_DOUBLE_EQ(Effects[0].x, 300);  // the burst's velocity is dropped after its tenth move
  for (int t = 11; t < 60; ++t) UpdateEffects();
  EXPECT_DOUBLE_EQ(Effects[0].x, 300);  // waiting
  // From (300, 500) the orb aims at (730, 220): atan2(−280, 430) ≈ −0.577 rad.
  const double d = std::atan2(220 - 500.0, 730 - 300.0);
  EXPECT_DOUBLE_EQ(Effects[0].direction, d);
  int frames = 60;
  while (Effects[0].active != 0 && frames < 200) {
    UpdateEffects();
    ++frames;
  }
  EXPECT_LT(frames, 200);
  // On arrival it adds 6 / 3 = 2, so TimeLeft goes from 10 to 12.
  EXPECT_EQ(StageRun.TimeLeft, 12);
}

// ---- Beam particles ----

TEST_F(PoolTest, BeamParticlesLeaveTheWayTheHeroineFaces) {
  Player.x = 300;
  Player.y = 200;
  for (int facing : {1, 0}) {
    Player.facingRight = static_cast<uint8_t>(facing);
    for (int i = 0; i < 50; ++i) SpawnBeamParticle();
  }
  for (int i = 0; i < 100; ++i) {
    const EffectObject& e = Effects[i];
    ASSERT_EQ(e.kind, kEffectBeamParticle);
    EXPECT_EQ(e.facing, i < 50 ? 1 : 0);
    if (i < 50) {
      EXPECT_GE(e.vx, 3.5);
      EXPECT_LE(e.vx, 4.5);
    } else {
      EXPECT_GE(e.vx, -4.5);
      EXPECT_LE(e.vx, -3.5);
    }
    EXPECT_GE(e.vy, -0.5);
    EXPECT_LE(e.vy, 0.5);
    EXPECT_GE(e.scale, 0.2);
    EXPECT_LE(e.scale, 0.4);
    EXPECT_EQ(e.blendParam, 100);
    // left and bottom come from the heroine's position, not the random scale. A 10 × 10 rectangle
    // around (300, 200) gives 295 and 205.
    EXPECT_EQ(e.left, 295);
    EXPECT_EQ(e.bottom, 205);
  }
}

TEST_F(PoolTest, BeamParticlesKeepPaceWithTheHeroineFor29Frames) {
  Player.vx = 3.5;
  EffectObject* e = TakeEffect(kEffectBeamParticle, 100, 300);
  e->facing = 1;
  e->vx = 4;
  e->width = e->height = 10;
  double last = 100;
  for (int t = 1; t <= 31; ++t) {
    UpdateEffects();
    const double step = Effects[0].x - last;
    last = Effects[0].x;
    const double own = 4 - 0.05 * (t - 1);
    // The particle's own step starts at 4 and shrinks by 0.05 per update, and for t < 30 the
    // heroine's 3.5 is added. So t = 1 moves 7.5, t = 29 moves 2.6 + 3.5 = 6.1, and t = 30 moves
    // only 2.55.
    EXPECT_NEAR(step, t < 30 ? own + 3.5 : own, 1e-9) << "t " << t;
  }
  EXPECT_DOUBLE_EQ(Effects[0].left, Effects[0].x - 5);
}

TEST_F(PoolTest, ABeamParticleOutOfViewDiesAtOnce) {
  StageRun.CameraX = 1000;
  StageRun.CameraY = 500;
  struct Case {
    double x, y;
    bool lives;
  } cases[] = {{1000 + 899, 800, true}, {1000 + 901, 800, false}, {1000 - 101, 800, false},
               {1000 - 99, 800, true},  {1500, 500 - 101, false}, {1500, 500 + 701, false},
               {1500, 500 + 699, true}};
  // With the camera at (1000, 500), a particle survives from about 100 px left of the camera to
  // 900 right, and from 100 above to 700 below. So 1899 lives, 1901 dies, 901 lives and 899 dies.
  for (const Case& c : cases) {
    // Clearing Effects directly, rather than through SetUp, keeps this test's camera.
    std::memset(Effects, 0, sizeof Effects);
    TakeEffect(kEffectBeamParticle, c.x, c.y)->facing = 1;
    UpdateEffects();
    EXPECT_EQ(Effects[0].active != 0, c.lives) << c.x << ", " << c.y;
  }
}

// ---- Other spawners ----

TEST_F(PoolTest, ChainPopupShowsOneOrTwoDigitsAndTheLabel) {
  for (int i = 0; i < 10; ++i) HudImages.numberDigit[i] = 500 + i;
  HudImages.chainLabel = 600;
  struct Case {
    int count;
    std::vector<std::pair<double, int>> objects;  // x and image
  } cases[] = {{7, {{70, 507}, {200, 600}}},
               {12, {{20, 501}, {70, 502}, {200, 600}}},
               {123, {{20, 502}, {70, 503}, {200, 600}}}};
  // One digit sits at x 70 and the label at 200, while two digits take 20 and 70. For 123 the
  // digits shown are 2 and 3, so only the last two digits appear.
  for (const Case& c : cases) {
    std::memset(Effects, 0, sizeof Effects);
    SpawnChainPopup(c.count);
    ASSERT_EQ(Live(10), static_cast<int>(c.objects.size())) << c.count;
    for (size_t i = 0; i < c.objects.size(); ++i) {
      EXPECT_EQ(Effects[i].x, c.objects[i].first);
      EXPECT_EQ(Effects[i].y, 550);
      EXPECT_EQ(Effects[i].image, c.objects[i].second);
      EXPECT_EQ(Effects[i].drawStyle, kScreenCoordinates);
      EXPECT_EQ(Effects[i].life, 300);
      EXPECT_EQ(Effects[i].blendParam, 30);
      EXPECT_EQ(Effects[i].vy, -10);
    }
  }
}

TEST_F(PoolTest, ChainPopupRisesThenSettlesFullyLit) {
  SpawnChainPopup(3);
  // vy starts at −10 and rises 1.2 per update, so the ten moves sum to −46 and 550 − 46 = 504. The
  // fade climbs from 30 to 255 in the same ten updates.
  for (int t = 1; t <= 10; ++t) UpdateEffects();
  EXPECT_EQ(Effects[0].blendParam, 255);
  EXPECT_EQ(Effects[0].vy, 0);
  // Moves -10, -8.8, ... -0.4, then +0.8 on the tenth frame before it stops.
  EXPECT_NEAR(Effects[0].y, 504, 1e-9);
}

TEST_F(PoolTest, NoDamageSparksFanOutAwayFromTheirFacing) {
  SpawnNoDamageSparks(1, 0, 0);
  SpawnNoDamageSparks(0, 0, 0);
  for (int i = 0; i < 5; ++i) {
    // Facing 1 fans five directions from −π/4 to +π/4 in π/8 steps; facing 0 fans from 3π/4 to
    // 5π/4.
    EXPECT_DOUBLE_EQ(Effects[i].direction, i * 0.39269907875 - 0.7853981575);
    EXPECT_DOUBLE_EQ(Effects[5 + i].direction, i * 0.39269907875 + 2.3561944725);
    EXPECT_EQ(Effects[i].speed, 2);
  }
}

TEST_F(PoolTest, TheBossBannerHoldsTheHurtFaceWhileItLives) {
  SpawnBossBanner();
  EXPECT_EQ(Boss.hurtFace, 1);
  // hurtFace stays 1 through update 59 and drops on update 60, the same update in which the banner
  // ends.
  for (int t = 1; t < 60; ++t) UpdateEffects();
  EXPECT_EQ(Boss.hurtFace, 1);
  EXPECT_EQ(Effects[0].blendKind, 1);  // t = 59: the invisible half of its blink
  UpdateEffects();
  EXPECT_EQ(Boss.hurtFace, 0);
  EXPECT_EQ(Effects[0].active, 0);

  // With no slot for it, the face is not raised (nothing would lower it again).
  FillPool();
  SpawnBossMark(0, 0);
  EXPECT_EQ(Boss.hurtFace, 0);
}

TEST_F(PoolTest, SpawnersGiveAnImageIndexOutsideTheTableNoImage) {
  SpawnFadingImage(70, 0, 0, 0);
  SpawnPopImage(-1, 0, 0);
  // Index 70 and index −1 both fall outside the image table, and both spawners store −1 instead.
  EXPECT_EQ(Effects[0].image, -1);
  EXPECT_EQ(Effects[1].image, -1);
}

TEST_F(PoolTest, DrawingEveryKindIsSafeWithoutAWindow) {
  // Headless drawing of invalid handles: nothing is drawn and nothing breaks.
  for (int k = 0; k < 40; ++k) TakeEffect(k, 100, 100)->scale = 0.5;
  for (int k = 0; k < 40; ++k) DrawEffects(k);
  // DrawEffects draws one kind per call. Live() with no kind counts every active object, which
  // shows that drawing freed none of the 40.
  EXPECT_EQ(Live(), 40);
}

}  // namespace
