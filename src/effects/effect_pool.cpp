// The effect pool: slots, images, the per-frame update walk and the per-kind draw.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/stage_run.h"
#include "effects/effect_kinds.h"
#include "effects/effects.h"
#include "effects/emitters.h"
#include "media/media.h"

EffectObject Effects[kEffectCapacity];

int EffectImages[kEffectImageCount];
int SparkFrames[10];
int TrailFrames[10];
int RightFrames[10];
int SlashFrames[4];

int FindFreeEffect() {
  for (int i = 0; i < kEffectCapacity; ++i) {
    if (Effects[i].active == 0) return i;
  }
  return -1;
}

EffectObject* TakeEffect(int kind, double x, double y) {
  const int i = FindFreeEffect();
  if (i < 0) return nullptr;
  EffectObject& e = Effects[i];
  std::memset(&e, 0, sizeof e);
  e.active = 1;
  e.kind = kind;
  e.x = x;
  e.y = y;
  return &e;
}

double SpreadU(double a) { return RandInt(10000) * 2 * a / 10000 - a; }

double RandomAngle() { return RandInt(10000) * 12.56637052 / 10000 - 6.28318526; }

namespace {

struct SingleImage {
  int index;
  const char* path;
};

constexpr SingleImage kSingleImages[] = {
    {0, "dat/img/eff/baku_eff.dat"},    {2, "dat/img/eff/b_death_eff.dat"},
    {3, "dat/img/eff/ch_death.dat"},    {4, "dat/img/eff/moya1.dat"},
    {5, "dat/img/eff/stop_ice.dat"},    {6, "dat/img/eff/ch_dam_eff.dat"},
    {7, "dat/img/eff/nodam.dat"},       {8, "dat/img/eff/moya.dat"},
    {9, "dat/img/eff/ice2.dat"},        {19, "dat/img/eff/fire_b.dat"},
    {20, "dat/img/eff/fire_green.dat"}, {21, "dat/img/eff/wa2.dat"},
    {22, "dat/img/eff/maku.dat"},       {23, "dat/img/eff/orb.dat"},
    {24, "dat/img/eff/lazer_eff1.dat"}, {29, "dat/img/eff/lazer1.dat"},
    {30, "dat/img/eff/lazer2.dat"},     {31, "dat/img/eff/lightning_h.dat"},
    {36, "dat/img/eff/ring_eff1.dat"},  {38, "dat/img/eff/yuki2_wh.dat"},
    {59, "dat/img/eff/yuki.dat"},       {60, "dat/img/eff/lazery.dat"},
    {61, "dat/img/eff/lightning.dat"},
};

struct FrameSheet {
  int index;
  const char* path;
  int count, columns, rows, width, height;
};

constexpr FrameSheet kFrameSheets[] = {
    {10, "dat/img/eff/circle_l2.dat", 8, 4, 2, 128, 128},
    {25, "dat/img/eff/light2.dat", 4, 4, 1, 64, 64},
    {40, "dat/img/eff/circle_emp.dat", 10, 5, 2, 128, 128},
    {51, "dat/img/eff/Circle_Hex.dat", 8, 4, 2, 256, 256},
    {62, "dat/img/stage6/ys00.dat", 8, 8, 1, 120, 120},
};

// Frames of a sheet that failed to load stay -1, so they draw nothing.
void LoadFrames(const char* path, int count, int columns, int rows, int w, int h, int* out) {
  for (int i = 0; i < count; ++i) out[i] = -1;
  LoadImageFrames(path, count, columns, rows, w, h, out);
}

}  // namespace

void LoadEffectImages() {
  // Table entries no file is named for stay 0 (no image).
  for (int& handle : EffectImages) handle = 0;
  for (const SingleImage& s : kSingleImages) EffectImages[s.index] = LoadImageFile(s.path);
  for (const FrameSheet& s : kFrameSheets) {
    LoadFrames(s.path, s.count, s.columns, s.rows, s.width, s.height, &EffectImages[s.index]);
  }
  LoadFrames("dat/img/eff/eff1.dat", 10, 10, 1, 32, 32, SparkFrames);
  LoadFrames("dat/img/bullet/bullet6.dat", 10, 5, 2, 64, 32, TrailFrames);
  LoadFrames("dat/img/eff/right_t.dat", 10, 10, 1, 256, 256, RightFrames);
  LoadFrames("dat/img/eff/cut_ef.dat", 4, 4, 1, 120, 120, SlashFrames);
}

void UpdateEffects() {
  BeginEffectPass();
  for (int i = 0; i < kEffectCapacity; ++i) {
    EffectObject& e = Effects[i];
    if (e.active == 0) continue;
    e.age += 1;
    e.x += std::cos(e.direction) * e.speed + e.vx;
    e.y += std::sin(e.direction) * e.speed + e.vy;
    RunEffectKind(e);
  }
}

namespace {

constexpr double kSpinStep = 0.10471975433333333;  // what spinners and flames turn by a frame: 6 degrees
constexpr int kSpinSteps = 60;                     // a whole turn
constexpr double kFlameSizeStep = 2;               // pixels

struct DrawnTurn {
  double scale, angle;
};

// Spinners and flames turn 6 degrees every frame from a start of their own, so no two draws of them are
// alike and the software renderer would turn every one afresh. Drawn at the nearest of the 60 turns of a
// whole spin, and flames at their width rounded down to an even number of pixels, their turned pictures
// repeat and come from the renderer's cache of turned pictures. A spinner starts unturned and keeps to
// those 60 turns anyway, so it looks as it did; a flame stays within a few percent of its exact picture.
DrawnTurn DrawnTurnOf(const EffectObject& e) {
  if (e.kind != 7 && e.kind != 20) return DrawnTurn{e.scale, e.angle};
  double steps = std::fmod(e.angle / kSpinStep, kSpinSteps);
  if (steps < 0) steps += kSpinSteps;
  const int step = static_cast<int>(std::lround(steps)) % kSpinSteps;
  DrawnTurn turn{e.scale, step * kSpinStep};
  int w = 0, h = 0;
  if (e.kind == 20 && GetImageSize(e.image, &w, &h) == 0 && w > 0) {
    const double width = std::floor(w * e.scale / kFlameSizeStep) * kFlameSizeStep;
    turn.scale = std::max(width, kFlameSizeStep) / w;
  }
  return turn;
}

}  // namespace

void DrawEffects(int kind) {
  for (int i = 0; i < kEffectCapacity; ++i) {
    const EffectObject& e = Effects[i];
    if (e.active == 0 || e.kind != kind) continue;
    const bool additive = e.blendKind == 1;
    if (additive) SetBlendMode(kBlendAdd, e.blendParam);
    if (e.scale != 1) SetFilterMode(1);
    double sx = e.x + ScreenShake.shakeX;
    double sy = e.y + ScreenShake.shakeY;
    if (e.drawStyle != kScreenCoordinates) {
      sx = e.x - StageRun.CameraX + ScreenShake.shakeX;
      sy = e.y - StageRun.CameraY + ScreenShake.shakeY;
    }
    const DrawnTurn turn = DrawnTurnOf(e);
    DrawImageRotatedF(static_cast<float>(sx), static_cast<float>(sy), turn.scale, turn.angle, e.image, 1,
                      e.facing != 0 ? 1 : 0);
    if (additive) SetBlendMode(kBlendNone, 0);
    SetFilterMode(0);
  }
}
