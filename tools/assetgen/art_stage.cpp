// Stage art: the six scrolling backgrounds (1100 x 600, tiling at the scroll period), the breakable
// blocks and decorations of each stage, the sled, the drifting platform and the ice blocks. The block
// sets themselves are drawn in art_blocks.cpp.
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "assetgen/art_common.h"

namespace {

// Paints each stage's scrolling background and props onto the job's cairo context; kPainters
// chooses the painter by path and StagePainters hands that table out. PaintBackground reads the
// stage digit from the entry path and takes that stage's Theme. It then layers sky or cave, stars,
// moon, aurora, clouds, mountains, crystals, hills and pines, and ends with either the cave
// ceiling and frost or falling snow. Each scattered element goes through Wrapped, and each ridge
// or rock band repeats its first value at kPeriod, so the two edges of the 1100-wide strip meet
// without a seam. All randomness comes from j.rng in drawing order, so adding or reordering a call
// shifts every random value after it.
constexpr double kPi = 3.14159265358979323846;
constexpr double kTau = 2 * kPi;
constexpr double kPeriod = 1100;  // background scroll period

// One stage's colours and feature switches. ThemeOf fills it positionally, so the field order here
// is the order of the values there. cave has a default, so the themes that give only fourteen
// values leave it false.
struct Theme {
  Rgb skyTop, skyBottom;
  Rgb far, mid, near;  // background layers
  Rgb body, bodyDark;  // ground blocks
  Rgb cap;             // snow or frost on top
  Rgb accent;          // lights, gems
  bool aurora, moon, pines, crystals, stormy;
  bool cave = false;  // under a rock ceiling: no sky, stalactites above, rock walls behind
};

// Stages 1 to 5 have their own theme; any other number, 6 included, gets the storm summit.
Theme ThemeOf(int stage) {
  switch (stage) {
    case 1:  // snowy pine forest at dusk
      return {pal::kNavy,
              Mix(pal::kViolet, pal::kCoral, 0.35),
              Mix(pal::kDeep, pal::kViolet, 0.3),
              pal::kDeep,
              Mix(pal::kDeep, pal::kBlue, 0.4),
              {0.36, 0.42, 0.62},
              {0.2, 0.24, 0.42},
              pal::kSnow,
              pal::kAmber,
              false,
              true,
              true,
              false,
              false};
    // Only this theme gives a fifteenth value, which turns on cave; it also turns on crystals.
    case 2:  // ice caverns
      return {pal::kInk,
              Mix(pal::kDeep, pal::kCyan, 0.3),
              Mix(pal::kDeep, pal::kCyan, 0.15),
              Mix(pal::kDeep, pal::kCyan, 0.35),
              Mix(pal::kBlue, pal::kCyan, 0.3),
              {0.25, 0.5, 0.7},
              {0.12, 0.27, 0.45},
              pal::kIce,
              pal::kCyan,
              false,
              false,
              false,
              true,
              false,
              true};
    case 3:  // frozen lake under the aurora
      return {pal::kInk,
              pal::kDeep,
              Mix(pal::kNavy, pal::kViolet, 0.3),
              Mix(pal::kDeep, pal::kBlue, 0.2),
              Mix(pal::kBlue, pal::kSky, 0.3),
              {0.3, 0.38, 0.6},
              {0.16, 0.2, 0.38},
              pal::kSnow,
              pal::kMint,
              true,
              false,
              true,
              false,
              false};
    case 4:  // bright mountain slopes
      return {pal::kBlue,
              Mix(pal::kSky, pal::kSnow, 0.6),
              Mix(pal::kSky, pal::kSnow, 0.3),
              Mix(pal::kSky, pal::kBlue, 0.4),
              Mix(pal::kSnow, pal::kSky, 0.3),
              {0.45, 0.55, 0.75},
              {0.3, 0.36, 0.55},
              pal::kWhite,
              pal::kCoral,
              false,
              false,
              true,
              false,
              false};
    case 5:  // glacier fortress at sunset
      return {Mix(pal::kNavy, pal::kViolet, 0.5),
              Mix(pal::kCoral, pal::kAmber, 0.5),
              Mix(pal::kViolet, pal::kCoral, 0.3),
              Mix(pal::kViolet, pal::kDeep, 0.5),
              Mix(pal::kViolet, pal::kSky, 0.35),
              {0.42, 0.4, 0.62},
              {0.25, 0.22, 0.42},
              pal::kSnow,
              pal::kAmber,
              false,
              true,
              false,
              true,
              false};
    // Aurora, moon, crystals and storm clouds are all on, and pines are off.
    default:  // storm on the summit
      return {pal::kInk,
              Mix(pal::kNavy, pal::kViolet, 0.4),
              Mix(pal::kNavy, pal::kSteel, 0.25),
              Mix(pal::kNavy, pal::kDeep, 0.6),
              Mix(pal::kDeep, pal::kSteel, 0.3),
              {0.3, 0.33, 0.45},
              {0.16, 0.18, 0.28},
              pal::kIce,
              pal::kAmber,
              true,
              true,
              false,
              true,
              true};
  }
}

// The character at index 13 is the one right after dat/img/stage, so only a single digit is read:
// stage1 gives 1.
int StageOf(const char* path) { return path[13] - '0'; }  // "dat/img/stageN/..."

// Draws fn at x and at x +- the period, so objects cut by an edge continue on the other side.
template <typename Fn>
void Wrapped(double x, double w, Fn fn) {
  // A copy is drawn only when its x lies within w of the strip 0..kPeriod. For example, x 1080
  // with w 60 draws at 1080 and at -20, while the copy at 2180 is skipped.
  for (double dx : {-kPeriod, 0.0, kPeriod}) {
    if (x + dx > -w && x + dx < kPeriod + w) fn(x + dx);
  }
}

// Three tiers, each starting a quarter of h lower and wider than the one above. For h 100 at base
// 0, tier 0 spans y -100..-56 with half-width 23.1 and tier 2 spans -50..-12 with half-width 41.6.
// Later tiers cover the bottoms of earlier ones, and each tier gets a snow patch over its upper
// part.
void Pine(cairo_t* cr, double x, double base, double h, Rgb c, Rgb snow) {
  const double w = h * 0.42;
  SetColor(cr, Darken(c, 0.3));
  cairo_rectangle(cr, x - w * 0.08, base - h * 0.15, w * 0.16, h * 0.15);
  cairo_fill(cr);
  for (int k = 0; k < 3; ++k) {
    const double top = base - h + k * h * 0.25, bot = base - h * 0.12 - (2 - k) * h * 0.22;
    const double ww = w * (0.55 + k * 0.22);
    cairo_move_to(cr, x, top);
    cairo_line_to(cr, x + ww, bot);
    cairo_line_to(cr, x - ww, bot);
    cairo_close_path(cr);
    SetColor(cr, c);
    cairo_fill(cr);
    cairo_move_to(cr, x, top);
    cairo_line_to(cr, x + ww * 0.45, top + (bot - top) * 0.45);
    cairo_line_to(cr, x, top + (bot - top) * 0.35);
    cairo_line_to(cr, x - ww * 0.5, top + (bot - top) * 0.5);
    cairo_close_path(cr);
    SetColor(cr, snow, 0.85);
    cairo_fill(cr);
  }
}

// A five-sided shard, 0.44 h wide at its base, with a lighter facet over its left part at 60% of
// alpha.
void Crystal(cairo_t* cr, double x, double base, double h, Rgb c, double alpha) {
  const double w = h * 0.22;
  cairo_move_to(cr, x - w, base);
  cairo_line_to(cr, x - w * 0.8, base - h * 0.75);
  cairo_line_to(cr, x, base - h);
  cairo_line_to(cr, x + w * 0.8, base - h * 0.75);
  cairo_line_to(cr, x + w, base);
  cairo_close_path(cr);
  SetColor(cr, c, alpha);
  cairo_fill(cr);
  cairo_move_to(cr, x, base - h);
  cairo_line_to(cr, x - w * 0.3, base);
  cairo_line_to(cr, x + w * 0.2, base);
  cairo_close_path(cr);
  SetColor(cr, Lighten(c, 0.5), alpha * 0.6);
  cairo_fill(cr);
}

void Mountains(cairo_t* cr, double base, double amp, Rgb c, Rgb snow, Rng& rng, int peaks) {
  // Peaks at whole fractions of the period so the ridge tiles.
  cairo_move_to(cr, -10, 600);
  // One random height per peak, 0.55..1.0 of amp. The peak at k = peaks reuses hs[0], so x 0 and x
  // kPeriod are equally high.
  std::vector<double> hs(peaks);
  for (double& h : hs) h = rng.Range(0.55, 1.0);
  for (int k = 0; k <= peaks; ++k) {
    const double x = k * kPeriod / peaks, h = hs[k % peaks] * amp;
    // Each peak has a valley half a step before it, 0.15 amp above base.
    cairo_line_to(cr, x - kPeriod / peaks * 0.5, base - amp * 0.15);
    cairo_line_to(cr, x, base - h);
  }
  cairo_line_to(cr, kPeriod + 10, 600);
  cairo_close_path(cr);
  SetColor(cr, c);
  cairo_fill(cr);
  for (int k = 0; k <= peaks; ++k) {  // snow caps
    const double x = k * kPeriod / peaks, h = hs[k % peaks] * amp;
    // sx is how far the slope runs sideways over its top 0.28 h, so the cap's lower corners lie on
    // the slope. With 5 peaks, amp 230 and h 200 it is 110 * 56 / 165.5, about 37.
    const double sx = kPeriod / peaks * 0.5 / (h - amp * 0.15) * h * 0.28;
    cairo_move_to(cr, x, base - h);
    cairo_line_to(cr, x + sx, base - h * 0.72);
    cairo_line_to(cr, x + sx * 0.3, base - h * 0.76);
    cairo_line_to(cr, x - sx * 0.2, base - h * 0.7);
    cairo_line_to(cr, x - sx * 0.6, base - h * 0.78);
    cairo_line_to(cr, x - sx, base - h * 0.72);
    cairo_close_path(cr);
    SetColor(cr, snow, 0.8);
    cairo_fill(cr);
  }
}

// A jagged line of rock across the period: `points` corners at whole fractions of it so the edge tiles,
// each `depth` +- `jitter` from `edge`; `down` hangs it from the top, otherwise it rises from the bottom.
void RockBand(cairo_t* cr, double edge, double depth, double jitter, int points, bool down, Rgb c, Rng& rng) {
  std::vector<double> d(points);
  for (double& v : d) v = depth + rng.Range(-jitter, jitter);
  // The outer edge lies just outside the picture: above it for a hanging band, below it for a
  // rising one.
  const double outer = down ? -10 : 610;
  cairo_move_to(cr, -kPeriod / points, outer);
  // k runs from -1 to points + 1 with d indexed modulo points, so x 0 and x kPeriod get the same
  // depth and the band reaches one step past each edge. Rising from 600 with depth 190 and jitter
  // 60, the corners land between y 350 and 470.
  for (int k = -1; k <= points + 1; ++k) {
    const double x = k * kPeriod / points;
    const double v = d[(k + points) % points];
    cairo_line_to(cr, x, down ? edge + v : edge - v);
  }
  cairo_line_to(cr, kPeriod + 2 * kPeriod / points, outer);
  cairo_close_path(cr);
  SetColor(cr, c);
  cairo_fill(cr);
}

// A rock wedge from top down to top + len, 2 w wide at its root, with a faint frost streak on its
// left side.
void Stalactite(cairo_t* cr, double x, double top, double len, double w, Rgb rock, Rgb frost) {
  cairo_move_to(cr, x - w, top);
  cairo_line_to(cr, x - w * 0.35, top + len * 0.6);
  cairo_line_to(cr, x, top + len);
  cairo_line_to(cr, x + w * 0.3, top + len * 0.55);
  cairo_line_to(cr, x + w, top);
  cairo_close_path(cr);
  SetColor(cr, rock);
  cairo_fill(cr);
  cairo_move_to(cr, x - w * 0.6, top);
  cairo_line_to(cr, x - w * 0.15, top + len * 0.7);
  cairo_line_to(cr, x - w * 0.05, top);
  cairo_close_path(cr);
  SetColor(cr, frost, 0.35);
  cairo_fill(cr);
}

// The cave: a dark vault, rock walls and pillars behind, glowing crystals, and a rock ceiling with
// icicles and stalactites across the top of the picture.
void PaintCaveBackdrop(cairo_t* cr, const Theme& t, double w, double h, Rng& rng) {
  VerticalGradient(cr, 0, 0, w, h, t.skyTop, t.skyBottom);
  // Far wall: pillars of rock fading into the dark.
  for (int i = 0; i < 7; ++i) {
    const double x = i * kPeriod / 7 + rng.Range(-40, 40), pw = rng.Range(60, 120);
    Wrapped(x, pw, [&](double xx) {
      cairo_move_to(cr, xx - pw, 600);
      cairo_curve_to(cr, xx - pw * 0.5, 380, xx - pw * 0.7, 200, xx - pw * 0.4, 0);
      cairo_line_to(cr, xx + pw * 0.4, 0);
      cairo_curve_to(cr, xx + pw * 0.6, 220, xx + pw * 0.4, 400, xx + pw, 600);
      cairo_close_path(cr);
      SetColor(cr, Mix(t.far, pal::kInk, 0.35), 0.9);
      cairo_fill(cr);
    });
  }
  RockBand(cr, 600, 190, 60, 11, false, t.far, rng);  // rubble and walls at the back
  for (int i = 0; i < 12; ++i) {                      // the crystals' light on the walls
    const double x = rng.Range(0, kPeriod), y = rng.Range(250, 430), r = rng.Range(60, 110);
    // Each glow is wrapped by its own radius of 60..110 and placed between y 250 and 430.
    Wrapped(x, r, [&](double xx) { Glow(cr, xx, y, r, t.accent, 0.18); });
  }
}

// Layers back to front: the back vault, its stalactites hanging from y 40, then the nearer ceiling
// band and stalactites from y 30. The front layer covers the roots of the back one.
void PaintCaveCeiling(cairo_t* cr, const Theme& t, Rng& rng) {
  const Rgb rock = Mix(pal::kInk, pal::kStone, 0.35);
  RockBand(cr, 0, 70, 30, 13, true, Mix(rock, t.far, 0.4), rng);  // the vault further back
  for (int i = 0; i < 22; ++i) {
    const double x = rng.Range(0, kPeriod), len = rng.Range(50, 150), sw = rng.Range(10, 24);
    Wrapped(x, sw, [&](double xx) { Stalactite(cr, xx, 40, len, sw, Mix(rock, t.far, 0.25), t.cap); });
  }
  RockBand(cr, 0, 45, 22, 17, true, rock, rng);  // the ceiling itself
  for (int i = 0; i < 16; ++i) {
    const double x = rng.Range(0, kPeriod), len = rng.Range(40, 110), sw = rng.Range(8, 18);
    Wrapped(x, sw, [&](double xx) { Stalactite(cr, xx, 30, len, sw, rock, t.cap); });
  }
}

void PaintBackground(PaintJob& j) {
  cairo_t* cr = j.cr;
  Rng& rng = j.rng;
  // The theme comes from the path's stage digit, so the same painter serves all six backgrounds.
  const Theme t = ThemeOf(StageOf(j.entry.path));
  const double w = j.entry.width, h = j.entry.height;
  if (t.cave) {
    PaintCaveBackdrop(cr, t, w, h, rng);
  } else {
    VerticalGradient(cr, 0, 0, w, h, t.skyTop, t.skyBottom);
  }
  // Stars, wrapped so the seam is invisible.
  if (t.skyTop.b < 0.5 && !t.cave) {
    for (int i = 0; i < 160; ++i) {
      const double x = rng.Range(0, kPeriod), y = rng.Range(0, h * 0.55), r = rng.Range(0.5, 1.4);
      const double a = rng.Range(0.3, 0.9);
      Wrapped(x, 3, [&](double xx) {
        SetColor(cr, pal::kSnow, a);
        cairo_arc(cr, xx, y, r, 0, kTau);
        cairo_fill(cr);
      });
    }
  }
  if (t.moon) {
    // The moon is not wrapped: x 200..900 with its 90 px glow stays between 110 and 990, clear of
    // both edges.
    const double mx = rng.Range(200, 900), my = rng.Range(80, 140);
    Glow(cr, mx, my, 90, t.accent, 0.35);
    cairo_arc(cr, mx, my, 30, 0, kTau);
    SetColor(cr, Lighten(t.accent, 0.6));
    cairo_fill(cr);
  }
  // The aurora spans one period, not the entry width, so it repeats with the strip.
  if (t.aurora) Aurora(cr, kPeriod, h, 170, 30, rng, 0.55);
  if (t.stormy) {  // heavy cloud bands
    for (int i = 0; i < 14; ++i) {
      const double x = rng.Range(0, kPeriod), y = rng.Range(40, 220), rw = rng.Range(90, 200);
      Wrapped(x, rw, [&](double xx) {
        EllipsePath(cr, xx, y, rw, rw * 0.22);
        SetColor(cr, Mix(t.far, pal::kSteel, 0.2), 0.5);
        cairo_fill(cr);
      });
    }
  }
  // Caves skip the mountain ridge; their backdrop already has rock walls.
  if (!t.cave) Mountains(cr, 420, 230, t.far, Lighten(t.far, 0.45), rng, 5);
  if (t.crystals) {
    for (int i = 0; i < 9; ++i) {
      const double x = rng.Range(0, kPeriod), ch = rng.Range(90, 200);
      // The wrap margin of 60 covers the widest shard: 0.22 * 200 = 44 to each side.
      Wrapped(x, 60, [&](double xx) { Crystal(cr, xx, 470, ch, Lighten(t.mid, 0.25), 0.75); });
    }
  }
  // This hill band lies behind the pines at base 480; the band at 530 below is in front of them.
  SnowHills(cr, w, h, 460, 40, t.mid, kPeriod, 1.3);
  if (t.pines) {
    for (int i = 0; i < 18; ++i) {
      const double x = rng.Range(0, kPeriod), ph = rng.Range(70, 130);
      // The margin of 60 covers the widest tier of the tallest pine, about 0.42 * 130 * 0.99 = 54.
      Wrapped(x, 60, [&](double xx) { Pine(cr, xx, 480, ph, Darken(t.mid, 0.35), Lighten(t.mid, 0.6)); });
    }
  }
  SnowHills(cr, w, h, 530, 28, t.near, kPeriod, 4.1);
  // Caves end with the ceiling and frost glints; the return keeps the snowfall below out of them.
  if (t.cave) {
    PaintCaveCeiling(cr, t, rng);
    // Glints of frost in the air instead of snowfall.
    for (int i = 0; i < 60; ++i) {
      const double x = rng.Range(0, kPeriod), y = rng.Range(120, h), r = rng.Range(0.6, 1.6);
      const double a = rng.Range(0.2, 0.6);
      Wrapped(x, 3, [&](double xx) {
        SetColor(cr, pal::kIce, a);
        cairo_arc(cr, xx, y, r, 0, kTau);
        cairo_fill(cr);
      });
    }
    return;
  }
  // Falling snow, wrapped.
  for (int i = 0; i < 140; ++i) {
    const double x = rng.Range(0, kPeriod), y = rng.Range(0, h), r = rng.Range(0.8, 2.4);
    // Snow is drawn at 70% strength except in the storm.
    const double a = rng.Range(0.3, 0.8) * (t.stormy ? 1.0 : 0.7);
    Wrapped(x, 3, [&](double xx) {
      SetColor(cr, pal::kSnow, a);
      cairo_arc(cr, xx, y, r, 0, kTau);
      cairo_fill(cr);
    });
  }
}

// Ice block of side s at (x, y), inset 1 px. It has a diagonal snow-ice-sky gradient with a
// fainter middle and a white edge at least 1.5 px wide (s 40 gives 1.5, s 80 gives 2.4). Two facet
// highlights follow and, when cracked is set, a branching crack.
void IceCube(cairo_t* cr, double x, double y, double s, double alpha, bool cracked) {
  RoundRect(cr, x + 1, y + 1, s - 2, s - 2, s * 0.08);
  cairo_pattern_t* g = cairo_pattern_create_linear(x, y, x + s, y + s);
  cairo_pattern_add_color_stop_rgba(g, 0, pal::kSnow.r, pal::kSnow.g, pal::kSnow.b, alpha);
  cairo_pattern_add_color_stop_rgba(g, 0.5, pal::kIce.r, pal::kIce.g, pal::kIce.b, alpha * 0.75);
  cairo_pattern_add_color_stop_rgba(g, 1, pal::kSky.r, pal::kSky.g, pal::kSky.b, alpha);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  // The gradient is no longer needed once the fill is done; the edge is stroked with a flat
  // colour.
  cairo_pattern_destroy(g);
  cairo_set_line_width(cr, std::max(1.5, s * 0.03));
  SetColor(cr, pal::kWhite);
  cairo_stroke(cr);
  // Facet highlights.
  cairo_move_to(cr, x + s * 0.15, y + s * 0.55);
  cairo_line_to(cr, x + s * 0.15, y + s * 0.15);
  cairo_line_to(cr, x + s * 0.55, y + s * 0.15);
  cairo_set_line_width(cr, s * 0.06);
  // The round cap stays set on the context, so the crack strokes below are round-capped as well.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  SetColor(cr, pal::kWhite, 0.9);
  cairo_stroke(cr);
  cairo_move_to(cr, x + s * 0.7, y + s * 0.85);
  cairo_line_to(cr, x + s * 0.85, y + s * 0.7);
  SetColor(cr, pal::kWhite, 0.6);
  cairo_stroke(cr);
  if (cracked) {
    cairo_move_to(cr, x + s * 0.3, y + s * 0.05);
    cairo_line_to(cr, x + s * 0.45, y + s * 0.4);
    cairo_line_to(cr, x + s * 0.35, y + s * 0.6);
    cairo_line_to(cr, x + s * 0.55, y + s * 0.95);
    cairo_move_to(cr, x + s * 0.45, y + s * 0.4);
    cairo_line_to(cr, x + s * 0.8, y + s * 0.45);
    cairo_move_to(cr, x + s * 0.35, y + s * 0.6);
    cairo_line_to(cr, x + s * 0.1, y + s * 0.75);
    cairo_set_line_width(cr, 1.8);
    SetColor(cr, pal::kDeep, 0.8);
    cairo_stroke(cr);
  }
}

// The breakable cube sits 10 px lower and is more opaque than the plain ice blocks, and only it is
// cracked.
void PaintBreakable(PaintJob& j) { IceCube(j.cr, 0, 10, 80, 0.95, true); }
void PaintBigIce(PaintJob& j) { IceCube(j.cr, 0, 0, 80, 0.8, false); }
void PaintSmallIce(PaintJob& j) { IceCube(j.cr, 0, 0, 40, 0.8, false); }

// A post, a board with a strip of snow along its top edge, and an arrow at (40, 34). angle is
// measured in cairo's y-down space, so pi/2 points down.
void Sign(cairo_t* cr, double angle) {
  RoundRect(cr, 37, 40, 6, 40, 2);
  FillStroke(cr, {0.55, 0.38, 0.3}, pal::kInk, 1.2);
  RoundRect(cr, 14, 20, 52, 28, 5);
  FillStroke(cr, {0.72, 0.52, 0.4}, pal::kInk, 1.5);
  cairo_rectangle(cr, 16, 18, 48, 4);
  SetColor(cr, pal::kSnow);
  cairo_fill(cr);
  DrawArrow(cr, 40, 34, angle, 9, pal::kSnow);
}

void PaintSignRight(PaintJob& j) { Sign(j.cr, 0); }       // y2 ('>')
void PaintSignLeft(PaintJob& j) { Sign(j.cr, kPi); }      // y3 ('<')
void PaintSignDown(PaintJob& j) { Sign(j.cr, kPi / 2); }  // y4 ('V')

void PaintSnowman(PaintJob& j) {  // y1
  cairo_t* cr = j.cr;
  // The body is centred at y 62 and the head at y 34; the nose triangle points left to x 30.
  cairo_arc(cr, 40, 62, 17, 0, kTau);
  FillStroke(cr, pal::kSnow, pal::kInk, 1.5);
  cairo_arc(cr, 40, 34, 12, 0, kTau);
  FillStroke(cr, pal::kSnow, pal::kInk, 1.5);
  for (double ex : {35.0, 43.0}) {
    cairo_arc(cr, ex, 32, 1.6, 0, kTau);
    SetColor(cr, pal::kInk);
    cairo_fill(cr);
  }
  cairo_move_to(cr, 38, 37);
  cairo_line_to(cr, 30, 39);
  cairo_line_to(cr, 38, 39.5);
  SetColor(cr, pal::kAmber);
  cairo_fill(cr);
  RoundRect(cr, 28, 44, 24, 6, 3);
  FillStroke(cr, pal::kCoral, pal::kInk, 1.2);
  RoundRect(cr, 30, 14, 20, 10, 2);  // bucket hat
  FillStroke(cr, pal::kBlue, pal::kInk, 1.2);
}

void PaintTree(PaintJob& j) {  // y5
  // The tree's colour comes from the stage theme, so one painter gives each stage its own shade.
  // Base 80 and height 76 put the tip at y 4.
  const Theme t = ThemeOf(StageOf(j.entry.path));
  Pine(j.cr, 40, 80, 76, Darken(Mix(t.mid, pal::kMint, 0.25), 0.2), pal::kSnow);
}

void PaintSled(PaintJob& j) {  // 160 x 80, centred on the sled's point; the board lies at rows 60..80
  cairo_t* cr = j.cr;
  RoundRect(cr, 6, 62, 140, 9, 4);
  FillStroke(cr, pal::kCoral, pal::kInk, 1.6);
  cairo_move_to(cr, 146, 66);  // curled front
  cairo_curve_to(cr, 160, 64, 158, 48, 148, 50);
  cairo_set_line_width(cr, 5);
  SetColor(cr, pal::kInk);
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 3);
  SetColor(cr, pal::kAmber);
  cairo_stroke(cr);
  // The runner lies along row 77 and is joined to the board by three struts rising to row 71.
  cairo_move_to(cr, 4, 77);  // runner
  cairo_line_to(cr, 150, 77);
  cairo_set_line_width(cr, 3);
  SetColor(cr, pal::kSteel);
  cairo_stroke(cr);
  for (double x : {30.0, 76.0, 122.0}) {
    cairo_move_to(cr, x, 71);
    cairo_line_to(cr, x, 77);
    cairo_set_line_width(cr, 2.5);
    SetColor(cr, pal::kInk);
    cairo_stroke(cr);
  }
  // A pale strip along the top of the board catches the light.
  cairo_rectangle(cr, 10, 63, 132, 2);
  SetColor(cr, pal::kWhite, 0.6);
  cairo_fill(cr);
}

