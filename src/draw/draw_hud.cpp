// The head-up display: health bar, face, time counter and gauge, lives.
#include "bosses/boss.h"
#include "core/stage_run.h"
#include "draw/digits.h"
#include "draw/stage_layers.h"
#include "media/media.h"
#include "player/player.h"
#include "player/player_images.h"

HudReadout LastHud;

namespace {

// The health bar grows leftwards from x 610, 2 px per point.
void DrawHealth() {
  DrawImage(14, 555, HudImages.hpFrame, 1);
  int drawn = 0;
  if (HudImages.hpRow > 0) {
    // Step i is at 610 - 2i; a run of n steps from step i is one copy of the row's first n.
    int w = 0, h = 0;
    GetImageSize(HudImages.hpSegment, &w, &h);
    while (drawn < Player.hp) {
      const int n = Player.hp - drawn < kHpRowSegments ? Player.hp - drawn : kHpRowSegments;
      DrawImageRegion(610 - 2 * (drawn + n - 1), 561, 0, 0, 2 * n, h, HudImages.hpRow, 1);
      drawn += n;
    }
  }
  for (int i = drawn; i < Player.hp; ++i, ++drawn) DrawImage(610 - 2 * i, 561, HudImages.hpSegment, 1);
  LastHud.hpSegments = drawn;
}

void DrawLives() {
  int drawn = 0;
  for (int i = 0; i < Player.lives; ++i, ++drawn) {
    DrawImageRotatedF(static_cast<float>(545 + 40 * i), 545.0f, 0.9, 0.0, HudImages.lifeIcon, 1, 0);
  }
  LastHud.lifeIcons = drawn;
}

int FaceFor(int state) {
  switch (state) {
    case 3:
      return 0;
    case 4:
    case 5:
      return 1;
    case 9:
      return 2;
    default:
      return -1;
  }
}

// Fills `steps` slices of 273 / limit px from the top of the gauge; the corners are truncated to
// whole pixels, as the integer quad draw takes them.
int DrawGaugeFill(int fillImage, int limit, int steps) {
  if (limit <= 0) return 0;
  const double e = 273.0 / limit;
  int drawn = 0;
  for (int i = 0; i < steps; ++i, ++drawn) {
    const int top = static_cast<int>(126 + e * i);
    const int bottom = static_cast<int>(126 + e * (i + 1));
    const int right = static_cast<int>(777.5);
    DrawImageQuad(683, top, right, top, right, bottom, 683, bottom, fillImage, 1);
  }
  return drawn;
}

}  // namespace

void DrawHud() {
  LastHud.bossMode = 0;
  DrawHealth();
  LastHud.face = FaceFor(Player.state);
  if (LastHud.face >= 0) DrawImage(620, 390, HudImages.face[LastHud.face], 1);

  const ThreeDigits d = SplitThreeDigits(StageRun.TimeLeft);
  constexpr int kDigitX[3] = {688, 712, 736};
  for (int k = 0; k < 3; ++k) {
    LastHud.timeDigit[k] = d.digit[k];
    DrawImage(kDigitX[k], 50, HudImages.timerDigit[d.digit[k]], 1);
  }

  DrawImage(675, 118, HudImages.timeBack, 1);
  LastHud.gaugeSteps =
      DrawGaugeFill(HudImages.timeFill, StageRun.TimeLimit, StageRun.TimeLimit - StageRun.TimeLeft);
  DrawImage(675, 118, HudImages.timeCover, 1);
  DrawLives();
}

// The boss's face (its damage face while a banner or mark holds it) and its hit-point gauge, filled
// from the top by the points it has lost.
void DrawBossFaceAndGauge() {
  LastHud.face = Boss.hurtFace ? 1 : 0;
  DrawImage(620, 390, BossImages.face[LastHud.face], 1);
  DrawImage(675, 118, HudImages.bossBack, 1);
  int lost = Boss.maxHp - Boss.hp;
  if (lost > Boss.maxHp) lost = Boss.maxHp;  // no fill beyond the gauge
  LastHud.gaugeSteps = DrawGaugeFill(HudImages.bossFill, Boss.maxHp, lost);
  DrawImage(675, 118, HudImages.bossCover, 1);
}

void DrawBossHud() {
  LastHud.bossMode = 1;
  DrawHealth();
  DrawBossFaceAndGauge();
  DrawLives();
}
