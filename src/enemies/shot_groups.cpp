// Enemy shot groups: a shooter starts a group, the group's firing routine releases bullets on a schedule
// counted from its start, and its bullets fly straight on until they expire, leave the view or meet a
// particle of the ice beam.
//
// The table is large (512 groups of 1024 bullets, about 70 MB), so every scan stops at the groups and
// bullets used since the last clear, and the clear touches only those.
#include <cmath>
#include <cstring>

#include "core/stage_run.h"
#include "effects/effects.h"
#include "enemies/beam_contacts.h"
#include "enemies/enemy.h"
#include "player/player.h"

// Groups taken since the last clear lie below EnemyShotGroupsEnd. A group whose state is
// kGroupFree or lower is skipped by the update and by the count.
EnemyShotGroup EnemyShotGroupTable[kEnemyShotGroups];
int EnemyShotGroupsEnd = 0;
// ClearEnemyShotGroups sets this to 0. A group of kind 2, 4 or 5 overwrites it at its counter 0,
// so when two such groups overlap, the earlier one fires its remaining bullets along the later
// one's aim.
double SlowBurstAim = 0;

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kBulletSize = 16;
constexpr double kViewMargin = 100;

// An owner slot outside 0..kEnemySlots-1 gives null. AimFrom then returns 0 and Release releases
// nothing.
const Enemy* OwnerOf(const EnemyShotGroup& g) {
  return g.owner >= 0 && g.owner < kEnemySlots ? &EnemyTable[g.owner] : nullptr;
}

// From the owner's current centre to the heroine's centre.
double AimFrom(const EnemyShotGroup& g) {
  const Enemy* owner = OwnerOf(g);
  if (owner == nullptr) return 0;
  return std::atan2(Player.y - owner->y, Player.x - owner->x);
}

// Takes the first inactive bullet from index 0, resets it and places it at the owner's centre with
// a 16 px box. When all 1024 are active, the shot is dropped. bulletEnd only grows: reusing index
// 3 while bulletEnd is 10 leaves it at 10.
void Release(EnemyShotGroup& g, double heading, double speed, int lifetime) {
  const Enemy* owner = OwnerOf(g);
  if (owner == nullptr) return;
  for (int i = 0; i < kGroupBullets; ++i) {
    Bullet& b = g.bullets[i];
    if (b.active != 0) continue;
    b = Bullet{};
    b.active = 1;
    b.age = 0;
    b.x = owner->x;
    b.y = owner->y;
    b.angle = heading;
    b.speed = speed;
    b.lifetime = lifetime;
    b.scale = 1.0;
    b.alpha = 255;
    b.width = kBulletSize;
    b.height = kBulletSize;
    b.left = b.x - kBulletSize / 2;
    b.top = b.y - kBulletSize / 2;
    b.right = b.x + kBulletSize / 2;
    b.bottom = b.y + kBulletSize / 2;
    if (i + 1 > g.bulletEnd) g.bulletEnd = i + 1;
    return;
  }
}

void AimedShot(EnemyShotGroup& g) {
  if (g.counter == 0) Release(g, AimFrom(g), 5, 300);
}

// 100 bullets, one every other frame, each turned 9 degrees further than the last.
void Fan(EnemyShotGroup& g) {
  if (g.counter % 2 != 0) return;
  const int b = g.counter / 2;
  if (b < 0 || b > 99) return;
  // The aim is taken again for every bullet, so the fan follows the heroine. Bullet 0 heads 45
  // degrees below the aim (-π/4), and bullet 10 heads 45 degrees above it.
  Release(g, AimFrom(g) - kPi / 4 + b * kPi / 20, 5, 300);
}

void SlowBurst(EnemyShotGroup& g) {
  if (g.counter == 0) SlowBurstAim = AimFrom(g);
  // This fires at counters 0, 30, ..., 270: ten bullets at speed 3, all along the one stored aim.
  if (g.counter % 30 == 0 && g.counter >= 0 && g.counter <= 270) Release(g, SlowBurstAim, 3, 1000);
}

void RepeatingAimedShot(EnemyShotGroup& g) {
  if (g.counter % 100 == 0) Release(g, AimFrom(g), 5, 300);
}

// Once the owner is dying, the state leaves kGroupFiring, so no more bullets are released, but the
// ones in flight keep moving. The group is freed only when no bullet survived this frame's move
// and the owner is active or recovering.
void Move(EnemyShotGroup& g) {
  const Enemy* owner = OwnerOf(g);
  const int ownerState = owner != nullptr ? owner->state : kEnemyFree;
  if (ownerState == kEnemyDying) g.state = kGroupOwnerDying;
  bool anyActive = false;
  for (int i = 0; i < g.bulletEnd; ++i) {
    Bullet& b = g.bullets[i];
    if (b.active && MoveBullet(b)) anyActive = true;
  }
  if (!anyActive && (ownerState == kEnemyActive || ownerState == kEnemyRecovering)) g.state = kGroupFree;
}

