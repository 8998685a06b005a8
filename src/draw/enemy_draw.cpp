// Drawing the enemies and their bullets: the stage scene calls these at their places in its order.
#include "core/stage_run.h"
#include "effects/emitters.h"
#include "enemies/enemy.h"
#include "media/media.h"

namespace {

float ScreenX(double x) { return static_cast<float>(x - StageRun.CameraX + ScreenShake.shakeX); }
float ScreenY(double y) { return static_cast<float>(y - StageRun.CameraY + ScreenShake.shakeY); }

}  // namespace

void DrawEnemies() {
  for (const Enemy& e : EnemyTable) {
    if (e.state <= 1) continue;
    // An image set or frame outside the strips is never used as an index: the enemy is not drawn.
    if (e.imageSet < 0 || e.imageSet >= kEnemyImageSets || e.animFrame < 0 || e.animFrame >= kEnemyFrames)
      continue;
    DrawImageRotatedF(ScreenX(e.x), ScreenY(e.y), 1.0, e.tilt, EnemyImages[e.imageSet][e.animFrame], 1,
                      e.facingRight);
  }
}

void DrawEnemyBullets() {
  SetFilterMode(1);
  for (int g = 0; g < EnemyShotGroupsEnd; ++g) {
    const EnemyShotGroup& group = EnemyShotGroupTable[g];
    if (group.state <= kGroupFree) continue;
    for (int i = 0; i < group.bulletEnd; ++i) {
      const Bullet& b = group.bullets[i];
      if (!b.active) continue;
      DrawImageRotatedF(ScreenX(b.x), ScreenY(b.y), 1.0, b.angle - 3.14159263, EnemyBulletImage, 1, 0);
    }
  }
  SetFilterMode(0);
}
