// The six bosses: pose strips of 80 x 80 frames (the stage-5 giant: 220 x 320), facing left and played
// from the last frame down; their head-up-display faces, title cards, companion and mirror props and
// bullets.
#include <cmath>
#include <cstring>
#include <string>

#include "assetgen/art_common.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kTau = 2 * kPi;

// BossHead has a drawing branch for each of these five values: braids and hood are drawn behind
// the face, and ears, crest and witch hat on top of the hair cap.
enum Headgear { kHood, kEars, kCrest, kWitchHat, kBraids };
// BossFigure paints wings behind the body, and staff, blade and orbs at the front hand; kNone and
// kWings fall to the switch's default, which only adds a hand glow.
enum Prop { kStaff, kNone, kBlade, kWings, kOrbs };

// The fixed appearance of one boss: colours for the robe, hair, trim and eyes, plus which headgear
// and hand prop BossFigure draws.
struct Look {
  Rgb robe, hair, trim, eyes;
  Headgear head;
  Prop prop;
  bool legs;  // walkers show legs; casters float in long robes
};

// Bosses 1 to 4 have their own looks, and every other number, including 5 and 6, gets the last
// one; stage 5's poses bypass this through Giant.
Look LookOf(int boss) {
  switch (boss) {
    case 1:
      return {pal::kViolet, pal::kSnow, pal::kAmber, pal::kCoral, kHood, kStaff, false};  // drosk
    case 2:
      return {pal::kMint, pal::kAmber, pal::kCoral, pal::kDeep, kBraids, kNone, true};  // pettra
    case 3:
      return {pal::kSteel, pal::kNavy, pal::kCoral, pal::kAmber, kEars, kBlade, true};  // mullo
    case 4:
      return {pal::kSnow, pal::kSky, pal::kAmber, pal::kAmber, kCrest, kWings, false};  // sarvo
    default:
      return {pal::kNavy, pal::kViolet, pal::kAmber, pal::kAmber, kWitchHat, kOrbs, false};  // benno
  }
}

// One frame's pose, filled by the animation functions below from the frame phase. Arm angles are
// in radians as Arm reads them, a glow below zero means no glow, jump overrides the leg angles,
// and carry only matters for boss 2.
struct Act {
  double bob = 0, armF = 0.3, armB = -0.2, leg = 0, lean = 0, glow = -1, wing = 0;
  bool jump = false, guard = false, hurt = false, carry = false;
};

// Draws a 13 px limb from the shoulder (x, y) and returns the hand centre in hx, hy. Angle 0 hangs
// straight down and positive angles swing toward the facing side: a = π/2 puts the hand at (x −
// 13, y). The ink stroke is preserved and restroked thinner in colour to give an outline.
void Arm(cairo_t* cr, double x, double y, double a, Rgb c, double* hx, double* hy) {
  *hx = x - std::sin(a) * 13;
  *hy = y + std::cos(a) * 13;
  cairo_move_to(cr, x, y);
  cairo_line_to(cr, *hx, *hy);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, 7.5);
  SetColor(cr, pal::kInk);
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 5);
  SetColor(cr, c);
  cairo_stroke(cr);
  cairo_arc(cr, *hx, *hy, 3, 0, kTau);
  FillStroke(cr, pal::kSkin, pal::kInk, 1.2);
}

