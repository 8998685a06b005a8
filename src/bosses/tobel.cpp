// Stage 5's boss, tobel: a giant ground fighter with 12 hit points who fires nothing. She strides towards
// the heroine, leaps to a side of the arena and lands with a quake that shakes the screen, shatters every
// small ice block and kills every enemy. Her body is a zone that hurts the heroine and shatters small ice
// that touches it; only her head, above that zone, can be hit. Walkers come in at both sides every 300
// frames (200 once she is weakened): their ice is the heroine's only weapon. Her cycle has three phases
// by hit points; in the first two every second hit sends her into a retreat followed by pounces.
#include "audio/sound.h"
#include "bosses/boss_roster.h"
#include "core/box_overlap.h"
#include "core/geometry.h"
#include "effects/effects.h"
#include "effects/emitters.h"
#include "enemies/enemy.h"
#include "player/player.h"
#include "stage/ice_blocks.h"

namespace {

constexpr int kShortLength = 720;  // phases 0 and 1
constexpr int kLongLength = 1140;  // phase 2
constexpr int kStridePeriodSlow = 90;
constexpr int kStridePeriodFast = 60;
constexpr int kStrideWrap = 84;  // the stride strip has 14 frames of 6
constexpr double kLeapSpeed = -15;
constexpr int kBodyDamage = 40;
constexpr int kQuakeAmplitude = 6;
constexpr int kQuakeFrames = 90;
constexpr int kShortQuakeFrames = 60;  // the pounces of phase 1
constexpr int kQuakeHp = -20;

// Her own sound slots (don.wav also has a handle of its own here).
constexpr int kSeQuake = 60;  // adon.wav
constexpr int kSeStep = 61;   // don.wav

// The pattern counters: hits towards the retreat, the mode, the stride animation.
int& HitsTowardsRetreat() { return Boss.pattern[0]; }
int& ModeOf() { return Boss.pattern[1]; }
int& StrideCounter() { return Boss.pattern[2]; }
enum Mode { kStrideAndLeap = 0, kRetreatAndPounce = 1 };

int PhaseFor(int hp) {
  if (hp >= 9 || hp < 0) return 0;
  if (hp >= 5) return 1;
  return 2;
}

int LengthFor(int phase) { return phase == 2 ? kLongLength : kShortLength; }

Rect BodyZone() {
  const double x = Boss.x, y = Boss.y;
  return Rect{x - 60, y - 70, x + 60, y + 170, 120, 240};
}

void HurtHeroine() {
  Player.hp -= kBodyDamage;
  Player.state = kPlayerKnockback;
  Player.stateTimer = 0;
  Player.facingRight = Player.x <= Boss.x ? 1 : 0;  // she faces the giant
  RequestSound(kSeDamage);
}

void BodyZoneStep() {
  const Rect zone = BodyZone();
  if (Boss.bodyActive == 1 && Player.state == kPlayerNormal && BoxesOverlap(Player.hurtBox, zone))
    HurtHeroine();
  for (Block& ice : IceBlocks) {
    if (ice.solid != 1 || ice.iceKind != kIceKindSmall || !BoxesOverlap(ice, zone)) continue;
    ice.solid = 0;
    SpawnIceShatter(ice.x, ice.y);
    if (ice.enemySlot >= 0 && ice.enemySlot < kEnemySlots) EnemyTable[ice.enemySlot].hp = -1;
    SpawnNoDamageSparks(HeroineRightOfBoss() ? 1 : 0, ice.x, ice.y);
    RequestSound(kSeNoDamage);
  }
}

void Releases(int t, int phase) {
  const int u = t % (phase == 0 ? 300 : 200);
  if (u == 70) {
    SpawnSpinner(120, 600);
    SpawnSpinner(840, 600);
  }
  if (u == 100) {
    ReleaseBossWalker(120);
    ReleaseBossWalker(840);
  }
}

void Stride(int t, int start, int period) {
  Boss.pose = 3;
  const int v = (t - start) % period;
  if (v < 40) {
    StrideCounter() += 1;
    Boss.vx = Boss.facingRight ? 1 : -1;
  } else if (v == 40) {
    Boss.vx = 0;
    RequestSound(kSeStep);
  }
}

void Leap(double vx) {
  Boss.pose = 9;
  Boss.airborne = 1;
  Boss.jumpSpeed = kLeapSpeed;
  Boss.vy = kLeapSpeed;
  Boss.vx = vx;
}

void LeapTo(double targetX) { Leap((targetX - Boss.x) / 60); }

void LeapToHerSide() { LeapTo(Boss.facingRight ? 720 : 240); }

void Quake(int duration) {
  Boss.vx = 0;
  Boss.pose = 0;
  if (!ScreenShake.active) StartScreenShake(kQuakeAmplitude, duration);
  RequestSound(kSeQuake);
  for (Block& ice : IceBlocks) {
    if (ice.solid != 1 || ice.iceKind != kIceKindSmall) continue;
    ice.solid = 0;
    SpawnIceShatter(ice.x, ice.y);
    if (ice.enemySlot >= 0 && ice.enemySlot < kEnemySlots) EnemyTable[ice.enemySlot].hp = kQuakeHp;
  }
  for (Enemy& e : EnemyTable) {
    if (e.state <= kEnemyFree) continue;
    e.hp = kQuakeHp;
    e.stateTimer = 0;
  }
}

void Settle() {
  Boss.vx = 0;
  Boss.vy = 0;
  Boss.pose = 0;
  Boss.facingRight = HeroineRightOfBoss() ? 1 : 0;
}

void EndCycle() {
  ModeOf() = kStrideAndLeap;
  BossCycle.time = 0;
  BossCycle.active = 0;
}

void StrideAndLeapSlow(int t) {  // phase 0
  if (t < 60) {
    Settle();
  } else if (t < 600) {
    Stride(t, 60, kStridePeriodSlow);
  } else if (t == 600) {
    LeapToHerSide();
  } else if (t == 660) {
    Quake(kQuakeFrames);
  }
}

void StrideAndLeapFast(int t) {  // phase 1
  if (t < 60) {
    Settle();
  } else if (t < 420) {
    Stride(t, 60, kStridePeriodFast);
  } else if (t == 420) {
    LeapToHerSide();
  } else if (t == 480) {
    Quake(kQuakeFrames);
  } else if (t >= 540) {
    BossCycle.active = 0;
  }
}

void Rush(int t, int start, double targetX) {
  Boss.pose = 4;
  StrideCounter() += 1;
  if (t == start) Boss.vx = (targetX - Boss.x) / 120;
  if ((t - start) % 30 == 15) RequestSound(kSeStep);
}

void Rampage(int t) {  // phase 2
  if (t < 60) {
    Settle();
  } else if (t < 420) {
    Stride(t, 60, kStridePeriodFast);
  } else if (t == 420) {
    LeapToHerSide();
  } else if (t == 480) {
    Quake(kQuakeFrames);
  } else if (t == 540) {
    Boss.facingRight = HeroineRightOfBoss() ? 1 : 0;
    LeapTo(240);
  } else if (t == 600) {
    Quake(kQuakeFrames);
    Boss.facingRight = 1;
  } else if (t == 630) {
    Boss.vx = 0;
    Boss.pose = 0;
    StartChargeEmitter(Boss.x, Boss.y);
  } else if (t >= 690 && t < 810) {
    Boss.facingRight = 1;
    Stride(t, 690, kStridePeriodFast);
  } else if (t >= 810 && t < 930) {
    Rush(t, 810, 800);
  } else if (t == 930) {
    Quake(kQuakeFrames);
  } else if (t >= 990 && t < 1110) {
    Boss.facingRight = 0;
    Rush(t, 990, 160);
  } else if (t == 1110) {
    Quake(kQuakeFrames);
    EndCycle();
  }
}

// She backs away from the heroine for 180 frames, gathers strength, then pounces on her again and again.
void RetreatAndPounce(int t, int phase) {
  const int period = phase == 0 ? 120 : 90;
  if (t < 180) {
    Boss.pose = 3;
    if (t % 30 < 15) {
      StrideCounter() += 1;
      Boss.vx = HeroineRightOfBoss() ? -1 : 1;
    } else {
      Boss.vx = 0;
    }
  } else if (t < 240) {
    if (t == 180) {
      Boss.pose = 0;
      StartChargeEmitter(Boss.x, Boss.y);
    }
    Boss.vx = 0;
  } else if (t < 600) {
    const int v = (t - 240) % period;
    if (v == 0) {
      Boss.facingRight = HeroineRightOfBoss() ? 1 : 0;
      Leap((Player.x - Boss.x) / 60);
    } else if (v == 60) {
      Quake(phase == 0 ? kQuakeFrames : kShortQuakeFrames);
    }
  } else if (t == 660) {
    EndCycle();
  }
}

// Runs whenever this frame's step ran, so a hit in the frame her step ends the cycle still counts.
void CycleTail(bool retreatOnSecondHit) {
  if (BossCycle.time > BossCycle.length) BossCycle.active = 0;
  BossCycle.time += 1;
  if (Boss.state != kBossHit || Boss.stateTimer != 0) return;
  Boss.hp -= 1;
  SpawnBossBanner();
  if (!retreatOnSecondHit) return;
  HitsTowardsRetreat() += 1;
  if (HitsTowardsRetreat() == 2) {
    HitsTowardsRetreat() = 0;
    ModeOf() = kRetreatAndPounce;
    BossCycle.time = 0;
    SpawnBossBanner();
  }
}

}  // namespace

