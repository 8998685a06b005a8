// Stage 2's boss, pettra: a ground fighter with 3 hit points who carries a penguin companion. Her own
// shots cannot be iced, so every 300 frames she lets two small walkers loose at the arena's ends; the
// heroine ices those and kicks them at her. The first hit knocks the companion loose and costs nothing;
// she then chases it with big jumps, and a hit during the chase costs a point. After that she walks to
// the companion, harmless and out of reach, and picks it up, which starts the sequence again. Each point
// lost changes her attack set: hops and triple shots, then lasers, then a fixed script of big jumps.
#include <initializer_list>

#include "audio/sound.h"
#include "bosses/boss_roster.h"
#include "core/box_overlap.h"
#include "core/geometry.h"
#include "effects/effects.h"
#include "media/media.h"
#include "player/player.h"
#include "stage/collision.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kCycleLength = 600;
constexpr double kArenaLeft = 120;
constexpr double kArenaRight = 760;
constexpr double kGravity = 0.5;
constexpr double kFallLimit = 12;
constexpr double kCompanionThrow = 7;   // px per frame sideways when it flies off
constexpr double kCompanionRise = -15;  // and upwards
constexpr int kPickUpDelay = 60;        // frames a loose companion lies before she can pick it up

// Sounds of this fight.
constexpr int kSeShot = 45;   // b2s.wav
constexpr int kSeLaser = 46;  // b2l.wav
constexpr int kSeJump = 47;   // b2j.wav
constexpr int kSeKnock = 48;  // b2k.wav

// Effect images of the fight's pops and trails.
constexpr int kShotPop = 47;
constexpr int kLaserPop = 45;
constexpr int kLaserTrail = 30;

// The first pattern counter holds the mode.
enum Mode { kAttack = 0, kChase = 1, kFetch = 2 };
int& ModeOf() { return Boss.pattern[0]; }

BossProp& Companion() { return BossPropTable[0]; }

// The frame after a hit, as the attack mode reads it.
bool HitLastFrame() { return Boss.state == kBossHit && Boss.stateTimer == 0; }

// A walking speed of about `base` px per frame, up to 0.3 either way.
double Stroll(double base) { return base + (RandInt(10000) * 0.6 / 10000 - 0.3); }

void Jump(double speed, double vx) {
  Boss.airborne = 1;
  Boss.jumpSpeed = speed;
  Boss.vy = speed;
  Boss.vx = vx;
}

void Stop(int pose) {
  Boss.vx = 0;
  Boss.vy = 0;
  Boss.pose = pose;
}

// With 3 or 2 hit points: strolls back and forth, hops now and then and shoots `kind` every 130 frames.
void Skirmish(int t, int kind, int hopPose) {
  if (t % 180 == 0) {
    Boss.pose = 1;
    Boss.vx = Stroll(1);
  }
  if (t % 180 == 90) {
    Boss.pose = 1;
    Boss.vx = Stroll(-1);
  }
  if (t % 130 == 50) {
    StartBossShotGroup(kind);
    Boss.pose = 13;
  }
  if (t % 130 == 70) Boss.pose = 1;
  if (t % 200 == 40) {
    Jump(-8, Boss.vx);
    Boss.pose = hopPose;
  }
}

void BigJumpTo(double target) {
  RequestSound(kSeJump);
  Boss.pose = 6;
  Jump(-20, (target - Boss.x) / 120);
}

void Laser(int pose) {
  StartBossShotGroup(3);
  if (pose >= 0) Boss.pose = pose;
}

// With 1 hit point: a fixed script of lasers and big jumps to either side of the arena.
void LastStand(int t) {
  if (t < 60) {
    Stop(0);  // facing the heroine, as every frame
    return;
  }
  switch (t) {
    case 60:
    case 270:
    case 360:
    case 570:
      Laser(13);
      break;
    case 120:
      BigJumpTo(240 + RandomSpread(30));
      break;
    case 420:
      BigJumpTo(640 + RandomSpread(30));
      break;
    case 160:
    case 200:
    case 460:
    case 500:
      Laser(-1);
      break;
    case 220:
    case 300:  // then she stands facing the heroine until 360
    case 520:
      Stop(0);
      break;
    default:
      break;
  }
}

