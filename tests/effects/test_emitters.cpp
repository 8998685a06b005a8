// Emitters, death bursts, the screen shake and the order of the pool update.
#include <cmath>

#include "effects_fixture.h"

namespace {

using EmitterTest = EffectsTest;

// Updates until the record goes idle; the number of updates it ran.
template <typename Record, typename Step>
int RunUntilIdle(const Record& r, Step step) {
  // The cap of 2000 ends the loop if a record never goes idle; a count of 2000 then shows it.
  int n = 0;
  while (r.active != 0 && n < 2000) {
    step();
    ++n;
  }
  return n;
}

// The camera is subtracted: 500 - 100 = 400 and 300 - 50 = 250, in screen coordinates. Each orb
// moves at speed 20 along its direction, with sin giving vx and cos giving vy. left 384 and bottom
// 266 lie 16 pixels from the centre.
TEST_F(EmitterTest, TimeOrbEmitterReleasesOneOrbPerChainLinkInScreenSpace) {
  Player.iceChain = 5;
  StageRun.CameraX = 100;
  StageRun.CameraY = 50;
  StartTimeOrbEmitter(500, 300);
  UpdateEmitters();
  ASSERT_EQ(Live(kEffectTimeOrb), 5);
  for (int i = 0; i < 5; ++i) {
    const EffectObject& e = Effects[i];
    EXPECT_EQ(e.x, 400);
    EXPECT_EQ(e.y, 250);
    EXPECT_EQ(e.drawStyle, kScreenCoordinates);
    EXPECT_DOUBLE_EQ(e.vx, 20 * std::sin(e.direction));
    EXPECT_DOUBLE_EQ(e.vy, 20 * std::cos(e.direction));
    EXPECT_EQ(e.left, 384);
    EXPECT_EQ(e.bottom, 266);
  }
  // Later frames release nothing; the emitter ends after age 300.
  Player.iceChain = 9;
  // Orbs come only on the first update, so raising iceChain afterwards adds none.
  EXPECT_EQ(RunUntilIdle(Emitters[0], UpdateEmitters), 301);
  EXPECT_EQ(Live(kEffectTimeOrb), 5);
}

TEST_F(EmitterTest, ANoChainReleasesNoOrbs) {
  StartTimeOrbEmitter(0, 0);
  UpdateEmitters();
  EXPECT_EQ(Live(), 0);
}

// The pool update runs for 200 frames. By then all five orbs are gone and TimeLeft has risen from
// 20 to 25.
TEST_F(EmitterTest, FiveOrbsEachAddOneSecondAtTheGauge) {
  Player.iceChain = 5;
  StageRun.TimeLimit = 150;
  StageRun.TimeLeft = 20;
  StartTimeOrbEmitter(400, 300);
  for (int f = 0; f < 200; ++f) UpdateObjectPools();
  EXPECT_EQ(Live(kEffectTimeOrb), 0);
  EXPECT_EQ(StageRun.TimeLeft, 25);
}

// Objects made during this update still have age 0 afterwards.
TEST_F(EmitterTest, EffectsMadeByEmittersAndBurstsStartAgingNextFrame) {
  Player.iceChain = 2;
  StartTimeOrbEmitter(0, 0);
  SpawnDeathBurst();
  UpdateObjectPools();
  EXPECT_EQ(Live(), 4);  // two orbs, the flash and the first snowflake
  for (const EffectObject& e : Effects) {
    if (e.active) {
      EXPECT_EQ(e.age, 0);
    }
  }
}

// Two starts take two slots but request the charge sound only once. The first update gives 2 rings
// (kind 23) and 20 sparks (kind 24), 10 from each emitter. The totals are 4 rings and 70 sparks
// per emitter.
TEST_F(EmitterTest, TwoChargesStartedTogetherRunTheirOwnSchedules) {
  StartChargeEmitter(1000, 500);
  StartChargeEmitter(1000, 500);
  EXPECT_EQ(SeRequest[kSeCharge].requested, 1);
  UpdateEmitters();
  EXPECT_EQ(Live(23), 2);
  EXPECT_EQ(Live(24), 20);
  // Without updating the effects, count everything both emitters make: rings at ages 0, 20, 40, 60 and
  // spark fans at every tenth age up to 60.
  EXPECT_EQ(RunUntilIdle(Emitters[1], UpdateEmitters), 60);
  EXPECT_EQ(Emitters[0].active, 0);
  EXPECT_EQ(Live(23), 8);
  EXPECT_EQ(Live(24), 140);
}

// Emitters are cleared so no new sparks appear. A spark placed 250 from the centre reaches it
// after 30 effect updates.
TEST_F(EmitterTest, ChargeSparksConvergeOnTheCentreIn30Frames) {
  StartChargeEmitter(1000, 500);
  UpdateEmitters();
  const EffectObject& spark = Effects[1];
  ASSERT_EQ(spark.kind, 24);
  EXPECT_NEAR(std::hypot(spark.x - 1000, spark.y - 500), 250, 1e-9);
  std::memset(Emitters, 0, sizeof Emitters);
  for (int t = 0; t < 30; ++t) UpdateEffects();
  EXPECT_NEAR(spark.x, 1000, 1e-6);
  EXPECT_NEAR(spark.y, 500, 1e-6);
}

// With every slot taken, nothing is requested or changed. Once slots 5 and 9 free up, the
// lightning takes slot 5 and leaves slot 9 free.
TEST_F(EmitterTest, AFullEmitterPoolStartsNothingAndPlaysNothing) {
  for (Emitter& m : Emitters) m.active = 1;
  StartChargeEmitter(0, 0);
  EXPECT_EQ(SeRequest[kSeCharge].requested, 0);
  for (const Emitter& m : Emitters) EXPECT_EQ(m.type, 0);
  Emitters[5].active = 0;
  Emitters[9].active = 0;
  StartLightningEmitter(3, 4);
  EXPECT_EQ(Emitters[5].type, kEmitterLightning);
  EXPECT_EQ(Emitters[5].x, 3);
  EXPECT_EQ(Emitters[9].active, 0);
}

// After 120 updates there are 72 objects of kind 17 (24 × 3) and 4 of kind 18. Then a shake of
// amplitude 5 for 60 frames starts.
TEST_F(EmitterTest, BurstExplodesForTwoSecondsThenShakesTheScreen) {
  StartBurstEmitter(200, 200);
  UpdateEmitters();
  EXPECT_EQ(SeRequest[kSeBurst].requested, 1);
  EXPECT_EQ(RunUntilIdle(Emitters[0], UpdateEmitters), 120);
  EXPECT_EQ(Live(17), 24 * 3);
  EXPECT_EQ(Live(18), 4);
  EXPECT_EQ(ScreenShake.active, 1);
  EXPECT_EQ(ScreenShake.amplitude, 5);
  EXPECT_EQ(ScreenShake.duration, 60);
}

// A shake that is already running keeps its frame count, amplitude and duration.
TEST_F(EmitterTest, ABurstDoesNotRestartOrExtendARunningShake) {
  StartScreenShake(2, 200);
  ScreenShake.frames = 150;
  StartBurstEmitter(0, 0);
  RunUntilIdle(Emitters[0], UpdateEmitters);
  EXPECT_EQ(ScreenShake.frames, 150);
  EXPECT_EQ(ScreenShake.amplitude, 2);
  EXPECT_EQ(ScreenShake.duration, 200);
}

// The first update makes 3 kind-27 and 5 kind-28 objects. Effects[0] then tracks Boss.x when the
// effects update. After 240 updates there are 18 groups of 5.
TEST_F(EmitterTest, LightningPillarsFollowTheBoss) {
  Boss.x = 640;
  Boss.y = 100;
  StartLightningEmitter(600, 300);
  UpdateEmitters();
  EXPECT_EQ(Live(27), 3);
  EXPECT_EQ(Live(28), 5);
  EXPECT_EQ(Effects[2].y, 470);
  Boss.x = 700;
  UpdateEffects();
  EXPECT_EQ(Effects[0].x, 700);
  // Bolts every tenth frame while younger than 180; the emitter ends after age 239.
  EXPECT_EQ(RunUntilIdle(Emitters[0], UpdateEmitters), 240);
  EXPECT_EQ(Live(28), 18 * 5);
}

// There is one flash of kind 0 and 30 snowflakes of kind 4. The flakes fall within 50 of the
// heroine's x and within 20 of y 260, which is 40 above her.
TEST_F(EmitterTest, DeathBurstFlashesOnceAndSnowsForTwoAndAHalfSeconds) {
  Player.x = 200;
  Player.y = 300;
  SpawnDeathBurst();
  EXPECT_EQ(RunUntilIdle(DeathBursts[0], UpdateDeathBursts), 301);
  EXPECT_EQ(Live(0), 1);
  EXPECT_EQ(Live(4), 30);  // ages 0, 5, ..., 145
  for (const EffectObject& e : Effects) {
    if (!e.active || e.kind != 4) continue;
    EXPECT_LE(std::fabs(e.x - 200), 50);
    EXPECT_LE(std::fabs(e.y - 260), 20);
  }
  for (DeathBurst& b : DeathBursts) b.active = 1;
  SpawnDeathBurst();  // a full pool: nothing
  EXPECT_EQ(DeathBursts[0].age, 301);
}

// The shake stays active for 60 updates, each shift within the amplitude of 5. The 61st update
// stops it and zeroes both shifts.
TEST_F(EmitterTest, AShakeOfSixtyFramesMovesThePictureOnSixtyFrames) {
  StartScreenShake(5, 60);
  bool moved = false;
  for (int f = 1; f <= 60; ++f) {
    UpdateScreenShake();
    EXPECT_EQ(ScreenShake.active, 1);
    EXPECT_LE(std::abs(ScreenShake.shakeX), 5);
    EXPECT_LE(std::abs(ScreenShake.shakeY), 5);
    moved = moved || ScreenShake.shakeX != 0 || ScreenShake.shakeY != 0;
  }
  EXPECT_TRUE(moved);
  UpdateScreenShake();
  EXPECT_EQ(ScreenShake.active, 0);
  EXPECT_EQ(ScreenShake.shakeX, 0);
  EXPECT_EQ(ScreenShake.shakeY, 0);
}

}  // namespace
