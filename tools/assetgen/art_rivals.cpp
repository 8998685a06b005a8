// Story portraits of the six rivals the heroine meets on her way up the mountain: half-length, turned
// a little to the left (towards the heroine, who stands on the left of a story page), drawn in the
// proportions and line weight of her own portrait. Expression 0 calm, 1 happy, 2 worried.
#include <cmath>

#include "assetgen/art_common.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kTau = 2 * kPi;
constexpr double kLine = 1.3;

enum Headwear { kHood, kBraids, kFoxEars, kCrest, kWitchHat };

struct Rival {
  Rgb robe, hair, trim, eyes;
  Headwear head;
};

// The colours of each rival's sprite, so a player knows them again in the fight.
const Rival kRivals[] = {
    {pal::kViolet, pal::kSnow, pal::kAmber, pal::kCoral, kHood},      // drosk, the frost sorcerer
    {pal::kMint, pal::kAmber, pal::kCoral, pal::kDeep, kBraids},      // pettra and her penguin chick
    {pal::kSteel, pal::kNavy, pal::kCoral, pal::kAmber, kFoxEars},    // mullo, the mirror swordswoman
    {pal::kSnow, pal::kSky, pal::kAmber, pal::kAmber, kCrest},        // sarvo, queen of the sky
    {pal::kSnow, pal::kSky, pal::kIce, pal::kAmber, kCrest},          // tobel: drawn by Golem below
    {pal::kNavy, pal::kViolet, pal::kAmber, pal::kAmber, kWitchHat},  // benno, the storm witch
};
constexpr int kRivalCount = sizeof(kRivals) / sizeof(kRivals[0]);
static_assert(kRivalCount == 6, "one look per boss");

void Stroke(cairo_t* cr, Rgb c, double lw) {
  cairo_set_line_width(cr, lw);
  SetColor(cr, c);
  cairo_stroke(cr);
}

void Shoulders(cairo_t* cr, const Rival& k) {
  cairo_move_to(cr, -21, 40);
  cairo_curve_to(cr, -21, 13, -12, 7, 0, 7);
  cairo_curve_to(cr, 12, 7, 21, 13, 21, 40);
  cairo_close_path(cr);
  FillStroke(cr, k.robe, pal::kInk, kLine);
  cairo_move_to(cr, -10, 8);  // a collar in the trim colour
  cairo_curve_to(cr, -6, 14, 6, 14, 10, 8);
  Stroke(cr, k.trim, 2.2);
  cairo_move_to(cr, 0, 14);
  cairo_line_to(cr, 0, 40);
  Stroke(cr, Darken(k.robe, 0.25), 1);
}

void BackLayer(cairo_t* cr, const Rival& k) {
  switch (k.head) {
    case kHood:
      cairo_move_to(cr, -18, 10);
      cairo_curve_to(cr, -22, -18, 8, -30, 24, -8);
      cairo_curve_to(cr, 22, 4, 18, 12, 14, 16);
      cairo_close_path(cr);
      FillStroke(cr, Darken(k.robe, 0.2), pal::kInk, kLine);
      break;
    case kBraids:
      for (double s : {1.0, -0.7}) {
        cairo_move_to(cr, 11 * s, -2);
        cairo_curve_to(cr, 18 * s, 8, 16 * s, 18, 12 * s, 28);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        Stroke(cr, pal::kInk, 7.5);
        cairo_move_to(cr, 11 * s, -2);
        cairo_curve_to(cr, 18 * s, 8, 16 * s, 18, 12 * s, 28);
        Stroke(cr, k.hair, 5);
        cairo_arc(cr, 12 * s, 28, 2.4, 0, kTau);
        FillStroke(cr, k.trim, pal::kInk, 0.8);
      }
      break;
    case kCrest:  // wings folded high behind the shoulders, their tips above her head
      for (double s : {1.0, -1.0}) {
        cairo_move_to(cr, 10 * s, 14);
        cairo_curve_to(cr, 18 * s, -10, 24 * s, -22, 27 * s, -14);
        cairo_curve_to(cr, 30 * s, 2, 24 * s, 22, 14 * s, 30);
        cairo_close_path(cr);
        FillStroke(cr, s > 0 ? pal::kSnow : pal::kIce, pal::kInk, kLine);
        for (int f = 0; f < 3; ++f) {
          cairo_move_to(cr, (15 + f * 3) * s, 20 - f * 8);
          cairo_line_to(cr, (21 + f * 2) * s, 12 - f * 9);
          Stroke(cr, pal::kSky, 0.9);
        }
      }
      break;
    default:
      cairo_move_to(cr, -14, 6);  // long hair falling behind
      cairo_curve_to(cr, -18, -16, 18, -18, 16, 10);
      cairo_curve_to(cr, 12, 16, -10, 16, -14, 6);
      FillStroke(cr, k.hair, pal::kInk, kLine);
      break;
  }
}