void AttackMode(int t) {
  Boss.bodyActive = 1;
  if (Boss.hp >= 3) {
    Skirmish(t, 2, 7);
  } else if (Boss.hp == 2) {
    Skirmish(t, 3, 6);
  } else {
    LastStand(t);
  }
  if (HitLastFrame()) {
    // The companion flies off; no point is taken. The chase starts with the next cycle.
    BossCycle.time = 1;
    RequestSound(kSeKnock);
    BossCycle.active = 0;
    ModeOf() = kChase;
    Boss.pose = 2;
  } else {
    BossCycle.time += 1;
  }
}

void ChaseMode(int t) {
  if (t % 120 == 0) {
    RequestSound(kSeJump);
    Boss.pose = 7;
    Jump(-20, (Companion().x - Boss.x) / 90);
  }
  if (t % 120 == 90) {
    Boss.vx = 0;
    Boss.pose = 2;
  }
  if (BossHitLastFrame()) {
    Boss.hp -= 1;
    ModeOf() = kFetch;
    SpawnBossBanner();
  }
  BossCycle.time += 1;
}

// Walks to the companion, harmless and out of reach.
void FetchMode() {
  Boss.bodyActive = 0;
  Boss.vx = Boss.x < Companion().x ? 4 : -4;
  Boss.pose = 2;
  BossCycle.time += 1;
}

void PlaceCompanionShapes(BossProp& c) {
  c.left = c.x - c.width / 2;
  c.top = c.y - c.height / 2;
  c.right = c.x + c.width / 2;
  c.bottom = c.y + c.height / 2;
  c.probe.x = c.x;
  c.probe.y = c.y;
}

void MoveLooseCompanion(BossProp& c) {
  const int contact = TouchesMap(c.x, c.y, c.probe);
  if (contact == 2) {  // landed
    c.vx = 0;
    c.vy = 0;
  } else if (contact == 1) {  // a wall: it bounces back
    RequestSound(kSeKnock);
    if (c.vx > 0) {
      c.vx = -kCompanionThrow;
      c.x -= kCompanionThrow;
    } else {
      c.vx = kCompanionThrow;
      c.x += kCompanionThrow;
    }
  }
  if (BoxesOverlap(c, Player.hurtBox)) {  // the heroine kicks it away
    c.vx = Player.x - c.x < 0 ? kCompanionThrow : -kCompanionThrow;
    c.vy = kCompanionRise;
    RequestSound(kSeKnock);
  }
  if (BoxesOverlap(c, Boss) && c.vx == 0 && c.counter >= kPickUpDelay) {
    c.loose = 0;
    ModeOf() = kAttack;
  }
}

void UpdateCompanion() {
  BossProp& c = Companion();
  if (c.active != 1) return;
  c.vy += kGravity;
  if (c.vy > kFallLimit) c.vy = kFallLimit;
  if (c.loose == 0) {
    c.vx = 0;
    c.vy = 0;
    c.x = Boss.x;
    c.y = Boss.y;
    if (Boss.state == kBossHit) {  // knocked loose, away from the heroine
      c.counter = 0;
      c.vy = kCompanionRise;
      c.loose = 1;
      c.vx = Player.x - Boss.x < 0 ? kCompanionThrow : -kCompanionThrow;
    }
  } else {
    MoveLooseCompanion(c);
  }
  c.counter += 1;
  c.x += c.vx;
  c.y += c.vy;
  PlaceCompanionShapes(c);
}

BossShot ShotAt(double x, double y) {
  BossShot s{};
  s.x = x;
  s.y = y;
  s.lifetime = 300;
  return s;
}

}  // namespace

