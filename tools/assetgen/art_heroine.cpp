// The heroine: eleven animation sheets (frames of 80 x 80, facing left), her head-up-display faces and
// her life icon. One parametric figure is posed per frame, so every sheet shares proportions.
#include <cmath>
#include <cstdlib>

#include "assetgen/art_common.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kTau = 2 * kPi;

// Colour components are fractions from 0 to 1, as cairo's colour calls take them.
constexpr Rgb kHair{0.176, 0.267, 0.545};
constexpr Rgb kHairLight{0.361, 0.525, 0.839};
constexpr Rgb kCoat{0.925, 0.965, 1.0};
constexpr Rgb kCoatShade{0.690, 0.808, 0.937};
constexpr Rgb kTrim{0.227, 0.482, 0.835};
constexpr Rgb kTights{0.165, 0.227, 0.431};
// kLine is the outline width used throughout the figure; Limb adds it on both sides of each limb
// stroke.
constexpr double kLine = 1.3;

enum Eyes { kOpen, kClosed, kFocused, kHurt };

// Angles are in radians, and the defaults give a neutral stand with the arms slightly apart. beam
// and wings use -1 to mean off.
struct Pose {
  double bob = 0;                    // body drop in px
  double lean = 0;                   // torso tilt (negative leans forward, to the left)
  double legF = 0, legB = 0;         // leg swing from vertical, positive = forward
  double kneeF = 0, kneeB = 0;       // knee bend
  double armF = 0.15, armB = -0.15;  // arm angle from hanging, positive = forward
  double elbowF = 0.2, elbowB = 0.2;
  double wave = 0;   // scarf and ponytail wave phase (radians)
  double lift = 0;   // hair and scarf float upwards (in the air)
  double flare = 0;  // coat hem flare
  Eyes eyes = kOpen;
  double beam = -1;   // >= 0: a glow in the front hand, value = pulse 0..1
  double wings = -1;  // >= 0: ice wings, value = flap 0..1 (1 = raised)
};

// A limb from (x, y) along angle a (0 = down, positive swings towards -x), bent by `bend`.
void Limb(cairo_t* cr, double x, double y, double a, double bend, double l1, double l2, double w, Rgb c,
          double* ex, double* ey) {
  // The knee is l1 from the start along a, and the lower part continues for l2 along a + bend. The
  // end is written to ex and ey so callers can attach a boot or mitten. Example: a = 0 puts the
  // knee straight below, at (x, y + l1).
  const double kx = x - std::sin(a) * l1, ky = y + std::cos(a) * l1;
  const double b = a + bend;
  *ex = kx - std::sin(b) * l2;
  *ey = ky + std::cos(b) * l2;
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_move_to(cr, x, y);
  cairo_line_to(cr, kx, ky);
  cairo_line_to(cr, *ex, *ey);
  // Stroked twice, in ink at w + 2 * kLine and then in colour at w, to give a kLine outline on
  // each side.
  cairo_set_line_width(cr, w + kLine * 2);
  SetColor(cr, pal::kInk);
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, w);
  SetColor(cr, c);
  cairo_stroke(cr);
}

void Boot(cairo_t* cr, double x, double y, double a) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  // Rotating by minus half of the lower leg's angle tilts the boot partway with the shin.
  cairo_rotate(cr, -a * 0.5);
  RoundRect(cr, -5.5, -3.5, 9, 6, 2.5);
  FillStroke(cr, pal::kNavy, pal::kInk, kLine);
  RoundRect(cr, -3.5, -5, 7, 2.6, 1.2);  // fur cuff
  FillStroke(cr, pal::kSnow, pal::kInk, 0.8);
  cairo_restore(cr);
}

void Mitten(cairo_t* cr, double x, double y) {
  cairo_arc(cr, x, y, 2.8, 0, kTau);
  FillStroke(cr, pal::kCoral, pal::kInk, kLine);
}

