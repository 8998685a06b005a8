// The live enemy table: activation near the heroine, the distance drop, the ice beam's hits, the state
// machine with its held routines, gravity and ground contact, and the death check.
#include <cmath>
#include <cstring>

#include "audio/sound.h"
#include "bosses/boss.h"
#include "core/box_overlap.h"
#include "effects/effects.h"
#include "effects/emitters.h"
#include "enemies/beam_contacts.h"
#include "enemies/enemy.h"
#include "media/media.h"
#include "player/player.h"
#include "stage/ice_blocks.h"

// Zeroed at start, and state 0 is kEnemyFree, so every slot begins free.
Enemy EnemyTable[kEnemySlots];

namespace {

// Placements activate only between 500 and 1200 from the heroine. A live enemy is cleared once it
// is 800 or more away.
constexpr double kActivateNear = 500.0;
constexpr double kActivateFar = 1200.0;
constexpr double kDropDistance = 800.0;
constexpr double kGravity = 0.5;
constexpr double kFallLimit = 12.0;
constexpr double kDyingGravity = 0.2;
constexpr int kRecoverFrames = 60;
// A stunned enemy holds while stateTimer is 0..59 and recovers on the call that sees 60, giving 60
// held frames.
constexpr int kStunFrames = 59;
constexpr int kIceDamage = 20;

double DistanceToHeroine(double x, double y) {
  const double dx = x - Player.x;
  const double dy = y - Player.y;
  return std::sqrt(dx * dx + dy * dy);
}

Rect BoxOf(const Enemy& e) { return Rect{e.left, e.top, e.right, e.bottom, e.width, e.height}; }

void Activate(const EnemyPlacement& p) {
  Enemy& e = EnemyTable[p.slot];
  // The clear leaves iceBlock 0, noGravity 0 and every timer 0. The hit box and probes are then
  // derived from the copied centre and size.
  std::memset(&e, 0, sizeof e);
  e.state = kEnemyActive;
  e.slot = p.slot;
  e.imageSet = p.imageSet;
  e.motionKind = p.motionKind;
  e.hp = p.hp;
  e.iceResponse = p.iceResponse;
  e.width = p.width;
  e.height = p.height;
  e.x = p.x;
  e.y = p.y;
  PlaceEnemyShapes(e);
}

void Deflect(int particle) {
  EffectObject& p = Effects[particle];
  p.active = 0;
  // The deflected particle is used up. Its facing is reduced to 0 or 1 for the sparks.
  SpawnNoDamageSparks(p.facing != 0 ? 1 : 0, p.x, p.y);
  RequestSound(kSeNoDamage);
}

// Held routines.
void Encased(int slot) {
  Enemy& e = EnemyTable[slot];
  e.vy = 0;
  // The enemy stays pinned to its block while the index is in range and the block is solid. A -1
  // index or a melted block sends it to recovering.
  if (e.iceBlock >= 0 && e.iceBlock < kIceBlocks && IceBlocks[e.iceBlock].solid == 1) {
    e.x = IceBlocks[e.iceBlock].x;
    e.y = IceBlocks[e.iceBlock].y;
  } else {
    e.state = kEnemyRecovering;
    e.stateTimer = 0;
  }
}

void Stunned(int slot) {
  Enemy& e = EnemyTable[slot];
  e.vy = 0;
  if (e.stateTimer > kStunFrames) {
    e.state = kEnemyRecovering;
    e.stateTimer = 0;
  } else {
    e.vx = 0;
    e.vy = 0;
  }
}

void Dying(Enemy& e) {
  e.noGravity = 1;
  // The hop, sound and tilt happen on the frame whose stateTimer is 1. On other frames vy grows by
  // 0.2 up to 12. A draw of 5000 gives a tilt of 0, and the range is about plus or minus 2 pi.
  // noGravity skips ground contact, so the enemy falls through floors.
  if (e.stateTimer == 1) {
    e.vy = -5;
    e.vx = 0;
    RequestSound(kSeEnemyDamage);
    e.tilt = RandInt(10000) * 12.56637052 / 10000 - 6.28318526;
  } else {
    e.vy += kDyingGravity;
    if (e.vy > kFallLimit) e.vy = kFallLimit;
  }
}

void RunMotion(int slot) {
  const int kind = EnemyTable[slot].motionKind;
  // Kinds outside 0..15, or with an empty entry, run nothing, and the enemy keeps its velocity.
  if (kind < 0 || kind >= kMotionKinds || EnemyMotionTable[kind] == nullptr) return;
  EnemyMotionTable[kind](slot);
}

void GroundContact(Enemy& e) {
  const Segment* floor = nullptr;
  const Segment* ceiling = nullptr;
  const bool contact =
      MapContacts(e.feet, &e.body[0], 1, &floor, nullptr, &ceiling, 300, 300, e.body[1], e.x, e.y);
  // A ceiling contact stops vertical motion.
  if (contact && ceiling != nullptr) e.vy = 0;
  if (contact && floor != nullptr) {
    if (e.vy > 0) {
      e.vy = 0;
      e.jumpRequest = 0;
      // The bottom is set on the floor line through (x0, y0) with slope tan(angle). For example,
      // angle 0, y0 400 and height 40 give y 380. Standing with a jump request takes jumpSpeed
      // instead.
      e.y = floor->y0 + std::tan(floor->angle) * (e.x - floor->x0) - e.height / 2;
    } else if (e.jumpRequest > 0) {
      e.vy = e.jumpSpeed;
    }
    return;
  }
  // With no floor contact, gravity adds 0.5 per frame, capped at 12.
  e.vy += kGravity;
  if (e.vy > kFallLimit) e.vy = kFallLimit;
}

// Every live ice-breaking boss bullet over the enemy stuns it with damage, once per bullet.
void StunByBossFire(int slot, const Rect& box) {
  // Each overlapping bullet calls StunEnemy on its own, so two bullets cost 40 hp in one frame.
  // The bullets are not removed.
  for (int g = 0; g < BossShotGroupsEnd; ++g) {
    const BossShotGroup& group = BossShotGroupTable[g];
    if (group.state == kBossGroupFree) continue;
    for (int i = 0; i < group.bulletEnd; ++i) {
      const Bullet& b = group.bullets[i];
      if (b.active == 1 && b.mode == kBulletIceBreaking && BoxesOverlap(b, box)) StunEnemy(slot);
    }
  }
}

}  // namespace

