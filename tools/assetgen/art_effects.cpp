// Effect images: bright shapes on transparency, made to be drawn with additive blending (glows,
// sparks, rings, snow, flames, lightning, magic circles) plus the effect sheets the effect table cuts.
#include <cmath>

#include "assetgen/art_common.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kTau = 2 * kPi;

// For a sheet (nonzero frames) this is the width of one frame, otherwise the whole image width;
// the square painters below halve it to get both their centre and their largest radius.
double W(const PaintJob& j) { return j.entry.frames ? j.entry.frameW : j.entry.width; }
// In this file only PaintDeflectSpark reads H, because its streak is the one shape that is not
// square.
double H(const PaintJob& j) { return j.entry.frames ? j.entry.frameH : j.entry.height; }

// Three wide strokes come first, widest first (width times 3.7, 2.8 and 1.9 for k = 3, 2, 1), each
// at 22% of alpha, forming a halo. The core stroke at the given width, in the colour lightened by
// 0.6, goes on top at full alpha. Each pass adds a fresh arc because cairo_stroke clears the path.
void Ring(cairo_t* cr, double cx, double cy, double r, double width, Rgb c, double alpha) {
  for (int k = 3; k >= 1; --k) {
    cairo_arc(cr, cx, cy, r, 0, kTau);
    cairo_set_line_width(cr, width * (1 + k * 0.9));
    SetColor(cr, c, alpha * 0.22);
    cairo_stroke(cr);
  }
  cairo_arc(cr, cx, cy, r, 0, kTau);
  cairo_set_line_width(cr, width);
  SetColor(cr, Lighten(c, 0.6), alpha);
  cairo_stroke(cr);
}

// A jagged bolt from (x0, y0) to (x1, y1), glowing.
void Bolt(cairo_t* cr, Rng& rng, double x0, double y0, double x1, double y1, double jag, double width,
          Rgb c) {
  // n is the number of segments, so the bolt has n + 1 points and the arrays are sized to match.
  const int n = 9;
  double px[n + 1], py[n + 1];
  const double dx = x1 - x0, dy = y1 - y0, len = std::hypot(dx, dy);
  // Unit vector perpendicular to the segment; interior points are pushed sideways along it.
  const double nx = -dy / len, ny = dx / len;
  for (int i = 0; i <= n; ++i) {
    // Both end points get zero offset, so the bolt starts and ends exactly at the given
    // coordinates. Interior points sit at t = i/n along the line and are shifted sideways by a
    // random amount between -jag and jag. Example: i = 3 lands a third of the way along before its
    // offset is added.
    const double t = double(i) / n, o = (i == 0 || i == n) ? 0 : rng.Range(-jag, jag);
    px[i] = x0 + dx * t + nx * o;
    py[i] = y0 + dy * t + ny * o;
  }
  // Round joins and caps stop the zigzag corners from spiking out in the wide halo passes.
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // The same points are stroked three times: a faint halo (4 x width, alpha 0.25), a narrower one
  // (2 x width, alpha 0.6) and a thin opaque white core (0.8 x width). The path is rebuilt each
  // pass because the stroke consumes it.
  for (int pass = 0; pass < 3; ++pass) {
    cairo_move_to(cr, px[0], py[0]);
    for (int i = 1; i <= n; ++i) cairo_line_to(cr, px[i], py[i]);
    const double w = pass == 0 ? width * 4 : pass == 1 ? width * 2 : width * 0.8;
    cairo_set_line_width(cr, w);
    SetColor(cr, pass == 2 ? pal::kWhite : c, pass == 0 ? 0.25 : pass == 1 ? 0.6 : 1.0);
    cairo_stroke(cr);
  }
}

