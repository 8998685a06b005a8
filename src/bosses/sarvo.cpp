// Stage 4's boss, sarvo: a flyer with 5 hit points who keeps two swaying fairies alive in the arena.
// Her 780-frame cycle glides her to a hover point on the side she faces, fires four large aimed shots
// that the heroine can ice, then climbs to the far corner and drifts back across the arena while a row
// of rocks falls behind her. Weakened (3 hit points or fewer) she climbs less high, bobs as she drifts
// and fires aimed lasers that break ice; at 3 hit points lasers already join a cycle begun at 4.
#include <cmath>
#include <cstring>

#include "audio/sound.h"
#include "bosses/boss_roster.h"
#include "effects/effects.h"
#include "enemies/enemy.h"

namespace {

constexpr int kCycleLength = 780;
constexpr int kGlideFrames = 60;
constexpr int kWeakHp = 3;  // phase 1 at this or fewer hit points

// Sound slots of her own (the shared files get a handle per slot, so they play independently).
constexpr int kSeLaser = 46;  // b2l.wav
constexpr int kSeRock = 55;   // don.wav
constexpr int kSeShot = 56;   // b2s.wav

// Pattern kinds.
constexpr int kAimedShots = 6;
constexpr int kRockRow = 7;
constexpr int kLaser = 8;

// Effect table images.
constexpr int kShotFlash = 44;
constexpr int kLaserFlash = 45;
constexpr int kLaserTrail = 29;

constexpr int kFairies = 2;  // enemy slots 0 and 1

// Starts a glide towards (x, y) on t == start, slows it on the following 59 frames.
void Glide(int t, int start, double targetX, double targetY) {
  if (t == start) {
    Boss.planX = targetX - Boss.x;
    Boss.planY = targetY - Boss.y;
    Boss.vx = GlideStartSpeed(Boss.planX, kGlideFrames);
    Boss.vy = GlideStartSpeed(Boss.planY, kGlideFrames);
  } else {
    Boss.vx -= GlideSlowdown(Boss.planX, kGlideFrames);
    Boss.vy -= GlideSlowdown(Boss.planY, kGlideFrames);
  }
}

// The same cycle for both phases; the weakened one climbs to a lower corner and bobs with lasers.
void CycleStep(int t, bool weak) {
  const bool right = Boss.facingRight != 0;
  if (t < 60) {
    Glide(t, 0, right ? 760 : 440, 360);
  } else if (t == 60) {
    Boss.vx = 0;
    Boss.vy = 0;
  } else if (t == 120) {
    StartBossShotGroup(kAimedShots);
  } else if (t >= 360 && t < 420) {
    Glide(t, 360, right ? 880 : 320, 480);
  } else if (t >= 420 && t < 480) {
    if (weak) {
      Glide(t, 420, right ? 1040 : 160, 260);
    } else {
      Glide(t, 420, right ? 880 : 320, 100);
    }
  }
  if (t == 480) {
    Boss.vx = right ? -5.0 / 3 : 5.0 / 3;
    StartBossShotGroup(kRockRow);
    Boss.facingRight = right ? 0 : 1;
  }
  if (t >= 480) {
    const int u = t - 480;
    if (weak) {
      Boss.vy = std::sin((u % 100) * 0.0628318526);
      if (u % 60 == 0) StartBossShotGroup(kLaser);
    } else if (Boss.hp < 4 && u % 100 == 0) {
      StartBossShotGroup(kLaser);
    }
  }
}

// A fairy in enemy slot k: swaying quickly at (400 + 320 k, 460), encased in big ice by the beam.
void PutFairy(int k) {
  Enemy& e = EnemyTable[k];
  std::memset(&e, 0, sizeof e);
  const double x = 400 + 320.0 * k, y = 460;
  e.state = kEnemyActive;
  e.slot = k;
  e.imageSet = 0;
  e.motionKind = 9;  // quick sway
  e.hp = 10;
  e.iceResponse = kIceBig;
  e.width = 60;
  e.height = 60;
  e.x = x;
  e.y = y;
  e.left = x - 30;
  e.top = y - 30;
  e.right = x + 30;
  e.bottom = y + 30;
  e.body[0] = Probe{x, y, 16};
  e.body[1] = Probe{x, y, 16};
  e.feet[0] = Probe{x - 30, y + 15, 15};
  e.feet[1] = Probe{x + 30, y + 15, 15};
}

BossShot ShotFromBoss() {
  BossShot s{};
  s.x = Boss.x;
  s.y = Boss.y;
  return s;
}

}  // namespace

