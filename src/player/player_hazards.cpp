// What hurts the heroine: enemies, bullets, the boss and spikes; being crushed between cells; falling out
// of the stage or running out of time; and the dying sequence that restarts the stage.
#include "audio/sound.h"
#include "bosses/boss.h"
#include "core/scene.h"
#include "core/stage_run.h"
#include "effects/effects.h"
#include "effects/emitters.h"
#include "enemies/enemy.h"
#include "media/media.h"
#include "player/player.h"
#include "player/player_steps.h"
#include "stage/collision.h"
#include "stage/ice_blocks.h"

namespace {

// Contact damage for enemies, enemy bullets, the boss's body and each spike cell; boss bullets
// carry their own damage instead.
constexpr int kContactDamage = 20;

// Each call subtracts again and restarts knockback, so hits in one frame add up: two enemies and
// one spike cost 60. hp may go below zero, and CheckDeath reacts only then.
void Hit(int damage) {
  Player.hp -= damage;
  Player.state = kPlayerKnockback;
  Player.stateTimer = 0;
  RequestSound(kSeDamage);
}

// She faces right when the source is at or right of her: at x 100 a source at 150 gives 1, one at
// 60 gives 0.
void FaceTowards(double sourceX) { Player.facingRight = Player.x - sourceX <= 0 ? 1 : 0; }

Rect EnemyRect(const Enemy& e) { return Rect{e.left, e.top, e.right, e.bottom, e.width, e.height}; }
Rect BulletRect(const Bullet& b) { return Rect{b.left, b.top, b.right, b.bottom, b.width, b.height}; }

// Every active enemy over her hurt box costs 20, so her facing ends up towards the last one in
// table order.
bool HitByEnemies() {
  bool hit = false;
  for (const Enemy& e : EnemyTable) {
    if (e.state != kEnemyActive || !RectsOverlap(EnemyRect(e), Player.hurtBox)) continue;
    Hit(kContactDamage);
    FaceTowards(e.x);
    hit = true;
  }
  return hit;
}

bool HitByEnemyBullets() {
  bool hit = false;
  // The group count and each group's bullet count are capped at the table sizes before indexing.
  const int groups = EnemyShotGroupsEnd < kEnemyShotGroups ? EnemyShotGroupsEnd : kEnemyShotGroups;
  for (int g = 0; g < groups; ++g) {
    const EnemyShotGroup& group = EnemyShotGroupTable[g];
    if (group.state != kGroupFiring) continue;
    const int end = group.bulletEnd < kGroupBullets ? group.bulletEnd : kGroupBullets;
    for (int i = 0; i < end; ++i) {
      const Bullet& b = group.bullets[i];
      if (b.active != 1 || !RectsOverlap(BulletRect(b), Player.hurtBox)) continue;
      Hit(kContactDamage);
      // An owner outside [0, kEnemySlots) still deals the damage but leaves her facing as it was.
      if (group.owner >= 0 && group.owner < kEnemySlots) FaceTowards(EnemyTable[group.owner].x);
      hit = true;
    }
  }
  return hit;
}

// Every live bullet of a firing boss group over her hurt box costs its own damage; otherwise the boss's
// active body costs 20 while the boss is in its normal state.
bool HitByBoss() {
  bool hit = false;
  for (int g = 0; g < BossShotGroupsEnd; ++g) {
    const BossShotGroup& group = BossShotGroupTable[g];
    if (group.state != kBossGroupFiring) continue;
    for (int i = 0; i < group.bulletEnd; ++i) {
      const Bullet& b = group.bullets[i];
      if (b.active != 1 || !RectsOverlap(BulletRect(b), Player.hurtBox)) continue;
      Hit(b.damage);
      FaceTowards(Boss.x);
      hit = true;
    }
  }
  // A bullet hit skips the body test, so one frame never charges both.
  if (hit) return true;
  if (Boss.state == kBossNormal && Boss.bodyActive == 1 &&
      RectsOverlap(Rect{Boss.left, Boss.top, Boss.right, Boss.bottom, Boss.width, Boss.height},
                   Player.hurtBox)) {
    Hit(kContactDamage);
    FaceTowards(Boss.x);
    return true;
  }
  return false;
}

// Any solid cell of the window other than (row, column) overlapping `box`.
bool OtherCellOverlaps(const CellWindow& w, int row, int column, const Rect& box) {
  for (int c = w.col0; c < w.col1; ++c) {
    for (int r = w.row0; r < w.row1; ++r) {
      if (r == row && c == column) continue;
      const Block& b = BlockGrid[r][c];
      if (CellHasBody(b) && RectsOverlap(RectOf(b), box)) return true;
    }
  }
  return false;
}

// Clearing solid drops the block from every later test that requires solid == 1.
void Shatter(Block& ice) {
  ice.solid = 0;
  SpawnIceShatter(ice.x, ice.y);
}

// RunDyingSequence keys its one-time burst, sound and life loss on this timer of 0.
void Crushed() {
  Player.state = kPlayerDying;
  Player.stateTimer = 0;
}

}  // namespace

