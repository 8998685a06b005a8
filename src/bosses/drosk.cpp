// Stage 1's boss, drosk: a spell caster with 5 hit points. Its 600-frame cycle glides it to a random
// point over the arena, hovers there firing four aimed shots that the heroine can ice, charges with
// fire, drops to the ground and sends two large fire bullets along it to the left and right. A hit makes
// it back away from the heroine for 60 frames; a new cycle starts once it has recovered.
#include <cmath>
#include <initializer_list>

#include "audio/sound.h"
#include "bosses/boss_roster.h"
#include "core/geometry.h"
#include "effects/effects.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kCycleLength = 600;
constexpr int kGlideFrames = 60;
constexpr double kArenaLeft = 120;
constexpr double kArenaRight = 760;

// The first pattern counter holds the mode.
enum Mode { kAttackCycle = 0, kHitReaction = 1 };
int& ModeOf() { return Boss.pattern[0]; }

void StartGlide() {
  Boss.noGravity = 1;
  Boss.pose = 11;
  const double targetX = 400 + RandomSpread(200);
  const double targetY = 360;
  Boss.planX = targetX - Boss.x;
  Boss.planY = targetY - Boss.y;
  Boss.vx = GlideStartSpeed(Boss.planX, kGlideFrames);
  Boss.vy = GlideStartSpeed(Boss.planY, kGlideFrames);
}

// A 180-frame hover from t = 120: a random drift now and then, a 30-frame bob, and an aimed shot every
// 40 frames from u = 20.
void Hover(int t) {
  if (t == 120) Boss.pose = 11;
  const int u = t - 120;
  if (u % 60 == 30) Boss.vx = RandomSpread(3);
  Boss.vy = std::sin(u * kPi / 15);
  if (u % 40 == 20) StartBossShotGroup(0);
}

void ChargeAndFire(int t) {
  if (t == 300) {
    Boss.vx = 0;
    Boss.vy = 0;
    RequestSound(kSeFire02);
  }
  if (t < 430) SpawnFlame(Boss.x, Boss.y);
  if (t == 400) Boss.noGravity = 0;  // drops to the ground
  if (t == 430) {
    RequestSound(kSeFire01);
    StartBossShotGroup(1);
    Boss.pose = 13;
  }
}

void AttackCycle(int t) {
  if (t == 0) {
    StartGlide();
  } else if (t < 60) {
    Boss.vx -= GlideSlowdown(Boss.planX, kGlideFrames);
    Boss.vy -= GlideSlowdown(Boss.planY, kGlideFrames);
  } else if (t < 120) {
    Boss.vx = 0;
    Boss.vy = 0;
    Boss.pose = 0;
  } else if (t < 300) {
    Hover(t);
  } else {
    ChargeAndFire(t);  // 431..599: it stands in its attack pose
  }
}

// Backs away from the heroine for 60 frames, then ends the cycle at 120.
void HitReaction(int t) {
  if (t == 0) Boss.vx = HeroineRightOfBoss() ? -6 : 6;
  if (t == 60) Boss.vx = 0;
  if (t == 120) {
    ModeOf() = kAttackCycle;
    BossCycle.time = 0;
    BossCycle.active = 0;
  }
}

BossShot ShotFromBoss() {
  BossShot s{};
  s.x = Boss.x;
  s.y = Boss.y;
  s.lifetime = 300;
  return s;
}

}  // namespace

void DroskRoutine() {
  StartCycleWhenIdle(0, kCycleLength);
  if (BossCycle.active) {
    const int t = BossCycle.time % kCycleLength;
    if (ModeOf() == kHitReaction) {
      HitReaction(t);
    } else {
      AttackCycle(t);
    }
    if (Boss.x <= kArenaLeft || Boss.x > kArenaRight) Boss.vx = -Boss.vx;
    BossCycle.time += 1;
    if (BossHitLastFrame()) {
      Boss.hp -= 1;
      ModeOf() = kHitReaction;
      BossCycle.time = 0;
      SpawnBossBanner();
    }
    if (BossCycle.time > BossCycle.length) BossCycle.active = 0;
  }
  Boss.facingRight = HeroineRightOfBoss() ? 1 : 0;
}

void DroskAimedShot(BossShotGroup& group) {
  if (group.counter != 0) return;
  BossShot s = ShotFromBoss();
  s.heading = AimAtHeroine(Boss.x, Boss.y);
  s.speed = 3;
  s.width = 16;
  s.height = 16;
  s.image = 0;
  s.additive = 0;
  s.mode = kBulletIceable;
  s.damage = 20;
  ReleaseBossBullet(group, s);
  RequestSound(kSeBossShot);
}

void DroskGroundFire(BossShotGroup& group) {
  if (group.counter == 0) {
    BossShot s = ShotFromBoss();
    s.speed = 8;
    s.width = 32;
    s.height = 32;
    s.image = 1;
    s.additive = 1;
    s.mode = kBulletIceBreaking;
    s.damage = 80;
    for (double heading : {0.0, kPi}) {
      s.heading = heading;
      ReleaseBossBullet(group, s);
    }
  }
  for (int i = 0; i < group.bulletEnd; ++i) {
    const Bullet& b = group.bullets[i];
    if (b.active && b.mode == kBulletIceBreaking) SpawnFlame(b.x, b.y);
  }
}

void LoadDroskImages() {
  LoadBossStrip(0, "dat/img/stage1/p00.dat", 4, 80, 80);   // idle
  LoadBossStrip(11, "dat/img/stage1/p02.dat", 4, 80, 80);  // casting
  LoadBossStrip(13, "dat/img/stage1/p01.dat", 4, 80, 80);  // attack
  LoadBossBullet(0, "dat/img/enemy/eb01.dat");
  LoadBossBullet(1, "dat/img/stage1/bb1.dat");
  LoadBossFaces("drosk");
  LoadBossTitleCard("dat/img/stage1/drosk_t.png");
}
