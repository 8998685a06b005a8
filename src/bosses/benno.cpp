// Stage 6's boss, benno: a storm witch with 5 hit points who vanishes and returns elsewhere. Her
// 900-frame cycle: she appears at a random point high in the arena and casts two downward fans of shots
// the heroine can ice; vanishes, returns low and fires three aimed shots that break ice; glides to the
// side away from the heroine, charges and slides across the arena over a lightning pillar; leaps off the
// top of the view, comes down over the heroine, fires three more aimed shots (a two-turn spiral of
// iceable shots once she is down to 2 hit points) and vanishes. While vanished she neither hurts nor can
// be hit.
#include "audio/sound.h"
#include "bosses/boss_roster.h"
#include "core/geometry.h"
#include "effects/effects.h"
#include "effects/emitters.h"
#include "player/player.h"

namespace {

constexpr int kCycleLength = 900;
constexpr double kArenaLeft = 120;
constexpr double kArenaRight = 840;

// Her sound slots.
constexpr int kSeLightning = 65;  // b6l
constexpr int kSeFan = 66;        // b2s
constexpr int kSeAimed = 67;      // b6fs

// Pop-up images at a released shot.
constexpr int kPopSpiral = 42;
constexpr int kPopFan = 43;

// Angles with pi taken as 3.14159263, as the patterns were tuned.
constexpr double kFanFirst = 0.5235987716666667;     // pi / 6
constexpr double kFanStep = 0.4188790173333333;      // 2 pi / 15
constexpr double kSpiralStep = 0.20943950866666666;  // pi / 15
constexpr int kFanShots = 6;
constexpr int kSpiralShots = 60;

void Vanish() {
  SpawnSheetForward(Boss.x, Boss.y);
  Boss.bodyActive = 0;
  Boss.visible = 0;
}

void Appear() {
  Boss.bodyActive = 1;
  Boss.visible = 1;
}

void MoveTo(double x, double y) {
  Boss.x = x;
  Boss.y = y;
  SpawnSheetBackward(x, y);
}

// The glide that takes her to the side away from the heroine (t 240..299).
void GlideAway(int t) {
  constexpr int n = 60;
  if (t == 240) {
    const double targetX = Player.x < 400 ? 800 : 160;
    Boss.planX = targetX - Boss.x;
    Boss.planY = 320 - Boss.y;
    Boss.vx = GlideStartSpeed(Boss.planX, n);
    Boss.vy = GlideStartSpeed(Boss.planY, n);
  } else {
    Boss.vx -= GlideSlowdown(Boss.planX, n);
    Boss.vy -= GlideSlowdown(Boss.planY, n);
  }
}

// The leap off the top of the view and the dive over the heroine (t 600..719): x glides 120 frames to
// where the heroine stood at 600; she rises at 15 px a frame until 659, then glides down 60 frames.
void LeapAndDive(int t) {
  if (t == 600) {
    Boss.pose = 11;
    Boss.planX = Player.x - Boss.x;
    Boss.vx = GlideStartSpeed(Boss.planX, 120);
    Boss.vy = -15;
    return;
  }
  Boss.vx -= GlideSlowdown(Boss.planX, 120);
  if (t == 660) {
    Boss.planY = 400 + RandomSpread(100) - Boss.y;
    Boss.vy = GlideStartSpeed(Boss.planY, 60);
  } else if (t > 660) {
    Boss.vy -= GlideSlowdown(Boss.planY, 60);
  }
}

void Step(int t) {
  if (t < 60) {
    if (t == 0) {
      Boss.pose = 0;
      MoveTo(440 + RandomSpread(100), 300);
    }
    Boss.vx = 0;
    Boss.vy = 0;
    if (t == 30) Appear();
  } else if (t == 60) {
    Boss.pose = 11;
    StartBossShotGroup(11);
  } else if (t == 120) {
    Vanish();
  } else if (t == 150) {
    MoveTo(440 + RandomSpread(300), 600);
  } else if (t == 170) {
    Boss.pose = 0;
    Appear();
  } else if (t == 180) {
    Boss.pose = 11;
    StartBossShotGroup(13);
  } else if (t >= 240 && t < 300) {
    GlideAway(t);
  } else if (t == 300) {
    Boss.vx = 0;
    Boss.vy = 0;
    Boss.pose = 0;
    StartChargeEmitter(Boss.x, Boss.y);
  } else if (t == 360) {
    Boss.pose = 13;
    StartBossShotGroup(12);
    // The slide reaches the other side at t = 600, with the pillar under her all the way.
    Boss.vx = Boss.x < 400 ? (800 - Boss.x) / 240 : (160 - Boss.x) / 240;
  } else if (t >= 600 && t < 720) {
    LeapAndDive(t);
  } else if (t >= 720 && t < 750) {
    Boss.vx = 0;
    Boss.vy = 0;
    Boss.pose = 0;
  } else if (t == 750) {
    Boss.pose = 11;
    StartBossShotGroup(Boss.hp > 2 ? 13 : 14);
  } else if (t == 870) {
    Vanish();
  }
}

BossShot ShotFromBoss() {
  BossShot s{};
  s.x = Boss.x;
  s.y = Boss.y;
  s.width = 32;
  s.height = 32;
  s.lifetime = 300;
  return s;
}

}  // namespace