// Head in its own frame: centre (0, 0), radius 14, face turned to the left.
void Head(cairo_t* cr, const Pose& p) {
  // Coordinates are relative to the head centre and radius 14 from Head's comment; lift pulls the
  // ends of the back hair and ponytail upwards (negative y).
  const double lift = p.lift;
  // Back hair and the ponytail flowing behind.
  cairo_move_to(cr, 2, -13);
  cairo_curve_to(cr, 16, -14, 17, 0, 14 - lift, 13 - lift * 4);
  cairo_curve_to(cr, 8, 15, 2, 12, -2, 8);
  cairo_close_path(cr);
  FillStroke(cr, kHair, pal::kInk, kLine);
  // w1 and w2 are phase-shifted by 1.3 rad, so the middle and the tip of the ponytail wave out of
  // step.
  const double w1 = std::sin(p.wave) * 3, w2 = std::sin(p.wave + 1.3) * 4;
  cairo_move_to(cr, 11, -9);
  cairo_curve_to(cr, 22, -12 - lift * 3, 26, -3 + w1 - lift * 4, 27, 6 + w2 - lift * 8);
  cairo_curve_to(cr, 22, 4 + w1 - lift * 5, 18, 0, 12, -2);
  cairo_close_path(cr);
  FillStroke(cr, kHair, pal::kInk, kLine);
  // Face.
  cairo_arc(cr, 0, 0, 14, 0, kTau);
  FillStroke(cr, pal::kSkin, pal::kInk, kLine);
  // Front hair: a cap with bangs over the forehead.
  cairo_move_to(cr, -15, 1);
  cairo_curve_to(cr, -17, -12, -8, -17, 1, -16);
  cairo_curve_to(cr, 11, -16, 16, -8, 15, 2);
  cairo_curve_to(cr, 12, -2, 9, -5, 7, -6);
  cairo_line_to(cr, 4, -2);
  cairo_line_to(cr, 2, -7);
  cairo_line_to(cr, -3, -3);
  cairo_line_to(cr, -5, -8);
  cairo_line_to(cr, -10, -4);
  cairo_line_to(cr, -11, -8);
  cairo_close_path(cr);
  FillStroke(cr, kHair, pal::kInk, kLine);
  cairo_move_to(cr, -8, -12);  // shine
  cairo_curve_to(cr, -4, -14, 2, -14, 6, -12);
  cairo_set_line_width(cr, 1.4);
  SetColor(cr, kHairLight);
  cairo_stroke(cr);
  // Snowflake hair clip.
  Snowflake(cr, 8, -9, 3.2, 1.1, pal::kCyan);
  // Eyes: the near one larger (three-quarter view to the left).
  for (int k = 0; k < 2; ++k) {
    // The near eye sits at x -7.5 and is wider (rx 2.4) than the far one at 1.5 (rx 1.9).
    const double ex = k == 0 ? -7.5 : 1.5, rx = k == 0 ? 2.4 : 1.9, ry = 3.3;
    const double ey = 1.5;
    // Closed eyes are a downward curve and hurt eyes a chevron. Open and focused eyes get a navy
    // iris, a cyan lower highlight and a white catchlight; focused also flattens the iris to 80%
    // height and adds a brow.
    if (p.eyes == kClosed) {
      cairo_move_to(cr, ex - rx - 0.5, ey);
      cairo_curve_to(cr, ex - rx / 2, ey + 2, ex + rx / 2, ey + 2, ex + rx + 0.5, ey);
      cairo_set_line_width(cr, 1.4);
      SetColor(cr, pal::kInk);
      cairo_stroke(cr);
    } else if (p.eyes == kHurt) {
      cairo_move_to(cr, ex - rx, ey - 2);
      cairo_line_to(cr, ex + rx, ey);
      cairo_line_to(cr, ex - rx, ey + 2);
      cairo_set_line_width(cr, 1.3);
      SetColor(cr, pal::kInk);
      cairo_stroke(cr);
    } else {
      EllipsePath(cr, ex, ey, rx, p.eyes == kFocused ? ry * 0.8 : ry);
      SetColor(cr, pal::kNavy);
      cairo_fill(cr);
      EllipsePath(cr, ex, ey + 1.2, rx * 0.75, ry * 0.45);
      SetColor(cr, pal::kCyan);
      cairo_fill(cr);
      cairo_arc(cr, ex - rx * 0.3, ey - 1.2, 0.9, 0, kTau);
      SetColor(cr, pal::kWhite);
      cairo_fill(cr);
      if (p.eyes == kFocused) {  // brow
        cairo_move_to(cr, ex - rx, ey - 4.3);
        cairo_line_to(cr, ex + rx, ey - 3.3 + (k == 0 ? 1 : -0.2));
        cairo_set_line_width(cr, 1.1);
        SetColor(cr, pal::kInk);
        cairo_stroke(cr);
      }
    }
  }
  EllipsePath(cr, -9.5, 6.5, 2.3, 1.3);  // blush
  SetColor(cr, pal::kRose, 0.8);
  cairo_fill(cr);
  // Both mouths end in the single stroke below: a small ellipse outline when hurt, otherwise a
  // smile curve.
  if (p.eyes == kHurt) {
    EllipsePath(cr, -5, 8.5, 1.6, 1.2);
  } else {
    cairo_move_to(cr, -6.8, 8);
    cairo_curve_to(cr, -5.8, 9.3, -4.4, 9.3, -3.6, 8);
  }
  cairo_set_line_width(cr, 1.1);
  SetColor(cr, pal::kInk);
  cairo_stroke(cr);
}