void Face(cairo_t* cr, const Rival& k, int e) {
  cairo_arc(cr, 0, 0, 13, 0, kTau);
  FillStroke(cr, pal::kSkin, pal::kInk, kLine);
  // Front hair: a cap with a fringe.
  cairo_move_to(cr, -14, 1);
  cairo_curve_to(cr, -15, -12, -6, -16, 1, -15);
  cairo_curve_to(cr, 10, -15, 15, -8, 14, 3);
  cairo_line_to(cr, 8, -4);
  cairo_line_to(cr, 5, 0);
  cairo_line_to(cr, 1, -6);
  cairo_line_to(cr, -4, -2);
  cairo_line_to(cr, -7, -7);
  cairo_line_to(cr, -11, -3);
  cairo_close_path(cr);
  FillStroke(cr, k.hair, pal::kInk, kLine);
  // Eyes: the near one larger, as the heroine's.
  for (int i = 0; i < 2; ++i) {
    const double ex = i == 0 ? -6.5 : 2.0, rx = i == 0 ? 2.3 : 1.8, ey = 2;
    if (e == 1) {
      cairo_move_to(cr, ex - rx - 0.4, ey + 0.6);
      cairo_curve_to(cr, ex - rx / 2, ey - 1.8, ex + rx / 2, ey - 1.8, ex + rx + 0.4, ey + 0.6);
      Stroke(cr, pal::kInk, 1.4);
      continue;
    }
    EllipsePath(cr, ex, ey, rx, e == 2 ? 2.6 : 3.1);
    SetColor(cr, pal::kInk);
    cairo_fill(cr);
    EllipsePath(cr, ex, ey + 1.1, rx * 0.7, 1.2);
    SetColor(cr, k.eyes);
    cairo_fill(cr);
    cairo_arc(cr, ex - rx * 0.3, ey - 1.1, 0.8, 0, kTau);
    SetColor(cr, pal::kWhite);
    cairo_fill(cr);
    if (e == 2) {  // brows raised at the middle
      cairo_move_to(cr, ex - rx, ey - 3.6 + (i == 0 ? 1 : -0.4));
      cairo_line_to(cr, ex + rx, ey - 3.6 + (i == 0 ? -0.4 : 1));
      Stroke(cr, pal::kInk, 1);
    }
  }
  EllipsePath(cr, -9, 6.8, 2, 1.2);
  SetColor(cr, pal::kRose, 0.7);
  cairo_fill(cr);
  if (e == 1) {
    cairo_move_to(cr, -6.5, 7.6);
    cairo_curve_to(cr, -5.5, 10.4, -2.5, 10.4, -1.5, 7.6);
    cairo_close_path(cr);
    FillStroke(cr, pal::kCoral, pal::kInk, 0.8);
  } else if (e == 2) {
    cairo_move_to(cr, -6.5, 9);
    cairo_curve_to(cr, -5.5, 8, -4.5, 10, -3.5, 9);
    cairo_curve_to(cr, -2.8, 8.2, -2, 9.4, -1.5, 9);
    Stroke(cr, pal::kInk, 0.9);
  } else {
    cairo_move_to(cr, -6, 8.5);
    cairo_line_to(cr, -2.5, 8.5);
    Stroke(cr, pal::kInk, 0.9);
  }
  if (e == 2) {  // a drop of worry, as on the heroine
    cairo_move_to(cr, 11, -7);
    cairo_curve_to(cr, 9, -3, 10, -1, 12, -1);
    cairo_curve_to(cr, 14, -1, 14, -4, 11, -7);
    SetColor(cr, pal::kIce);
    cairo_fill(cr);
  }
}

