// Emitters (time orbs, charge, burst, lightning), the heroine's death bursts and the screen shake.
#include "effects/emitters.h"

#include <cmath>
#include <cstring>

#include "audio/sound.h"
#include "bosses/boss.h"
#include "core/stage_run.h"
#include "effects/effects.h"
#include "media/media.h"
#include "player/player.h"

// Zeroed at program start, so every emitter, burst and the shake begin inactive.
Emitter Emitters[kEmitterCapacity];
DeathBurst DeathBursts[kDeathBurstCapacity];
ScreenShakeRecord ScreenShake;

namespace {

// The lowest free emitter, cleared and started; -1 when all 128 run.
int StartEmitter(int type, double x, double y) {
  // The scan starts at slot 0, so the lowest free record is taken. The memset also clears age, so
  // a reused record starts over at age 0. For example, with slots 0 and 1 running, slot 2 is
  // taken.
  for (int i = 0; i < kEmitterCapacity; ++i) {
    Emitter& m = Emitters[i];
    if (m.active != 0) continue;
    std::memset(&m, 0, sizeof m);
    m.active = 1;
    m.type = type;
    m.x = x;
    m.y = y;
    return i;
  }
  return -1;
}

// Type 0: the orbs leave at once, one per enemy in the heroine's ice chain, in screen coordinates.
void RunTimeOrbs(Emitter& m, int a) {
  // Runs only at age 0, and the orb count is Player.iceChain at that moment, so a chain of 3 gives
  // up to 3 orbs. The camera offset is subtracted because the orbs use screen coordinates.
  if (a == 0) {
    for (int n = 0; n < Player.iceChain; ++n) {
      const double d = RandomAngle();
      EffectObject* e = TakeEffect(kEffectTimeOrb, m.x - StageRun.CameraX, m.y - StageRun.CameraY);
      if (e == nullptr) continue;
      e->drawStyle = kScreenCoordinates;
      e->direction = d;
      e->angle = d;
      // With d = 0 this gives vx 0 and vy 20. The hit rectangle is a 32 by 32 box centred on the
      // spawn point.
      e->vx = 20 * std::sin(d);
      e->vy = 20 * std::cos(d);
      e->image = EffectImages[59];
      SetAdditive(*e, 255);
      e->scale = 1;
      e->life = 300;
      e->width = 32;
      e->height = 32;
      e->left = e->x - 16;
      e->top = e->y - 16;
      e->right = e->x + 16;
      e->bottom = e->y + 16;
    }
  }
  // The record stays alive until age 301, even though nothing is spawned after age 0.
  if (a > 300) m.active = 0;
}

// Type 1: a shrinking ring every 20 frames and ten converging sparks every 10.
void RunCharge(Emitter& m, int a) {
  // The last frame is age 60, and 60 passes both tests, so the emitter makes up to four rings
  // (ages 0, 20, 40, 60) and seven rounds of sparks (ages 0 to 60) before it ends.
  if (a % 20 == 0) {
    EffectObject* e = TakeEffect(23, m.x, m.y);
    if (e != nullptr) {
      e->image = EffectImages[11];
      e->scale = 8;
      SetAdditive(*e, 255);
    }
  }
  if (a % 10 == 0) {
    for (int i = 0; i < 10; ++i) {
      const double d = RandomAngle();
      // Each spark starts 250 px out along angle d, and its negative speed runs back toward the
      // centre. At 8.333 per frame it covers the 250 px in 30 frames.
      EffectObject* e = TakeEffect(24, m.x + 250 * std::cos(d), m.y + 250 * std::sin(d));
      if (e == nullptr) continue;
      e->direction = d;
      e->speed = -8.333333333333334;
      e->scale = 0.3;
      SetAdditive(*e, 255);
      e->image = EffectImages[25 + RandInt(4)];
    }
  }
  if (a >= 60) m.active = 0;
}

// Type 2: a boss's death explosion, then a shake.
void RunBurst(Emitter& m, int a) {
  // The sound is requested once. Fragments come in threes every 5 frames while age is below 120,
  // which is 24 rounds. Rings come at ages 0, 30, 60 and 90.
  if (a == 0) RequestSound(kSeBurst);
  if (a < 120) {
    if (a % 5 == 0) {
      for (int i = 0; i < 3; ++i) {
        // The image and angles are drawn before the slot is taken, so the random draws happen even
        // when the pool is full. Each fragment sits SpreadU(100) from the centre along the random
        // angle c.
        const int image = EffectImages[40 + RandInt(9)];
        const double direction = RandomAngle();
        const double r = SpreadU(100);
        const double c = RandomAngle();
        EffectObject* e = TakeEffect(17, m.x + r * std::cos(c), m.y + r * std::sin(c));
        if (e == nullptr) continue;
        e->image = image;
        SetAdditive(*e, 10);
        e->scale = 0.4;
        e->life = 30;
        e->direction = direction;
      }
    }
    if (a % 30 == 0) {
      EffectObject* e = TakeEffect(18, m.x, m.y);
      if (e != nullptr) {
        e->image = EffectImages[11];
        SetAdditive(*e, 255);
        e->scale = 0.4;
        e->life = 60;
        e->direction = RandomAngle();
      }
    }
  }
  // A shake that is already running is not restarted. The emitter ends in this same frame.
  if (a == 120 && ScreenShake.active == 0) StartScreenShake(5, 60);
  if (a >= 120) m.active = 0;
}

// Type 3: pillars that follow the boss, then bolts every 10 frames.
void RunLightning(Emitter& m, int a) {
  // At age 0 it makes two pillars, at scales 0.9 and 1.1, 30 px below the centre, and a third
  // image 170 px below it. All three have life 120.
  if (a == 0) {
    const double scales[2] = {0.9, 1.1};
    for (double s : scales) {
      EffectObject* e = TakeEffect(27, m.x, m.y + 30);
      if (e == nullptr) continue;
      e->image = EffectImages[60];
      e->scale = s;
      SetAdditive(*e, 200);
      e->life = 120;
    }
    EffectObject* e = TakeEffect(27, m.x, m.y + 170);
    if (e != nullptr) {
      e->image = RightFrames[2];
      e->scale = 0.5;
      SetAdditive(*e, 200);
      e->life = 120;
    }
  }
  // Bolts come at ages 0 to 170 in steps of 10, which is 18 rounds of up to five. The 0,0 spawn
  // point is overwritten with a spot near the boss's current position, not the emitter's.
  if (a < 180 && a % 10 == 0) {
    for (int i = 0; i < 5; ++i) {
      EffectObject* e = TakeEffect(28, 0, 0);
      if (e == nullptr) continue;
      e->image = EffectImages[61];
      SetAdditive(*e, 200);
      e->life = 120;
      e->direction = RandomAngle();
      e->angle = e->direction;
      e->scale = 0.3 + SpreadU(0.1);
      e->x = Boss.x + SpreadU(16);
      e->y = Boss.y + 150 + SpreadU(150);
      e->vy = 1 + SpreadU(0.2);
    }
  }
  // After age 180 the record only ages, until it is freed past 239.
  if (a > 239) m.active = 0;
}

using EmitterRoutine = void (*)(Emitter&, int age);
// This table is indexed by type, so its order must match the EmitterType values. The static_assert
// keeps it at four entries, which matches the range check in UpdateEmitters.
constexpr EmitterRoutine kEmitterRoutines[] = {RunTimeOrbs, RunCharge, RunBurst, RunLightning};
static_assert(sizeof kEmitterRoutines / sizeof kEmitterRoutines[0] == 4);

}  // namespace