void Wing(cairo_t* cr, double flap, double dir) {
  cairo_save(cr);
  // With flap 0 the rotation is 0.9 * dir, and with flap 1 it is -0.4 * dir. The 1.7 scale
  // enlarges the wing path, including its 0.9 outline.
  cairo_rotate(cr, dir * (0.9 - flap * 1.3));
  cairo_scale(cr, 1.7, 1.7);
  cairo_move_to(cr, 0, 0);
  cairo_curve_to(cr, 6, -4, 14, -10, 20, -8);
  cairo_curve_to(cr, 16, -3, 17, 1, 12, 3);
  cairo_curve_to(cr, 12, 5, 8, 6, 0, 2);
  cairo_close_path(cr);
  SetColor(cr, pal::kIce, 0.8);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 0.9);
  SetColor(cr, pal::kBlue);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void Figure(cairo_t* cr, const Pose& p) {
  // The hip is at (41, 62 + bob); a positive bob lowers the whole figure.
  const double hipX = 41, hipY = 62 + p.bob;
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  double fx, fy;
  // Legs: back leg first, then the front one.
  Limb(cr, hipX + 3, hipY - 2, p.legB, -p.kneeB, 8.5, 8.5, 5, kTights, &fx, &fy);
  Boot(cr, fx, fy, p.legB - p.kneeB);
  Limb(cr, hipX - 2, hipY - 2, p.legF, -p.kneeF, 8.5, 8.5, 5, Lighten(kTights, 0.12), &fx, &fy);
  Boot(cr, fx, fy, p.legF - p.kneeF);

  // From here on everything is relative to the hip and tilted by lean, so the torso, wing, arms,
  // scarf and head tilt together while the legs do not.
  cairo_save(cr);
  cairo_translate(cr, hipX, hipY);
  cairo_rotate(cr, p.lean);
  // The wing is drawn before the back arm and coat, so it appears behind the body.
  if (p.wings >= 0) {
    cairo_save(cr);
    cairo_translate(cr, 5, -14);
    Wing(cr, p.wings, -1);
    cairo_restore(cr);
  }
  // Back arm.
  double hx, hy;
  Limb(cr, 3, -16, p.armB, p.elbowB, 6.5, 6.5, 4.6, kCoatShade, &hx, &hy);
  Mitten(cr, hx, hy);
  // Scarf tail flowing behind.
  const double s1 = std::sin(p.wave) * 2.5 - p.lift * 3, s2 = std::sin(p.wave + 1.6) * 3.5 - p.lift * 6;
  cairo_move_to(cr, 2, -19);
  cairo_curve_to(cr, 9, -20 + s1, 15, -19 + s2, 21, -17 + s2);
  cairo_line_to(cr, 20, -12 + s2);
  cairo_curve_to(cr, 14, -14 + s1, 8, -14, 2, -14);
  cairo_close_path(cr);
  FillStroke(cr, pal::kCoral, pal::kInk, kLine);
  // Coat: an A-line from the shoulders to the hem.
  const double fl = p.flare;
  cairo_move_to(cr, -7, -20);
  cairo_curve_to(cr, -10, -12, -12 - fl, -2, -14 - fl, 5);
  cairo_curve_to(cr, -5, 8, 5, 8, 13 + fl, 5);
  cairo_curve_to(cr, 11 + fl, -2, 10, -12, 8, -20);
  cairo_close_path(cr);
  cairo_pattern_t* g = cairo_pattern_create_linear(-12, 0, 12, 0);
  cairo_pattern_add_color_stop_rgb(g, 0, kCoat.r, kCoat.g, kCoat.b);
  cairo_pattern_add_color_stop_rgb(g, 1, kCoatShade.r, kCoatShade.g, kCoatShade.b);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  cairo_set_line_width(cr, kLine);
  SetColor(cr, pal::kInk);
  cairo_stroke(cr);
  // Hem trim and front buttons.
  cairo_move_to(cr, -13.5 - fl, 2.5);
  cairo_curve_to(cr, -5, 5.5, 5, 5.5, 12.5 + fl, 2.5);
  cairo_set_line_width(cr, 2.2);
  SetColor(cr, kTrim);
  cairo_stroke(cr);
  for (double by : {-11.0, -5.0}) {
    cairo_arc(cr, -5.5, by, 1.1, 0, kTau);
    SetColor(cr, kTrim);
    cairo_fill(cr);
  }
  // Head.
  cairo_save(cr);
  cairo_translate(cr, -2, -33);
  Head(cr, p);
  cairo_restore(cr);
  // Scarf wrap over the neck, knot at the front.
  RoundRect(cr, -9, -22, 19, 6, 3);
  FillStroke(cr, pal::kCoral, pal::kInk, kLine);
  cairo_move_to(cr, -6, -17);
  cairo_line_to(cr, -9, -9 + std::sin(p.wave) * 0.8);
  cairo_line_to(cr, -4, -10);
  cairo_close_path(cr);
  FillStroke(cr, Darken(pal::kCoral, 0.1), pal::kInk, 1);
  // Front arm.
  Limb(cr, -3, -16, p.armF, p.elbowF, 6.5, 6.5, 4.8, kCoat, &hx, &hy);
  Mitten(cr, hx, hy);
  if (p.beam >= 0) {
    // The beam glow sits at the mitten, 2 px further left (forward), and grows with the beam
    // pulse.
    Glow(cr, hx - 2, hy, 9 + 2 * p.beam, pal::kCyan, 0.9);
    Glow(cr, hx - 2, hy, 4, pal::kWhite, 1);
    Sparkle(cr, hx - 6, hy - 3, 3 + 2 * p.beam, pal::kWhite);
  }
  cairo_restore(cr);
}