void SarvoRoutine() {
  StartCycleWhenIdle(Boss.hp > kWeakHp ? 0 : 1, kCycleLength);
  for (int k = 0; k < kFairies; ++k) {
    if (EnemyTable[k].state == kEnemyFree) PutFairy(k);
  }
  if (BossCycle.active) {
    CycleStep(BossCycle.time % kCycleLength, BossCycle.phase == 1);
    if (BossHitLastFrame()) {
      Boss.hp -= 1;
      SpawnBossBanner();
    }
    if (BossCycle.time > BossCycle.length) BossCycle.active = 0;
    BossCycle.time += 1;
  }
  Boss.pose = 0;
  Boss.noGravity = 1;
}

void SarvoAimedShots(BossShotGroup& group) {
  if (group.counter % 30 != 0 || group.counter > 90) return;
  BossShot s = ShotFromBoss();
  s.heading = AimAtHeroine(Boss.x, Boss.y);
  s.speed = 5;
  s.lifetime = 300;
  s.width = 64;
  s.height = 64;
  s.image = 0;
  s.mode = kBulletIceable;
  s.damage = 20;
  if (const Bullet* b = ReleaseBossBullet(group, s)) SpawnPopImage(kShotFlash, b->x, b->y);
  RequestSound(kSeShot);
}

void SarvoRockRow(BossShotGroup& group) {
  const int k = group.counter / 30;
  if (group.counter % 30 == 0 && k < 8) {
    BossShot s{};
    s.x = Boss.facingRight ? 80 + 100.0 * k : 1120 - 100.0 * k;
    s.y = 100;
    s.width = 64;
    s.height = 64;
    s.lifetime = 300;
    s.image = 1;
    s.mode = kBulletPlain;
    s.damage = 60;
    ReleaseBossBullet(group, s);
    RequestSound(kSeRock);
  }
  for (int i = 0; i < group.bulletEnd; ++i) {
    Bullet& b = group.bullets[i];
    if (!b.active || b.mode != kBulletPlain) continue;
    b.vy += 0.3;
    if (b.vy > 12) b.vy = 12;
  }
}

void SarvoLaser(BossShotGroup& group) {
  if (group.counter == 0) {
    BossShot s = ShotFromBoss();
    s.heading = AimAtHeroine(Boss.x, Boss.y);
    s.speed = 7;
    s.lifetime = 600;
    s.width = 32;
    s.height = 32;
    s.image = 3;  // nothing is loaded there: only the trail shows
    s.additive = 1;
    s.mode = kBulletIceBreaking;
    s.damage = 20;
    ReleaseBossBullet(group, s);
    RequestSound(kSeLaser);
  }
  if (group.counter < 60 && group.counter % 3 == 0) SpawnPopImage(kLaserFlash, group.startX, group.startY);
  for (int i = 0; i < group.bulletEnd; ++i) {
    const Bullet& b = group.bullets[i];
    if (b.active && b.mode == kBulletIceBreaking) SpawnFadingImage(kLaserTrail, b.x, b.y, b.angle);
  }
}

void LoadSarvoImages() {
  LoadBossStrip(0, "dat/img/stage4/e00.dat", 4, 80, 80);
  LoadBossStrip(11, "dat/img/stage4/e01.dat", 4, 80, 80);
  LoadBossBullet(0, "dat/img/bullet/i_shot.dat");
  LoadBossBullet(1, "dat/img/stage4/bb2.dat");
  LoadBossFaces("sarvo");
}