void FrontLayer(cairo_t* cr, const Rival& k, double wave) {
  switch (k.head) {
    case kHood:
      cairo_move_to(cr, -16, 4);
      cairo_curve_to(cr, -18, -20, 10, -26, 18, -6);
      cairo_curve_to(cr, 12, -20, -10, -20, -13, 4);
      cairo_close_path(cr);
      FillStroke(cr, k.robe, pal::kInk, kLine);
      break;
    case kFoxEars:
      for (double x : {-6.0, 7.0}) {
        cairo_move_to(cr, x - 5, -11);
        cairo_line_to(cr, x + 1, -25);
        cairo_line_to(cr, x + 5, -10);
        cairo_close_path(cr);
        FillStroke(cr, k.hair, pal::kInk, kLine);
        cairo_move_to(cr, x - 2.5, -12);
        cairo_line_to(cr, x + 1, -20);
        cairo_line_to(cr, x + 3, -12);
        cairo_close_path(cr);
        SetColor(cr, pal::kRose);
        cairo_fill(cr);
      }
      break;
    case kCrest:  // three feathers fanned back over the head
      for (int f = 0; f < 3; ++f) {
        cairo_save(cr);
        cairo_translate(cr, 4, -12);
        cairo_rotate(cr, 0.2 + f * 0.45);
        cairo_move_to(cr, 0, 0);
        cairo_curve_to(cr, -4, -6, -3, -14, 0, -19);
        cairo_curve_to(cr, 3, -14, 4, -6, 0, 0);
        FillStroke(cr, f == 1 ? k.trim : k.hair, pal::kInk, 1);
        cairo_restore(cr);
      }
      break;
    case kWitchHat:
      EllipsePath(cr, 0, -10, 22, 4.5);
      FillStroke(cr, k.robe, pal::kInk, kLine);
      cairo_move_to(cr, -12, -11);
      cairo_curve_to(cr, -6, -20, 2, -26, 10 + std::sin(wave) * 3, -32);
      cairo_curve_to(cr, 9, -24, 12, -16, 13, -11);
      cairo_close_path(cr);
      FillStroke(cr, k.robe, pal::kInk, kLine);
      cairo_rectangle(cr, -11, -15, 23, 3.2);
      SetColor(cr, k.trim);
      cairo_fill(cr);
      Sparkle(cr, 10 + std::sin(wave) * 3, -32, 3, pal::kAmber);
      break;
    default:
      break;
  }
}

// What each rival carries: the sorcerer's staff, the chick, the blade, the witch's orbs.
void Props(cairo_t* cr, int rival) {
  switch (rival) {
    case 0:
      cairo_move_to(cr, -17, 40);
      cairo_line_to(cr, -19, -18);
      Stroke(cr, pal::kInk, 3.2);
      cairo_move_to(cr, -17, 40);
      cairo_line_to(cr, -19, -18);
      Stroke(cr, {0.55, 0.38, 0.3}, 2);
      Glow(cr, -19, -21, 10, pal::kCoral, 0.9);
      cairo_arc(cr, -19, -21, 3.6, 0, kTau);
      FillStroke(cr, pal::kAmber, pal::kInk, 1);
      break;
    case 1:  // the penguin chick on her shoulder
      EllipsePath(cr, 14, 12, 6, 7);
      FillStroke(cr, pal::kNavy, pal::kInk, 1);
      EllipsePath(cr, 13, 14, 4, 4.6);
      SetColor(cr, pal::kSnow);
      cairo_fill(cr);
      cairo_arc(cr, 11.5, 9.5, 0.9, 0, kTau);
      SetColor(cr, pal::kWhite);
      cairo_fill(cr);
      cairo_move_to(cr, 9, 11);
      cairo_line_to(cr, 6.5, 12);
      cairo_line_to(cr, 9, 13);
      cairo_close_path(cr);
      FillStroke(cr, pal::kAmber, pal::kInk, 0.5);
      RoundRect(cr, 9, 15.5, 10, 2.4, 1.2);
      FillStroke(cr, pal::kCoral, pal::kInk, 0.5);
      break;
    case 2:  // the blade held upright before her
      cairo_move_to(cr, -16, 40);
      cairo_line_to(cr, -18, -22);
      Stroke(cr, pal::kInk, 3.6);
      cairo_move_to(cr, -16, 40);
      cairo_line_to(cr, -18, -22);
      Stroke(cr, pal::kSnow, 2.2);
      RoundRect(cr, -22, 24, 9, 2.6, 1.2);
      FillStroke(cr, pal::kCoral, pal::kInk, 0.8);
      Sparkle(cr, -18, -10, 3.5, pal::kWhite);
      break;
    case 5:
      for (int o = 0; o < 3; ++o) {
        const double a = 0.6 + o * kTau / 3;
        const double ox = std::cos(a) * 20, oy = -4 + std::sin(a) * 10;
        Glow(cr, ox, oy, 6, pal::kViolet, 0.9);
        cairo_arc(cr, ox, oy, 1.8, 0, kTau);
        SetColor(cr, pal::kWhite);
        cairo_fill(cr);
      }
      break;
    default:
      break;
  }
}