Pose Stand(double ph) {
  Pose p;
  // One gentle bob and one ponytail wave per loop.
  p.bob = std::sin(ph * kTau) * 0.8;
  p.wave = ph * kTau;
  p.armF = 0.12 + std::sin(ph * kTau) * 0.04;
  return p;
}

Pose Walk(double ph) {
  Pose p;
  const double s = std::sin(ph * kTau);
  // The legs swing in opposite directions by 0.55 rad. Each knee bends only while its leg swings
  // back (the front knee when s < 0, the back knee when s > 0) and stays at 0.1 otherwise, and the
  // arms swing against the legs.
  p.legF = 0.55 * s;
  p.legB = -0.55 * s;
  p.kneeF = s < 0 ? -0.5 * s : 0.1;
  p.kneeB = s > 0 ? 0.5 * s : 0.1;
  p.armF = -0.5 * s;
  p.armB = 0.5 * s;
  // bob is -0.7 when the legs pass each other (abs(cos) = 1) and 0.8 at full stride, so the body
  // rises and drops twice per loop.
  p.bob = -std::abs(std::cos(ph * kTau)) * 1.5 + 0.8;
  p.lean = -0.06;
  p.wave = ph * kTau * 2;
  p.flare = 1;
  return p;
}

Pose Air(double ph) {
  Pose p;
  // The legs are tucked in a fixed pose and only the front arm sways with the phase; lift makes
  // the hair and scarf float.
  p.bob = -3;
  p.legF = 0.7;
  p.kneeF = -1.3;
  p.legB = 0.1;
  p.kneeB = -0.9;
  p.armF = 1.1 + std::sin(ph * kTau) * 0.15;
  p.armB = -1.2;
  p.lift = 0.8;
  p.flare = 2.5;
  p.wave = ph * kTau;
  return p;
}

