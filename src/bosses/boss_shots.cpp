// Boss shot groups: a boss starts a group, the group's pattern releases bullets counted from its start,
// and its bullets fly like enemy bullets. Bullets of mode 1 turn into small ice blocks when a particle of
// the ice beam or a small ice block meets them; bullets of mode 2 break the small ice blocks they cross.
//
// The table is large (128 groups of 1024 bullets), so scans stop at the groups and bullets used since
// the last clear, and the clear touches only those.
#include <cstring>

#include "bosses/boss.h"
#include "core/box_overlap.h"
#include "effects/effects.h"
#include "enemies/beam_contacts.h"
#include "stage/ice_blocks.h"

BossShotGroup BossShotGroupTable[kBossShotGroups];
int BossShotGroupsEnd = 0;

namespace {

// The solid small ice blocks can only be met inside this box; blocks made during the pass widen it.
struct SmallIceBounds {
  EnclosingBox box;
  void Collect() {
    box = EnclosingBox{};
    for (const Block& b : IceBlocks) {
      if (b.solid == 1 && b.iceKind == kIceKindSmall) box.Add(b);
    }
  }
};

bool IsSolidSmallIce(const Block& b) { return b.solid == 1 && b.iceKind == kIceKindSmall; }

void TurnToIce(Bullet& b, SmallIceBounds& ice) {
  const int made = MakeSmallIce(kNoEnemySlot, b.x, b.y);
  if (made >= 0) ice.box.Add(IceBlocks[made]);
  b.active = 0;
}

// Mode 2: every small block it overlaps breaks; the bullet flies on.
void BreakIce(const Bullet& b, const SmallIceBounds& ice) {
  if (!ice.box.MayOverlap(b)) return;
  for (Block& block : IceBlocks) {
    if (!IsSolidSmallIce(block) || !BoxesOverlap(block, b)) continue;
    block.solid = 0;
    SpawnIceShatter(block.x, block.y);
  }
}

// Mode 1: the first small block it overlaps turns it into a new small block.
void FreezeOnIce(Bullet& b, SmallIceBounds& ice) {
  if (!ice.box.MayOverlap(b)) return;
  for (const Block& block : IceBlocks) {
    if (IsSolidSmallIce(block) && BoxesOverlap(block, b)) {
      TurnToIce(b, ice);
      return;
    }
  }
}

void IceStep(BossShotGroup& g, const BeamParticles& particles, SmallIceBounds& ice) {
  for (int i = 0; i < g.bulletEnd; ++i) {
    Bullet& b = g.bullets[i];
    if (b.active != 1) continue;
    if (b.mode == kBulletIceable) {
      const int particle =
          FirstBeamParticleTouching(particles, Rect{b.left, b.top, b.right, b.bottom, b.width, b.height});
      if (particle >= 0) {
        Effects[particle].active = 0;
        TurnToIce(b, ice);
        continue;
      }
    }
    if (b.mode == kBulletIceBreaking) {
      BreakIce(b, ice);
    } else if (b.mode == kBulletIceable) {
      FreezeOnIce(b, ice);
    }
  }
}

void RunPattern(BossShotGroup& g) {
  if (g.kind < 0 || g.kind >= kBossPatterns || BossPatternTable[g.kind] == nullptr) return;
  BossPatternTable[g.kind](g);
}

// A firing group whose pattern has releases still to make; a defeated boss's groups release no more.
bool ReleasesToCome(const BossShotGroup& g) {
  return g.state == kBossGroupFiring && g.kind >= 0 && g.kind < kBossPatterns &&
         g.counter < BossPatternLastRelease[g.kind];
}

void MoveGroup(BossShotGroup& g) {
  if (Boss.state == kBossDefeated) g.state = kBossGroupBossDefeated;
  bool anyActive = false;
  for (int i = 0; i < g.bulletEnd; ++i) {
    Bullet& b = g.bullets[i];
    if (b.active && MoveBullet(b)) anyActive = true;
  }
  if (!anyActive && !ReleasesToCome(g)) g.state = kBossGroupFree;
}

}  // namespace

void StartBossShotGroup(int kind) {
  for (int i = 0; i < kBossShotGroups; ++i) {
    BossShotGroup& g = BossShotGroupTable[i];
    if (g.state != kBossGroupFree) continue;
    g.counter = 0;
    g.kind = kind;
    g.startX = Boss.x;
    g.startY = Boss.y;
    g.state = kBossGroupFiring;
    if (i + 1 > BossShotGroupsEnd) BossShotGroupsEnd = i + 1;
    return;
  }
}

void PlaceBulletBox(Bullet& b) {
  b.left = b.x - b.width / 2;
  b.top = b.y - b.height / 2;
  b.right = b.x + b.width / 2;
  b.bottom = b.y + b.height / 2;
}

Bullet* ReleaseBossBullet(BossShotGroup& group, const BossShot& shot) {
  for (int i = 0; i < kGroupBullets; ++i) {
    Bullet& b = group.bullets[i];
    if (b.active != 0) continue;
    b = Bullet{};
    b.active = 1;
    b.x = shot.x;
    b.y = shot.y;
    b.angle = shot.heading;
    b.speed = shot.speed;
    b.vx = shot.vx;
    b.vy = shot.vy;
    b.width = shot.width;
    b.height = shot.height;
    b.lifetime = shot.lifetime;
    b.image = shot.image;
    b.additive = shot.additive;
    b.mode = shot.mode;
    b.damage = shot.damage;
    b.scale = 1.0;
    b.alpha = 255;
    PlaceBulletBox(b);
    if (i + 1 > group.bulletEnd) group.bulletEnd = i + 1;
    return &b;
  }
  return nullptr;
}

void UpdateBossShotGroups() {
  static BeamParticles particles;
  static SmallIceBounds ice;
  CollectBeamParticles(particles);
  ice.Collect();
  for (int i = 0; i < BossShotGroupsEnd; ++i) {
    BossShotGroup& g = BossShotGroupTable[i];
    if (g.state <= kBossGroupFree) continue;
    if (g.state == kBossGroupFiring) RunPattern(g);
    MoveGroup(g);
    IceStep(g, particles, ice);
    g.counter += 1;
  }
}

void ClearBossShotGroup(int index) {
  if (index < 0 || index >= kBossShotGroups) return;
  BossShotGroup& g = BossShotGroupTable[index];
  std::memset(g.bullets, 0, sizeof(Bullet) * static_cast<size_t>(g.bulletEnd));
  g.startX = 0;
  g.startY = 0;
  g.state = kBossGroupFree;
  g.kind = 0;
  g.counter = 0;
  g.bulletEnd = 0;
}

void ClearBossShotGroups() {
  for (int i = 0; i < BossShotGroupsEnd; ++i) ClearBossShotGroup(i);
  BossShotGroupsEnd = 0;
}

int LiveBossBulletCount() {
  int n = 0;
  for (int i = 0; i < BossShotGroupsEnd; ++i) {
    const BossShotGroup& g = BossShotGroupTable[i];
    for (int k = 0; k < g.bulletEnd; ++k) n += g.bullets[k].active != 0;
  }
  return n;
}
