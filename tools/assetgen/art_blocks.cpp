// The block sets of the six stages, each in its own material: ground, hard ground, thin platforms,
// springs, the goal launcher, spikes, slopes with their fillers, and the four-frame water sheet.
// Walkable tops lie at row 10 of a cell (slopes follow their segment), and every body texture wraps at
// 80 px both ways, so cells tile without seams in any arrangement.
#include <cmath>
#include <deque>
#include <string>
#include <vector>

#include "assetgen/art_common.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kTau = 2 * kPi;

enum class Material { Earth, CaveRock, LakeIce, Granite, IceBrick, Basalt };

struct Look {
  Material material;
  Rgb body, dark, light;  // the material
  Rgb cap;                // what lies on top: snow, frost, rime
  Rgb accent;             // lamps, gems, glints
  Rgb ledge, ledgeDark;   // thin platforms
  Rgb water, waterDeep;
};

Look LookOf(int stage) {
  switch (stage) {
    case 1:  // dusk forest: dark earth under deep snow, plank bridges
      return {Material::Earth,    {0.42, 0.31, 0.36}, {0.27, 0.19, 0.27}, {0.58, 0.45, 0.47},
              pal::kSnow,         pal::kAmber,        {0.62, 0.43, 0.31}, {0.40, 0.26, 0.20},
              {0.20, 0.36, 0.62}, {0.08, 0.14, 0.32}};
    case 2:  // ice caverns: slate rock seamed with crystals, frost rims and icicles
      return {Material::CaveRock, {0.26, 0.33, 0.48}, {0.15, 0.20, 0.33}, {0.40, 0.50, 0.66},
              pal::kIce,          pal::kCyan,         {0.45, 0.80, 0.92}, {0.18, 0.45, 0.62},
              {0.18, 0.62, 0.72}, {0.05, 0.20, 0.32}};
    case 3:  // frozen lake: layered clear ice under a dusting of snow
      return {Material::LakeIce,  {0.52, 0.74, 0.88}, {0.32, 0.52, 0.72}, {0.78, 0.92, 0.98},
              pal::kWhite,        pal::kMint,         {0.70, 0.88, 0.96}, {0.40, 0.62, 0.80},
              {0.22, 0.55, 0.66}, {0.06, 0.22, 0.34}};
    case 4:  // mountain slopes: speckled granite, thick snow, sled rails
      return {Material::Granite,  {0.50, 0.53, 0.60}, {0.34, 0.36, 0.44}, {0.66, 0.69, 0.75},
              pal::kWhite,        pal::kCoral,        {0.70, 0.50, 0.34}, {0.46, 0.31, 0.22},
              {0.30, 0.60, 0.88}, {0.12, 0.30, 0.56}};
    case 5:  // glacier fortress: violet ice masonry lit by sunset
      return {Material::IceBrick, {0.55, 0.56, 0.80}, {0.35, 0.34, 0.58}, {0.76, 0.76, 0.94},
              pal::kSnow,         pal::kAmber,        {0.66, 0.62, 0.86}, {0.40, 0.36, 0.62},
              {0.45, 0.38, 0.70}, {0.20, 0.12, 0.36}};
    default:  // storm summit: dark basalt columns furred with rime
      return {Material::Basalt,   {0.21, 0.22, 0.29}, {0.12, 0.12, 0.18}, {0.34, 0.36, 0.45},
              {0.80, 0.84, 0.90}, pal::kAmber,        {0.40, 0.44, 0.52}, {0.22, 0.24, 0.30},
              {0.22, 0.28, 0.40}, {0.06, 0.08, 0.15}};
  }
}

int StageOf(const char* path) { return path[13] - '0'; }  // "dat/img/stageN/..."