void WithBeam(Pose& p, double ph, bool focused = true) {
  // The front arm is held straight forward and the beam pulses between 0 and 1 twice per loop.
  p.armF = 1.5;
  p.elbowF = 0;
  p.beam = 0.5 + 0.5 * std::sin(ph * kTau * 2);
  if (focused) p.eyes = kFocused;
}

void WithCarry(Pose& p) {
  p.armF = 1.35;
  p.elbowF = 0.25;
  p.armB = 1.15;
  p.elbowB = 0.35;
}

void PaintSheet(PaintJob& job, Pose (*pose)(double), void (*tweak)(Pose&, double)) {
  cairo_t* cr = job.cr;
  // pose builds the base pose from the frame's phase, and tweak, which may be null, adjusts it
  // before drawing.
  ForEachFrame(cr, job.entry, true, [&](int i, double ph) {
    Pose p = pose(ph);
    if (tweak) tweak(p, ph);
    // One stand frame blinks.
    if (job.entry.frames == 4 && pose == Stand && tweak == nullptr && i == 0) p.eyes = kClosed;
    Figure(cr, p);
  });
}

void PaintC00(PaintJob& j) { PaintSheet(j, Stand, nullptr); }
void PaintC01(PaintJob& j) { PaintSheet(j, Walk, nullptr); }
void PaintC02(PaintJob& j) { PaintSheet(j, Air, nullptr); }
void PaintC03(PaintJob& j) {
  // These lambdas capture nothing, so they convert to the plain function pointer that PaintSheet
  // takes.
  PaintSheet(j, Stand, [](Pose& p, double ph) { WithBeam(p, ph); });
}
void PaintC04(PaintJob& j) {
  PaintSheet(j, Walk, [](Pose& p, double ph) { WithBeam(p, ph); });
}
void PaintC05(PaintJob& j) {
  PaintSheet(j, Air, [](Pose& p, double ph) {
    WithBeam(p, ph);
    // Overrides the back arm to swing further back while the beam is held.
    p.armB = -1.4;
  });
}
void PaintC06(PaintJob& j) {
  PaintSheet(j, Stand, [](Pose& p, double) { WithCarry(p); });
}
void PaintC07(PaintJob& j) {
  PaintSheet(j, Walk, [](Pose& p, double) { WithCarry(p); });
}
void PaintC08(PaintJob& j) {
  PaintSheet(j, Air, [](Pose& p, double) { WithCarry(p); });
}
void PaintC09(PaintJob& j) {
  // A forward-leaning walk with both arms reaching ahead, the back leg pushed further back, the
  // body lowered 1.5 px and focused eyes.
  PaintSheet(j, Walk, [](Pose& p, double) {
    p.lean = -0.32;
    p.armF = 1.75;
    p.elbowF = 0.1;
    p.armB = 1.6;
    p.elbowB = 0.15;
    p.legB -= 0.25;
    p.bob += 1.5;
    p.eyes = kFocused;
  });
}
void PaintC10(PaintJob& j) {
  PaintSheet(j, Air, [](Pose& p, double ph) {
    // f is 1 at phase 0 and 0 at phase 0.5. It drives the wings, the arms spreading, the body
    // rising 2 extra px and the hair lift from 0.4 to 1.0, all together.
    const double f = 0.5 + 0.5 * std::cos(ph * kTau);  // 1 = wings raised
    p.wings = f;
    p.armF = 0.5 + 1.0 * f;
    p.armB = -(0.6 + 1.0 * f);
    p.elbowF = p.elbowB = 0.1;
    p.bob = -3 - f * 2;
    p.legF = 0.3;
    p.kneeF = -0.6;
    p.lift = 0.4 + f * 0.6;
    p.eyes = kClosed;
  });
}