void BennoRoutine() {
  StartCycleWhenIdle(0, kCycleLength);
  if (BossCycle.active) {
    Step(BossCycle.time % kCycleLength);
    // No hit reaction: the point is taken and the cycle goes on.
    if (BossHitLastFrame()) {
      Boss.hp -= 1;
      SpawnBossBanner();
    }
    if (BossCycle.time > BossCycle.length) BossCycle.active = 0;
    BossCycle.time += 1;
  }
  Boss.noGravity = 1;
  Boss.facingRight = HeroineRightOfBoss() ? 1 : 0;
  if (Boss.x <= kArenaLeft || Boss.x >= kArenaRight) Boss.vx = -Boss.vx;
}

void BennoFan(BossShotGroup& group) {
  if (group.counter != 0 && group.counter != 30) return;
  RequestSound(kSeFan);  // once a volley, even when no bullet is free
  BossShot s = ShotFromBoss();
  s.speed = 7;
  s.image = 0;
  s.additive = 0;
  s.mode = kBulletIceable;
  s.damage = 20;
  for (int i = 0; i < kFanShots; ++i) {
    s.heading = kFanFirst + i * kFanStep;
    if (const Bullet* b = ReleaseBossBullet(group, s)) SpawnPopImage(kPopFan, b->x, b->y);
  }
}

void BennoLightning(BossShotGroup& group) {
  if (group.counter == 0) {
    BossShot s = ShotFromBoss();
    s.y = Boss.y + 150;
    s.heading = 0;
    s.speed = 0;
    s.width = 32;
    s.height = 330;
    s.lifetime = 240;
    s.image = 3;  // never loaded: the emitter draws the pillar
    s.additive = 1;
    s.mode = kBulletIceBreaking;
    s.damage = 40;
    if (ReleaseBossBullet(group, s) != nullptr) {
      StartLightningEmitter(Boss.x, Boss.y + 150);
      RequestSound(kSeLightning);
    }
  }
  // The pillar keeps to her x.
  for (int i = 0; i < group.bulletEnd; ++i) {
    Bullet& b = group.bullets[i];
    if (b.active && b.mode == kBulletIceBreaking) {
      b.x = Boss.x;
      PlaceBulletBox(b);
    }
  }
}

void BennoAimedShots(BossShotGroup& group) {
  if (group.counter != 0 && group.counter != 40 && group.counter != 80) return;
  BossShot s = ShotFromBoss();
  s.heading = AimAtHeroine(Boss.x, Boss.y);
  s.speed = 5;
  s.image = 1;
  s.additive = 1;
  s.mode = kBulletIceBreaking;
  s.damage = 20;
  if (ReleaseBossBullet(group, s) != nullptr) RequestSound(kSeAimed);
}

void BennoSpiral(BossShotGroup& group) {
  if (group.counter % 2 != 0 || group.counter / 2 >= kSpiralShots) return;
  BossShot s = ShotFromBoss();
  s.heading = group.counter / 2 * kSpiralStep;
  s.speed = 5;
  s.image = 0;
  s.additive = 0;
  s.mode = kBulletIceable;
  s.damage = 20;
  if (const Bullet* b = ReleaseBossBullet(group, s)) {
    SpawnPopImage(kPopSpiral, b->x, b->y);
    RequestSound(kSeFan);
  }
}

void LoadBennoImages() {
  LoadBossStrip(0, "dat/img/stage6/y00.dat", 4, 80, 80);   // idle
  LoadBossStrip(11, "dat/img/stage6/y01.dat", 4, 80, 80);  // casting
  LoadBossStrip(13, "dat/img/stage6/y02.dat", 4, 80, 80);  // attack
  LoadBossBullet(0, "dat/img/bullet/i_shot.dat");
  LoadBossBullet(1, "dat/img/stage6/bb2.dat");
  LoadBossFaces("benno");
}