// Hold kinds 1 and 2 both run Stunned.
const EnemyRoutine EnemyHoldTable[kHoldKinds] = {Encased, Stunned, Stunned};
static_assert(sizeof EnemyHoldTable / sizeof EnemyHoldTable[0] == kHoldKinds);

void ClearEnemyTable() { std::memset(EnemyTable, 0, sizeof EnemyTable); }

void PlaceEnemyShapes(Enemy& e) {
  const double hw = e.width / 2;
  const double hh = e.height / 2;
  e.left = e.x - hw;
  e.top = e.y - hh;
  e.right = e.x + hw;
  e.bottom = e.y + hh;
  // For width 40 and height 60 at (100, 200), the box is 80..120 by 170..230 and the feet are at
  // (80, 215) and (120, 215). Radius 15 reaches the bottom edge.
  e.feet[0] = Probe{e.x - hw, e.y + hh - 15, 15};
  e.feet[1] = Probe{e.x + hw, e.y + hh - 15, 15};
  e.body[0] = Probe{e.x, e.y, 20};
  e.body[1] = Probe{e.x, e.y, 20};
}

void ActivateEnemies() {
  for (const EnemyPlacement& p : EnemyPlacementTable) {
    // A slot outside the table is never used as an index: such an entry never comes into play.
    if (p.slot < 0 || p.slot >= kEnemySlots) continue;
    // Only a free slot is refilled, so a live or dying enemy is never reset by its own placement.
    if (EnemyTable[p.slot].state != kEnemyFree) continue;
    const double d = DistanceToHeroine(p.x, p.y);
    if (d > kActivateNear && d < kActivateFar) Activate(p);
  }
}

void EncaseEnemy(int slot, int iceKind, bool chain) {
  Enemy& e = EnemyTable[slot];
  e.state = kEnemyHeld;
  e.holdKind = kHoldEncased;
  e.stateTimer = 0;
  // The index from the ice list is stored for Encased to follow.
  e.iceBlock = iceKind == kIceKindBig ? MakeBigIce(e.x, e.y) : MakeSmallIce(slot, e.x, e.y);
  if (!chain) return;
  Player.iceChain += 1;
  SpawnChainPopup(Player.iceChain);
  StartTimeOrbEmitter(e.x, e.y);
  Player.iceChainTimer = 0;
}