// Runs fn at (x, y) and at its copies one cell away, so a detail cut by an edge continues on the
// opposite edge and neighbouring cells join.
template <typename Fn>
void Wrap(double x, double y, double r, Fn fn) {
  for (double dx : {-80.0, 0.0, 80.0}) {
    for (double dy : {-80.0, 0.0, 80.0}) {
      if (x + dx > -r && x + dx < 80 + r && y + dy > -r && y + dy < 80 + r) fn(x + dx, y + dy);
    }
  }
}

// The material over the whole 80 x 80 cell; callers clip it to the part they fill.
void Texture(cairo_t* cr, const Look& k, Rng& rng) {
  SetColor(cr, k.body);
  cairo_paint(cr);
  switch (k.material) {
    case Material::Earth:
      for (double base : {30.0, 62.0}) {  // wavy strata, whole waves across the cell
        cairo_move_to(cr, 0, base);
        for (double x = 4; x <= 80; x += 4) cairo_line_to(cr, x, base + 3 * std::sin(x / 80 * kTau * 2));
        cairo_set_line_width(cr, 3);
        SetColor(cr, k.dark, 0.55);
        cairo_stroke(cr);
      }
      for (int i = 0; i < 9; ++i) {
        const double x = rng.Range(0, 80), y = rng.Range(0, 80), rx = rng.Range(2, 4.5);
        Wrap(x, y, 6, [&](double px, double py) {
          EllipsePath(cr, px, py, rx, rx * 0.65);
          FillStroke(cr, k.light, k.dark, 1, 0.8);
        });
      }
      break;
    case Material::CaveRock:
      for (int i = 0; i < 7; ++i) {  // facet seams
        const double x = rng.Range(0, 80), y = rng.Range(0, 80), a = rng.Range(0, kPi),
                     len = rng.Range(14, 30);
        Wrap(x, y, len, [&](double px, double py) {
          cairo_move_to(cr, px - std::cos(a) * len / 2, py - std::sin(a) * len / 2);
          cairo_line_to(cr, px + std::cos(a) * len / 2, py + std::sin(a) * len / 2);
          cairo_set_line_width(cr, 1.6);
          SetColor(cr, k.dark, 0.8);
          cairo_stroke(cr);
        });
      }
      for (int i = 0; i < 4; ++i) {  // crystals grown into the rock
        const double x = rng.Range(0, 80), y = rng.Range(0, 80), s = rng.Range(3, 6);
        Wrap(x, y, 8, [&](double px, double py) {
          cairo_move_to(cr, px, py - s * 1.6);
          cairo_line_to(cr, px + s, py);
          cairo_line_to(cr, px, py + s * 1.6);
          cairo_line_to(cr, px - s, py);
          cairo_close_path(cr);
          FillStroke(cr, k.accent, pal::kInk, 0.8, 0.85);
        });
      }
      break;
    case Material::LakeIce:
      for (double y = 12; y < 80; y += 22) {  // frozen layers
        cairo_rectangle(cr, 0, y, 80, 7);
        SetColor(cr, k.light, 0.35);
        cairo_fill(cr);
      }
      for (int i = 0; i < 10; ++i) {  // trapped bubbles
        const double x = rng.Range(0, 80), y = rng.Range(0, 80), r = rng.Range(1, 2.8);
        Wrap(x, y, 4, [&](double px, double py) {
          cairo_arc(cr, px, py, r, 0, kTau);
          cairo_set_line_width(cr, 0.9);
          SetColor(cr, pal::kWhite, 0.8);
          cairo_stroke(cr);
        });
      }
      for (int i = 0; i < 2; ++i) {  // cracks
        const double x = rng.Range(0, 80), y = rng.Range(0, 80);
        Wrap(x, y, 26, [&](double px, double py) {
          cairo_move_to(cr, px - 14, py - 8);
          cairo_line_to(cr, px - 3, py + 1);
          cairo_line_to(cr, px + 4, py - 2);
          cairo_line_to(cr, px + 14, py + 9);
          cairo_set_line_width(cr, 1.2);
          SetColor(cr, pal::kWhite, 0.75);
          cairo_stroke(cr);
        });
      }
      break;
    case Material::Granite:
      for (int i = 0; i < 60; ++i) {  // speckles
        const double x = rng.Range(0, 80), y = rng.Range(0, 80), r = rng.Range(0.6, 1.6);
        const Rgb c = rng.Unit() < 0.5 ? k.dark : k.light;
        Wrap(x, y, 2, [&](double px, double py) {
          cairo_arc(cr, px, py, r, 0, kTau);
          SetColor(cr, c, 0.8);
          cairo_fill(cr);
        });
      }
      break;
    case Material::IceBrick:
      for (int row = 0; row < 4; ++row) {  // courses of 40 x 20 bricks, every other one offset
        const double y = row * 20, off = row % 2 ? 20 : 0;
        for (double x = off - 40; x < 80; x += 40) {
          RoundRect(cr, x + 1.5, y + 1.5, 37, 17, 3);
          SetColor(cr, Mix(k.body, k.light, rng.Range(0, 0.25)));
          cairo_fill_preserve(cr);
          cairo_set_line_width(cr, 1.5);
          SetColor(cr, k.dark);
          cairo_stroke(cr);
          cairo_rectangle(cr, x + 4, y + 3.5, 30, 2);
          SetColor(cr, pal::kWhite, 0.45);
          cairo_fill(cr);
        }
      }
      break;
    case Material::Basalt:
      for (double x = 0; x < 80; x += 20) {  // columns with staggered joints
        cairo_rectangle(cr, x, 0, 2, 80);
        SetColor(cr, k.dark);
        cairo_fill(cr);
        cairo_rectangle(cr, x + 3, 0, 2, 80);
        SetColor(cr, k.light, 0.5);
        cairo_fill(cr);
        const double j = std::fmod(x * 1.7 + 13, 80);
        cairo_rectangle(cr, x, j, 20, 2);
        SetColor(cr, k.dark);
        cairo_fill(cr);
      }
      for (int i = 0; i < 5; ++i) {  // glints
        const double x = rng.Range(0, 80), y = rng.Range(0, 80);
        Wrap(x, y, 3, [&](double px, double py) { Sparkle(cr, px, py, 2.2, k.accent, 0.8); });
      }
      break;
  }
}