void StartTimeOrbEmitter(double x, double y) { StartEmitter(kEmitterTimeOrbs, x, y); }

void StartChargeEmitter(double x, double y) {
  // The charge sound is requested only when a record was actually started.
  if (StartEmitter(kEmitterCharge, x, y) >= 0) RequestSound(kSeCharge);
}

void StartBurstEmitter(double x, double y) { StartEmitter(kEmitterBurst, x, y); }

void StartLightningEmitter(double x, double y) { StartEmitter(kEmitterLightning, x, y); }

void UpdateEmitters() {
  for (int i = 0; i < kEmitterCapacity; ++i) {
    Emitter& m = Emitters[i];
    if (m.active == 0) continue;
    // Age is read before the routine runs, so each routine sees 0 on its first frame. The
    // increment also runs on a record that has just ended, and the next start clears that count.
    const int a = m.age;
    // A type no start function makes has no schedule: the record just ends.
    if (m.type >= 0 && m.type < 4) {
      kEmitterRoutines[m.type](m, a);
    } else {
      m.active = 0;
    }
    m.age = a + 1;
  }
}

// Does nothing when all 128 records are in use.
void SpawnDeathBurst() {
  for (int i = 0; i < kDeathBurstCapacity; ++i) {
    DeathBurst& b = DeathBursts[i];
    if (b.active != 0) continue;
    std::memset(&b, 0, sizeof b);
    b.active = 1;
    b.x = Player.x;
    b.y = Player.y;
    return;
  }
}

void UpdateDeathBursts() {
  for (int i = 0; i < kDeathBurstCapacity; ++i) {
    DeathBurst& b = DeathBursts[i];
    if (b.active == 0) continue;
    const int a = b.age;
    // Age 0 makes one flash. Wisps come every 5 frames from 0 to 145, which is up to 30, spread
    // around a point 40 px above the stored position. The record is freed after 299.
    if (a == 0) {
      EffectObject* e = TakeEffect(0, b.x, b.y);
      if (e != nullptr) {
        e->image = EffectImages[56];
        e->scale = 0.1;
        SetAdditive(*e, 200);
        e->direction = RandomAngle();
        e->angle = e->direction;
      }
    }
    if (a > 299) b.active = 0;
    if (a % 5 == 0 && a <= 145) {
      EffectObject* e = TakeEffect(4, b.x + SpreadU(50), b.y - 40 + SpreadU(20));
      if (e != nullptr) {
        e->image = EffectImages[59];
        e->scale = 0.15 + SpreadU(0.05);
        SetAdditive(*e, 50);
        e->direction = RandomAngle();
        e->angle = e->direction;
      }
    }
    b.age = a + 1;
  }
}

// Overwrites any running shake, so its frame count starts again from 0.
void StartScreenShake(int amplitude, int duration) {
  ScreenShake.active = 1;
  ScreenShake.frames = 0;
  ScreenShake.amplitude = amplitude;
  ScreenShake.duration = duration;
}

void UpdateScreenShake() {
  if (ScreenShake.active != 1) return;
  // Each frame draws new offsets of SpreadU(amplitude), truncated toward zero. With duration 60,
  // calls 1 to 60 leave offsets in place, and call 61 zeroes them in the same step.
  ScreenShake.shakeX = static_cast<int>(SpreadU(ScreenShake.amplitude));
  ScreenShake.shakeY = static_cast<int>(SpreadU(ScreenShake.amplitude));
  ScreenShake.frames += 1;
  if (ScreenShake.frames > ScreenShake.duration) {
    ScreenShake.active = 0;
    ScreenShake.shakeX = 0;
    ScreenShake.shakeY = 0;
  }
}

// The shake is updated first, so its offsets are current for this frame. Objects that death bursts
// and emitters spawn here are first updated on the next call.
void UpdateObjectPools() {
  UpdateScreenShake();
  UpdateEffects();
  UpdateDeathBursts();
  UpdateEmitters();
}
