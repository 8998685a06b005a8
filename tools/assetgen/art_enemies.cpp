// Enemies: three fairies (64 x 64, wing beats), the fuzzball (40 x 40, bouncing), the armoured walker
// (64 x 64, marching), all facing left, and the enemy bullet.
#include <cmath>

#include "assetgen/art_common.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kTau = 2 * kPi;

// Per-variant colours and headwear. crown picks the headwear branch in Fairy, and only crown 0
// also gets the long back hair.
struct FairyLook {
  Rgb hair, dress, wing;
  int crown;  // 0 ribbon, 1 pointed hat, 2 crystal horns
};

// A leaf shape in a frame moved to (x, y) and rotated by angle, running from the root along +x for
// len. It is filled at 55%, outlined in snow, and the transform is restored afterwards.
void FairyWing(cairo_t* cr, double x, double y, double angle, double len, Rgb c) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  cairo_move_to(cr, 0, 0);
  cairo_curve_to(cr, len * 0.3, -len * 0.5, len * 0.9, -len * 0.55, len, -len * 0.2);
  cairo_curve_to(cr, len * 0.85, len * 0.1, len * 0.4, len * 0.15, 0, 0);
  SetColor(cr, c, 0.55);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 1.2);
  SetColor(cr, pal::kSnow, 0.9);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void Fairy(cairo_t* cr, double ph, const FairyLook& look) {
  // bob moves the body 2 px up and down once per loop, while flap runs through two cycles, so the
  // wings and the held-out arm beat twice per bob.
  const double bob = std::sin(ph * kTau) * 2;
  const double flap = std::cos(ph * kTau * 2);  // two beats per loop
  const double cx = 32, cy = 34 + bob;
  Glow(cr, cx, cy, 26, look.wing, 0.25);
  // Wings behind, beating.
  FairyWing(cr, cx + 4, cy - 6, -0.5 - flap * 0.45, 22, look.wing);
  FairyWing(cr, cx + 4, cy - 2, 0.35 + flap * 0.3, 15, look.wing);
  // Dress.
  cairo_move_to(cr, cx - 5, cy - 6);
  cairo_curve_to(cr, cx - 10, cy + 4, cx - 12, cy + 10, cx - 13, cy + 14);
  cairo_curve_to(cr, cx - 4, cy + 17, cx + 5, cy + 17, cx + 11, cy + 13);
  cairo_curve_to(cr, cx + 9, cy + 6, cx + 7, cy, cx + 5, cy - 6);
  cairo_close_path(cr);
  FillStroke(cr, look.dress, pal::kInk, 1.3);
  // Legs dangling.
  for (double lx : {-4.0, 3.0}) {
    cairo_move_to(cr, cx + lx, cy + 15);
    // Adding the leg's x offset to the sine's phase puts the two legs out of step.
    cairo_line_to(cr, cx + lx - 1 + std::sin(ph * kTau + lx) * 1.5, cy + 21);
    cairo_set_line_width(cr, 2.6);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    SetColor(cr, pal::kInk);
    cairo_stroke(cr);
  }
  // Head, facing left.
  const double hx = cx - 2, hy = cy - 14;
  // Drawn before the face circle so it shows only behind the head.
  if (look.crown == 0) {  // long hair behind
    cairo_move_to(cr, hx + 2, hy - 9);
    cairo_curve_to(cr, hx + 14, hy - 6, hx + 13, hy + 8, hx + 10, hy + 12);
    cairo_line_to(cr, hx + 2, hy + 6);
    cairo_close_path(cr);
    FillStroke(cr, look.hair, pal::kInk, 1.2);
  }
  cairo_arc(cr, hx, hy, 9.5, 0, kTau);
  FillStroke(cr, pal::kSkin, pal::kInk, 1.3);
  // Fringe.
  cairo_move_to(cr, hx - 10, hy + 1);
  cairo_curve_to(cr, hx - 11, hy - 9, hx - 3, hy - 12, hx + 4, hy - 11);
  cairo_curve_to(cr, hx + 11, hy - 9, hx + 11, hy - 1, hx + 10, hy + 3);
  cairo_line_to(cr, hx + 4, hy - 3);
  cairo_line_to(cr, hx, hy - 5);
  cairo_line_to(cr, hx - 4, hy - 2);
  cairo_line_to(cr, hx - 7, hy - 5);
  cairo_close_path(cr);
  FillStroke(cr, look.hair, pal::kInk, 1.2);
  // Eyes.
  for (double ex : {-5.0, 1.0}) {
    // The near eye (ex = -5) is slightly wider than the far one.
    EllipsePath(cr, hx + ex, hy + 1.5, ex < 0 ? 1.8 : 1.5, 2.4);
    SetColor(cr, pal::kInk);
    cairo_fill(cr);
    cairo_arc(cr, hx + ex - 0.5, hy + 0.7, 0.6, 0, kTau);
    SetColor(cr, pal::kWhite);
    cairo_fill(cr);
  }
  // Headwear is drawn after the eyes, on top of the fringe.
  if (look.crown == 0) {  // ribbon
    cairo_move_to(cr, hx + 3, hy - 9);
    cairo_line_to(cr, hx - 2, hy - 15);
    cairo_line_to(cr, hx + 1, hy - 8);
    cairo_line_to(cr, hx + 8, hy - 13);
    cairo_close_path(cr);
    FillStroke(cr, pal::kCoral, pal::kInk, 1);
  } else if (look.crown == 1) {  // pointed hat, tip swaying
    // The hat tip sways 2 px sideways in step with the bob, and the ball is placed on the moved
    // tip.
    const double sway = std::sin(ph * kTau) * 2;
    cairo_move_to(cr, hx - 11, hy - 6);
    cairo_curve_to(cr, hx - 3, hy - 10, hx + 6, hy - 10, hx + 11, hy - 6);
    cairo_line_to(cr, hx + 9 + sway, hy - 24);
    cairo_close_path(cr);
    FillStroke(cr, Darken(look.dress, 0.2), pal::kInk, 1.2);
    cairo_arc(cr, hx + 9 + sway, hy - 24, 2.2, 0, kTau);
    FillStroke(cr, pal::kAmber, pal::kInk, 0.8);
  } else {  // crystal horns
    // s mirrors one horn shape to the left and right of the head.
    for (double s : {-1.0, 1.0}) {
      cairo_move_to(cr, hx + s * 4 - 2, hy - 8);
      cairo_line_to(cr, hx + s * 7, hy - 19);
      cairo_line_to(cr, hx + s * 4 + 2, hy - 8);
      cairo_close_path(cr);
      FillStroke(cr, pal::kAmber, pal::kInk, 1);
    }
  }
  // Arms: one held out with a glint.
  cairo_move_to(cr, cx - 4, cy - 3);
  // The hand end and its sparkle follow flap, so the arm moves with the wing beat.
  cairo_line_to(cr, cx - 12, cy + 1 - flap * 2);
  cairo_set_line_width(cr, 2.6);
  SetColor(cr, pal::kInk);
  cairo_stroke(cr);
  Sparkle(cr, cx - 14, cy + 1 - flap * 2, 3.5, pal::kWhite);
}