// A bullet that touches a beam particle removes both. The returned particle index is used directly
// as an index into Effects.
void Cancel(EnemyShotGroup& g, const BeamParticles& particles) {
  for (int i = 0; i < g.bulletEnd; ++i) {
    Bullet& b = g.bullets[i];
    if (!b.active) continue;
    const int particle =
        FirstBeamParticleTouching(particles, Rect{b.left, b.top, b.right, b.bottom, b.width, b.height});
    if (particle < 0) continue;
    Effects[particle].active = 0;
    b.active = 0;
    SpawnIceShatter(b.x, b.y);
  }
}

}  // namespace

// The move adds the drift and then one heading step, and rebuilds the box around the new centre.
// The view is 800x600 from the camera. With lifetime 300, age reaches 301 on the 301st update,
// which removes the bullet.
bool MoveBullet(Bullet& b) {
  b.x += b.vx;
  b.y += b.vy;
  b.x += std::cos(b.angle) * b.speed;
  b.y += std::sin(b.angle) * b.speed;
  b.left = b.x - b.width / 2;
  b.top = b.y - b.height / 2;
  b.right = b.x + b.width / 2;
  b.bottom = b.y + b.height / 2;
  const double sx = b.x - StageRun.CameraX;
  const double sy = b.y - StageRun.CameraY;
  const bool outside =
      sx < -kViewMargin || sx > 800 + kViewMargin || sy < -kViewMargin || sy > 600 + kViewMargin;
  if (outside && b.age >= 1) {
    b.active = 0;
    return false;
  }
  b.age += 1;
  if (b.age > b.lifetime) {
    b.active = 0;
    return false;
  }
  return true;
}

// A null entry is skipped by the update, so a group of that kind only moves its bullets.
const EnemyShotKind EnemyShotKindTable[kShotKinds] = {
    AimedShot, Fan,       SlowBurst, RepeatingAimedShot,
    SlowBurst, SlowBurst, nullptr,   nullptr,
    nullptr,   nullptr,   nullptr,   nullptr,
    nullptr,   nullptr,   nullptr,   nullptr,
};
static_assert(sizeof EnemyShotKindTable / sizeof EnemyShotKindTable[0] == kShotKinds);

// Takes the first free group. When all 512 are taken, the request is dropped. The group's old
// bullets and bulletEnd are kept, and Release reuses the inactive ones.
void StartEnemyShotGroup(int owner, int kind) {
  for (int i = 0; i < kEnemyShotGroups; ++i) {
    EnemyShotGroup& g = EnemyShotGroupTable[i];
    if (g.state != kGroupFree) continue;
    g.state = kGroupFiring;
    g.counter = 0;
    g.kind = kind;
    g.owner = owner;
    if (i + 1 > EnemyShotGroupsEnd) EnemyShotGroupsEnd = i + 1;
    return;
  }
}

// Beam particles are collected once per frame, before any group. For each group the order is:
// fire, move, cancel, then count. So the firing routine sees counter 0 on the group's first
// update.
void UpdateEnemyShotGroups() {
  static BeamParticles particles;
  CollectBeamParticles(particles);
  for (int i = 0; i < EnemyShotGroupsEnd; ++i) {
    EnemyShotGroup& g = EnemyShotGroupTable[i];
    if (g.state <= kGroupFree) continue;
    if (g.state == kGroupFiring && g.kind >= 0 && g.kind < kShotKinds &&
        EnemyShotKindTable[g.kind] != nullptr) {
      EnemyShotKindTable[g.kind](g);
    }
    Move(g);
    Cancel(g, particles);
    g.counter += 1;
  }
}

// Only the ranges below the two end marks are zeroed. This relies on everything beyond them never
// having been written since the last clear. State 0 is kGroupFree.
void ClearEnemyShotGroups() {
  for (int i = 0; i < EnemyShotGroupsEnd; ++i) {
    EnemyShotGroup& g = EnemyShotGroupTable[i];
    std::memset(g.bullets, 0, sizeof(Bullet) * static_cast<size_t>(g.bulletEnd));
    g.state = 0;
    g.kind = 0;
    g.counter = 0;
    g.owner = 0;
    g.bulletEnd = 0;
  }
  EnemyShotGroupsEnd = 0;
  SlowBurstAim = 0;
}

// Counts the active bullets of taken groups only.
int LiveBulletCount() {
  int n = 0;
  for (int i = 0; i < EnemyShotGroupsEnd; ++i) {
    const EnemyShotGroup& g = EnemyShotGroupTable[i];
    if (g.state <= kGroupFree) continue;
    for (int k = 0; k < g.bulletEnd; ++k) n += g.bullets[k].active != 0;
  }
  return n;
}