// Draw order sets the layering: braids and hood first so the face covers them, then the face, hair
// cap, headgear, eyes and mouth. The wave argument moves the braid, hood and hat tips.
void BossHead(cairo_t* cr, const Look& k, bool hurt, double wave) {
  // In head space: centre (0, 0), radius 11, facing left.
  if (k.head == kBraids) {
    // Two braids: s scales the x offsets, so the 0.6 braid hangs nearer the face than the 1.0 one.
    for (double s : {1.0, 0.6}) {
      cairo_move_to(cr, 6 * s, 2);
      cairo_curve_to(cr, 14 * s, 8, 12 * s + std::sin(wave) * 2, 16, 9 * s, 22);
      cairo_set_line_width(cr, 5);
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      SetColor(cr, pal::kInk);
      cairo_stroke_preserve(cr);
      cairo_set_line_width(cr, 3.4);
      SetColor(cr, k.hair);
      cairo_stroke(cr);
    }
  }
  if (k.head == kHood) {
    cairo_move_to(cr, -13, 8);
    cairo_curve_to(cr, -16, -14, 8, -22, 20 + std::sin(wave) * 2, -6);
    cairo_curve_to(cr, 16, 4, 14, 10, 10, 14);
    cairo_close_path(cr);
    FillStroke(cr, Darken(k.robe, 0.2), pal::kInk, 1.3);
  }
  // Face circle of radius 11 at the head origin; everything after it paints over it.
  cairo_arc(cr, 0, 0, 11, 0, kTau);
  FillStroke(cr, pal::kSkin, pal::kInk, 1.3);
  // Hair cap.
  cairo_move_to(cr, -12, 1);
  cairo_curve_to(cr, -12, -10, -4, -13, 2, -12);
  cairo_curve_to(cr, 10, -12, 13, -5, 12, 4);
  cairo_line_to(cr, 5, -3);
  cairo_line_to(cr, 1, -6);
  cairo_line_to(cr, -4, -3);
  cairo_line_to(cr, -8, -6);
  cairo_close_path(cr);
  FillStroke(cr, k.head == kHood ? k.hair : k.hair, pal::kInk, 1.2);
  if (k.head == kEars) {
    for (double x : {-3.0, 6.0}) {
      cairo_move_to(cr, x - 4, -9);
      cairo_line_to(cr, x + 1, -20);
      cairo_line_to(cr, x + 4, -8);
      cairo_close_path(cr);
      FillStroke(cr, k.hair, pal::kInk, 1.2);
    }
  } else if (k.head == kCrest) {
    for (int f = 0; f < 3; ++f) {
      cairo_move_to(cr, 2, -10);
      cairo_curve_to(cr, 6 + f * 4, -18 - f * 2, 12 + f * 5, -16 - f, 16 + f * 4, -10 - f * 2);
      cairo_line_to(cr, 6, -8);
      cairo_close_path(cr);
      FillStroke(cr, f == 1 ? k.trim : k.hair, pal::kInk, 1);
    }
  } else if (k.head == kWitchHat) {
    EllipsePath(cr, 0, -7, 17, 3.5);  // brim
    FillStroke(cr, k.robe, pal::kInk, 1.3);
    cairo_move_to(cr, -9, -8);
    cairo_curve_to(cr, -4, -14, 2, -18, 7 + std::sin(wave) * 2, -21);
    cairo_curve_to(cr, 7, -16, 9, -12, 10, -8);
    cairo_close_path(cr);
    FillStroke(cr, k.robe, pal::kInk, 1.3);
    cairo_rectangle(cr, -8, -11, 17, 2.5);
    SetColor(cr, k.trim);
    cairo_fill(cr);
  }
  // Eyes.
  for (double ex : {-6.0, 0.5}) {
    if (hurt) {
      cairo_move_to(cr, ex - 2, 0);
      cairo_line_to(cr, ex + 2, 2);
      cairo_line_to(cr, ex - 2, 4);
      cairo_set_line_width(cr, 1.3);
      SetColor(cr, pal::kInk);
      cairo_stroke(cr);
    } else {
      EllipsePath(cr, ex, 2, ex < 0 ? 2 : 1.6, 2.8);
      SetColor(cr, k.eyes);
      cairo_fill(cr);
      cairo_arc(cr, ex - 0.5, 1, 0.7, 0, kTau);
      SetColor(cr, pal::kWhite);
      cairo_fill(cr);
    }
  }
  cairo_move_to(cr, -6, 7.5);
  cairo_line_to(cr, -3, 7.5);
  cairo_set_line_width(cr, 1);
  SetColor(cr, pal::kInk);
  cairo_stroke(cr);
}