// A glow sits about a third of the way up. Two teardrops follow: the outer one at full height, and
// the inner one scaled by 0.55 and drawn on top. Each teardrop is three curves, running from the
// tip down the right side, across the base and back up to the tip. Every offset is multiplied by s
// around (cx, base), so both shapes share the bottom. Example: with h = 56 the outer tip is at
// base - 56 and the inner tip at base - 30.8.
void Flame(cairo_t* cr, double cx, double base, double h, Rgb outer, Rgb inner) {
  Glow(cr, cx, base - h * 0.35, h * 0.6, outer, 0.5);
  for (int k = 0; k < 2; ++k) {
    const double s = k == 0 ? 1.0 : 0.55;
    const Rgb c = k == 0 ? outer : inner;
    cairo_move_to(cr, cx, base - h * s);
    cairo_curve_to(cr, cx + h * 0.12 * s, base - h * 0.6 * s, cx + h * 0.32 * s, base - h * 0.35 * s,
                   cx + h * 0.22 * s, base - h * 0.1 * s);
    cairo_curve_to(cr, cx + h * 0.15 * s, base, cx - h * 0.15 * s, base, cx - h * 0.22 * s,
                   base - h * 0.1 * s);
    cairo_curve_to(cr, cx - h * 0.32 * s, base - h * 0.35 * s, cx - h * 0.05 * s, base - h * 0.55 * s, cx,
                   base - h * s);
    SetColor(cr, c, 0.95);
    cairo_fill(cr);
  }
}

// The image is square, so c is both the centre and the outer glow radius. The layers are a wide
// amber glow, an eight-pointed star filled coral at 60%, and a white core glow.
void PaintExplosion(PaintJob& j) {  // baku_eff
  cairo_t* cr = j.cr;
  const double c = W(j) / 2;
  Glow(cr, c, c, c, pal::kAmber, 0.8);
  StarPath(cr, c, c, c * 0.85, c * 0.35, 8, 0.2);
  SetColor(cr, pal::kCoral, 0.6);
  cairo_fill(cr);
  Glow(cr, c, c, c * 0.45, pal::kWhite, 1);
}

// This uses the same layering as the explosion, with twelve thinner points in cyan and ice.
void PaintBossBurst(PaintJob& j) {  // b_death_eff
  cairo_t* cr = j.cr;
  const double c = W(j) / 2;
  Glow(cr, c, c, c, pal::kCyan, 0.8);
  StarPath(cr, c, c, c * 0.95, c * 0.2, 12, 0);
  SetColor(cr, pal::kIce, 0.7);
  cairo_fill(cr);
  Glow(cr, c, c, c * 0.4, pal::kWhite, 1);
}

void PaintHeroBurst(PaintJob& j) {  // ch_death
  cairo_t* cr = j.cr;
  const double c = W(j) / 2;
  // A ring at 0.6c, with eight snowflakes placed every 45 degrees on that same radius, and a white
  // glow over the centre.
  Ring(cr, c, c, c * 0.6, 4, pal::kCyan, 0.9);
  for (int k = 0; k < 8; ++k) {
    const double a = k * kTau / 8;
    Snowflake(cr, c + std::cos(a) * c * 0.6, c + std::sin(a) * c * 0.6, 8, 1.6, pal::kSnow);
  }
  Glow(cr, c, c, c * 0.5, pal::kWhite, 0.8);
}

void PaintMist(PaintJob& j) {  // moya1: a soft mist puff
  cairo_t* cr = j.cr;
  const double c = W(j) / 2;
  // Five overlapping glows sit on a circle of radius 0.3c. The extra 0.4 rad keeps them off the
  // axes, and together they merge into an irregular cloud.
  for (int k = 0; k < 5; ++k) {
    const double a = k * kTau / 5 + 0.4;
    Glow(cr, c + std::cos(a) * c * 0.3, c + std::sin(a) * c * 0.3, c * 0.55, pal::kSnow, 0.5);
  }
}

void PaintFreezeMark(PaintJob& j) {  // stop_ice
  const double c = W(j) / 2;
  Glow(j.cr, c, c, c, pal::kCyan, 0.6);
  Snowflake(j.cr, c, c, c * 0.8, 3, pal::kWhite);
}

// This uses the same layering as the explosion, with six points; -kPi / 2 is passed as StarPath's
// last argument.
void PaintHitSpark(PaintJob& j) {  // ch_dam_eff
  cairo_t* cr = j.cr;
  const double c = W(j) / 2;
  Glow(cr, c, c, c, pal::kCoral, 0.8);
  StarPath(cr, c, c, c * 0.95, c * 0.25, 6, -kPi / 2);
  SetColor(cr, pal::kAmber);
  cairo_fill(cr);
  Glow(cr, c, c, c * 0.35, pal::kWhite, 1);
}

