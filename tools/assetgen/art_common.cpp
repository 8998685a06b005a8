/*
 * Shared Cairo drawing helpers for the asset generator: colour mixing, a seeded xorshift random
 * source, a text hash, path builders for common shapes, outlined and glowing centred text, and
 * full-screen winter scenery. Shape builders such as RoundRect, EllipsePath and StarPath only add
 * to the current path, so the caller chooses how to paint it. Helpers like Glow, Snowflake and
 * DrawText set their own source and paint immediately. The scenery routines read values from a
 * caller's Rng in a fixed order, so the same seed always yields the same picture.
 */
#include "assetgen/art_common.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double kPi = 3.14159265358979323846;
// Both DrawText and FittingSize select this face, so their measurements agree.
const char* const kFontFace = "VL Gothic";
}  // namespace

// Linear interpolation per channel with t left unclamped: t = 0 gives a, t = 1 gives b, and t =
// 0.25 between 0 and 1 gives 0.25.
Rgb Mix(Rgb a, Rgb b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
Rgb Lighten(Rgb c, double t) { return Mix(c, pal::kWhite, t); }
Rgb Darken(Rgb c, double t) { return Mix(c, pal::kInk, t); }

// A zero state would stay zero under the xorshift steps, so zero is swapped for a fixed nonzero
// seed. The four discarded steps spread the seed's bits before the first value is returned.
Rng::Rng(uint64_t seed) : state_(seed ? seed : 0x9e3779b97f4a7c15ull) {
  for (int i = 0; i < 4; ++i) Next();
}
uint32_t Rng::Next() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 7;
  state_ ^= state_ << 17;
  // Only the high 32 bits of the 64-bit state are returned.
  return uint32_t(state_ >> 32);
}
// Dividing by 2^32 keeps the result below 1, so Range never reaches hi.
double Rng::Unit() { return Next() / 4294967296.0; }
double Rng::Range(double lo, double hi) { return lo + (hi - lo) * Unit(); }
int Rng::Int(int n) { return n > 0 ? int(Next() % uint32_t(n)) : 0; }

// Each character is cast to uint8_t so bytes above 127 hash the same whether char is signed or
// not.
uint64_t HashText(const char* text) {
  uint64_t h = 1469598103934665603ull;  // FNV-1a
  for (; *text; ++text) h = (h ^ uint8_t(*text)) * 1099511628211ull;
  return h;
}

void SetColor(cairo_t* cr, Rgb c, double alpha) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

void RoundRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  // The radius is clamped to half the smaller side so opposite corner arcs never overlap. A 20 x
  // 10 box with r = 8 uses r = 5.
  r = std::min({r, w / 2, h / 2});
  // A new sub-path prevents the first arc from being joined by a line to an earlier current point.
  // The corners then run clockwise on screen from the top right.
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
  cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
  cairo_arc(cr, x + r, y + r, r, kPi, 1.5 * kPi);
  cairo_close_path(cr);
}

void EllipsePath(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  // The path keeps the scaled shape after restore, while the scale itself is undone so a later
  // stroke width is not distorted. The 0.01 floor avoids a zero scale, which would leave Cairo
  // with a non-invertible matrix.
  cairo_scale(cr, std::max(rx, 0.01), std::max(ry, 0.01));
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_restore(cr);
}

void FillStroke(cairo_t* cr, Rgb fill, Rgb line, double lw, double alpha) {
  SetColor(cr, fill, alpha);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, lw);
  SetColor(cr, line, alpha);
  cairo_stroke(cr);
}

void Glow(cairo_t* cr, double cx, double cy, double r, Rgb c, double alpha) {
  cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
  cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, alpha);
  // The inner 35% of the radius fades to 55% of alpha, then the glow falls to fully transparent at
  // r.
  cairo_pattern_add_color_stop_rgba(p, 0.35, c.r, c.g, c.b, alpha * 0.55);
  cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
  cairo_set_source(cr, p);
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