// The figure stands in an 80 px frame with its centre line at x = 40 and hip at row 58 moved by
// bob. Glow, wings and legs are drawn in frame space. The body, head, arms and props sit inside a
// translate to the hip and a rotate by lean, so leaning tilts the upper body about the hip while
// the legs stay upright.
void BossFigure(cairo_t* cr, const Look& k, const Act& a, double ph) {
  const double cx = 40, hip = 58 + a.bob;
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // Radius 34 + 4·glow, so glow running 0 to 1 widens it from 34 to 38.
  if (a.glow >= 0) Glow(cr, cx, hip - 14, 34 + 4 * a.glow, k.trim, 0.35);
  if (k.prop == kWings) {
    // The second wing (s = 0.7) is shorter and folds less with a.wing than the first.
    for (double s : {1.0, 0.7}) {
      cairo_save(cr);
      cairo_translate(cr, cx + 6, hip - 20);
      cairo_rotate(cr, -0.3 - a.wing * 0.6 * s);
      cairo_move_to(cr, 0, 0);
      cairo_curve_to(cr, 10, -20, 28, -24, 36 * s, -14);
      cairo_curve_to(cr, 28, -8, 30, 0, 22, 4);
      cairo_curve_to(cr, 18, 10, 8, 8, 0, 4);
      cairo_close_path(cr);
      FillStroke(cr, s == 1 ? pal::kSnow : pal::kIce, pal::kInk, 1.3);
      cairo_restore(cr);
    }
  }
  if (k.legs) {
    for (int s : {1, -1}) {
      // Walking legs take opposite angles ±a.leg; a jump fixes them at 0.8 and −0.2. The foot is
      // placed like Arm's hand, but 14 px from the hip.
      const double ang = a.jump ? (s > 0 ? 0.8 : -0.2) : s * a.leg;
      // The hips sit 3 px either side of the centre line, at x = 37 and 43.
      const double fx = cx + s * -3 - std::sin(ang) * 14, fy = hip + std::cos(ang) * 14;
      cairo_move_to(cr, cx + s * -3, hip);
      cairo_line_to(cr, fx, fy);
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      cairo_set_line_width(cr, 7);
      SetColor(cr, pal::kInk);
      cairo_stroke_preserve(cr);
      cairo_set_line_width(cr, 4.6);
      SetColor(cr, Darken(k.robe, 0.35));
      cairo_stroke(cr);
      RoundRect(cr, fx - 6, fy - 2, 10, 5, 2);
      FillStroke(cr, k.trim, pal::kInk, 1);
    }
  }
  cairo_save(cr);
  cairo_translate(cr, cx, hip);
  cairo_rotate(cr, a.lean);
  double hx, hy;
  // The back arm comes before the robe so the robe covers its shoulder; its hand position is
  // overwritten by the front arm and never used.
  Arm(cr, 4, -22, a.armB, Darken(k.robe, 0.2), &hx, &hy);
  // Robe or tunic.
  const double hem = k.legs ? 4 : 18, flare = k.legs ? 12 : 16 + std::sin(ph * kTau) * 2;
  cairo_move_to(cr, -8, -26);
  cairo_curve_to(cr, -12, -12, -flare, hem - 6, -flare, hem);
  cairo_curve_to(cr, -6, hem + 3, 6, hem + 3, flare, hem);
  cairo_curve_to(cr, flare, hem - 6, 12, -12, 8, -26);
  cairo_close_path(cr);
  FillStroke(cr, k.robe, pal::kInk, 1.4);
  cairo_move_to(cr, -flare + 1, hem - 2);
  cairo_curve_to(cr, -6, hem + 1, 6, hem + 1, flare - 1, hem - 2);
  cairo_set_line_width(cr, 2.5);
  SetColor(cr, k.trim);
  cairo_stroke(cr);
  cairo_save(cr);
  // The head centre lies 36 px above the hip and 1 px forward, inside the leaned body space.
  cairo_translate(cr, -1, -36);
  BossHead(cr, k, a.hurt, ph * kTau);
  cairo_restore(cr);
  // The front arm is drawn after the head so it reads in front; its hx, hy anchor every prop
  // below.
  Arm(cr, -3, -22, a.armF, k.robe, &hx, &hy);
  switch (k.prop) {
    case kStaff:
      cairo_move_to(cr, hx + 2, hy + 14);
      cairo_line_to(cr, hx - 1, hy - 15);
      cairo_set_line_width(cr, 3);
      SetColor(cr, {0.55, 0.38, 0.3});
      cairo_stroke(cr);
      // The staff orb's glow radius is 8, growing by up to 6 while the pose glows.
      Glow(cr, hx - 1, hy - 17, 8 + (a.glow >= 0 ? 6 * a.glow : 0), pal::kCoral, 0.9);
      cairo_arc(cr, hx - 1, hy - 17, 4, 0, kTau);
      FillStroke(cr, pal::kAmber, pal::kInk, 1.2);
      break;
    case kBlade:
      // A guarding blade becomes an ice shield held at the hand.
      if (a.guard) {
        RoundRect(cr, hx - 12, hy - 18, 10, 32, 4);
        FillStroke(cr, pal::kIce, pal::kInk, 1.4, 0.9);
      } else {
        cairo_move_to(cr, hx, hy);
        cairo_line_to(cr, hx - 24, hy - 6);
        cairo_set_line_width(cr, 3.5);
        SetColor(cr, pal::kInk);
        cairo_stroke_preserve(cr);
        cairo_set_line_width(cr, 2);
        SetColor(cr, pal::kSnow);
        cairo_stroke(cr);
      }
      break;
    case kOrbs:
      // Three orbs spaced a third of a turn apart circle 20 px out and ±6 px up and down around a
      // point 20 px above the hip; they go round once per loop.
      for (int o = 0; o < 3; ++o) {
        const double ang = ph * kTau + o * kTau / 3;
        const double ox = std::cos(ang) * 20, oy = -20 + std::sin(ang) * 6;
        Glow(cr, ox, oy, 7, pal::kViolet, 0.9);
        cairo_arc(cr, ox, oy, 2.5, 0, kTau);
        SetColor(cr, pal::kWhite);
        cairo_fill(cr);
      }
      if (a.glow >= 0) {
        Glow(cr, hx - 3, hy, 10 + 4 * a.glow, pal::kAmber, 0.9);
        Sparkle(cr, hx - 3, hy, 7, pal::kWhite);
      }
      break;
    // The default handles kNone and kWings: just a trim-coloured glow at the hand while the pose
    // glows.
    default:
      if (a.glow >= 0) Glow(cr, hx - 3, hy, 8 + 4 * a.glow, k.trim, 0.9);
      break;
  }
  cairo_restore(cr);
}

