// Spawners: each fills one or a few free slots of the pool with a fixed recipe. A slot is cleared to
// zero before it is filled, so every field a recipe does not name is 0. When the pool is full the
// object is silently not made (a multi-object spawner skips just the objects that find no slot).
#include <cmath>
#include <cstring>

#include "audio/sound.h"
#include "bosses/boss.h"
#include "effects/effects.h"
#include "media/media.h"
#include "player/player.h"
#include "player/player_images.h"

namespace {

// A quarter turn, just under pi/2. It serves as a fixed direction and draw angle in several
// recipes.
constexpr double kQuarterTurn = 1.570796315;

// Guards indices passed in by callers, giving the image handle -1 when the index is outside 0..69.
// Recipes with fixed indices read the table directly.
int TableImage(int index) { return index >= 0 && index < kEffectImageCount ? EffectImages[index] : -1; }

}  // namespace

void SpawnBeamParticle() {
  EffectObject* e = TakeEffect(kEffectBeamParticle, Player.x, Player.y);
  if (e == nullptr) return;
  e->image = EffectImages[8];
  SetAdditive(*e, 100);
  e->facing = Player.facingRight;
  // With draws of 5000, scale is 0.3, vx is 4.0 when facing right (otherwise 4.0 - 8 = -4.0), and
  // vy is 0.
  e->scale = RandInt(10000) * 0.2 / 10000 - 0.1 + 0.3;
  e->vx = RandInt(10000) / 10000.0 - 0.5 + 4;
  if (Player.facingRight != 1) e->vx -= 8;
  e->vy = RandInt(10000) / 10000.0 - 0.5;
  // This 10 by 10 rectangle centred on the heroine is what FirstBeamParticleTouching tests against
  // enemy boxes.
  e->width = 10;
  e->height = 10;
  e->left = e->x - 5;
  e->top = e->y - 5;
  e->right = e->x + 5;
  e->bottom = e->y + 5;
}

void SpawnIceShatter(double x, double y) {
  // The loop stops at the first missing slot because the pool stays full for the rest of the loop.
  // The freeze sound is requested even when no shard was made.
  for (int i = 0; i < 6; ++i) {
    EffectObject* e = TakeEffect(2, x, y);
    if (e == nullptr) break;
    e->image = EffectImages[9];
    e->scale = 0.9 + SpreadU(0.1);
    SetAdditive(*e, 100 + RandInt(50));
    e->direction = RandomAngle();
    e->angle = e->direction;
    e->vy = RandInt(10000) / 10000.0 - 0.5 - 3;
    e->vx = RandInt(10000) * 6 / 10000.0 - 3;
  }
  RequestSound(kSeFreeze);
}

void SpawnChainPopup(int count) {
  // Digits of a count outside 0..99 wrap to their last two places, so the digit image index stays 0..9.
  const int shown = count < 0 ? 0 : count;
  // For a count of 123 the digits are 2 and 3. For 7 the tens digit is skipped and only a 7
  // appears, at x 70.
  const int digits[2] = {shown / 10 % 10, shown % 10};
  for (int i = 0; i < 2; ++i) {
    if (i == 0 && shown < 10) continue;
    EffectObject* e = TakeEffect(10, 20 + 50 * i, 550);
    if (e == nullptr) continue;
    e->image = HudImages.numberDigit[digits[i]];
    e->life = 300;
    // blendKind stays 0, so the strength is set without switching to additive mode.
    e->blendParam = 30;
    e->drawStyle = kScreenCoordinates;
    e->vy = -10;
    e->scale = 1;
  }
  EffectObject* label = TakeEffect(10, 200, 550);
  if (label == nullptr) return;
  label->image = HudImages.chainLabel;
  label->life = 300;
  label->blendParam = 30;
  label->drawStyle = kScreenCoordinates;
  label->vy = -10;
  label->scale = 1;
}

void SpawnGaugeFlash() {
  EffectObject* e = TakeEffect(13, 740, 263);
  if (e == nullptr) return;
  e->image = HudImages.timeBack;
  e->scale = 1;
  SetAdditive(*e, 70);
  e->drawStyle = kScreenCoordinates;
  e->life = 60;
}

void SpawnScreenSnow() {
  // Snow starts somewhere across x 0..800, 200 px above the screen's top edge. Per the header,
  // kind 5 reads period as its rotation period.
  EffectObject* e = TakeEffect(5, RandInt(10000) * 800 / 10000.0, -200);
  if (e == nullptr) return;
  e->image = EffectImages[38];
  e->speed = 2 + SpreadU(1);
  e->direction = kQuarterTurn;
  e->angle = kQuarterTurn;
  SetAdditive(*e, 20 + RandInt(20));
  e->scale = 0.2 + SpreadU(0.1);
  e->life = 600;
  e->period = 120 + RandInt(100);
  e->drawStyle = kScreenCoordinates;
}

void SpawnTitleSnow() {
  // Title snow starts across 530 plus or minus 220 and is made additive with strength 0.
  EffectObject* e = TakeEffect(6, 530 + SpreadU(220), 230);
  if (e == nullptr) return;
  e->image = EffectImages[59];
  e->speed = 1.5 + SpreadU(0.3);
  e->direction = kQuarterTurn;
  e->angle = RandomAngle();
  SetAdditive(*e, 0);
  e->scale = 0.2 + SpreadU(0.1);
  e->life = 150;
  e->drawStyle = kScreenCoordinates;
}