// A thin diamond runs from x = 1 to x = w - 1 and is widest (3 px each side) at 70% of the width.
// The glow sits near the head at 0.65w, and its radius comes from the height because the sprite
// need not be square.
void PaintDeflectSpark(PaintJob& j) {  // nodam: a short streak pointing along +x
  cairo_t* cr = j.cr;
  const double w = W(j), h = H(j);
  Glow(cr, w * 0.65, h / 2, h * 0.45, pal::kAmber, 0.8);
  cairo_move_to(cr, 1, h / 2);
  cairo_line_to(cr, w * 0.7, h / 2 - 3);
  cairo_line_to(cr, w - 1, h / 2);
  cairo_line_to(cr, w * 0.7, h / 2 + 3);
  cairo_close_path(cr);
  SetColor(cr, pal::kWhite);
  cairo_fill(cr);
}

void PaintBeamPuff(PaintJob& j) {  // moya: the ice beam's particle
  cairo_t* cr = j.cr;
  const double c = W(j) / 2;
  Glow(cr, c, c, c, pal::kCyan, 0.7);
  // The side puffs use fixed pixel offsets, not multiples of c, so their spacing does not scale
  // with the image size.
  Glow(cr, c - 6, c - 4, c * 0.6, pal::kSnow, 0.7);
  Glow(cr, c + 7, c + 5, c * 0.45, pal::kIce, 0.7);
  Sparkle(cr, c, c, c * 0.35, pal::kWhite);
}

void PaintShard(PaintJob& j) {  // ice2
  cairo_t* cr = j.cr;
  // Fixed pixel coordinates, reaching at most 29 on either axis. A four-sided shard is filled and
  // outlined, then a white highlight streak is stroked across it.
  cairo_move_to(cr, 4, 12);
  cairo_line_to(cr, 20, 2);
  cairo_line_to(cr, 29, 18);
  cairo_line_to(cr, 13, 29);
  cairo_close_path(cr);
  FillStroke(cr, pal::kIce, pal::kWhite, 1.5, 0.95);
  cairo_move_to(cr, 10, 13);
  cairo_line_to(cr, 19, 7);
  cairo_set_line_width(cr, 2);
  SetColor(cr, pal::kWhite);
  cairo_stroke(cr);
}

void PaintRingSheet(PaintJob& j) {  // circle_l2: 8 ring frames, from a thin wide ring to a bright core
  // The centre is the constant 64, not derived from the entry. The radius grows 5.5 per frame and
  // the line width shrinks 0.6: frame 0 is r = 20 at width 8, and frame 7 is r = 58.5 at width
  // 3.8. Odd frames are sky and even frames cyan.
  ForEachFrame(j.cr, j.entry, false, [&](int i, double) {
    const double c = 64;
    Ring(j.cr, c, c, 20 + i * 5.5, 8 - i * 0.6, i % 2 ? pal::kSky : pal::kCyan, 1.0);
    // Only frames 0 to 2 get a white centre glow, with radius 28, 22 and 16.
    if (i < 3) Glow(j.cr, c, c, 28 - i * 6, pal::kWhite, 0.6);
  });
}

// Both flames share the placement: centre x 32, base y 60, height 56. The green one darkens mint
// for the outer shape and lightens it for the inner one.
void PaintFireAmber(PaintJob& j) { Flame(j.cr, 32, 60, 56, pal::kCoral, pal::kAmber); }
void PaintFireGreen(PaintJob& j) {
  Flame(j.cr, 32, 60, 56, Darken(pal::kMint, 0.2), Lighten(pal::kMint, 0.5));
}

void PaintWave(PaintJob& j) {  // wa2
  const double c = W(j) / 2;
  // Two concentric rings, a bold one at 0.7c and a thin, fainter one at 0.45c.
  Ring(j.cr, c, c, c * 0.7, 6, pal::kCyan, 0.9);
  Ring(j.cr, c, c, c * 0.45, 2, pal::kIce, 0.6);
}