// Companion of the stage-2 boss: a round penguin chick.
void Penguin(cairo_t* cr, double cx, double cy, double ph, double scale) {
  // The chick is scaled and rocked up to ±0.15 rad with phase about its own centre; the beak
  // points left like the bosses.
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, scale, scale);
  cairo_rotate(cr, std::sin(ph * kTau) * 0.15);
  EllipsePath(cr, 0, 0, 13, 15);
  FillStroke(cr, pal::kNavy, pal::kInk, 1.4);
  EllipsePath(cr, -3, 3, 8, 10);
  SetColor(cr, pal::kSnow);
  cairo_fill(cr);
  cairo_arc(cr, -6, -5, 2, 0, kTau);
  SetColor(cr, pal::kInk);
  cairo_fill(cr);
  cairo_move_to(cr, -11, -2);
  cairo_line_to(cr, -17, 0);
  cairo_line_to(cr, -11, 2);
  SetColor(cr, pal::kAmber);
  cairo_fill(cr);
  for (double fx : {-5.0, 4.0}) {
    EllipsePath(cr, fx, 15, 4, 2);
    FillStroke(cr, pal::kAmber, pal::kInk, 1);
  }
  RoundRect(cr, -9, -12, 18, 4, 2);  // scarf
  SetColor(cr, pal::kCoral);
  cairo_fill(cr);
  cairo_restore(cr);
}

// Index 13 is the character right after "dat/img/stage", so the stage digit becomes the boss
// number.
int BossOfPath(const char* path) { return path[13] - '0'; }  // "dat/img/stageN/..."

// The boss comes from the path, so one pose function serves the bosses of several stages. Each
// frame's phase is turned into an Act and drawn, and only boss 2 with carry set also gets the
// chick.
void PaintPose(PaintJob& j, Act (*act)(double)) {
  const int boss = BossOfPath(j.entry.path);
  const Look look = LookOf(boss);
  ForEachFrame(j.cr, j.entry, true, [&](int, double ph) {
    Act a = act(ph);
    BossFigure(j.cr, look, a, ph);
    // The chick sits at x = 24, ahead of the body, and follows the bob.
    if (boss == 2 && a.carry) Penguin(j.cr, 24, 44 + a.bob, ph, 0.6);
  });
}

// A ±2 px bob over one loop; the rest keeps Act's defaults, with relaxed arms and no glow.
Act Idle(double ph) {
  Act a;
  a.bob = std::sin(ph * kTau) * 2;
  return a;
}
// Arms raised: 2.6 puts the front hand about 7 px forward and 11 px up, and −2.2 puts the back
// hand about 10 px back and 8 px up. The glow pulses between 0 and 1.
Act Cast(double ph) {
  Act a = Idle(ph);
  a.armF = 2.6;
  a.armB = -2.2;
  a.glow = 0.5 + 0.5 * std::sin(ph * kTau);
  return a;
}
// Front arm near horizontal; the negative lean tilts the head toward the facing side, about 4 px
// at head height.
Act Attack(double ph) {
  Act a = Idle(ph);
  a.armF = 1.6;
  a.lean = -0.12;
  a.glow = 0.5 + 0.5 * std::sin(ph * kTau);
  return a;
}
// Legs and arms swing in counterphase. The bob is −|cos| × 1.5, so the hip rises 1.5 px at ph 0
// and 0.5 and is level at ph 0.25, twice per loop.
Act Walk(double ph) {
  Act a;
  a.leg = 0.5 * std::sin(ph * kTau);
  a.armF = -0.5 * std::sin(ph * kTau);
  a.armB = 0.5 * std::sin(ph * kTau);
  a.bob = -std::abs(std::cos(ph * kTau)) * 1.5;
  return a;
}
// The hip is raised 4 px and the legs fixed by the jump flag; the front arm stays high, wavering
// by ±0.2.
Act Jump(double ph) {
  Act a;
  a.jump = true;
  a.bob = -4;
  a.armF = 2.2 + std::sin(ph * kTau) * 0.2;
  a.armB = -2.0;
  return a;
}
// Wing fold runs from 1 at ph 0 down to 0 at ph 0.5 and back.
Act Fly(double ph) {
  Act a = Idle(ph);
  a.wing = 0.5 + 0.5 * std::cos(ph * kTau);
  return a;
}
Act FlyCast(double ph) {
  Act a = Cast(ph);
  a.wing = 0.5 + 0.5 * std::cos(ph * kTau);
  return a;
}
// The positive lean tilts the upper body away from the facing side while the blade is shown as a
// shield.
Act Guard(double ph) {
  Act a = Idle(ph);
  a.guard = true;
  a.armF = 1.4;
  a.lean = 0.08;
  return a;
}

