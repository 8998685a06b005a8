// Ice blocks against the world: small blocks break breakable cells, shatter on hard ground and ice the
// enemies they touch; big blocks ice enemies without growing the chain and stop enemy bullets.
#include "core/box_overlap.h"
#include "effects/effects.h"
#include "enemies/enemy.h"
#include "player/player.h"
#include "stage/collision.h"
#include "stage/ice_blocks.h"

namespace {

void KillLinkedEnemy(const Block& b) {
  if (b.enemySlot >= 0 && b.enemySlot < kEnemySlots) EnemyTable[b.enemySlot].hp = -1;
}

// Breaks like a block thrown into hard ground: shards, gone, and the enemy inside dies.
void Shatter(Block& b) {
  SpawnIceShatter(b.x, b.y);
  b.solid = 0;
  KillLinkedEnemy(b);
}

// What the pass may meet, gathered once: blocks far from every active enemy or bullet skip those loops.
EnclosingBox ActiveEnemies;
EnclosingBox FiringBullets;

void GatherTargets() {
  ActiveEnemies = EnclosingBox{};
  for (const Enemy& e : EnemyTable) {
    if (e.state == kEnemyActive) ActiveEnemies.Add(e);
  }
  FiringBullets = EnclosingBox{};
  for (int g = 0; g < EnemyShotGroupsEnd; ++g) {
    const EnemyShotGroup& group = EnemyShotGroupTable[g];
    if (group.state != kGroupFiring) continue;
    for (int i = 0; i < group.bulletEnd; ++i) {
      if (group.bullets[i].active == 1) FiringBullets.Add(group.bullets[i]);
    }
  }
}

void SmallAgainstCells(Block& b) {
  const Rect r = RectOf(b);
  const bool heroineTouches = RectsOverlap(r, Player.rightBox) || RectsOverlap(r, Player.leftBox);
  const CellWindow w = ScanWindow(b.x, b.y, 500, 400);
  for (int col = w.col0; col < w.col1; ++col) {
    for (int row = w.row0; row < w.row1; ++row) {
      Block& cell = BlockGrid[row][col];
      if (cell.solid != 1) continue;
      if (cell.kind == kKindBreakable && cell.breakable == 1 && RectsOverlap(RectOf(cell), r) && b.vx != 0) {
        SpawnIceShatter(cell.x, cell.y);
        cell.solid = 0;
      }
      if (cell.kind == kKindHard && !heroineTouches && RectsOverlap(RectOf(cell), r)) Shatter(b);
    }
  }
}

void SmallAgainstEnemies(Block& b) {
  if (!ActiveEnemies.MayOverlap(b)) return;
  for (int slot = 0; slot < kEnemySlots; ++slot) {
    Enemy& e = EnemyTable[slot];
    if (e.state != kEnemyActive || !BoxesOverlap(e, b)) continue;
    switch (e.iceResponse) {
      case kIceBig:
        EncaseEnemy(slot, kIceKindBig, true);
        break;
      case kIceSmall:
        EncaseEnemy(slot, kIceKindSmall, true);
        break;
      case kIceDeflect:
        StunEnemy(slot);
        Shatter(b);
        break;
      default:
        break;  // an enemy that reacts to no ice is left alone
    }
  }
}

void BigAgainstEnemies(const Block& b) {
  if (!ActiveEnemies.MayOverlap(b)) return;
  for (int slot = 0; slot < kEnemySlots; ++slot) {
    Enemy& e = EnemyTable[slot];
    if (e.state != kEnemyActive || !BoxesOverlap(e, b)) continue;
    if (e.iceResponse == kIceBig) EncaseEnemy(slot, kIceKindBig, false);
    if (e.iceResponse == kIceSmall) EncaseEnemy(slot, kIceKindSmall, false);
  }
}

void BigAgainstBullets(const Block& b) {
  if (!FiringBullets.MayOverlap(b)) return;
  for (int g = 0; g < EnemyShotGroupsEnd; ++g) {
    EnemyShotGroup& group = EnemyShotGroupTable[g];
    if (group.state != kGroupFiring) continue;
    for (int i = 0; i < group.bulletEnd; ++i) {
      Bullet& bullet = group.bullets[i];
      if (bullet.active != 1) continue;
      if (!BoxesOverlap(bullet, b)) continue;
      SpawnIceShatter(bullet.x, bullet.y);
      bullet.active = 0;
    }
  }
}

}  // namespace

void IceBlockContactsPass() {
  GatherTargets();
  for (Block& b : IceBlocks) {
    if (b.solid != 1) continue;
    if (b.iceKind == kIceKindSmall) {
      SmallAgainstCells(b);
      SmallAgainstEnemies(b);
    } else if (b.iceKind == kIceKindBig) {
      BigAgainstEnemies(b);
      BigAgainstBullets(b);
    }
  }
}