// Head-up-display face: a round badge with the heroine's bust.
void Badge(cairo_t* cr, double w, double h, Rgb rim) {
  // r is half the shorter side minus 4. The radial gradient's lighter centre is raised above the
  // middle, and the 4-wide rim stroke runs from r - 2 to r + 2.
  const double cx = w / 2, cy = h / 2, r = std::min(w, h) / 2 - 4;
  cairo_arc(cr, cx, cy, r, 0, kTau);
  cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy - r * 0.4, r * 0.1, cx, cy, r);
  cairo_pattern_add_color_stop_rgb(g, 0, pal::kBlue.r, pal::kBlue.g, pal::kBlue.b);
  cairo_pattern_add_color_stop_rgb(g, 1, pal::kNavy.r, pal::kNavy.g, pal::kNavy.b);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  cairo_arc(cr, cx, cy, r, 0, kTau);
  cairo_set_line_width(cr, 4);
  SetColor(cr, rim);
  cairo_stroke(cr);
}

void PaintFace(PaintJob& job) {
  cairo_t* cr = job.cr;
  const double w = job.entry.width, h = job.entry.height;
  // Reads the number from the stem's third character on, so a stem like cf1 yields 1. atoi returns
  // 0 when no digits follow, which gives the normal face.
  const int which = std::atoi(job.stem.c_str() + 2);  // cf0 normal, cf1 hurt, cf2 cheerful
  Badge(cr, w, h, which == 1 ? pal::kCoral : pal::kCyan);
  // The clip radius is the badge radius minus 2, the inner edge of the rim, so the bust never
  // covers the rim.
  const double r = std::min(w, h) / 2 - 6;
  cairo_save(cr);
  cairo_arc(cr, w / 2, h / 2, r, 0, kTau);
  cairo_clip(cr);
  // The bust is drawn in head units scaled 3.4 times, with its origin a little right of and below
  // the badge centre.
  cairo_translate(cr, w / 2 + 4, h / 2 + 8);
  cairo_scale(cr, 3.4, 3.4);
  Pose p;
  p.eyes = which == 1 ? kHurt : which == 2 ? kClosed : kOpen;
  p.wave = 0.8;
  // Shoulders and scarf under the head.
  cairo_move_to(cr, -18, 24);
  cairo_curve_to(cr, -14, 12, 14, 12, 18, 24);
  cairo_close_path(cr);
  FillStroke(cr, kCoat, pal::kInk, 0.6);
  RoundRect(cr, -9, 9, 19, 6, 3);
  FillStroke(cr, pal::kCoral, pal::kInk, 0.6);
  // Moves the head up from the shoulders before drawing it.
  cairo_translate(cr, -1, -4);
  Head(cr, p);
  if (which == 1) {  // a sweat drop
    cairo_move_to(cr, 12, -10);
    cairo_curve_to(cr, 10, -6, 11, -4, 13, -4);
    cairo_curve_to(cr, 15, -4, 15, -7, 12, -10);
    SetColor(cr, pal::kIce);
    cairo_fill(cr);
  }
  cairo_restore(cr);
  // These sparkles are drawn after the restore, outside the clip and in plain pixels, so they may
  // overlap the rim.
  if (which == 2) {
    Sparkle(cr, 26, 30, 9, pal::kAmber);
    Sparkle(cr, w - 28, 36, 6, pal::kWhite);
  }
}

void PaintLifeIcon(PaintJob& job) {
  cairo_t* cr = job.cr;
  // Fixed 40 by 40 coordinates, independent of the entry's size; only the head is drawn, at
  // slightly under its own scale.
  Badge(cr, 40, 40, pal::kCyan);
  cairo_save(cr);
  cairo_arc(cr, 20, 20, 15, 0, kTau);
  cairo_clip(cr);
  cairo_translate(cr, 21, 22);
  cairo_scale(cr, 0.95, 0.95);
  Pose p;
  Head(cr, p);
  cairo_restore(cr);
}