void PaintIdle(PaintJob& j) { PaintPose(j, Idle); }
void PaintCast(PaintJob& j) { PaintPose(j, Cast); }
void PaintAttack(PaintJob& j) { PaintPose(j, Attack); }
void PaintJump(PaintJob& j) { PaintPose(j, Jump); }
void PaintGuard(PaintJob& j) { PaintPose(j, Guard); }
void PaintFly(PaintJob& j) { PaintPose(j, Fly); }
void PaintFlyCast(PaintJob& j) { PaintPose(j, FlyCast); }
void PaintWalk(PaintJob& j) { PaintPose(j, Walk); }
// The carry poses bring the front arm to 1.2 so the hand meets the chick drawn beside it.
void PaintIdleCarry(PaintJob& j) {
  PaintPose(j, [](double ph) {
    Act a = Idle(ph);
    a.carry = true;
    a.armF = 1.2;
    return a;
  });
}
void PaintWalkCarry(PaintJob& j) {
  PaintPose(j, [](double ph) {
    Act a = Walk(ph);
    a.carry = true;
    a.armF = 1.2;
    return a;
  });
}
// sin(ph·π) makes one arch per loop; for example, ph = 0.5 gives bob −4, and ph = 0 gives −2.
void PaintHop(PaintJob& j) {
  PaintPose(j, [](double ph) {
    Act a = Jump(ph);
    a.bob = -2 - 2 * std::sin(ph * kPi);
    a.armF = 1.0;
    return a;
  });
}

// A single still frame with no frame loop. The look is fixed to boss 3, and the phase is fixed at
// 0.2 for the robe and head wave. The speed lines trail on the right, behind the left-facing
// figure, starting further right row by row.
void PaintDash(PaintJob& j) {  // k02: a single dashing frame with speed lines
  cairo_t* cr = j.cr;
  for (int i = 0; i < 5; ++i) {
    cairo_move_to(cr, 50 + i * 4, 26 + i * 9);
    cairo_line_to(cr, 78, 26 + i * 9);
    cairo_set_line_width(cr, 2);
    SetColor(cr, pal::kSnow, 0.7);
    cairo_stroke(cr);
  }
  Act a;
  a.lean = -0.45;
  a.armF = 1.6;
  a.armB = -1.2;
  a.leg = 0.6;
  BossFigure(cr, LookOf(3), a, 0.2);
}

// |sin| lifts the chick up to 4 px twice per loop at 1.3 times its size; its rocking comes from
// Penguin itself.
void PaintCompanion(PaintJob& j) {  // nr00: the penguin waddling and spinning
  ForEachFrame(j.cr, j.entry, true,
               [&](int, double ph) { Penguin(j.cr, 40, 50 + std::abs(std::sin(ph * kTau)) * -4, ph, 1.3); });
}

// Steel frame, then a glass inset with a diagonal snow-to-sky gradient, then two white streaks.
void PaintMirror(PaintJob& j) {  // kagami: 40 x 110 standing ice mirror
  cairo_t* cr = j.cr;
  RoundRect(cr, 3, 3, 34, 104, 10);
  FillStroke(cr, pal::kSteel, pal::kInk, 2);
  RoundRect(cr, 8, 8, 24, 94, 7);
  cairo_pattern_t* g = cairo_pattern_create_linear(8, 8, 32, 102);
  cairo_pattern_add_color_stop_rgb(g, 0, pal::kSnow.r, pal::kSnow.g, pal::kSnow.b);
  cairo_pattern_add_color_stop_rgb(g, 1, pal::kSky.r, pal::kSky.g, pal::kSky.b);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  cairo_move_to(cr, 12, 40);
  cairo_line_to(cr, 26, 20);
  cairo_move_to(cr, 12, 60);
  cairo_line_to(cr, 28, 38);
  cairo_set_line_width(cr, 2.5);
  SetColor(cr, pal::kWhite, 0.8);
  cairo_stroke(cr);
}