void PaintFairy1(PaintJob& j) {
  // Only the look differs between the three fairies; the frame index is unused and the motion
  // comes entirely from the phase.
  ForEachFrame(j.cr, j.entry, false, [&](int, double ph) {
    Fairy(j.cr, ph, {pal::kBlue, pal::kIce, pal::kCyan, 0});
  });
}
void PaintFairy2(PaintJob& j) {
  ForEachFrame(j.cr, j.entry, false, [&](int, double ph) {
    Fairy(j.cr, ph, {pal::kNavy, pal::kViolet, Lighten(pal::kViolet, 0.4), 1});
  });
}
void PaintFairy3(PaintJob& j) {
  ForEachFrame(j.cr, j.entry, false, [&](int, double ph) {
    Fairy(j.cr, ph, {pal::kCoral, pal::kAmber, pal::kAmber, 2});
  });
}

void PaintFuzzball(PaintJob& j) {
  ForEachFrame(j.cr, j.entry, false, [&](int, double ph) {
    cairo_t* cr = j.cr;
    // hop is abs(sin(pi * ph)): one bounce per loop, near zero at phase 0 and highest at 0.5.
    const double hop = std::abs(std::sin(ph * kTau * 0.5 + 0.0001));
    // squash is 1.12 at ground contact and 1 at the top of the hop. Widths are multiplied by it
    // and heights divided, so the body flattens on landing. cy rises 5 px at the peak and drops a
    // further 0.96 px when fully squashed.
    const double squash = 1 + (1 - hop) * 0.12;
    const double cx = 20, cy = 24 - hop * 5 + (squash - 1) * 8;
    // Fur: a spiky outline around a round body.
    cairo_new_path(cr);
    const int spikes = 22;
    // k runs up to 2 * spikes inclusive, 45 points alternating radius 16.5 (even k) and 13.5 (odd
    // k). The last point lands at a full turn, back on the first, and ph * 0.4 slowly turns the
    // fur.
    for (int k = 0; k <= spikes * 2; ++k) {
      const double a = k * kPi / spikes + ph * 0.4;
      const double r = (k % 2 ? 13.5 : 16.5);
      cairo_line_to(cr, cx + std::cos(a) * r * squash, cy + std::sin(a) * r / squash);
    }
    cairo_close_path(cr);
    FillStroke(cr, pal::kSnow, pal::kInk, 1.3);
    EllipsePath(cr, cx + 3, cy + 3, 9 * squash, 7 / squash);
    SetColor(cr, pal::kIce, 0.7);
    cairo_fill(cr);
    // Eyes looking left, a tiny mouth.
    for (double ex : {-7.0, -1.0}) {
      EllipsePath(cr, cx + ex, cy - 2, 2.1, 3.1);
      SetColor(cr, pal::kInk);
      cairo_fill(cr);
      cairo_arc(cr, cx + ex - 0.6, cy - 3, 0.8, 0, kTau);
      SetColor(cr, pal::kWhite);
      cairo_fill(cr);
    }
    EllipsePath(cr, cx - 9, cy + 3, 2, 1.1);
    SetColor(cr, pal::kRose, 0.9);
    cairo_fill(cr);
    // Feet.
    for (double fx : {-6.0, 5.0}) {
      // Dividing the foot offset by squash keeps the feet under the flattened body.
      EllipsePath(cr, cx + fx, cy + 15 / squash, 3.5, 2);
      FillStroke(cr, pal::kCoral, pal::kInk, 1);
    }
  });
}