double LineY(double y0, double y1, double x) { return y0 + (y1 - y0) * x / 80; }

// Fills the cell below the line from (0, y0) to (80, y1) with the material.
void BodyBelow(cairo_t* cr, const Look& k, Rng& rng, double y0, double y1) {
  cairo_save(cr);
  cairo_move_to(cr, 0, y0);
  cairo_line_to(cr, 80, y1);
  cairo_line_to(cr, 80, 80);
  cairo_line_to(cr, 0, 80);
  cairo_close_path(cr);
  cairo_clip(cr);
  Texture(cr, k, rng);
  cairo_restore(cr);
}

// What lies on the surface line from (0, y0) to (80, y1), in the stage's manner.
void Cap(cairo_t* cr, const Look& k, double y0, double y1) {
  switch (k.material) {
    case Material::Earth:
    case Material::Granite: {  // a soft snow cap drooping in scallops
      const double thick = k.material == Material::Granite ? 10 : 7;
      cairo_move_to(cr, 0, y0 - 3);
      cairo_line_to(cr, 80, y1 - 3);
      for (int s = 4; s >= 0; --s) {
        const double xa = (s + 1) * 16, xb = s * 16, xm = (xa + xb) / 2;
        const double droop = thick + (s % 2 ? 5 : 2);
        cairo_line_to(cr, xa, LineY(y0, y1, xa) + thick * 0.6);
        cairo_curve_to(cr, xa - 3, LineY(y0, y1, xa) + droop, xm, LineY(y0, y1, xm) + droop, xb,
                       LineY(y0, y1, xb) + thick * 0.6);
      }
      cairo_close_path(cr);
      SetColor(cr, k.cap);
      cairo_fill(cr);
      break;
    }
    case Material::CaveRock: {  // a frost rim with icicles under it
      for (double x = 6; x < 80; x += 13) {
        const double y = LineY(y0, y1, x) + 3, len = 6 + std::fmod(x * 7, 9);
        cairo_move_to(cr, x - 3.5, y);
        cairo_line_to(cr, x, y + len);
        cairo_line_to(cr, x + 3.5, y);
        SetColor(cr, k.cap, 0.9);
        cairo_fill(cr);
      }
      cairo_move_to(cr, 0, y0 - 2);
      cairo_line_to(cr, 80, y1 - 2);
      cairo_line_to(cr, 80, y1 + 4);
      cairo_line_to(cr, 0, y0 + 4);
      cairo_close_path(cr);
      SetColor(cr, k.cap);
      cairo_fill(cr);
      break;
    }
    case Material::LakeIce: {  // a thin dusting of snow with sparkles
      cairo_move_to(cr, 0, y0 - 2);
      cairo_line_to(cr, 80, y1 - 2);
      cairo_line_to(cr, 80, y1 + 3);
      cairo_line_to(cr, 0, y0 + 3);
      cairo_close_path(cr);
      SetColor(cr, k.cap, 0.95);
      cairo_fill(cr);
      for (double x : {14.0, 47.0, 70.0}) Sparkle(cr, x, LineY(y0, y1, x) + 7, 3, pal::kWhite, 0.9);
      break;
    }
    case Material::IceBrick: {  // a coping course with snow on it
      cairo_move_to(cr, 0, y0 - 2);
      cairo_line_to(cr, 80, y1 - 2);
      cairo_line_to(cr, 80, y1 + 8);
      cairo_line_to(cr, 0, y0 + 8);
      cairo_close_path(cr);
      SetColor(cr, k.light);
      cairo_fill_preserve(cr);
      cairo_set_line_width(cr, 1.5);
      SetColor(cr, k.dark);
      cairo_stroke(cr);
      cairo_move_to(cr, 0, y0 - 2);
      cairo_line_to(cr, 80, y1 - 2);
      cairo_set_line_width(cr, 3);
      SetColor(cr, k.cap);
      cairo_stroke(cr);
      break;
    }
    case Material::Basalt: {  // jagged rime teeth
      cairo_move_to(cr, 0, y0 - 2);
      cairo_line_to(cr, 80, y1 - 2);
      for (double x = 80; x > 0; x -= 8) {
        cairo_line_to(cr, x, LineY(y0, y1, x) + 3);
        cairo_line_to(cr, x - 4, LineY(y0, y1, x - 4) + 7 + std::fmod(x * 3, 4));
      }
      cairo_line_to(cr, 0, y0 + 3);
      cairo_close_path(cr);
      SetColor(cr, k.cap);
      cairo_fill(cr);
      break;
    }
  }
}