void PettraRoutine() {
  StartCycleWhenIdle(0, kCycleLength);
  const int t = BossCycle.time % kCycleLength;
  // The walkers come whether or not a cycle runs (between cycles the time stands still off these marks).
  if (t % 300 == 70) {
    SpawnSpinner(kArenaLeft, 600);
    SpawnSpinner(kArenaRight, 600);
  }
  if (t % 300 == 100) {
    ReleaseBossWalker(kArenaLeft);
    ReleaseBossWalker(kArenaRight);
  }
  if (BossCycle.active) {
    switch (ModeOf()) {
      case kAttack:
        AttackMode(t);
        break;
      case kChase:
        ChaseMode(t);
        break;
      default:
        FetchMode();
        break;
    }
    if (BossCycle.time > BossCycle.length) BossCycle.active = 0;
  }
  UpdateCompanion();
  Boss.facingRight = HeroineRightOfBoss() ? 1 : 0;
  Boss.noGravity = 0;
  // The arena's ends: she is put back 10 px and turned round.
  if (Boss.x <= kArenaLeft || Boss.x > kArenaRight) {
    Boss.x += Boss.vx <= 0 ? 10 : -10;
    Boss.vx = -Boss.vx;
  }
}

void PettraSetup() {
  BossProp& c = Companion();
  c = BossProp{};
  c.active = 1;
  c.loose = 0;
  c.imageSelect = 1;
  c.x = Boss.x;
  c.y = Boss.y;
  c.width = 64;
  c.height = 64;
  c.probe.radius = 32;
  PlaceCompanionShapes(c);
}

void PettraTripleShot(BossShotGroup& group) {
  if (group.counter != 0) return;
  RequestSound(kSeShot);
  const double heading = HeroineRightOfBoss() ? 0 : kPi;
  for (double dy : {-40.0, -20.0, 0.0}) {
    BossShot s = ShotAt(Boss.x, Boss.y + dy);
    s.heading = heading;
    s.speed = 3;
    s.width = 16;
    s.height = 16;
    s.image = 0;
    s.additive = 0;
    s.mode = kBulletPlain;
    s.damage = 20;
    ReleaseBossBullet(group, s);
    SpawnPopImage(kShotPop, s.x, s.y);
  }
}

void PettraLaser(BossShotGroup& group) {
  if (group.counter == 0) {
    BossShot s = ShotAt(Boss.x, Boss.y);
    s.heading = AimAtHeroine(Boss.x, Boss.y);
    s.speed = 8;
    s.width = 64;
    s.height = 32;
    s.image = 1;
    s.additive = 1;
    s.mode = kBulletIceBreaking;
    s.damage = 10;
    ReleaseBossBullet(group, s);
    RequestSound(kSeLaser);
  }
  if (group.counter >= 0 && group.counter <= 59 && group.counter % 3 == 0)
    SpawnPopImage(kLaserPop, group.startX, group.startY);
  for (int i = 0; i < group.bulletEnd; ++i) {
    const Bullet& b = group.bullets[i];
    if (b.active && b.mode == kBulletIceBreaking) SpawnFadingImage(kLaserTrail, b.x, b.y, b.angle);
  }
}

void LoadPettraImages() {
  LoadBossStrip(0, "dat/img/stage2/n00.dat", 4, 80, 80);   // idle, carrying the companion
  LoadBossStrip(1, "dat/img/stage2/n01.dat", 8, 80, 80);   // walk, carrying it
  LoadBossStrip(2, "dat/img/stage2/n02.dat", 8, 80, 80);   // walk without it
  LoadBossStrip(13, "dat/img/stage2/n03.dat", 4, 80, 80);  // attack
  LoadBossStrip(6, "dat/img/stage2/n04.dat", 4, 80, 80);   // big jump
  LoadBossStrip(7, "dat/img/stage2/n05.dat", 4, 80, 80);   // hop
  LoadBossBullet(0, "dat/img/bullet/i_shot.dat");
  LoadBossBullet(1, "dat/img/stage2/laser.dat");  // the laser
  LoadBossCompanion("dat/img/stage2/nr00.dat");
  LoadBossFaces("pettra");
}
