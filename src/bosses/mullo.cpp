// Stage 3's boss, mullo: a charging fighter with 5 hit points in an arena closed by two ice mirrors that
// send small ice blocks back. Each cycle wraps her in two invisible damage zones, charges, dashes across
// the arena, jumps to one side and throws a fountain of six lobbed shots the heroine can ice. She raises
// a guard when a small block comes near. By hit points: one dash, two dashes, or a flying zigzag.
#include "audio/sound.h"
#include "bosses/boss_roster.h"
#include "core/box_overlap.h"
#include "effects/effects.h"
#include "effects/emitters.h"
#include "media/media.h"
#include "stage/ice_blocks.h"

namespace {

constexpr double kArenaLeft = 120;
constexpr double kArenaRight = 760;
constexpr int kDashFrames = 30;
constexpr double kDashPlan = 480;  // px a dash is planned over (it covers about 464)
constexpr double kDashSpeed = 32;
constexpr int kGuardFrames = 16;  // the guard ends when its counter exceeds this

// Sounds of this fight.
constexpr int kSeFountain = 50;  // b3s.wav
constexpr int kSeDash = 51;      // b3z.wav
constexpr int kSeGuard = 52;     // b3c.wav
constexpr int kSeMirror = 53;    // fr00.wav

// The first pattern counter is the guard counter.
int& GuardOf() { return Boss.pattern[0]; }

int PhaseForHp(int hp) { return hp >= 5 ? 0 : hp >= 3 ? 1 : 2; }

void StopAndStand() {
  Boss.vx = 0;
  Boss.pose = 0;
  GuardOf() = 0;
}

// A 30-frame dash towards the heroine's side, starting at `start`: fast, slowing to 0.
void Dash(int t, int start) {
  if (t < start || t >= start + kDashFrames) return;
  Boss.pose = 9;
  SpawnDashTrail(Boss.x, Boss.y);
  if (t == start) {
    RequestSound(kSeDash);
    Boss.facingRight = HeroineRightOfBoss() ? 1 : 0;
    Boss.planX = Boss.facingRight ? kDashPlan : -kDashPlan;
    Boss.vx = (Boss.facingRight ? kDashSpeed : -kDashSpeed) - 2 * Boss.planX / 900;
  } else {
    Boss.vx -= 2 * Boss.planX / 900;
  }
}

// A jump to 200 (facing right) or 680 (facing left), chosen at random, landing in about 60 frames.
void JumpAside() {
  Boss.pose = 6;
  GuardOf() = 0;
  const bool left = RandInt(1) == 0;
  const double target = left ? 200 : 680;
  Boss.facingRight = left ? 1 : 0;
  Boss.airborne = 1;
  Boss.vx = (target - Boss.x) / 60;
  Boss.jumpSpeed = -14;
  Boss.vy = -14;
}

// The opening shared by every phase: the damage zones, 60 frames standing, the charge.
void Opening(int t, bool standAtCharge) {
  // Only at the cycle's start: the frame in which the cycle runs past its end reads t 0 again, and
  // zones started there too would put a third set on her.
  if (t == 0 && BossCycle.time == 0) StartBossShotGroup(5);
  if (t < 60) {
    Boss.vx = 0;
    Boss.vy = 0;
  }
  if (t == 60) {
    StartChargeEmitter(Boss.x, Boss.y);
    if (standAtCharge) {
      Boss.pose = 0;
      GuardOf() = 0;
    }
  }
}

// One dash, a jump aside and the fountain.
void PhaseOne(int t) {
  Opening(t, true);
  Dash(t, 140);
  if (t == 170) StopAndStand();
  if (t == 180) JumpAside();
  if (t == 240) StopAndStand();
  if (t > 240 && t < 270) Boss.vx = 0;
  if (t == 270) StartBossShotGroup(4);
}

// Two dashes, each towards the heroine, then as the first phase.
void PhaseTwo(int t) {
  Opening(t, true);
  Dash(t, 140);
  if (t == 170) Boss.vx = 0;  // still in the dash pose
  Dash(t, 190);
  if (t == 220) JumpAside();
  if (t == 280) StopAndStand();
  if (t > 280 && t < 310) Boss.vx = 0;
  if (t == 310) StartBossShotGroup(4);
}

// Four 30-frame hops towards the heroine's side while swinging up and down, then a drop and a jump.
void Zigzag(int t) {
  Boss.pose = 9;
  SpawnDashTrail(Boss.x, Boss.y);
  if (t == 140) {
    Boss.noGravity = 1;
    Boss.facingRight = HeroineRightOfBoss() ? 1 : 0;
  }
  const int u = t - 140;
  double startVx = Boss.vx;
  if (u % 30 == 0) {
    RequestSound(kSeDash);
    Boss.planX = Boss.facingRight ? 120 : -120;
    startVx = Boss.facingRight ? 8 : -8;
  }
  double startVy = Boss.vy;
  if (u % 60 == 0) {
    Boss.planY = -400;
    startVy = -80.0 / 3;
  } else if (u % 60 == 30) {
    Boss.planY = 400;
    startVy = 80.0 / 3;
  }
  Boss.vx = startVx - 2 * Boss.planX / 900;
  Boss.vy = startVy - 2 * Boss.planY / 900;
}

void PhaseThree(int t) {
  Opening(t, false);
  if (t >= 140 && t < 260) Zigzag(t);
  if (t == 260) {
    Boss.vx = 0;
    Boss.noGravity = 0;  // she drops
  }
  if (t == 270) JumpAside();
  if (t == 330) StopAndStand();
  if (t == 360) StartBossShotGroup(4);
}

bool SmallIceWithin(double squaredRadius) {
  for (const Block& b : IceBlocks) {
    if (b.solid != 1 || b.iceKind != kIceKindSmall) continue;
    const double dx = b.x - Boss.x, dy = b.y - Boss.y;
    if (dx * dx + dy * dy < squaredRadius) return true;
  }
  return false;
}

void Guard(int phase) {
  if (GuardOf() == 0 && SmallIceWithin(phase == 0 ? 4000 : 4900)) Boss.pose = 8;
  if (Boss.pose != 8) return;
  if (GuardOf() == 0) {
    RequestSound(kSeGuard);
    SpawnBossSlash();
  }
  GuardOf() += 1;
  if (GuardOf() > kGuardFrames) {
    Boss.pose = 0;
    GuardOf() = 0;
  }
}

// The hit, the cycle's end, the guard and the clock, after the timed step of an active cycle.
void CommonSteps(int phase) {
  if (BossHitLastFrame()) {
    Boss.hp -= 1;
    SpawnBossBanner();
    if (phase < 2) GuardOf() = 0;
  }
  if (BossCycle.time > BossCycle.length) {
    BossCycle.active = 0;
    if (phase < 2) GuardOf() = 0;
  }
  Guard(phase);
  BossCycle.time += 1;
}

// Every small block touching a mirror flies back at speed 10 (one lying still goes off to the right).
void MirrorStep() {
  for (Block& b : IceBlocks) {
    if (b.solid != 1 || b.iceKind != kIceKindSmall) continue;
    for (int i = 0; i < 2; ++i) {
      const BossProp& mirror = BossPropTable[i];
      if (mirror.active != 1 || !BoxesOverlap(mirror, b)) continue;
      RequestSound(kSeMirror);
      if (b.vx > 0) {
        b.x -= 10;
        b.vx = -10;
        b.speed = -10;
        SpawnRingWave(b.x, b.y, -0.5);
      } else {
        b.x += 10;
        b.vx = 10;
        b.speed = 10;
        SpawnRingWave(b.x, b.y, 0.5);
      }
    }
  }
}

using PhaseRoutine = void (*)(int t);
constexpr PhaseRoutine kPhases[] = {PhaseOne, PhaseTwo, PhaseThree};
static_assert(sizeof kPhases / sizeof kPhases[0] == 3);

void PlaceMirror(BossProp& m, double x, double left, double right) {
  m = BossProp{};
  m.active = 1;
  m.loose = 1;  // drawn on its own
  m.imageSelect = 0;
  m.x = x;
  m.y = 600;
  m.width = 32;
  m.height = 100;
  m.probe = Probe{x, 600, 16};
  m.left = left;
  m.top = 540;
  m.right = right;
  m.bottom = 640;
}

BossShot ShotFromBoss() {
  BossShot s{};
  s.x = Boss.x;
  s.y = Boss.y;
  return s;
}

}  // namespace