// The glacier giant: a snow golem whose head and shoulders fill the frame.
void Golem(cairo_t* cr, int e) {
  const Rgb body = Mix(pal::kSnow, pal::kSky, 0.25), shade = Mix(pal::kSky, pal::kDeep, 0.3);
  EllipsePath(cr, 0, 30, 30, 20);
  cairo_pattern_t* g = cairo_pattern_create_linear(-30, 0, 30, 0);
  cairo_pattern_add_color_stop_rgb(g, 0, pal::kWhite.r, pal::kWhite.g, pal::kWhite.b);
  cairo_pattern_add_color_stop_rgb(g, 1, shade.r, shade.g, shade.b);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  Stroke(cr, pal::kInk, kLine);
  for (int i = 0; i < 3; ++i) {
    RoundRect(cr, -14 + i * 9, 17 + (i % 2) * 4, 7, 10, 2);
    FillStroke(cr, pal::kIce, pal::kInk, 0.8, 0.9);
  }
  EllipsePath(cr, -1, -2, 20, 17);
  FillStroke(cr, body, pal::kInk, kLine);
  cairo_move_to(cr, 8, -15);
  cairo_line_to(cr, 15, -27);
  cairo_line_to(cr, 14, -13);
  cairo_close_path(cr);
  FillStroke(cr, pal::kIce, pal::kInk, 1);
  for (double hx : {-9.0, 2.0}) {
    Glow(cr, hx, -2, 5, pal::kAmber, 0.9);
    if (e == 1) {
      cairo_move_to(cr, hx - 2.6, -1);
      cairo_curve_to(cr, hx - 1.2, -3.6, hx + 1.2, -3.6, hx + 2.6, -1);
      Stroke(cr, pal::kWhite, 1.4);
    } else {
      EllipsePath(cr, hx, -2, 2.2, e == 2 ? 1.6 : 2.7);
      SetColor(cr, pal::kWhite);
      cairo_fill(cr);
    }
  }
  if (e == 2) {  // cracks across the brow while the light burns in her head
    cairo_move_to(cr, -6, -16);
    cairo_line_to(cr, -4, -11);
    cairo_line_to(cr, -7, -8);
    cairo_move_to(cr, 6, -16);
    cairo_line_to(cr, 5, -12);
    Stroke(cr, pal::kDeep, 0.9);
  }
  cairo_move_to(cr, -12, 6);
  if (e == 1) {
    cairo_curve_to(cr, -8, 10, -2, 10, 2, 6);
  } else if (e == 2) {
    cairo_curve_to(cr, -8, 4, -2, 4, 2, 6);
  } else {
    cairo_curve_to(cr, -8, 8, -2, 8, 2, 6);
  }
  Stroke(cr, pal::kInk, 1.3);
}

}  // namespace

void DrawRivalPortrait(cairo_t* cr, double w, double h, int rival, int expression) {
  if (rival < 0 || rival >= kRivalCount) return;
  const Rival& k = kRivals[rival];
  cairo_save(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // The sky queen's wings and crest, and the storm witch's hat, reach wider and higher than the others'
  // heads: they are drawn a little smaller and lower, so the whole figure stays in the picture.
  const double fit = rival == 3 ? 0.78 : rival == 5 ? 0.8 : 1.0;
  cairo_translate(cr, w / 2, h * (fit < 1 ? 0.62 : 0.58));
  const double s = w / 46 * fit;
  cairo_scale(cr, s, s);
  if (rival == 4) {
    Golem(cr, expression);
    cairo_restore(cr);
    return;
  }
  cairo_save(cr);
  cairo_translate(cr, 0, -9);
  BackLayer(cr, k);
  cairo_restore(cr);
  Shoulders(cr, k);
  cairo_translate(cr, 0, -9);
  Face(cr, k, expression);
  FrontLayer(cr, k, 1.1);
  cairo_translate(cr, 0, 9);
  Props(cr, rival);
  cairo_restore(cr);
}