void StunEnemy(int slot) {
  Enemy& e = EnemyTable[slot];
  // hp may fall below 0 here. The state changes only later, in CheckEnemyDeaths.
  e.hp -= kIceDamage;
  e.holdKind = kHoldStunned;
  e.state = kEnemyHeld;
  e.stateTimer = 0;
}

void HitEnemies() {
  // The collection holds 1024 indices and is refilled on every call before any enemy is tested.
  static BeamParticles particles;
  CollectBeamParticles(particles);
  for (int slot = 0; slot < kEnemySlots; ++slot) {
    Enemy& e = EnemyTable[slot];
    if (e.state != kEnemyActive) continue;
    const Rect box = BoxOf(e);
    switch (e.iceResponse) {
      case kIceBig:
      case kIceSmall:
        // The particle is not used up: one particle can encase several enemies.
        if (FirstBeamParticleTouching(particles, box) >= 0) {
          EncaseEnemy(slot, e.iceResponse == kIceBig ? kIceKindBig : kIceKindSmall, true);
        }
        // Only small-ice enemies are also stunned by ice-breaking boss bullets.
        if (e.iceResponse == kIceSmall) StunByBossFire(slot, box);
        break;
      case kIceDeflect: {
        const int particle = FirstBeamParticleTouching(particles, box);
        if (particle >= 0) Deflect(particle);
        // Each solid small block the enemy overlaps stuns it once, so two blocks cost 40 hp.
        for (const Block& b : IceBlocks) {
          if (b.solid == 1 && b.iceKind == kIceKindSmall && BoxesOverlap(b, box)) StunEnemy(slot);
        }
        break;
      }
      default:
        break;  // reacts to no ice at all
    }
  }
}

void UpdateEnemies() {
  for (int slot = 0; slot < kEnemySlots; ++slot) {
    Enemy& e = EnemyTable[slot];
    // Free slots and any state below 2 are skipped. Distance clearing makes the slot free.
    if (e.state < kEnemyDying) continue;
    if (DistanceToHeroine(e.x, e.y) >= kDropDistance) {
      std::memset(&e, 0, sizeof e);
      continue;
    }
    switch (e.state) {
      case kEnemyActive:
        RunMotion(slot);
        break;
      case kEnemyHeld:
        if (e.holdKind >= 0 && e.holdKind < kHoldKinds) EnemyHoldTable[e.holdKind](slot);
        break;
      case kEnemyDying:
        Dying(e);
        break;
      case kEnemyRecovering:
        // A recovering enemy moves by its motion routine and becomes active once stateTimer passes
        // 60.
        if (e.stateTimer > kRecoverFrames) {
          e.state = kEnemyActive;
          e.stateTimer = 0;
        }
        RunMotion(slot);
        break;
      default:
        break;
    }
    // Ground contact adjusts vy before the move, so a landing takes effect in this same frame's
    // step.
    if (!e.noGravity) GroundContact(e);
    e.x += e.vx;
    e.y += e.vy;
    if (e.state == kEnemyActive || e.state == kEnemyRecovering) e.motionTimer += 1;
    e.stateTimer += 1;
  }
}

void RefreshEnemyBoxes() {
  for (Enemy& e : EnemyTable) {
    // State 2 and up includes dying, so a falling enemy's box keeps following it.
    if (e.state >= 1) PlaceEnemyShapes(e);
  }
}

void CheckEnemyDeaths() {
  for (Enemy& e : EnemyTable) {
    const bool alive = e.state == kEnemyActive || e.state == kEnemyHeld || e.state == kEnemyRecovering;
    // An hp of exactly 0 survives. Starting from 20 hp, one stun leaves 0 and a second gives -20,
    // which marks the enemy dying.
    if (alive && e.hp < 0) e.state = kEnemyDying;
  }
}

int LiveEnemyCount() {
  int n = 0;
  // Dying enemies count as live until their slot is cleared.
  for (const Enemy& e : EnemyTable) n += e.state != kEnemyFree;
  return n;
}