void MulloRoutine() {
  const int chosen = PhaseForHp(Boss.hp);
  StartCycleWhenIdle(chosen, chosen == 0 ? 360 : 390);
  const int phase = BossCycle.phase >= 0 && BossCycle.phase < 3 ? BossCycle.phase : 0;
  if (BossCycle.active) {
    kPhases[phase](BossCycle.time % (phase == 0 ? 360 : 390));
    CommonSteps(phase);
  }
  MirrorStep();
  if (phase < 2) Boss.noGravity = 0;
  if (Boss.x <= kArenaLeft || Boss.x >= kArenaRight) Boss.vx = -Boss.vx;
}

void MulloSetup() {
  PlaceMirror(BossPropTable[0], 80, 64, 96);
  PlaceMirror(BossPropTable[1], 800, 784, 816);
}

void MulloFountain(BossShotGroup& group) {
  if (group.counter == 0) {
    RequestSound(kSeFountain);
    BossShot s = ShotFromBoss();
    s.heading = 0;
    s.speed = 0;
    s.vy = -10;
    s.width = 16;
    s.height = 16;
    s.lifetime = 300;
    s.image = 0;
    s.additive = 0;
    s.mode = kBulletIceable;
    s.damage = 10;
    for (int k = 0; k < 6; ++k) {
      const double forward = 6 - 0.8 * k;
      s.vx = Boss.facingRight ? forward : -forward;
      ReleaseBossBullet(group, s);
    }
  }
  // The shots rise and fall in arcs.
  for (int i = 0; i < group.bulletEnd; ++i) {
    Bullet& b = group.bullets[i];
    if (!b.active) continue;
    b.vy += 0.3;
    if (b.vy > 12) b.vy = 12;
  }
}