void PaintVeil(PaintJob& j) {  // maku: a hexagonal barrier
  cairo_t* cr = j.cr;
  const double c = W(j) / 2;
  Glow(cr, c, c, c, pal::kViolet, 0.45);
  // An outer hexagon at 0.9c stroked 4 wide, and an inner one at 0.55c stroked 2 wide.
  // cairo_new_sub_path clears the current point, so the first line_to of each hexagon acts as a
  // move_to.
  for (int ring = 1; ring <= 2; ++ring) {
    cairo_new_sub_path(cr);
    for (int k = 0; k < 6; ++k) {
      // The kPi / 6 offset puts vertices at 90 and 270 degrees, so with y pointing down each
      // hexagon has a point at the top and bottom.
      const double a = k * kTau / 6 + kPi / 6, r = c * (ring == 1 ? 0.9 : 0.55);
      cairo_line_to(cr, c + std::cos(a) * r, c + std::sin(a) * r);
    }
    cairo_close_path(cr);
    cairo_set_line_width(cr, ring == 1 ? 4 : 2);
    SetColor(cr, Lighten(pal::kViolet, 0.5), 0.9);
    cairo_stroke(cr);
  }
}

void PaintOrb(PaintJob& j) {
  const double c = W(j) / 2;
  // A plain amber glow with a white core at 45% of the radius.
  Glow(j.cr, c, c, c, pal::kAmber, 0.8);
  Glow(j.cr, c, c, c * 0.45, pal::kWhite, 1);
}

void PaintMuzzle(PaintJob& j) {  // lazer_eff1
  const double c = W(j) / 2;
  Glow(j.cr, c, c, c, pal::kViolet, 0.8);
  // A violet glow under a white sparkle nearly as wide as the image.
  Sparkle(j.cr, c, c, c * 0.9, pal::kWhite);
}

void PaintLightSheet(PaintJob& j) {  // light2: four twinkle frames
  // The glow grows 3 px and the sparkle 4 px per frame, with colours alternating cyan and amber.
  ForEachFrame(j.cr, j.entry, false, [&](int i, double) {
    const double c = 32;
    Glow(j.cr, c, c, 20 + i * 3, i % 2 ? pal::kAmber : pal::kCyan, 0.7);
    // save, translate and rotate spin the sparkle by kPi / 8 per frame about the centre; restore
    // keeps that rotation from carrying into the next frame.
    cairo_save(j.cr);
    cairo_translate(j.cr, c, c);
    cairo_rotate(j.cr, i * kPi / 8);
    Sparkle(j.cr, 0, 0, 14 + i * 4, pal::kWhite);
    cairo_restore(j.cr);
  });
}

void PaintSparkStreak(PaintJob& j) {  // lazer1: a glowing streak
  cairo_t* cr = j.cr;
  // Fixed layout centred at (32, 32): a flat white ellipse, 28 by 4, over a cyan glow.
  Glow(cr, 32, 32, 30, pal::kCyan, 0.5);
  EllipsePath(cr, 32, 32, 28, 4);
  SetColor(cr, pal::kWhite);
  cairo_fill(cr);
}

void PaintBeamSegment(PaintJob& j) {  // lazer2
  cairo_t* cr = j.cr;
  // A coral glow, an amber ellipse (30 by 9) and a thinner white core ellipse (26 by 4) on top.
  Glow(cr, 32, 32, 30, pal::kCoral, 0.5);
  EllipsePath(cr, 32, 32, 30, 9);
  SetColor(cr, pal::kAmber, 0.9);
  cairo_fill(cr);
  EllipsePath(cr, 32, 32, 26, 4);
  SetColor(cr, pal::kWhite);
  cairo_fill(cr);
}