void TobelRoutine() {
  const int chosen = PhaseFor(Boss.hp);
  StartCycleWhenIdle(chosen, LengthFor(chosen));
  const int phase = BossCycle.phase;
  // A cycle that never started has no length yet; its phase's length stands in.
  const int length = BossCycle.length > 0 ? BossCycle.length : LengthFor(phase);
  const int t = BossCycle.time % length;
  BodyZoneStep();
  Releases(t, phase);
  if (BossCycle.active) {  // tested once for the step and the tail
    if (ModeOf() == kRetreatAndPounce) {
      if (phase != 2) RetreatAndPounce(t, phase);
    } else if (phase == 0) {
      StrideAndLeapSlow(t);
    } else if (phase == 1) {
      StrideAndLeapFast(t);
    } else {
      Rampage(t);
    }
    CycleTail(phase != 2);
  }
  if (StrideCounter() >= kStrideWrap) StrideCounter() = 0;
  Boss.noGravity = 0;
}

void LoadTobelImages() {
  LoadBossStrip(0, "dat/img/stage5/a00.dat", 4, 220, 320);
  LoadBossStrip(3, "dat/img/stage5/a01.dat", 14, 220, 320);
  LoadBossSingle(9, "dat/img/stage5/a02.dat");
  LoadBossBullet(0, "dat/img/bullet/i_shot.dat");
  LoadBossFaces("tobel");
  LoadBossTitleCard("dat/img/stage5/tobel_t.png");
}