void PaintGround(PaintJob& j) {  // b1: 'T', walkable top at row 10
  const Look k = LookOf(StageOf(j.entry.path));
  BodyBelow(j.cr, k, j.rng, 8, 8);
  Cap(j.cr, k, 10, 10);
}

void PaintHardGround(PaintJob& j) {  // b2: '#' and the plain fill '*', the whole cell
  const Look k = LookOf(StageOf(j.entry.path));
  BodyBelow(j.cr, k, j.rng, 0, 0);
}

void PaintFiller(PaintJob& j) {  // the drawn-only cells under slopes
  PaintHardGround(j);
}

// A slope: the material below its segment and the stage's cap along it; stage 4 adds the sled rail.
void Slope(PaintJob& j, double y0, double y1) {
  cairo_t* cr = j.cr;
  const int stage = StageOf(j.entry.path);
  const Look k = LookOf(stage);
  BodyBelow(cr, k, j.rng, y0 - 2, y1 - 2);
  Cap(cr, k, y0, y1);
  if (stage != 4) return;
  cairo_move_to(cr, 0, y0);
  cairo_line_to(cr, 80, y1);
  cairo_set_line_width(cr, 3);
  SetColor(cr, pal::kBlue);
  cairo_stroke(cr);
  for (double x = 10; x < 80; x += 20) {  // sleepers
    const double y = LineY(y0, y1, x);
    cairo_move_to(cr, x, y + 2);
    cairo_line_to(cr, x, y + 9);
    cairo_set_line_width(cr, 3);
    SetColor(cr, {0.55, 0.38, 0.3});
    cairo_stroke(cr);
  }
}

