// The boss layer of the stage drawing (the boss sprite, its bullets, its props) and the boss part of the
// head-up display (its face and its hit-point gauge).
#include "bosses/boss.h"
#include "core/stage_run.h"
#include "draw/stage_layers.h"
#include "effects/emitters.h"
#include "media/media.h"

BossSpriteReadout LastBossSprite;

namespace {

float ScreenX(double x) { return static_cast<float>(x - StageRun.CameraX + ScreenShake.shakeX); }
float ScreenY(double y) { return static_cast<float>(y - StageRun.CameraY + ScreenShake.shakeY); }

// The remainder kept non-negative, so that no counter can pick a frame outside its strip.
int Wrap(int value, int period) {
  const int r = value % period;
  return r < 0 ? r + period : r;
}

int HandleAt(const int* frames, int count, int index) {
  return index >= 0 && index < count ? frames[index] : -1;
}

void DrawBossSprite() {
  LastBossSprite.drawn = 0;
  if (!Boss.visible || Boss.state < 1 || Boss.state == kBossDefeated) return;
  if (Boss.state == kBossRecovering && Boss.frameCounter % 2 != 0) return;  // blinks while recovering
  const int frame = BossPoseFrame(Boss.pose, Boss.frameCounter, Boss.pattern[0], Boss.pattern[2]);
  if (frame < 0) return;
  const int strip = Boss.pose == 4 ? 3 : Boss.pose;  // pose 4 plays pose 3's strip faster
  const int handle = HandleAt(BossImages.pose[strip], kBossStripFrames, frame);
  LastBossSprite =
      BossSpriteReadout{1, Boss.pose, frame, ScreenX(Boss.x), ScreenY(Boss.y), Boss.facingRight, handle};
  DrawImageRotatedF(ScreenX(Boss.x), ScreenY(Boss.y), 1.0, 0.0, handle, 1, Boss.facingRight);
}

void DrawBossBullets() {
  SetFilterMode(1);
  for (int g = 0; g < BossShotGroupsEnd; ++g) {
    const BossShotGroup& group = BossShotGroupTable[g];
    if (group.state <= kBossGroupFree) continue;
    for (int i = 0; i < group.bulletEnd; ++i) {
      const Bullet& b = group.bullets[i];
      if (!b.active) continue;
      if (b.additive == 1) SetBlendMode(kBlendAdd, b.alpha);
      DrawImageRotatedF(ScreenX(b.x), ScreenY(b.y), b.scale, b.angle - 3.14159263,
                        HandleAt(BossImages.bullet, kBossBulletImages, b.image), 1, 0);
      if (b.additive > 0) SetBlendMode(kBlendNone, 0);
    }
  }
  SetFilterMode(0);
}

void DrawBossProps() {
  for (const BossProp& p : BossPropTable) {
    if (p.active != 1 || p.loose != 1) continue;
    const int handle = p.imageSelect == 1
                           ? HandleAt(BossImages.companion, kCompanionFrames, 7 - Wrap(p.counter, 48) / 6)
                           : BossImages.prop;
    DrawImageRotatedF(ScreenX(p.x), ScreenY(p.y), 1.0, p.angle, handle, 1, p.flip);
  }
}

}  // namespace

int BossPoseFrame(int pose, int frameCounter, int firstCounter, int thirdCounter) {
  switch (pose) {
    case 0:
    case 6:
    case 7:
    case 11:
    case 13:
      return 3 - Wrap(frameCounter, 24) / 6;
    case 1:
    case 2:
      return 7 - Wrap(frameCounter, 48) / 6;
    case 3:
      return 13 - Wrap(thirdCounter, 84) / 6;
    case 4:
      return 13 - Wrap(thirdCounter, 42) / 3;
    case 8:
      return 3 - Wrap(firstCounter, 16) / 4;
    case 9:
      return 0;
    default:
      return -1;  // 5, 10, 12 and any other pose draw nothing
  }
}

void DrawBossLayers() {
  DrawBossSprite();
  DrawBossBullets();
  DrawBossProps();
}