void VerticalGradient(cairo_t* cr, double x, double y, double w, double h, Rgb top, Rgb bottom) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + h);
  cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
  cairo_pattern_add_color_stop_rgb(p, 1, bottom.r, bottom.g, bottom.b);
  cairo_set_source(cr, p);
  cairo_rectangle(cr, x, y, w, h);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

void Snowflake(cairo_t* cr, double cx, double cy, double r, double lw, Rgb c, double alpha) {
  cairo_save(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, lw);
  SetColor(cr, c, alpha);
  // Six arms are spaced 60 degrees apart. Each arm gets two side branches at plus and minus 45
  // degrees: 0.3r long at 45% of the arm and 0.22r long at 70%. Everything is stroked once at the
  // end.
  for (int k = 0; k < 6; ++k) {
    const double a = k * kPi / 3;
    const double ca = std::cos(a), sa = std::sin(a);
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + ca * r, cy + sa * r);
    for (double f : {0.45, 0.7}) {
      const double bx = cx + ca * r * f, by = cy + sa * r * f;
      const double br = r * (f < 0.5 ? 0.3 : 0.22);
      for (double s : {-1.0, 1.0}) {
        const double b = a + s * kPi / 4;
        cairo_move_to(cr, bx, by);
        cairo_line_to(cr, bx + std::cos(b) * br, by + std::sin(b) * br);
      }
    }
  }
  cairo_stroke(cr);
  cairo_restore(cr);
}

void Sparkle(cairo_t* cr, double cx, double cy, double r, Rgb c, double alpha) {
  SetColor(cr, c, alpha);
  cairo_move_to(cr, cx, cy - r);
  // Both control points of each curve sit 0.12r from the centre along a diagonal, which pinches
  // the sides inward into a four-pointed star.
  cairo_curve_to(cr, cx + r * 0.12, cy - r * 0.12, cx + r * 0.12, cy - r * 0.12, cx + r, cy);
  cairo_curve_to(cr, cx + r * 0.12, cy + r * 0.12, cx + r * 0.12, cy + r * 0.12, cx, cy + r);
  cairo_curve_to(cr, cx - r * 0.12, cy + r * 0.12, cx - r * 0.12, cy + r * 0.12, cx - r, cy);
  cairo_curve_to(cr, cx - r * 0.12, cy - r * 0.12, cx - r * 0.12, cy - r * 0.12, cx, cy - r);
  cairo_fill(cr);
}

void DrawArrow(cairo_t* cr, double cx, double cy, double angle, double s, Rgb c) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, angle);
  // In the rotated frame the tip is at (s, 0) and the head spans 0.8s above and below. The shaft
  // is 0.7s thick and reaches back to -s, so angle 0 points along +x.
  cairo_move_to(cr, s, 0);
  cairo_line_to(cr, 0, -s * 0.8);
  cairo_line_to(cr, 0, -s * 0.35);
  cairo_line_to(cr, -s, -s * 0.35);
  cairo_line_to(cr, -s, s * 0.35);
  cairo_line_to(cr, 0, s * 0.35);
  cairo_line_to(cr, 0, s * 0.8);
  cairo_close_path(cr);
  FillStroke(cr, c, pal::kInk, 1.4);
  cairo_restore(cr);
}

void StarPath(cairo_t* cr, double cx, double cy, double r1, double r2, int points, double rot) {
  cairo_new_sub_path(cr);
  // The loop visits 2 * points vertices, alternating r1 on even steps and r2 on odd ones, pi /
  // points apart. With points = 5 that gives 10 vertices 36 degrees apart. The first line_to after
  // new_sub_path acts as a move.
  for (int i = 0; i < points * 2; ++i) {
    const double a = rot + i * kPi / points;
    const double r = (i % 2 == 0) ? r1 : r2;
    cairo_line_to(cr, cx + std::cos(a) * r, cy + std::sin(a) * r);
  }
  cairo_close_path(cr);
}