const Painter kPainters[] = {
    {"dat/img/char/c00.dat", PaintC00},
    {"dat/img/char/c01.dat", PaintC01},
    {"dat/img/char/c02.dat", PaintC02},
    {"dat/img/char/c03.dat", PaintC03},
    {"dat/img/char/c04.dat", PaintC04},
    {"dat/img/char/c05.dat", PaintC05},
    {"dat/img/char/c06.dat", PaintC06},
    {"dat/img/char/c07.dat", PaintC07},
    {"dat/img/char/c08.dat", PaintC08},
    {"dat/img/char/c09.dat", PaintC09},
    {"dat/img/char/c10.dat", PaintC10},
    {"dat/img/inter_face/ch_name/*", PaintFace},
    {"dat/img/inter_face/cont_img.dat", PaintLifeIcon},
};

}  // namespace

// The span views the static array, so it stays valid for the whole run.
std::span<const Painter> HeroinePainters() { return kPainters; }

void DrawHeroineFigure(cairo_t* cr, double cx, double footY, double scale, int mood) {
  // At phase 0.25 Stand gives bob 0.8 and armF 0.16; with mood 1, WithBeam at the same phase gives
  // a beam pulse of 0.5.
  Pose p = Stand(0.25);
  if (mood == 1) WithBeam(p, 0.25);
  // Mood 2 closes the eyes and raises the front arm high, to 2.6 rad. Moods other than 1 and 2
  // keep the plain stand.
  if (mood == 2) {
    p.eyes = kClosed;
    p.armF = 2.6;
    p.elbowF = 0.3;
  }
  p.wave = 1.0;
  cairo_save(cr);
  cairo_translate(cr, cx, footY);
  cairo_scale(cr, scale, scale);
  // Frame point (41, 80), the hip's x on the bottom edge of the 80-pixel frame, lands on (cx,
  // footY) after scaling.
  cairo_translate(cr, -41, -80);
  Figure(cr, p);
  cairo_restore(cr);
}

void DrawHeroinePortrait(cairo_t* cr, double w, double h, int expression) {
  Pose p;
  // Expression 1 closes the eyes, 2 gives focused eyes plus the sweat drop below, and any other
  // value gives open eyes.
  p.eyes = expression == 1 ? kClosed : expression == 2 ? kFocused : kOpen;
  p.wave = 1.2;
  cairo_save(cr);
  cairo_translate(cr, w / 2, h * 0.58);
  // The shoulders span -20 to 20 units, so a scale of w / 46 makes them cover about 87% of the
  // width. The origin sits at the horizontal centre, 58% of the way down.
  const double s = w / 46;
  cairo_scale(cr, s, s);
  // Coat shoulders and arms, then the head.
  cairo_move_to(cr, -20, 40);
  cairo_curve_to(cr, -20, 14, -12, 8, 0, 8);
  cairo_curve_to(cr, 12, 8, 20, 14, 20, 40);
  cairo_close_path(cr);
  FillStroke(cr, kCoat, pal::kInk, 0.5);
  cairo_move_to(cr, -3, 14);
  cairo_line_to(cr, -3, 40);
  cairo_set_line_width(cr, 1);
  SetColor(cr, kTrim);
  cairo_stroke(cr);
  RoundRect(cr, -11, 5, 22, 7, 3.5);
  FillStroke(cr, pal::kCoral, pal::kInk, 0.5);
  cairo_move_to(cr, 6, 10);
  cairo_curve_to(cr, 14, 12, 18, 18, 19, 24);
  cairo_line_to(cr, 14, 24);
  cairo_curve_to(cr, 12, 18, 8, 14, 4, 12);
  cairo_close_path(cr);
  FillStroke(cr, pal::kCoral, pal::kInk, 0.5);
  // The head centre sits 8 units above the bust origin.
  cairo_translate(cr, 0, -8);
  Head(cr, p);
  if (expression == 2) {
    cairo_move_to(cr, 12, -8);
    cairo_curve_to(cr, 10, -4, 11, -2, 13, -2);
    cairo_curve_to(cr, 15, -2, 15, -5, 12, -8);
    SetColor(cr, pal::kIce);
    cairo_fill(cr);
  }
  cairo_restore(cr);
}