// The horizontal bolt runs from x 6 to x 250 at y 32, and the vertical one from y 4 to y 124 at x
// 32. Both draw their jags from the job's rng.
void PaintBoltH(PaintJob& j) { Bolt(j.cr, j.rng, 6, 32, 250, 32, 14, 3, pal::kViolet); }
void PaintBoltV(PaintJob& j) { Bolt(j.cr, j.rng, 32, 4, 32, 124, 12, 2.5, pal::kSky); }
void PaintPillar(PaintJob& j) {  // lazery: the lightning pillar
  cairo_t* cr = j.cr;
  // The gradient is transparent at both edges and 55% sky in the middle. It fills a fixed 64 by
  // 360 rectangle as the pillar's haze, and the pattern is released once the fill is done.
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 64, 0);
  cairo_pattern_add_color_stop_rgba(p, 0, pal::kViolet.r, pal::kViolet.g, pal::kViolet.b, 0);
  cairo_pattern_add_color_stop_rgba(p, 0.5, pal::kSky.r, pal::kSky.g, pal::kSky.b, 0.55);
  cairo_pattern_add_color_stop_rgba(p, 1, pal::kViolet.r, pal::kViolet.g, pal::kViolet.b, 0);
  cairo_set_source(cr, p);
  cairo_rectangle(cr, 0, 0, 64, 360);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  // The bolt runs down the centre line for nearly the whole height.
  Bolt(cr, j.rng, 32, 2, 32, 358, 10, 3, pal::kSky);
}

void PaintRingThin(PaintJob& j) {  // ring_eff1
  const double c = W(j) / 2;
  Ring(j.cr, c, c, c * 0.8, 5, pal::kSnow, 1.0);
}

void PaintSnowWhite(PaintJob& j) {  // yuki2_wh
  const double c = W(j) / 2;
  Glow(j.cr, c, c, c * 0.6, pal::kWhite, 0.4);
  Snowflake(j.cr, c, c, c * 0.85, 3.2, pal::kWhite);
}

void PaintSnowGlow(PaintJob& j) {  // yuki: a glowing crystal (title snow, time orbs)
  const double c = W(j) / 2;
  Glow(j.cr, c, c, c, pal::kCyan, 0.7);
  Snowflake(j.cr, c, c, c * 0.7, 3, pal::kWhite);
}

void PaintPuffSheet(PaintJob& j) {  // circle_emp: ten soft puffs
  ForEachFrame(j.cr, j.entry, false, [&](int i, double) {
    // Seeding from the path hash plus the frame index gives every frame its own puff layout,
    // separate from j.rng.
    Rng rng(HashText(j.entry.path) + i);
    // The colour cycles through amber, cyan and snow with i % 3.
    const Rgb c = i % 3 == 0 ? pal::kAmber : i % 3 == 1 ? pal::kCyan : pal::kSnow;
    for (int k = 0; k < 6; ++k) {
      // Six glows are scattered within 22 px of (64, 64), with radii between 22 and 40.
      Glow(j.cr, 64 + rng.Range(-22, 22), 64 + rng.Range(-22, 22), rng.Range(22, 40), c, 0.5);
    }
  });
}