void TakeDamage() {
  // Only the normal state is hurt. The sources short-circuit: an enemy hit skips the bullet test,
  // and the boss is tested only when neither hit.
  if (Player.state != kPlayerNormal) return;
  if (!HitByEnemies() && !HitByEnemyBullets()) HitByBoss();
  // Spikes hurt even after another source hit this frame: 20 for every spike cell under her feet.
  const CellWindow w = HeroScanWindow(Player.x, Player.y);
  for (int c = w.col0; c < w.col1; ++c) {
    for (int r = w.row0; r < w.row1; ++r) {
      const Block& b = BlockGrid[r][c];
      if (b.solid == 1 && b.behaviour == kBehaviourSpikes && RectsOverlap(RectOf(b), Player.feetBox))
        Hit(kContactDamage);
    }
  }
}

void CheckCrush() {
  // Runs only in the normal and recovering states and in state 12.
  if (Player.state != kPlayerNormal && Player.state != kPlayerRecovering && Player.state != 12) return;
  const CellWindow w = HeroScanWindow(Player.x, Player.y);
  for (int c = w.col0; c < w.col1; ++c) {
    for (int r = w.row0; r < w.row1; ++r) {
      const Block& b = BlockGrid[r][c];
      if (!CellHasBody(b)) continue;
      const Rect rect = RectOf(b);
      const bool head = RectsOverlap(rect, Player.headBox);
      const bool feet = RectsOverlap(rect, Player.feetBox);
      if ((head && OtherCellOverlaps(w, r, c, Player.feetBox)) ||
          (feet && OtherCellOverlaps(w, r, c, Player.headBox)))
        Player.stateTimer = 0;  // pinned from above and below: only the timer restarts
      // Walking into a cell on her right puts the right box's centre on its left edge (x = left -
      // 30); another cell then on her left box crushes her. The left side is tested only when the
      // right box is clear.
      if (RectsOverlap(rect, Player.rightBox)) {
        if (Player.vx > 0) Player.x = b.left - 30;
        if (OtherCellOverlaps(w, r, c, Player.leftBox)) Crushed();
      } else if (RectsOverlap(rect, Player.leftBox)) {
        if (Player.vx < 0) Player.x = b.right + 30;
        if (OtherCellOverlaps(w, r, c, Player.rightBox)) Crushed();
      }
    }
  }
  // Ice blocks never crush her: squeezed, they break.
  for (Block& ice : IceBlocks) {
    if (ice.solid != 1) continue;
    const Rect rect = RectOf(ice);
    if (RectsOverlap(rect, Player.headBox)) {
      if (RectsOverlap(rect, Player.feetBox)) {
        // A block over both head and feet nudges her 3 px away from its centre (rightwards when x
        // equals ice.x) and breaks.
        Player.x += Player.x >= ice.x ? 3 : -3;
        Shatter(ice);
      }
      if (Player.vy < 0) Player.vy = 0;
    }
    // A block filling both side boxes breaks; touching one side only stops speed into it.
    if (RectsOverlap(rect, Player.rightBox)) {
      if (RectsOverlap(rect, Player.leftBox)) Shatter(ice);
      if (Player.vx > 0) Player.vx = 0;
    }
    if (RectsOverlap(rect, Player.leftBox)) {
      if (RectsOverlap(rect, Player.rightBox)) Shatter(ice);
      if (Player.vx < 0) Player.vx = 0;
    }
  }
}

void CheckDeath() {
  if (Player.state <= 0) return;
  // hp of exactly 0 survives; below zero, or more than 200 px below the map's height, she dies.
  if (Player.hp < 0 || Player.y > StageRun.MapHeight + 200) Crushed();
  if (StageRun.TimeLeft <= 0) Crushed();
  if (Boss.fightLost && GameState == 25) Crushed();
}

void RunDyingSequence() {
  const int t = Player.stateTimer;
  // The start: burst and sound, and in game state 25 a life is taken, with the fight marked lost
  // when none remain.
  if (t == 0) {
    SpawnDeathBurst();
    RequestSound(kSeDeath);
    if (GameState == 25) {
      Player.lives -= 1;
      if (Player.lives <= 0) Boss.fightLost = 1;
    }
  }
  // The 180 frames 120..299 are one whole DeathFade cycle when SceneTimer starts at 0.
  if (t >= 120 && t <= 299) DeathFade();
  // From 301 on, with lives left, game state 21 returns to 20 and 25 to 24 with a new MusicState;
  // with none left in 25 it becomes 39.
  if (t > 300) {
    if (Player.lives > 0) {
      if (GameState == 21) {
        GameState = 20;
        MusicState = 4;
      } else if (GameState == 25) {
        GameState = 24;
        MusicState = 8;
      }
    } else if (GameState == 25) {
      Boss.fightLost = 1;
      GameState = 39;
    }
  }
}

void DeathFade() {
  // Trace: the call at 0 sets 255; the calls at 1..179 take 1 each, down to 76; that 180th call
  // then wraps the counter and sets 0.
  if (SceneTimer == 0) Brightness = 255;
  if (SceneTimer >= 1 && SceneTimer <= 179) Brightness -= 1;
  SceneTimer += 1;
  if (SceneTimer == 180) {
    SceneTimer = 0;
    Brightness = 0;
  }
  SetDrawTint(Brightness, Brightness, Brightness);
}