void PaintRail01(PaintJob& j) { Slope(j, 90, 50); }  // 'f' gentle climb, lower half
void PaintRail02(PaintJob& j) { Slope(j, 50, 10); }  // 'c' gentle climb, upper half
void PaintRail04(PaintJob& j) { Slope(j, 10, 10); }  // 'z' flat
void PaintRail06(PaintJob& j) { Slope(j, 10, 50); }  // 'C' gentle descent, upper half
void PaintRail07(PaintJob& j) { Slope(j, 50, 90); }  // 'X' gentle descent, lower half
void PaintRail08(PaintJob& j) { Slope(j, 90, 10); }  // 'w' steep climb
void PaintRail10(PaintJob& j) { Slope(j, 10, 90); }  // 'W' steep descent

// b3: a thin platform (fixed, falling and moving ones), its top at row 10.
void PaintThin(PaintJob& j) {
  cairo_t* cr = j.cr;
  const Look k = LookOf(StageOf(j.entry.path));
  for (int s = 0; s < 5; ++s) {  // icicles under the ledge
    const double x = 8 + s * 16, len = 6 + (s * 7 % 5) * 2;
    cairo_move_to(cr, x - 3.5, 20);
    cairo_line_to(cr, x, 20 + len);
    cairo_line_to(cr, x + 3.5, 20);
    SetColor(cr, pal::kIce, 0.85);
    cairo_fill(cr);
  }
  RoundRect(cr, 1, 9, 78, 13, k.material == Material::Basalt ? 1 : 4);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 9, 0, 22);
  cairo_pattern_add_color_stop_rgb(g, 0, k.ledge.r, k.ledge.g, k.ledge.b);
  cairo_pattern_add_color_stop_rgb(g, 1, k.ledgeDark.r, k.ledgeDark.g, k.ledgeDark.b);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  cairo_set_line_width(cr, 1.5);
  SetColor(cr, pal::kInk, 0.8);
  cairo_stroke(cr);
  switch (k.material) {
    case Material::Earth:
    case Material::Granite:  // planks with a line of snow
      for (double x : {27.0, 53.0}) {
        cairo_move_to(cr, x, 10);
        cairo_line_to(cr, x, 21);
      }
      cairo_set_line_width(cr, 1.2);
      SetColor(cr, k.ledgeDark);
      cairo_stroke(cr);
      RoundRect(cr, 2, 7, 76, 5, 2.5);
      SetColor(cr, pal::kSnow);
      cairo_fill(cr);
      break;
    case Material::CaveRock:  // a crystal slab with facets
    case Material::LakeIce:
      for (double x : {18.0, 44.0, 63.0}) {
        cairo_move_to(cr, x, 10);
        cairo_line_to(cr, x + 6, 21);
      }
      cairo_set_line_width(cr, 1);
      SetColor(cr, pal::kWhite, 0.7);
      cairo_stroke(cr);
      cairo_rectangle(cr, 4, 10, 72, 2);
      SetColor(cr, pal::kWhite);
      cairo_fill(cr);
      break;
    case Material::IceBrick:  // a stone beam with a lamp
    case Material::Basalt:    // an iron girder with rivets
      for (double x : {8.0, 40.0, 72.0}) {
        cairo_arc(cr, x, 15.5, 2, 0, kTau);
        SetColor(cr, k.accent);
        cairo_fill(cr);
      }
      cairo_rectangle(cr, 3, 9, 74, 2);
      SetColor(cr, k.cap, 0.9);
      cairo_fill(cr);
      break;
  }
}