// The stage-5 giant: a snow golem of 220 x 320, feet at row 310, head (the hit box) at rows 10..70.
void Giant(cairo_t* cr, double stride, double bob, double lean, bool leap) {
  // The snow body colour and a bluish shade; the shade also colours the back leg and back arm.
  const Rgb body = Mix(pal::kSnow, pal::kSky, 0.25), shade = Mix(pal::kSky, pal::kDeep, 0.3);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // Legs.
  for (int s : {1, -1}) {
    const double a = leap ? s * 0.35 : s * stride;
    const double hx = 110 + s * -30, hy = 220 + bob;
    const double fx = hx - std::sin(a) * 80, fy = hy + std::cos(a) * 80;
    cairo_move_to(cr, hx, hy);
    // The foot is clamped at row 300, so a downward bob cannot push it lower. In idle, stride 0.05
    // and bob 3 give fy ≈ 302.9, clamped to 300, and the boot then spans rows 296 to 314.
    cairo_line_to(cr, fx, std::min(fy, 300.0));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 40);
    SetColor(cr, pal::kInk);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 36);
    SetColor(cr, s > 0 ? body : shade);
    cairo_stroke(cr);
    RoundRect(cr, fx - 30, std::min(fy, 300.0) - 4, 52, 18, 8);
    FillStroke(cr, pal::kStone, pal::kInk, 2);
  }
  // The upper body hangs from (110, 200 + bob) and tilts by lean about that point.
  cairo_save(cr);
  cairo_translate(cr, 110, 200 + bob);
  cairo_rotate(cr, lean);
  // Back arm, torso, front arm.
  EllipsePath(cr, 40, -40, 22, 55);
  FillStroke(cr, shade, pal::kInk, 2.5);
  EllipsePath(cr, 0, -50, 70, 80);
  cairo_pattern_t* g = cairo_pattern_create_linear(-70, 0, 70, 0);
  cairo_pattern_add_color_stop_rgb(g, 0, pal::kWhite.r, pal::kWhite.g, pal::kWhite.b);
  cairo_pattern_add_color_stop_rgb(g, 1, shade.r, shade.g, shade.b);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  cairo_set_line_width(cr, 2.5);
  SetColor(cr, pal::kInk);
  cairo_stroke(cr);
  for (int i = 0; i < 4; ++i) {  // ice plates on the chest
    RoundRect(cr, -40 + i * 12, -80 + (i % 2) * 12, 18, 24, 5);
    FillStroke(cr, pal::kIce, pal::kInk, 1.5, 0.9);
  }
  // Head with a glowing face, turned left.
  EllipsePath(cr, -6, -130, 42, 36);
  FillStroke(cr, body, pal::kInk, 2.5);
  for (double hx : {-22.0, 2.0}) {
    Glow(cr, hx, -130, 10, pal::kAmber, 0.9);
    EllipsePath(cr, hx, -130, 5, 6);
    SetColor(cr, pal::kWhite);
    cairo_fill(cr);
  }
  cairo_move_to(cr, 16, -160);
  cairo_line_to(cr, 34, -188);
  cairo_line_to(cr, 30, -156);
  cairo_close_path(cr);
  FillStroke(cr, pal::kIce, pal::kInk, 2);
  cairo_move_to(cr, -30, -114);
  cairo_curve_to(cr, -20, -106, -6, -106, 4, -114);
  cairo_set_line_width(cr, 3);
  SetColor(cr, pal::kInk);
  cairo_stroke(cr);
  // A leap throws the front arm up to 2.4 rad; otherwise it swings with the stride from a base of
  // 0.3. It is 70 px long from the shoulder at (−40, −70), ending in a 20 px fist.
  const double armA = leap ? 2.4 : 0.3 + stride;
  const double ax = -40 - std::sin(armA) * 70, ay = -70 + std::cos(armA) * 70;
  cairo_move_to(cr, -40, -70);
  cairo_line_to(cr, ax, ay);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, 34);
  SetColor(cr, pal::kInk);
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 30);
  SetColor(cr, body);
  cairo_stroke(cr);
  cairo_arc(cr, ax, ay, 20, 0, kTau);
  FillStroke(cr, pal::kStone, pal::kInk, 2);
  cairo_restore(cr);
}

// Legs barely apart at 0.05 rad, breathing ±3 px.
void PaintGiantIdle(PaintJob& j) {
  ForEachFrame(j.cr, j.entry, true,
               [&](int, double ph) { Giant(j.cr, 0.05, std::sin(ph * kTau) * 3, 0, false); });
}
// Legs swing ±0.35 rad and the body rises up to 6 px twice per loop, leaning slightly forward.
void PaintGiantStride(PaintJob& j) {
  ForEachFrame(j.cr, j.entry, true, [&](int, double ph) {
    Giant(j.cr, 0.35 * std::sin(ph * kTau), -std::abs(std::cos(ph * kTau)) * 6, -0.06, false);
  });
}
// A single frame drawn straight to the cell, without the frame loop.
void PaintGiantLeap(PaintJob& j) { Giant(j.cr, 0, -10, -0.1, true); }