void DrawText(cairo_t* cr, const char* utf8, double cx, double cy, double maxW, const TextStyle& st) {
  cairo_save(cr);
  cairo_select_font_face(cr, kFontFace, CAIRO_FONT_SLANT_NORMAL,
                         st.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  double size = st.size;
  cairo_set_font_size(cr, size);
  cairo_text_extents_t ext;
  cairo_text_extents(cr, utf8, &ext);
  // Half of each outline stroke lies outside the glyphs, so the room left for the glyphs is maxW
  // minus two outline widths.
  const double room = maxW - st.outlineW * 2;
  if (ext.width > room && ext.width > 0) {
    // A single proportional shrink is applied. Width 200 against room 150 turns size 24 into 18,
    // and the text is measured again at that size.
    size *= room / ext.width;
    cairo_set_font_size(cr, size);
    cairo_text_extents(cr, utf8, &ext);
  }
  // Subtracting the bearings centres the inked box, not the pen origin, on (cx, cy).
  const double x = cx - ext.width / 2 - ext.x_bearing;
  const double y = cy - ext.height / 2 - ext.y_bearing;
  cairo_move_to(cr, x, y);
  cairo_text_path(cr, utf8);
  // The text path is copied once and re-appended for each pass because every stroke or fill
  // consumes the current path.
  cairo_path_t* path = cairo_copy_path(cr);
  cairo_new_path(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  if (st.glowAlpha > 0) {
    // Glow passes go from widest and faintest to narrowest: i = 3 uses width 2*outlineW + 9 at
    // glowAlpha / 4, and i = 1 uses +3 at glowAlpha / 2.
    for (int i = 3; i >= 1; --i) {
      cairo_append_path(cr, path);
      cairo_set_line_width(cr, st.outlineW * 2 + i * 3);
      SetColor(cr, st.glow, st.glowAlpha / (i + 1));
      cairo_stroke(cr);
    }
  }
  if (st.outlineW > 0) {
    // The outline is stroked at twice outlineW before the fill, so the fill covers its inner half
    // and only outlineW shows outside the glyphs.
    cairo_append_path(cr, path);
    cairo_set_line_width(cr, st.outlineW * 2);
    SetColor(cr, st.outline);
    cairo_stroke(cr);
  }
  cairo_append_path(cr, path);
  if (st.gradient) {
    // The gradient spans the glyphs' inked height, from their top edge to their bottom edge.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y + ext.y_bearing, 0, y + ext.y_bearing + ext.height);
    cairo_pattern_add_color_stop_rgb(p, 0, st.fill.r, st.fill.g, st.fill.b);
    cairo_pattern_add_color_stop_rgb(p, 1, st.fill2.r, st.fill2.g, st.fill2.b);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
  } else {
    SetColor(cr, st.fill);
    cairo_fill(cr);
  }
  cairo_path_destroy(path);
  cairo_restore(cr);
}

double FittingSize(cairo_t* cr, std::span<const char* const> texts, double maxW, const TextStyle& st) {
  cairo_save(cr);
  cairo_select_font_face(cr, kFontFace, CAIRO_FONT_SLANT_NORMAL,
                         st.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  const double room = maxW - st.outlineW * 2;
  double size = st.size;
  // Measured widths do not scale exactly with the size (hinting), so shrink until every text fits.
  for (int tries = 0; tries < 64; ++tries) {
    cairo_set_font_size(cr, size);
    double widest = 0;
    for (const char* text : texts) {
      cairo_text_extents_t ext;
      cairo_text_extents(cr, text, &ext);
      widest = std::max(widest, ext.width);
    }
    // A widest value of zero, as with all-empty texts, stops the loop at once instead of dividing
    // by zero.
    if (widest <= room || widest <= 0) break;
    // Each step shrinks by at least 0.5%, so rounding in the measured widths cannot stall the
    // loop. The loop still stops after 64 tries.
    size *= std::min(room / widest, 0.995);
  }
  cairo_restore(cr);
  return size;
}

void LabelImage(cairo_t* cr, int w, int h, const char* utf8, const TextStyle& style) {
  // The 4-pixel shortfall leaves a 2-pixel margin on each side of the label.
  DrawText(cr, utf8, w / 2.0, h / 2.0, w - 4, style);
}

void NightSky(cairo_t* cr, double w, double h, Rng& rng, double stars) {
  VerticalGradient(cr, 0, 0, w, h, pal::kInk, Mix(pal::kDeep, pal::kBlue, 0.35));
  // Star density is per 10000 square pixels: 640 x 480 with stars = 1 gives 30 stars.
  const int n = int(w * h * stars / 10000);
  for (int i = 0; i < n; ++i) {
    // Stars are kept to the top 70% of the height.
    const double x = rng.Range(0, w), y = rng.Range(0, h * 0.7);
    const double r = rng.Range(0.4, 1.3);
    SetColor(cr, Mix(pal::kSnow, pal::kIce, rng.Unit()), rng.Range(0.3, 0.9));
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
    cairo_fill(cr);
  }
}

void Aurora(cairo_t* cr, double w, double h, double y, double amp, Rng& rng, double alpha) {
  // Curtains of light: vertical strokes along a wave, periodic over the width w.
  const double p1 = rng.Range(0, 2 * kPi), p2 = rng.Range(0, 2 * kPi);
  cairo_save(cr);
  // Additive blending makes overlapping strips brighten one another instead of covering them.
  cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
  for (double x = 0; x < w; x += 2) {
    // t covers one full turn across w, and every sine uses a whole multiplier, so the wave matches
    // at x = 0 and x = w.
    const double t = x / w * 2 * kPi;
    const double cy = y + amp * std::sin(2 * t + p1) + amp * 0.5 * std::sin(5 * t + p2);
    const double len = h * (0.18 + 0.08 * std::sin(3 * t + p2));
    const double a = alpha * (0.6 + 0.4 * std::sin(7 * t + p1));
    // Each 2-pixel strip runs from len above the wave line to 10 pixels below it. The strip is
    // transparent at both ends and peaks at half of a at 60% of its length.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, cy - len, 0, cy + 10);
    const Rgb top = pal::kViolet, mid = pal::kMint;
    cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, 0);
    cairo_pattern_add_color_stop_rgba(p, 0.6, mid.r, mid.g, mid.b, a * 0.5);
    cairo_pattern_add_color_stop_rgba(p, 1, mid.r, mid.g, mid.b, 0);
    cairo_set_source(cr, p);
    cairo_rectangle(cr, x, cy - len, 2, len + 10);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
  }
  cairo_restore(cr);
}

void SnowHills(cairo_t* cr, double w, double h, double base, double amp, Rgb c, double period, double seed) {
  // Sum of sines with whole cycles over `period`, so the outline tiles at that period.
  cairo_move_to(cr, 0, h);
  for (double x = 0; x <= w + 0.5; x += 4) {
    const double t = x / period * 2 * kPi;
    const double y = base - amp * (0.55 * std::sin(t * 2 + seed) + 0.3 * std::sin(t * 3 + seed * 2.1) +
                                   0.15 * std::sin(t * 7 + seed * 0.7));
    cairo_line_to(cr, x, y);
  }
  cairo_line_to(cr, w, h);
  cairo_close_path(cr);
  SetColor(cr, c);
  cairo_fill(cr);
}

void FallingSnow(cairo_t* cr, double w, double h, Rng& rng, int count, double alpha) {
  for (int i = 0; i < count; ++i) {
    // Flakes are spread over the whole height, unlike stars, with each flake's alpha scaled by 0.4
    // to 1.
    const double x = rng.Range(0, w), y = rng.Range(0, h), r = rng.Range(0.8, 2.6);
    SetColor(cr, pal::kSnow, alpha * rng.Range(0.4, 1.0));
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
    cairo_fill(cr);
  }
}
