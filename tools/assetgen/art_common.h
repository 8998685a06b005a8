// Shared drawing tools of the asset generator: the palette, a seeded random source, Cairo shape and
// text helpers, and the painter registry that binds manifest paths to drawing routines.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <span>
#include <string>

#include "assetgen/manifest.h"

// One icy palette with warm accents; every sprite and picture draws from it.
struct Rgb {
  double r, g, b;
};
namespace pal {
constexpr Rgb kInk{0.043, 0.071, 0.165};   // outlines, deepest navy
constexpr Rgb kNavy{0.078, 0.141, 0.302};  // night sky, shadows
constexpr Rgb kDeep{0.122, 0.227, 0.431};  // deep blue
constexpr Rgb kBlue{0.184, 0.427, 0.710};  // mid blue
constexpr Rgb kSky{0.365, 0.635, 0.902};   // light blue
constexpr Rgb kCyan{0.310, 0.820, 0.910};  // glow cyan
constexpr Rgb kIce{0.659, 0.925, 0.969};   // pale ice
constexpr Rgb kSnow{0.933, 0.980, 1.000};  // ice white
constexpr Rgb kWhite{1.0, 1.0, 1.0};
constexpr Rgb kCoral{1.000, 0.435, 0.380};  // warm accent
constexpr Rgb kAmber{1.000, 0.749, 0.302};  // warm accent
constexpr Rgb kRose{1.000, 0.624, 0.722};   // cheeks, soft warm
constexpr Rgb kSkin{1.000, 0.902, 0.847};
constexpr Rgb kViolet{0.486, 0.400, 0.812};  // magic, dusk
constexpr Rgb kMint{0.478, 0.902, 0.757};    // green fire, fairies
constexpr Rgb kSteel{0.557, 0.635, 0.737};   // armour
constexpr Rgb kStone{0.345, 0.384, 0.478};   // rocks
}  // namespace pal

Rgb Mix(Rgb a, Rgb b, double t);
Rgb Lighten(Rgb c, double t);  // towards white
Rgb Darken(Rgb c, double t);   // towards ink

// Deterministic random numbers (xorshift), seeded per asset so the order of generation never matters.
class Rng {
 public:
  explicit Rng(uint64_t seed);
  uint32_t Next();
  double Unit();                       // [0, 1)
  double Range(double lo, double hi);  // [lo, hi)
  int Int(int n);                      // 0..n-1
 private:
  uint64_t state_;
};
uint64_t HashText(const char* text);

// What a painter gets: the context over the whole file's surface, its manifest entry and the part of
// the path a wildcard matched ("3" for "dat/img/rank/num/*" on "dat/img/rank/num/3.dat").
struct PaintJob {
  cairo_t* cr;
  const AssetEntry& entry;
  std::string stem;
  Rng& rng;
  bool english = false;  // drawing the English edition of a picture with words
};
// The words of a picture in the language being drawn.
inline const char* Say(const PaintJob& j, const char* japanese, const char* english) {
  return j.english ? english : japanese;
}
using PaintFn = void (*)(PaintJob& job);
struct Painter {
  const char* pattern;  // a game path, or a prefix ending in '*' (matches up to the extension)
  PaintFn paint;
};

// Painter tables, one per art file.
std::span<const Painter> ScreenPainters();
std::span<const Painter> HudPainters();
std::span<const Painter> HeroinePainters();
std::span<const Painter> EnemyPainters();
std::span<const Painter> BossPainters();
std::span<const Painter> StagePainters();
std::span<const Painter> BlockPainters();
std::span<const Painter> EffectPainters();
std::span<const Painter> StoryPainters();
std::span<const Painter> IconPainters();

// Runs fn(i, phase) once per frame of a sheet with the context translated and clipped to the frame.
// phase runs 0..1 over the strip in play order; `reversed` strips are played from the last frame down.
template <typename Fn>
void ForEachFrame(cairo_t* cr, const AssetEntry& e, bool reversed, Fn fn) {
  const int n = e.frames > 0 ? e.frames : 1;
  const int cols = e.frames > 0 ? e.columns : 1;
  const int fw = e.frames > 0 ? e.frameW : e.width;
  const int fh = e.frames > 0 ? e.frameH : e.height;
  for (int i = 0; i < n; ++i) {
    cairo_save(cr);
    cairo_translate(cr, (i % cols) * fw, (i / cols) * fh);
    cairo_rectangle(cr, 0, 0, fw, fh);
    cairo_clip(cr);
    const double phase = reversed ? double(n - 1 - i) / n : double(i) / n;
    fn(i, phase);
    cairo_restore(cr);
  }
}