void SpawnTitleParticle() { SpawnTitleSnow(); }

void SpawnNoDamageSparks(int facing, double x, double y) {
  for (int i = 0; i < 5; ++i) {
    EffectObject* e = TakeEffect(3, x, y);
    if (e == nullptr) break;
    e->image = EffectImages[7];
    e->scale = 0.1;
    SetAdditive(*e, 255);
    e->facing = facing;
    e->speed = 2;
    // Five sparks fan out in steps of pi/8. With a nonzero facing the directions run from -pi/4 to
    // +pi/4; otherwise they run from 3pi/4 to 5pi/4.
    e->direction = i * 0.39269907875 + (facing != 0 ? -0.7853981575 : 2.3561944725);
    e->angle = e->direction;
  }
}

void SpawnFlame(double x, double y) {
  // The jitter is drawn before the slot is taken, so it is drawn even when the pool is full.
  const double px = x + SpreadU(40);
  const double py = y + SpreadU(5);
  EffectObject* e = TakeEffect(20, px, py);
  if (e == nullptr) return;
  e->image = EffectImages[19];
  e->scale = 0.6 + SpreadU(0.2);
  SetAdditive(*e, 100);
  e->vy = -2;
  e->angle = RandomAngle();
  // For kind 20, period selects the sway pattern.
  e->period = RandInt(2);
}

void SpawnFadingImage(int index, double x, double y, double angle) {
  EffectObject* e = TakeEffect(21, x, y);
  if (e == nullptr) return;
  // An index outside the table yields image -1 rather than a read past EffectImages.
  e->image = TableImage(index);
  e->scale = 1;
  e->direction = angle;
  e->angle = angle;
  SetAdditive(*e, 255);
}

void SpawnSpinner(double x, double y) {
  EffectObject* e = TakeEffect(7, x, y);
  if (e == nullptr) return;
  e->image = EffectImages[51 + RandInt(8)];
  e->scale = 0.1;
  SetAdditive(*e, 255);
}

void SpawnPopImage(int index, double x, double y) {
  EffectObject* e = TakeEffect(22, x, y);
  if (e == nullptr) return;
  e->image = TableImage(index);
  e->scale = 0.1;
  SetAdditive(*e, 255);
}

void SpawnDashTrail(double x, double y) {
  EffectObject* e = TakeEffect(25, x, y);
  if (e == nullptr) return;
  e->image = TrailFrames[3];
  e->scale = 0.1;
  SetAdditive(*e, 255);
  // Points along the boss's velocity when spawned. atan2(0, 0) is 0, so a still boss gives
  // direction 0.
  e->direction = std::atan2(Boss.vy, Boss.vx);
  e->angle = e->direction;
}

namespace {
// frame is an offset from table entry 62. The forward sheet uses entry 62 and the backward sheet
// uses 65. blendKind stays 0, so 255 is set without additive mode.
void SpawnSheet(int kind, int frame, double x, double y) {
  EffectObject* e = TakeEffect(kind, x, y);
  if (e == nullptr) return;
  e->image = EffectImages[62 + frame];
  e->scale = 1;
  e->blendParam = 255;
  e->life = 120;
}
}  // namespace

void SpawnSheetForward(double x, double y) { SpawnSheet(29, 0, x, y); }
void SpawnSheetBackward(double x, double y) { SpawnSheet(30, 3, x, y); }

// The banner and the mark hold the boss's hurt face while they live; the face is raised only when the
// object exists, since only its end lowers it again.
void SpawnBossBanner() {
  EffectObject* e = TakeEffect(33, 400, 300);
  if (e == nullptr) return;
  e->image = HudImages.bossOverlay;
  e->scale = 1;
  e->blendParam = 255;
  e->life = 120;
  e->drawStyle = kScreenCoordinates;
  Boss.hurtFace = 1;
}

void SpawnFlapPuff() {
  // Placed 40 px below the heroine's centre, drifting 2 per frame on y.
  EffectObject* e = TakeEffect(8, Player.x, Player.y + 40);
  if (e == nullptr) return;
  e->image = EffectImages[36];
  e->scale = 0.3;
  SetAdditive(*e, 255);
  e->life = 120;
  e->vy = 2;
}

void SpawnRingWave(double x, double y, double vx) {
  EffectObject* e = TakeEffect(35, x, y);
  if (e == nullptr) return;
  e->image = EffectImages[36];
  e->scale = 0.6;
  e->angle = kQuarterTurn;
  SetAdditive(*e, 255);
  e->vx = vx;
  e->life = 120;
}

void SpawnBossSlash() {
  EffectObject* e = TakeEffect(34, Boss.x, Boss.y);
  if (e == nullptr) return;
  e->image = SlashFrames[3];
  e->scale = 1;
  SetAdditive(*e, 255);
  e->facing = Boss.facingRight;
  e->life = 120;
}

void SpawnBossMark(double x, double y) {
  // Appears at the caller's position and, like the banner, sets the hurt face only after its slot
  // exists.
  EffectObject* e = TakeEffect(36, x, y);
  if (e == nullptr) return;
  e->image = BossImages.titleCard;
  e->scale = 1;
  e->blendParam = 255;
  e->life = 120;
  Boss.hurtFace = 1;
}