// Everything is drawn in a frame moved to (c, c) and rotated by rot, then restored, so the circle
// turns about its centre and the caller's transform is left unchanged. The layers are a faint glow
// slightly larger than r, circles stroked at r and 0.8r, a hexagram and twelve dots at 0.9r.
void MagicCircle(cairo_t* cr, double c, double r, double rot, Rgb col) {
  cairo_save(cr);
  cairo_translate(cr, c, c);
  cairo_rotate(cr, rot);
  Glow(cr, 0, 0, r * 1.1, col, 0.25);
  for (double rr : {r, r * 0.8}) {
    cairo_arc(cr, 0, 0, rr, 0, kTau);
    cairo_set_line_width(cr, 3);
    SetColor(cr, Lighten(col, 0.4), 0.95);
    cairo_stroke(cr);
  }
  for (int t = 0; t < 2; ++t) {  // hexagram
    cairo_new_sub_path(cr);
    for (int k = 0; k < 3; ++k) {
      // The -kPi / 2 puts the first triangle's apex straight up (y grows downwards). For t = 1 the
      // extra kPi / 3 turns the second triangle upside down, completing the six-pointed star.
      const double a = t * kPi / 3 + k * kTau / 3 - kPi / 2;
      cairo_line_to(cr, std::cos(a) * r * 0.8, std::sin(a) * r * 0.8);
    }
    cairo_close_path(cr);
    cairo_set_line_width(cr, 2.5);
    SetColor(cr, pal::kWhite, 0.9);
    cairo_stroke(cr);
  }
  for (int k = 0; k < 12; ++k) {  // runes
    const double a = k * kTau / 12;
    cairo_arc(cr, std::cos(a) * r * 0.9, std::sin(a) * r * 0.9, 3, 0, kTau);
    SetColor(cr, pal::kWhite);
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

void PaintHexSheet(PaintJob& j) {  // Circle_Hex: eight rotating circles
  ForEachFrame(j.cr, j.entry, false, [&](int i, double ph) {
    // Rotation follows the phase, not the index. A phase change of 1 turns the circle by a sixth
    // of a turn, under which the hexagram and the twelve dots look the same. Centre 128, radius
    // 100; colours alternate violet and cyan.
    MagicCircle(j.cr, 128, 100, ph * kTau / 6, i % 2 ? pal::kViolet : pal::kCyan);
  });
}

void PaintVanishSheet(PaintJob& j) {  // ys00: a swirl opening and closing
  ForEachFrame(j.cr, j.entry, false, [&](int i, double) {
    cairo_t* cr = j.cr;
    // s peaks in the middle of frames 0 to 7. Frames 0 and 7 give 1 - 3.5/4.5, about 0.22, and
    // frames 3 and 4 give 1 - 0.5/4.5, about 0.89, so the swirl grows and then shrinks
    // symmetrically.
    const double s = 1 - std::abs(i - 3.5) / 4.5;
    Glow(cr, 60, 60, 20 + 40 * s, pal::kViolet, 0.7);
    for (int k = 0; k < 4; ++k) {
      cairo_save(cr);
      cairo_translate(cr, 60, 60);
      // Four arms 90 degrees apart, each turned a further 0.4 rad per frame; the arm length scales
      // with s.
      cairo_rotate(cr, k * kPi / 2 + i * 0.4);
      cairo_move_to(cr, 0, 0);
      cairo_curve_to(cr, 20 * s, -10, 45 * s, 0, 50 * s, 25 * s);
      cairo_set_line_width(cr, 4);
      SetColor(cr, Lighten(pal::kViolet, 0.5), 0.9);
      cairo_stroke(cr);
      cairo_restore(cr);
    }
    Sparkle(cr, 60, 60, 10 + 20 * s, pal::kWhite);
  });
}

void PaintTwinkleSheet(PaintJob& j) {  // eff1: ten small twinkles
  ForEachFrame(j.cr, j.entry, false, [&](int i, double ph) {
    // s is 0.4 at phase 0 and rises to 1.0 at phase 0.5. The glow adds 2 px so it never vanishes
    // at the smallest size.
    const double s = 0.4 + 0.6 * std::sin(ph * kPi);
    Glow(j.cr, 16, 16, 14 * s + 2, i % 2 ? pal::kAmber : pal::kCyan, 0.7);
    Sparkle(j.cr, 16, 16, 14 * s, pal::kWhite);
  });
}

void PaintCometSheet(PaintJob& j) {  // bullet6: comet streaks pointing along +x
  ForEachFrame(j.cr, j.entry, false, [&](int i, double) {
    cairo_t* cr = j.cr;
    // Frames 0 to 4 are cyan and later frames coral. Within each group, i % 5 widens the head by
    // one pixel per frame, so the half-height at x = 50 runs from 6 to 10.
    const Rgb c = i < 5 ? pal::kCyan : pal::kCoral;
    // The gradient runs from transparent at x = 0 to 90% at x = 64, so the tail fades towards the
    // left, away from the head at x = 50.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 64, 0);
    cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, 0);
    cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0.9);
    cairo_set_source(cr, p);
    cairo_move_to(cr, 2, 16);
    cairo_line_to(cr, 50, 16 - 6 - (i % 5));
    cairo_line_to(cr, 50, 16 + 6 + (i % 5));
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    Glow(cr, 50, 16, 12, c, 0.9);
    Glow(cr, 50, 16, 6, pal::kWhite, 1);
  });
}