// Colours and shapes.
void SetColor(cairo_t* cr, Rgb c, double alpha = 1.0);
void RoundRect(cairo_t* cr, double x, double y, double w, double h, double r);
void EllipsePath(cairo_t* cr, double cx, double cy, double rx, double ry);
// Fills the current path with `fill` and strokes it with `line` of width lw, keeping the path cleared.
void FillStroke(cairo_t* cr, Rgb fill, Rgb line, double lw, double alpha = 1.0);
// A soft round glow fading to transparent: the look of effects drawn with additive blending.
void Glow(cairo_t* cr, double cx, double cy, double r, Rgb c, double alpha = 1.0);
// A vertical gradient over a rectangle.
void VerticalGradient(cairo_t* cr, double x, double y, double w, double h, Rgb top, Rgb bottom);
// A six-armed snow crystal.
void Snowflake(cairo_t* cr, double cx, double cy, double r, double lw, Rgb c, double alpha = 1.0);
// A four-pointed sparkle.
void Sparkle(cairo_t* cr, double cx, double cy, double r, Rgb c, double alpha = 1.0);
// An outlined arrow of size s centred on (cx, cy), pointing along `angle`.
void DrawArrow(cairo_t* cr, double cx, double cy, double angle, double s, Rgb c);
// A star with n points between radii r1 and r2.
void StarPath(cairo_t* cr, double cx, double cy, double r1, double r2, int points, double rot);

// Text in the bundled Japanese font. The text is centred on (cx, cy) and shrunk to fit maxW.
struct TextStyle {
  double size = 24;
  bool bold = true;
  Rgb fill = pal::kSnow;
  Rgb outline = pal::kInk;
  double outlineW = 3;
  Rgb glow = pal::kCyan;
  double glowAlpha = 0;   // 0: no glow
  bool gradient = false;  // fill from `fill` at the top to `fill2` at the bottom
  Rgb fill2 = pal::kIce;
};
void DrawText(cairo_t* cr, const char* utf8, double cx, double cy, double maxW, const TextStyle& style);
// The largest size up to style.size at which every one of `texts` fits maxW as DrawText draws it: a set
// of labels drawn at this size reads as one family instead of each shrinking on its own.
double FittingSize(cairo_t* cr, std::span<const char* const> texts, double maxW, const TextStyle& style);
// A menu label: text on a transparent image of the entry's size.
void LabelImage(cairo_t* cr, int w, int h, const char* utf8, const TextStyle& style);

// Full-screen scenery shared by several pictures.
void NightSky(cairo_t* cr, double w, double h, Rng& rng, double stars);
void Aurora(cairo_t* cr, double w, double h, double y, double amp, Rng& rng, double alpha);
void SnowHills(cairo_t* cr, double w, double h, double base, double amp, Rgb c, double period, double seed);
void FallingSnow(cairo_t* cr, double w, double h, Rng& rng, int count, double alpha);

// The heroine's figure for pictures: feet at (cx, footY), `scale` times her sprite size.
// mood 0 standing, 1 casting the beam, 2 cheerful (eyes closed, arm raised).
void DrawHeroineFigure(cairo_t* cr, double cx, double footY, double scale, int mood);
// A half-length portrait of the heroine filling w x h; expression 0 calm, 1 happy, 2 worried.
void DrawHeroinePortrait(cairo_t* cr, double w, double h, int expression);
// A half-length portrait of a rival filling w x h: 0 drosk, 1 pettra, 2 mullo, 3 sarvo, 4 tobel, 5 benno;
// expression 0 calm, 1 happy, 2 worried.
void DrawRivalPortrait(cairo_t* cr, double w, double h, int rival, int expression);