void MulloDamageZones(BossShotGroup& group) {
  if (group.counter == 0) {
    BossShot s = ShotFromBoss();
    s.heading = 0;
    s.speed = 0;
    s.additive = 1;
    s.image = 3;  // nothing is loaded there: the zones are not drawn
    s.damage = 40;
    s.lifetime = 600;
    s.mode = kBulletIceBreaking;  // zone A, at her front
    s.width = 32;
    s.height = 100;
    ReleaseBossBullet(group, s);
    s.mode = 3;  // zone B, over her head: no ice rule
    s.width = 50;
    s.height = 30;
    ReleaseBossBullet(group, s);
  }
  const double side = Boss.facingRight ? 1 : -1;
  Bullet& a = group.bullets[0];
  Bullet& b = group.bullets[1];
  if (a.active) {
    a.x = Boss.x + side * 20;
    a.y = Boss.y;
    PlaceBulletBox(a);
  }
  if (b.active) {
    b.x = Boss.x + side * 10;
    b.y = Boss.y - 50;
    PlaceBulletBox(b);
  }
}

void LoadMulloImages() {
  LoadBossStrip(0, "dat/img/stage3/k00.dat", 4, 80, 80);  // idle
  LoadBossStrip(6, "dat/img/stage3/k01.dat", 4, 80, 80);  // jump
  LoadBossStrip(8, "dat/img/stage3/k03.dat", 4, 80, 80);  // guard
  LoadBossSingle(9, "dat/img/stage3/k02.dat");            // dash
  LoadBossBullet(0, "dat/img/bullet/i_shot.dat");
  LoadBossPropImage("dat/img/stage3/kagami.dat");
  LoadBossFaces("mullo");
  LoadBossTitleCard("dat/img/stage3/mullo_t.png");
}