void PaintFlashSheet(PaintJob& j) {  // right_t: ten light bursts growing and fading
  ForEachFrame(j.cr, j.entry, false, [&](int i, double) {
    cairo_t* cr = j.cr;
    // s goes from 0.1 to 1.0 over frames 0 to 9. The sky glow grows from radius 48 to 120 while
    // its alpha falls from 0.96 to 0.6. The star grows, turns 0.1 rad per frame and fades from
    // 0.91 to 0.55.
    const double s = (i + 1) / 10.0;
    Glow(cr, 128, 128, 40 + 80 * s, pal::kSky, 1.0 - 0.4 * s);
    Glow(cr, 128, 128, 20 + 30 * s, pal::kWhite, 1.0 - 0.3 * s);
    StarPath(cr, 128, 128, 30 + 90 * s, 4 + 5 * s, 8, i * 0.1);
    SetColor(cr, pal::kWhite, 0.95 - 0.4 * s);
    cairo_fill(cr);
  });
}

void PaintSlashSheet(PaintJob& j) {  // cut_ef: a crescent slash sweeping
  ForEachFrame(j.cr, j.entry, false, [&](int i, double) {
    cairo_t* cr = j.cr;
    // Each frame moves the 1.6 rad span on by 0.45 rad, starting at -2.2 for frame 0.
    const double a0 = -2.2 + i * 0.45, a1 = a0 + 1.6;
    cairo_arc(cr, 60, 60, 46, a0, a1);
    // The crescent is the area between the outer arc (centre (60, 60), r 46) traced forwards and
    // an arc on the shifted centre (66, 58), r 36, traced backwards over the same angles.
    cairo_arc_negative(cr, 66, 58, 36, a1, a0);
    cairo_close_path(cr);
    SetColor(cr, pal::kSnow, 0.95);
    // fill_preserve keeps the crescent path so it can be outlined in cyan afterwards.
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 4);
    SetColor(cr, pal::kCyan, 0.5);
    cairo_stroke(cr);
  });
}

// Each entry pairs an asset path with the function that paints it; lightning_h gets the horizontal
// bolt and lightning the vertical one.
const Painter kPainters[] = {
    {"dat/img/eff/baku_eff.dat", PaintExplosion},
    {"dat/img/eff/b_death_eff.dat", PaintBossBurst},
    {"dat/img/eff/ch_death.dat", PaintHeroBurst},
    {"dat/img/eff/moya1.dat", PaintMist},
    {"dat/img/eff/stop_ice.dat", PaintFreezeMark},
    {"dat/img/eff/ch_dam_eff.dat", PaintHitSpark},
    {"dat/img/eff/nodam.dat", PaintDeflectSpark},
    {"dat/img/eff/moya.dat", PaintBeamPuff},
    {"dat/img/eff/ice2.dat", PaintShard},
    {"dat/img/eff/circle_l2.dat", PaintRingSheet},
    {"dat/img/eff/fire_b.dat", PaintFireAmber},
    {"dat/img/eff/fire_green.dat", PaintFireGreen},
    {"dat/img/eff/wa2.dat", PaintWave},
    {"dat/img/eff/maku.dat", PaintVeil},
    {"dat/img/eff/orb.dat", PaintOrb},
    {"dat/img/eff/lazer_eff1.dat", PaintMuzzle},
    {"dat/img/eff/light2.dat", PaintLightSheet},
    {"dat/img/eff/lazer1.dat", PaintSparkStreak},
    {"dat/img/eff/lazer2.dat", PaintBeamSegment},
    {"dat/img/eff/lightning_h.dat", PaintBoltH},
    {"dat/img/eff/ring_eff1.dat", PaintRingThin},
    {"dat/img/eff/yuki2_wh.dat", PaintSnowWhite},
    {"dat/img/eff/circle_emp.dat", PaintPuffSheet},
    {"dat/img/eff/Circle_Hex.dat", PaintHexSheet},
    {"dat/img/eff/yuki.dat", PaintSnowGlow},
    {"dat/img/eff/lazery.dat", PaintPillar},
    {"dat/img/eff/lightning.dat", PaintBoltV},
    {"dat/img/stage6/ys00.dat", PaintVanishSheet},
    {"dat/img/eff/eff1.dat", PaintTwinkleSheet},
    {"dat/img/bullet/bullet6.dat", PaintCometSheet},
    {"dat/img/eff/right_t.dat", PaintFlashSheet},
    {"dat/img/eff/cut_ef.dat", PaintSlashSheet},
};

}  // namespace

// The span views the namespace-scope array, which has static storage, so it stays valid for the
// whole run.
std::span<const Painter> EffectPainters() { return kPainters; }