void PaintFace(PaintJob& j) {  // inter_face/boss/NAME/{normal,damage}.dat
  cairo_t* cr = j.cr;
  static const char* const kNames[] = {"drosk", "pettra", "mullo", "sarvo", "tobel", "benno"};
  // Boss 1 is the fallback when no name matches; when several match, the later name in the list
  // wins.
  int boss = 1;
  for (int i = 0; i < 6; ++i) {
    if (std::strstr(j.entry.path, kNames[i])) boss = i + 1;
  }
  const bool hurt = std::strstr(j.entry.path, "damage") != nullptr;
  // The badge radius is half the smaller side less 4, so a 64 × 64 image gets r = 28. The clip at
  // r − 2 keeps the portrait inside the ring.
  const double w = j.entry.width, h = j.entry.height, r = std::min(w, h) / 2 - 4;
  cairo_arc(cr, w / 2, h / 2, r, 0, kTau);
  SetColor(cr, hurt ? Mix(pal::kNavy, pal::kCoral, 0.35) : Mix(pal::kNavy, pal::kViolet, 0.3));
  cairo_fill(cr);
  cairo_save(cr);
  cairo_arc(cr, w / 2, h / 2, r - 2, 0, kTau);
  cairo_clip(cr);
  if (boss == 5) {
    cairo_translate(cr, w / 2, h / 2 + 8);  // the giant's head, centred in the badge
    cairo_scale(cr, 1.1, 1.1);
    // After the scale, this maps the giant's head centre (104, 70) onto the badge point (w/2, h/2
    // + 8).
    cairo_translate(cr, -104, -70);
    Giant(cr, 0, 0, 0, false);
  } else {
    // The head origin lands at (w/2 + 4, h/2 + 14), and the 3.2 scale makes the radius-11 face
    // 35.2 px, cropped by the clip.
    cairo_translate(cr, w / 2 + 4, h / 2 + 14);
    cairo_scale(cr, 3.2, 3.2);
    BossHead(cr, LookOf(boss), hurt, 0.5);
  }
  cairo_restore(cr);
  // The ring is stroked after the restore so the clip does not cut it.
  cairo_arc(cr, w / 2, h / 2, r, 0, kTau);
  cairo_set_line_width(cr, 4);
  SetColor(cr, hurt ? pal::kCoral : pal::kAmber);
  cairo_stroke(cr);
}

void PaintCard(PaintJob& j) {  // title cards shown as a boss enters
  cairo_t* cr = j.cr;
  // "drosk" gives card 0 and "mullo" card 1; any other path gets card 2.
  const int boss = std::strstr(j.entry.path, "drosk") ? 0 : std::strstr(j.entry.path, "mullo") ? 1 : 2;
  static const char* const kNames[] = {"ドロスク", "ムーロ", "トーベル"};
  static const char* const kEnglishNames[] = {"DROSK", "MULLO", "TOBEL"};
  static const char* const kSubtitles[] = {"DROSK ― しもの まじゅつし", "MULLO ― かがみの けんし",
                                           "TOBEL ― ひょうがの きょじん"};
  static const char* const kEnglishSubtitles[] = {"The Frost Sorcerer", "The Mirror Swordswoman",
                                                  "The Glacier Giant"};
  // Both the name and the subtitle are passed to Say in two forms, and the result is what gets
  // drawn.
  const char* name = Say(j, kNames[boss], kEnglishNames[boss]);
  const char* sub = Say(j, kSubtitles[boss], kEnglishSubtitles[boss]);
  RoundRect(cr, 4, 10, 312, 76, 14);
  FillStroke(cr, pal::kNavy, pal::kAmber, 3, 0.9);
  TextStyle st;
  st.size = 40;
  st.fill = pal::kWhite;
  st.fill2 = pal::kAmber;
  st.gradient = true;
  st.glow = pal::kCoral;
  st.glowAlpha = 0.4;
  DrawText(cr, name, 160, 40, 290, st);
  // The style object is reused for the subtitle: smaller, with no gradient or glow, and with an
  // outline added.
  st.size = 15;
  st.gradient = false;
  st.glowAlpha = 0;
  st.fill = pal::kSky;
  st.outlineW = 2;
  DrawText(cr, sub, 160, 72, 290, st);
}

void PaintIceShot(PaintJob& j) {  // i_shot: the boss's small bullet, a crystal that can be iced
  cairo_t* cr = j.cr;
  Glow(cr, 16, 16, 16, pal::kCyan, 0.7);
  StarPath(cr, 16, 16, 10, 5, 4, 0);
  FillStroke(cr, pal::kIce, pal::kWhite, 1.5);
}

void PaintLaser(PaintJob& j) {  // stage2/laser: pettra's laser, a rose beam drawn additively
  cairo_t* cr = j.cr;
  // Three overlapping glows spread along the 64 px beam, under a coral body and a white core.
  for (double x : {16.0, 32.0, 48.0}) Glow(cr, x, 16, 16, pal::kRose, 0.5);
  RoundRect(cr, 4, 11, 56, 10, 5);
  SetColor(cr, pal::kCoral, 0.8);
  cairo_fill(cr);
  RoundRect(cr, 8, 14, 48, 4, 2);
  SetColor(cr, pal::kWhite);
  cairo_fill(cr);
}