// Springs: a coil under a pad whose top is row 10, an arrow showing where they throw.
void Spring(PaintJob& j, double arrowAngle) {
  cairo_t* cr = j.cr;
  const Look k = LookOf(StageOf(j.entry.path));
  cairo_set_line_width(cr, 3);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, 22, 38);
  for (int s = 0; s < 5; ++s) cairo_line_to(cr, s % 2 ? 22 : 58, 36 - s * 3.5);
  SetColor(cr, pal::kSteel);
  cairo_stroke(cr);
  RoundRect(cr, 14, 36, 52, 5, 2);
  FillStroke(cr, k.dark, pal::kInk, 1.2);
  RoundRect(cr, 8, 10, 64, 10, 4);
  FillStroke(cr, pal::kCoral, pal::kInk, 1.5);
  cairo_rectangle(cr, 12, 12, 56, 2);
  SetColor(cr, pal::kWhite, 0.6);
  cairo_fill(cr);
  DrawArrow(cr, 40, 15, arrowAngle, 4.5, arrowAngle == -kPi / 2 ? pal::kWhite : pal::kAmber);
}

void PaintSpringUp(PaintJob& j) { Spring(j, -kPi / 2); }        // sb0 'A'
void PaintSpringRight(PaintJob& j) { Spring(j, -kPi / 4); }     // sb1 '9'
void PaintSpringLeft(PaintJob& j) { Spring(j, -3 * kPi / 4); }  // sb3 '7'

void PaintGoal(PaintJob& j) {  // the goal launcher: a glowing star pad
  cairo_t* cr = j.cr;
  const Look k = LookOf(StageOf(j.entry.path));
  Glow(cr, 40, 10, 40, pal::kAmber, 0.55);
  RoundRect(cr, 4, 10, 72, 30, 6);
  FillStroke(cr, k.dark, pal::kInk, 1.5);
  RoundRect(cr, 8, 10, 64, 8, 3);
  FillStroke(cr, pal::kAmber, pal::kInk, 1.2);
  StarPath(cr, 40, 28, 9, 4, 5, -kPi / 2);
  FillStroke(cr, pal::kAmber, pal::kWhite, 1.2);
  for (double x : {16.0, 64.0}) {
    cairo_arc(cr, x, 28, 3, 0, kTau);
    SetColor(cr, k.accent);
    cairo_fill(cr);
  }
}

// b4: spikes on a low base; their tips reach the walkable height so nobody mistakes them for a floor.
void PaintSpikes(PaintJob& j) {
  cairo_t* cr = j.cr;
  const Look k = LookOf(StageOf(j.entry.path));
  cairo_save(cr);
  cairo_rectangle(cr, 0, 46, 80, 34);
  cairo_clip(cr);
  Texture(cr, k, j.rng);
  cairo_restore(cr);
  const Rgb tip = k.material == Material::Basalt ? pal::kSteel : pal::kSnow;
  const Rgb base = k.material == Material::Basalt ? Darken(pal::kSteel, 0.4) : Mix(pal::kIce, k.accent, 0.25);
  for (int s = 0; s < 5; ++s) {
    const double x = 8 + s * 16, top = s % 2 ? 12 : 6;
    cairo_move_to(cr, x - 8, 48);
    cairo_line_to(cr, x, top);
    cairo_line_to(cr, x + 8, 48);
    cairo_close_path(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, top, 0, 48);
    cairo_pattern_add_color_stop_rgb(g, 0, tip.r, tip.g, tip.b);
    cairo_pattern_add_color_stop_rgb(g, 1, base.r, base.g, base.b);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    cairo_set_line_width(cr, 1.5);
    SetColor(cr, pal::kInk);
    cairo_stroke(cr);
    cairo_move_to(cr, x, top + 3);  // a warning glint near the tip
    cairo_line_to(cr, x - 2, top + 12);
    cairo_set_line_width(cr, 1.5);
    SetColor(cr, pal::kCoral, 0.9);
    cairo_stroke(cr);
  }
}