void PaintDrift(PaintJob& j) {  // 80 x 40 ice floe, surface at row 10
  cairo_t* cr = j.cr;
  Glow(cr, 40, 24, 30, pal::kCyan, 0.35);
  // Flat top along row 10, tapering to a point at (40, 36). The white strip over rows 9..12 marks
  // the standing surface.
  cairo_move_to(cr, 2, 10);
  cairo_line_to(cr, 78, 10);
  cairo_line_to(cr, 70, 24);
  cairo_line_to(cr, 52, 30);
  cairo_line_to(cr, 40, 36);
  cairo_line_to(cr, 26, 29);
  cairo_line_to(cr, 10, 23);
  cairo_close_path(cr);
  FillStroke(cr, pal::kIce, pal::kInk, 1.4, 0.95);
  cairo_rectangle(cr, 3, 9, 74, 3);
  SetColor(cr, pal::kWhite);
  cairo_fill(cr);
}

// Each stage directory gets its own background and its own copies of the block pieces.
// PaintBackground and PaintTree read the stage digit from the path; the other painters draw the
// same picture wherever they are listed.
const Painter kPainters[] = {
    {"dat/img/stage1/stage1.dat", PaintBackground}, {"dat/img/stage2/stage2.dat", PaintBackground},
    {"dat/img/stage3/stage3.dat", PaintBackground}, {"dat/img/stage4/stage4.dat", PaintBackground},
    {"dat/img/stage5/stage5.dat", PaintBackground}, {"dat/img/stage6/stage6.dat", PaintBackground},
    {"dat/img/stage1/ib02.dat", PaintBreakable},    {"dat/img/stage2/ib02.dat", PaintBreakable},
    {"dat/img/stage3/ib02.dat", PaintBreakable},    {"dat/img/stage4/ib02.dat", PaintBreakable},
    {"dat/img/stage5/ib02.dat", PaintBreakable},    {"dat/img/stage6/ib02.dat", PaintBreakable},
    {"dat/img/stage1/y1.dat", PaintSnowman},        {"dat/img/stage2/y1.dat", PaintSnowman},
    {"dat/img/stage3/y1.dat", PaintSnowman},        {"dat/img/stage4/y1.dat", PaintSnowman},
    {"dat/img/stage5/y1.dat", PaintSnowman},        {"dat/img/stage6/y1.dat", PaintSnowman},
    {"dat/img/stage1/y2.dat", PaintSignRight},      {"dat/img/stage2/y2.dat", PaintSignRight},
    {"dat/img/stage3/y2.dat", PaintSignRight},      {"dat/img/stage4/y2.dat", PaintSignRight},
    {"dat/img/stage5/y2.dat", PaintSignRight},      {"dat/img/stage6/y2.dat", PaintSignRight},
    {"dat/img/stage1/y3.dat", PaintSignLeft},       {"dat/img/stage2/y3.dat", PaintSignLeft},
    {"dat/img/stage3/y3.dat", PaintSignLeft},       {"dat/img/stage4/y3.dat", PaintSignLeft},
    {"dat/img/stage5/y3.dat", PaintSignLeft},       {"dat/img/stage6/y3.dat", PaintSignLeft},
    {"dat/img/stage1/y4.dat", PaintSignDown},       {"dat/img/stage2/y4.dat", PaintSignDown},
    {"dat/img/stage3/y4.dat", PaintSignDown},       {"dat/img/stage4/y4.dat", PaintSignDown},
    {"dat/img/stage5/y4.dat", PaintSignDown},       {"dat/img/stage6/y4.dat", PaintSignDown},
    {"dat/img/stage1/y5.dat", PaintTree},           {"dat/img/stage3/y5.dat", PaintTree},
    {"dat/img/stage4/y5.dat", PaintTree},           {"dat/img/stage5/y5.dat", PaintTree},
    {"dat/img/stage6/y5.dat", PaintTree},           {"dat/img/stage4/s1.dat", PaintSled},
    {"dat/img/stage3/sb2.dat", PaintDrift},         {"dat/img/stage1/ice.dat", PaintBigIce},
    {"dat/img/eff/ib.dat", PaintSmallIce},
};

}  // namespace

// The array has static storage, so the span stays valid for the whole run.
std::span<const Painter> StagePainters() { return kPainters; }