// The tail shape is filled first, so the two glows at (16, 24) brighten the head over it.
void PaintFireball(PaintJob& j) {  // stage1/bb1: head on the left, tail trailing right
  cairo_t* cr = j.cr;
  cairo_move_to(cr, 14, 12);
  cairo_curve_to(cr, 30, 10, 40, 18, 47, 24);
  cairo_curve_to(cr, 40, 30, 30, 38, 14, 36);
  cairo_close_path(cr);
  SetColor(cr, pal::kCoral, 0.8);
  cairo_fill(cr);
  Glow(cr, 16, 24, 18, pal::kAmber, 0.9);
  Glow(cr, 16, 24, 8, pal::kWhite, 1);
}

void PaintRock(PaintJob& j) {  // stage4/bb2: a falling boulder with ice
  cairo_t* cr = j.cr;
  const double pts[][2] = {{10, 20}, {26, 6}, {46, 8}, {58, 24}, {56, 46}, {40, 58}, {18, 56}, {6, 40}};
  // The loop also visits the first point again, right after the move_to.
  cairo_move_to(cr, pts[0][0], pts[0][1]);
  for (const auto& p : pts) cairo_line_to(cr, p[0], p[1]);
  cairo_close_path(cr);
  FillStroke(cr, pal::kStone, pal::kInk, 2.5);
  cairo_move_to(cr, 12, 22);
  cairo_line_to(cr, 27, 9);
  cairo_line_to(cr, 45, 11);
  cairo_line_to(cr, 40, 20);
  cairo_line_to(cr, 20, 26);
  cairo_close_path(cr);
  SetColor(cr, pal::kSnow, 0.9);
  cairo_fill(cr);
  cairo_move_to(cr, 30, 34);
  cairo_line_to(cr, 40, 44);
  cairo_line_to(cr, 34, 50);
  cairo_set_line_width(cr, 2);
  SetColor(cr, pal::kInk);
  cairo_stroke(cr);
}

void PaintStormShot(PaintJob& j) {  // stage6/bb2: a violet spark, drawn additively
  cairo_t* cr = j.cr;
  Glow(cr, 20, 20, 20, pal::kViolet, 0.9);
  Sparkle(cr, 20, 20, 14, pal::kWhite);
  cairo_arc(cr, 20, 20, 4, 0, kTau);
  SetColor(cr, pal::kAmber);
  cairo_fill(cr);
}

// Maps output paths to painters. PaintFace is registered under a * pattern and reads the actual
// boss name and "damage" from the job's path.
const Painter kPainters[] = {
    {"dat/img/stage1/p00.dat", PaintIdle},       {"dat/img/stage1/p01.dat", PaintAttack},
    {"dat/img/stage1/p02.dat", PaintCast},       {"dat/img/stage1/bb1.dat", PaintFireball},
    {"dat/img/stage1/drosk_t.png", PaintCard},   {"dat/img/stage2/n00.dat", PaintIdleCarry},
    {"dat/img/stage2/n01.dat", PaintWalkCarry},  {"dat/img/stage2/n02.dat", PaintWalk},
    {"dat/img/stage2/n03.dat", PaintAttack},     {"dat/img/stage2/n04.dat", PaintJump},
    {"dat/img/stage2/n05.dat", PaintHop},        {"dat/img/stage2/nr00.dat", PaintCompanion},
    {"dat/img/bullet/i_shot.dat", PaintIceShot}, {"dat/img/stage3/k00.dat", PaintIdle},
    {"dat/img/stage3/k01.dat", PaintJump},       {"dat/img/stage3/k03.dat", PaintGuard},
    {"dat/img/stage3/k02.dat", PaintDash},       {"dat/img/stage3/kagami.dat", PaintMirror},
    {"dat/img/stage3/mullo_t.png", PaintCard},   {"dat/img/stage4/e00.dat", PaintFly},
    {"dat/img/stage4/e01.dat", PaintFlyCast},    {"dat/img/stage4/bb2.dat", PaintRock},
    {"dat/img/stage5/a00.dat", PaintGiantIdle},  {"dat/img/stage5/a01.dat", PaintGiantStride},
    {"dat/img/stage5/a02.dat", PaintGiantLeap},  {"dat/img/stage5/tobel_t.png", PaintCard},
    {"dat/img/stage6/y00.dat", PaintIdle},       {"dat/img/stage6/y01.dat", PaintCast},
    {"dat/img/stage6/y02.dat", PaintAttack},     {"dat/img/stage6/bb2.dat", PaintStormShot},
    {"dat/img/inter_face/boss/*", PaintFace},    {"dat/img/stage2/laser.dat", PaintLaser},
};

}  // namespace

// A span over the static table above, valid for the whole run.
std::span<const Painter> BossPainters() { return kPainters; }