// The water sheet: four frames of a 320 x 80 pool whose surface waves travel one wavelength per loop.
void PaintWater(PaintJob& j) {
  cairo_t* cr = j.cr;
  const int stage = StageOf(j.entry.path);
  const Look k = LookOf(stage);
  ForEachFrame(cr, j.entry, false, [&](int, double phase) {
    auto surface = [&](double x) { return 14 + 3 * std::sin((x / 80 + phase) * kTau); };
    cairo_move_to(cr, 0, surface(0));
    for (double x = 4; x <= 320; x += 4) cairo_line_to(cr, x, surface(x));
    cairo_line_to(cr, 320, 80);
    cairo_line_to(cr, 0, 80);
    cairo_close_path(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 10, 0, 80);
    cairo_pattern_add_color_stop_rgba(g, 0, k.water.r, k.water.g, k.water.b, 0.55);
    cairo_pattern_add_color_stop_rgba(g, 1, k.waterDeep.r, k.waterDeep.g, k.waterDeep.b, 0.8);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_move_to(cr, 0, surface(0));
    for (double x = 4; x <= 320; x += 4) cairo_line_to(cr, x, surface(x));
    cairo_set_line_width(cr, 2.5);
    SetColor(cr, pal::kSnow, 0.85);
    cairo_stroke(cr);
    for (int s = 0; s < 6; ++s) {  // glints riding the waves
      const double x = std::fmod(30 + s * 53 + phase * 80, 320.0);
      Sparkle(cr, x, surface(x) + 8 + (s % 3) * 14, 3, pal::kWhite, 0.7);
    }
    if (stage == 3) {  // floes on the lake
      for (double x : {60.0, 210.0}) {
        const double fx = std::fmod(x + phase * 40, 320.0);
        EllipsePath(cr, fx, surface(fx) + 1, 18, 4);
        FillStroke(cr, pal::kSnow, pal::kInk, 1, 0.9);
      }
    }
  });
}

struct BlockArt {
  const char* name;
  PaintFn paint;
};
constexpr BlockArt kBlockArt[] = {
    {"b1", PaintGround},       {"b2", PaintHardGround},  {"b3", PaintThin},       {"sb0", PaintSpringUp},
    {"sb1", PaintSpringRight}, {"sb3", PaintSpringLeft}, {"goal", PaintGoal},     {"b4", PaintSpikes},
    {"rail01", PaintRail01},   {"rail02", PaintRail02},  {"rail03", PaintFiller}, {"rail04", PaintRail04},
    {"rail05", PaintFiller},   {"rail06", PaintRail06},  {"rail07", PaintRail07}, {"rail08", PaintRail08},
    {"rail09", PaintFiller},   {"rail10", PaintRail10},  {"rail11", PaintFiller}, {"water", PaintWater},
};

// One painter per stage folder and block image.
std::vector<Painter> MakeBlockPainters() {
  static std::deque<std::string> paths;  // stable storage for the patterns
  std::vector<Painter> table;
  for (int stage = 1; stage <= 6; ++stage) {
    for (const BlockArt& a : kBlockArt) {
      paths.push_back("dat/img/stage" + std::to_string(stage) + "/" + a.name + ".dat");
      table.push_back({paths.back().c_str(), a.paint});
    }
  }
  return table;
}

}  // namespace

std::span<const Painter> BlockPainters() {
  static const std::vector<Painter> table = MakeBlockPainters();
  return table;
}