void PaintArmour(PaintJob& j) {
  ForEachFrame(j.cr, j.entry, false, [&](int, double ph) {
    cairo_t* cr = j.cr;
    // s drives the legs, plume and lance. bob lifts the hip up to 1.5 px when abs(s) is largest,
    // that is when the legs are spread widest.
    const double s = std::sin(ph * kTau);
    const double bob = -std::abs(s) * 1.5;
    const double cx = 32, hip = 46 + bob;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Legs striding.
    for (int k = 0; k < 2; ++k) {
      // The legs swing in opposite directions by up to 0.45 rad, with the foot 14 px from the hip
      // along the swung angle. Each leg is stroked 8 wide in ink and then 5.5 wide in steel over
      // the same path, which leaves an outline.
      const double a = (k == 0 ? 1 : -1) * 0.45 * s;
      const double fx = cx + (k == 0 ? -3 : 4) - std::sin(a) * 14, fy = hip + std::cos(a) * 14;
      cairo_move_to(cr, cx + (k == 0 ? -3 : 4), hip);
      cairo_line_to(cr, fx, fy);
      cairo_set_line_width(cr, 8);
      SetColor(cr, pal::kInk);
      cairo_stroke_preserve(cr);
      cairo_set_line_width(cr, 5.5);
      SetColor(cr, k == 0 ? pal::kSteel : Darken(pal::kSteel, 0.2));
      cairo_stroke(cr);
      RoundRect(cr, fx - 6, fy - 2, 10, 5, 2);
      FillStroke(cr, pal::kStone, pal::kInk, 1.2);
    }
    // Body: a rounded breastplate.
    RoundRect(cr, cx - 13, hip - 24, 26, 26, 8);
    // The breastplate shades from a light tint on the left to steel on the right.
    cairo_pattern_t* g = cairo_pattern_create_linear(cx - 13, 0, cx + 13, 0);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.85, 0.9, 0.96);
    cairo_pattern_add_color_stop_rgb(g, 1, pal::kSteel.r, pal::kSteel.g, pal::kSteel.b);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    cairo_set_line_width(cr, 1.4);
    SetColor(cr, pal::kInk);
    cairo_stroke(cr);
    // Helmet with a glowing visor slit (facing left) and a plume.
    const double hy = hip - 33;
    // The plume is drawn before the helmet so the helmet covers its root, and its curve sways with
    // s.
    cairo_move_to(cr, cx + 10, hy - 9);
    cairo_curve_to(cr, cx + 20, hy - 16 + s * 2, cx + 24, hy - 4 + s * 2, cx + 21, hy + 4);
    cairo_curve_to(cr, cx + 16, hy - 2, cx + 14, hy - 5, cx + 8, hy - 5);
    FillStroke(cr, pal::kCoral, pal::kInk, 1.1);
    RoundRect(cr, cx - 12, hy - 11, 23, 22, 9);
    FillStroke(cr, Lighten(pal::kSteel, 0.3), pal::kInk, 1.4);
    // The visor slit sits on the helmet's left side, the facing side, with an amber glow over it.
    RoundRect(cr, cx - 12, hy - 2, 14, 4, 2);
    SetColor(cr, pal::kInk);
    cairo_fill(cr);
    Glow(cr, cx - 8, hy, 6, pal::kAmber, 0.9);
    // Shield in front and a lance behind.
    cairo_move_to(cr, cx + 9, hip - 22);
    cairo_line_to(cr, cx + 20, hip - 38 + s);
    cairo_set_line_width(cr, 2.5);
    SetColor(cr, pal::kInk);
    cairo_stroke(cr);
    cairo_move_to(cr, cx - 20, hip - 22);
    cairo_line_to(cr, cx - 9, hip - 22);
    cairo_line_to(cr, cx - 9, hip - 8);
    cairo_curve_to(cr, cx - 10, hip - 3, cx - 15, hip - 1, cx - 15, hip - 1);
    cairo_curve_to(cr, cx - 19, hip - 3, cx - 20, hip - 8, cx - 20, hip - 8);
    cairo_close_path(cr);
    FillStroke(cr, pal::kBlue, pal::kInk, 1.4);
    Snowflake(cr, cx - 14.5, hip - 15, 4, 1.1, pal::kIce);
  });
}

void PaintEnemyBullet(PaintJob& j) {
  cairo_t* cr = j.cr;
  // Fixed coordinates centred at (12, 12): a coral glow, then an amber core outlined in white.
  Glow(cr, 12, 12, 12, pal::kCoral, 0.9);
  cairo_arc(cr, 12, 12, 5, 0, kTau);
  FillStroke(cr, pal::kAmber, pal::kWhite, 1.5);
}

const Painter kPainters[] = {
    {"dat/img/enemy/yousei1.dat", PaintFairy1}, {"dat/img/enemy/yousei2.dat", PaintFairy2},
    {"dat/img/enemy/yousei3.dat", PaintFairy3}, {"dat/img/enemy/kedama.dat", PaintFuzzball},
    {"dat/img/enemy/yoroi.dat", PaintArmour},   {"dat/img/enemy/eb01.dat", PaintEnemyBullet},
};

}  // namespace

// The span views the static array, so it stays valid for the whole run.
std::span<const Painter> EnemyPainters() { return kPainters; }
