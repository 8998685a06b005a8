// Story scene pictures, named by this game: backgrounds bg0..bg9, portraits chC_E (character C:
// 0 Rim the heroine, 1 Haku the snow fox, 2 Nord the old lamp keeper, 3..8 the six bosses; expression E:
// 0 calm, 1 happy, 2 worried) and the speakers' name plates nameC.
#include <cmath>
#include <cstdlib>

#include "assetgen/art_common.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
// A full turn in radians, used for the fox's round eye highlights.
constexpr double kTau = 2 * kPi;

// Drawn last over every background, so whatever the scene, the text box area ends up dark and
// framed in the same place on the 800 by 600 canvas.
void TextBoxShade(cairo_t* cr) {
  // The lower part stays calm and dark so the typed text reads well.
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 380, 0, 600);
  // The band runs from y 380 to 600, so the stops fall at y 380 (clear), y 446 (0.3 of 220 rows,
  // alpha 0.75) and the bottom edge (alpha 0.85).
  cairo_pattern_add_color_stop_rgba(g, 0, pal::kInk.r, pal::kInk.g, pal::kInk.b, 0);
  cairo_pattern_add_color_stop_rgba(g, 0.3, pal::kInk.r, pal::kInk.g, pal::kInk.b, 0.75);
  cairo_pattern_add_color_stop_rgba(g, 1, pal::kInk.r, pal::kInk.g, pal::kInk.b, 0.85);
  cairo_set_source(cr, g);
  cairo_rectangle(cr, 0, 380, 800, 220);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  // The frame spans x 30 to 770 and y 420 to 585, inside the darkened band.
  RoundRect(cr, 30, 420, 740, 165, 14);
  cairo_set_line_width(cr, 2);
  SetColor(cr, pal::kCyan, 0.5);
  cairo_stroke(cr);
}

// The heroine's village: five snow-roofed houses, their windows lit at night.
void VillageHouses(cairo_t* cr, Rgb wall, bool lit) {
  // Houses start at x 80, 230, 380, 530 and 680; odd ones sit 20 lower (y 350 instead of 330), so
  // the row is not flat. The last wall ends at x 770.
  for (int i = 0; i < 5; ++i) {
    // Each house is a 100-wide roof triangle with its apex 40 above y. Its 80 by 60 wall hangs
    // from y, inset 10 on each side.
    const double x = 80 + i * 150, y = 330 + (i % 2) * 20;
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + 50, y - 40);
    cairo_line_to(cr, x + 100, y);
    cairo_close_path(cr);
    SetColor(cr, pal::kSnow);
    cairo_fill(cr);
    cairo_rectangle(cr, x + 10, y, 80, 60);
    SetColor(cr, wall);
    cairo_fill(cr);
    // Unlit houses, as in the dawn scene, get neither the glow nor the window square.
    if (!lit) continue;
    Glow(cr, x + 50, y + 28, 26, pal::kAmber, 0.5);
    cairo_rectangle(cr, x + 40, y + 18, 20, 20);
    SetColor(cr, pal::kAmber);
    cairo_fill(cr);
  }
}

// Each scene draws from j.rng in a fixed order, so adding, removing or moving a Range call
// reshapes every later random element of that scene.
void PaintBackground(PaintJob& j) {
  cairo_t* cr = j.cr;
  const int n = std::atoi(j.stem.c_str());
  // There is no case 3, so a 3, like any number outside 0 to 9, draws the default summit scene.
  switch (n) {
    case 0:  // the village at night, warm windows
      NightSky(cr, 800, 600, j.rng, 1.0);
      SnowHills(cr, 800, 600, 420, 30, Mix(pal::kDeep, pal::kBlue, 0.3), 800, 0.7);
      VillageHouses(cr, {0.45, 0.32, 0.3}, true);
      break;
    case 1:  // the forest path
      VerticalGradient(cr, 0, 0, 800, 600, pal::kNavy, Mix(pal::kViolet, pal::kCoral, 0.3));
      SnowHills(cr, 800, 600, 430, 40, Mix(pal::kDeep, pal::kViolet, 0.3), 800, 1.1);
      // Twelve pine triangles with their bases on y 460 and a half-width of 0.22 of their height.
      // For h 200, the tip is at y 260 and the base 88 wide.
      for (int i = 0; i < 12; ++i) {
        const double x = j.rng.Range(0, 800), h = j.rng.Range(160, 300);
        cairo_move_to(cr, x, 460 - h);
        cairo_line_to(cr, x + h * 0.22, 460);
        cairo_line_to(cr, x - h * 0.22, 460);
        cairo_close_path(cr);
        SetColor(cr, Darken(pal::kDeep, 0.3));
        cairo_fill(cr);
      }
      FallingSnow(cr, 800, 600, j.rng, 120, 0.7);
      break;
    case 2:  // the ice cavern
      VerticalGradient(cr, 0, 0, 800, 600, pal::kInk, Mix(pal::kDeep, pal::kCyan, 0.3));
      for (int i = 0; i < 16; ++i) {
        const double x = j.rng.Range(0, 800), h = j.rng.Range(60, 200);
        // Odd indices hang from the ceiling as icicles reaching down to y h; even ones rise from
        // the floor line at y 480.
        const bool top = i % 2;
        cairo_move_to(cr, x - h * 0.2, top ? 0 : 480);
        cairo_line_to(cr, x, top ? h : 480 - h);
        cairo_line_to(cr, x + h * 0.2, top ? 0 : 480);
        cairo_close_path(cr);
        SetColor(cr, Mix(pal::kIce, pal::kCyan, 0.4), 0.6);
        cairo_fill(cr);
      }
      Glow(cr, 400, 300, 220, pal::kCyan, 0.2);
      break;
    case 4:  // the frozen lake under the aurora
      NightSky(cr, 800, 600, j.rng, 1.2);
      Aurora(cr, 800, 600, 130, 36, j.rng, 0.8);
      SnowHills(cr, 800, 600, 330, 40, Mix(pal::kDeep, pal::kNavy, 0.4), 800, 2.3);
      // The lake surface covers y 360 to 600, over the lower part of the hills drawn before it.
      VerticalGradient(cr, 0, 360, 800, 240, Mix(pal::kIce, pal::kSky, 0.5),
                       Mix(pal::kDeep, pal::kCyan, 0.3));
      for (int i = 0; i < 9; ++i) {  // cracks and glints on the ice
        const double x = j.rng.Range(0, 800), y = j.rng.Range(380, 470);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + j.rng.Range(-60, 60), y + j.rng.Range(6, 20));
        cairo_set_line_width(cr, 1.5);
        SetColor(cr, pal::kSnow, 0.7);
        cairo_stroke(cr);
        Sparkle(cr, x, y, 6, pal::kWhite, 0.8);
      }
      break;
    case 5:  // the bright mountain slopes by day
      VerticalGradient(cr, 0, 0, 800, 600, pal::kSky, Mix(pal::kIce, pal::kWhite, 0.5));
      SnowHills(cr, 800, 600, 260, 90, Mix(pal::kSky, pal::kSnow, 0.5), 800, 0.4);
      SnowHills(cr, 800, 600, 360, 50, pal::kSnow, 400, 1.7);
      Glow(cr, 640, 90, 70, pal::kWhite, 0.9);
      FallingSnow(cr, 800, 600, j.rng, 40, 0.5);
      break;
    case 6:  // the glacier fortress at sunset
      VerticalGradient(cr, 0, 0, 800, 600, Mix(pal::kViolet, pal::kNavy, 0.3), pal::kCoral);
      Glow(cr, 400, 380, 160, pal::kAmber, 0.6);
      for (int i = 0; i < 5; ++i) {  // towers of blue ice
        // Towers stand at x 110 to 690, 145 apart, and alternate between 170 and 240 high on the
        // base line y 430. Each gets a 96-wide cap 60 tall and a lit window 40 below its top.
        const double x = 110 + i * 145, h = 170 + (i % 2) * 70;
        cairo_rectangle(cr, x - 40, 430 - h, 80, h);
        SetColor(cr, Mix(pal::kIce, pal::kBlue, 0.45));
        cairo_fill(cr);
        cairo_move_to(cr, x - 48, 430 - h);
        cairo_line_to(cr, x, 430 - h - 60);
        cairo_line_to(cr, x + 48, 430 - h);
        cairo_close_path(cr);
        SetColor(cr, Mix(pal::kIce, pal::kSnow, 0.4));
        cairo_fill(cr);
        cairo_rectangle(cr, x - 10, 430 - h + 40, 20, 30);
        SetColor(cr, pal::kAmber, 0.8);
        cairo_fill(cr);
      }
      SnowHills(cr, 800, 600, 430, 20, Mix(pal::kDeep, pal::kViolet, 0.4), 800, 3.1);
      break;
    case 7:  // the storm on the summit
      VerticalGradient(cr, 0, 0, 800, 600, pal::kInk, Mix(pal::kViolet, pal::kNavy, 0.5));
      for (int i = 0; i < 6; ++i) {  // cloud bands
        EllipsePath(cr, j.rng.Range(0, 800), j.rng.Range(40, 300), j.rng.Range(160, 300), 40);
        SetColor(cr, Mix(pal::kStone, pal::kViolet, 0.3), 0.5);
        cairo_fill(cr);
      }
      // A three-segment polyline from the top edge down to y 280, stroked thick and then haloed.
      cairo_move_to(cr, 520, 0);  // a lightning fork
      cairo_line_to(cr, 490, 120);
      cairo_line_to(cr, 530, 130);
      cairo_line_to(cr, 480, 280);
      cairo_set_line_width(cr, 5);
      SetColor(cr, pal::kWhite, 0.9);
      cairo_stroke(cr);
      Glow(cr, 500, 150, 90, pal::kViolet, 0.5);
      // The mountain peaks at (380, 300) with its base spanning x 100 to 700 along the bottom
      // edge.
      cairo_move_to(cr, 100, 600);
      cairo_line_to(cr, 380, 300);
      cairo_line_to(cr, 700, 600);
      cairo_close_path(cr);
      SetColor(cr, Mix(pal::kDeep, pal::kInk, 0.4));
      cairo_fill(cr);
      FallingSnow(cr, 800, 600, j.rng, 220, 0.8);
      break;
    case 8:  // the village at dawn
      VerticalGradient(cr, 0, 0, 800, 600, pal::kSky, Mix(pal::kRose, pal::kAmber, 0.4));
      Glow(cr, 400, 420, 200, pal::kAmber, 0.6);
      SnowHills(cr, 800, 600, 420, 30, pal::kSnow, 800, 0.7);
      VillageHouses(cr, {0.55, 0.4, 0.36}, false);
      Glow(cr, 400, 60, 40, pal::kAmber, 0.9);  // the lamp shining again on the far summit
      Snowflake(cr, 400, 60, 12, 2, pal::kWhite);
      break;
    case 9:  // the summit's small lamp of five shards, the storm still raging round it
      VerticalGradient(cr, 0, 0, 800, 600, pal::kInk, Mix(pal::kNavy, pal::kViolet, 0.3));
      for (int i = 0; i < 9; ++i) {  // heavy storm clouds pressing down on the peak
        EllipsePath(cr, j.rng.Range(0, 800), j.rng.Range(20, 210), j.rng.Range(150, 280), 55);
        // The cloud shade cycles through mixes 0.45, 0.50 and 0.55 with every three clouds.
        SetColor(cr, Mix(pal::kStone, pal::kInk, 0.45 + 0.05 * (i % 3)), 0.75);
        cairo_fill(cr);
      }
      Glow(cr, 150, 110, 80, pal::kViolet, 0.45);  // a flash inside the clouds
      // The peak's apex at (400, 270) sits just below the lamp drawn at y 262.
      cairo_move_to(cr, 200, 600);
      cairo_line_to(cr, 400, 270);
      cairo_line_to(cr, 600, 600);
      cairo_close_path(cr);
      SetColor(cr, Mix(pal::kDeep, pal::kInk, 0.5));
      cairo_fill(cr);
      Glow(cr, 400, 262, 48, pal::kAmber, 0.6);  // small, but lit
      Snowflake(cr, 400, 262, 11, 2, pal::kWhite);
      for (int i = 0; i < 140; ++i) {  // snow driven sideways by the wind
        // Starting x from -100 lets streaks that begin left of the canvas still slant into view.
        // Each drops 0.35 of its length, so a 46-long streak falls about 16 px.
        const double x = j.rng.Range(-100, 800), y = j.rng.Range(0, 600), len = j.rng.Range(18, 46);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + len, y + len * 0.35);
        cairo_set_line_width(cr, j.rng.Range(1.0, 2.5));
        SetColor(cr, pal::kSnow, j.rng.Range(0.35, 0.75));
        cairo_stroke(cr);
      }
      break;
    default:  // the lamp on the summit under the aurora
      NightSky(cr, 800, 600, j.rng, 1.4);
      Aurora(cr, 800, 600, 160, 30, j.rng, 0.7);
      cairo_move_to(cr, 200, 600);
      cairo_line_to(cr, 400, 250);
      cairo_line_to(cr, 600, 600);
      cairo_close_path(cr);
      SetColor(cr, Mix(pal::kDeep, pal::kViolet, 0.3));
      cairo_fill(cr);
      Glow(cr, 400, 240, 80, pal::kAmber, 0.7);
      Snowflake(cr, 400, 240, 20, 3, pal::kWhite);
      break;
  }
  // Comes after the switch, so the shade covers every case, the default included.
  TextBoxShade(cr);
}

// Parts are painted back to front: tail, body, ears, head, muzzle, eyes, nose, scarf. Each later
// shape overlaps the earlier ones. The expression e is 1 for closed arched eyes and 2 for taller
// eyes plus a drop by the head; any other value gives the calm eyes.
void Fox(cairo_t* cr, double w, double h, int e) {
  // The head centre sits at 0.55 of the height, lower than the keeper's 0.42.
  const double cx = w / 2, cy = h * 0.55;
  // Tail.
  cairo_move_to(cr, cx + 40, cy + 120);
  cairo_curve_to(cr, cx + 150, cy + 100, cx + 140, cy - 20, cx + 90, cy - 10);
  cairo_curve_to(cr, cx + 110, cy + 40, cx + 80, cy + 80, cx + 30, cy + 90);
  FillStroke(cr, pal::kSnow, pal::kInk, 3);
  // Body.
  EllipsePath(cr, cx, cy + 90, 70, 80);
  FillStroke(cr, pal::kSnow, pal::kInk, 3);
  // Head with ears.
  for (double s : {-1.0, 1.0}) {
    cairo_move_to(cr, cx + s * 20, cy - 60);
    cairo_line_to(cr, cx + s * 55, cy - 120);
    cairo_line_to(cr, cx + s * 60, cy - 40);
    cairo_close_path(cr);
    FillStroke(cr, pal::kSnow, pal::kInk, 3);
    cairo_move_to(cr, cx + s * 30, cy - 62);
    cairo_line_to(cr, cx + s * 52, cy - 102);
    cairo_line_to(cr, cx + s * 54, cy - 55);
    cairo_close_path(cr);
    SetColor(cr, pal::kRose);
    cairo_fill(cr);
  }
  EllipsePath(cr, cx, cy - 20, 70, 56);
  FillStroke(cr, pal::kSnow, pal::kInk, 3);
  // The muzzle is the lens between two curves meeting at cx-40 and cx+40, the lower one bulging
  // further down.
  cairo_move_to(cr, cx - 40, cy);
  cairo_curve_to(cr, cx - 20, cy + 30, cx + 20, cy + 30, cx + 40, cy);
  cairo_curve_to(cr, cx + 20, cy + 10, cx - 20, cy + 10, cx - 40, cy);
  SetColor(cr, pal::kIce);
  cairo_fill(cr);
  for (double s : {-1.0, 1.0}) {
    if (e == 1) {
      cairo_move_to(cr, cx + s * 30 - 9, cy - 22);
      cairo_curve_to(cr, cx + s * 30 - 4, cy - 30, cx + s * 30 + 4, cy - 30, cx + s * 30 + 9, cy - 22);
      cairo_set_line_width(cr, 4);
      SetColor(cr, pal::kInk);
      cairo_stroke(cr);
    } else {
      EllipsePath(cr, cx + s * 30, cy - 24, 8, e == 2 ? 12 : 10);
      SetColor(cr, pal::kInk);
      cairo_fill(cr);
      // The highlight sits 2 px left of and 4 px above the pupil's centre.
      cairo_arc(cr, cx + s * 30 - 2, cy - 28, 3, 0, kTau);
      SetColor(cr, pal::kWhite);
      cairo_fill(cr);
    }
  }
  EllipsePath(cr, cx, cy - 4, 7, 5);
  SetColor(cr, pal::kInk);
  cairo_fill(cr);
  RoundRect(cr, cx - 50, cy + 26, 100, 18, 9);  // a little coral scarf, like the heroine's
  FillStroke(cr, pal::kCoral, pal::kInk, 2.5);
  // The drop sits beside the right ear, outside the head ellipse.
  if (e == 2) {
    cairo_move_to(cr, cx + 60, cy - 70);
    cairo_curve_to(cr, cx + 54, cy - 56, cx + 58, cy - 50, cx + 64, cy - 50);
    cairo_curve_to(cr, cx + 70, cy - 50, cx + 70, cy - 60, cx + 60, cy - 70);
    SetColor(cr, pal::kIce);
    cairo_fill(cr);
  }
}

// The coat's outline starts and ends on the picture's bottom edge h, so the figure runs off the
// bottom; the lantern hangs at its lower left.
void Keeper(cairo_t* cr, double w, double h, int e) {
  const double cx = w / 2, cy = h * 0.42;
  // Coat and lantern.
  cairo_move_to(cr, cx - 110, h);
  cairo_curve_to(cr, cx - 100, cy + 80, cx - 60, cy + 60, cx, cy + 60);
  cairo_curve_to(cr, cx + 60, cy + 60, cx + 100, cy + 80, cx + 110, h);
  cairo_close_path(cr);
  FillStroke(cr, Mix(pal::kDeep, pal::kViolet, 0.3), pal::kInk, 3);
  Glow(cr, cx - 80, cy + 170, 50, pal::kAmber, 0.7);
  RoundRect(cr, cx - 98, cy + 140, 36, 50, 8);
  FillStroke(cr, pal::kAmber, pal::kInk, 3, 0.9);
  // Face, beard, hat.
  EllipsePath(cr, cx, cy, 56, 62);
  FillStroke(cr, pal::kSkin, pal::kInk, 3);
  cairo_move_to(cr, cx - 56, cy + 4);
  // The beard is a crescent over the lower face, so it must follow the face ellipse.
  cairo_curve_to(cr, cx - 50, cy + 110, cx + 50, cy + 110, cx + 56, cy + 4);
  cairo_curve_to(cr, cx + 30, cy + 30, cx - 30, cy + 30, cx - 56, cy + 4);
  FillStroke(cr, pal::kSnow, pal::kInk, 3);
  cairo_move_to(cr, cx - 70, cy - 30);
  cairo_curve_to(cr, cx - 40, cy - 120, cx + 40, cy - 120, cx + 70, cy - 30);
  cairo_close_path(cr);
  FillStroke(cr, pal::kDeep, pal::kInk, 3);  // a fur cap with the lamp keepers' badge
  RoundRect(cr, cx - 76, cy - 40, 152, 20, 10);
  FillStroke(cr, Mix(pal::kStone, pal::kSnow, 0.4), pal::kInk, 3);
  Snowflake(cr, cx, cy - 72, 14, 3, pal::kAmber);
  for (double s : {-1.0, 1.0}) {
    if (e == 1) {
      cairo_move_to(cr, cx + s * 22 - 9, cy + 2);
      cairo_curve_to(cr, cx + s * 22 - 4, cy - 6, cx + s * 22 + 4, cy - 6, cx + s * 22 + 9, cy + 2);
    } else {
      cairo_move_to(cr, cx + s * 22 - 9, cy - 2);
      // When worried, the left eye's inner end rises 4 px and the right eye's outer end drops 4
      // px. Both lines then slope downward away from the nose.
      cairo_line_to(cr, cx + s * 22 + 9, cy - 2 + (e == 2 ? s * 4 : 0));
    }
    cairo_set_line_width(cr, 4);
    SetColor(cr, pal::kInk);
    cairo_stroke(cr);
  }
  EllipsePath(cr, cx, cy + 16, 9, 7);
  SetColor(cr, pal::kRose);
  cairo_fill(cr);
}

// Portraits stand centred at y 230, so a 400-high picture would reach y 430; the text box's frame
// line is at 420. The lowest rows fade out and the last kClearRows stay empty, so every portrait ends
// above the frame.
constexpr double kClearRows = 16;
// For a 400-high portrait the fade ends at y 384 and spans y 356 to 384.
constexpr double kFadeRows = 28;

// The stem's characters at positions 0 and 2 give the character and the expression as digits, so
// the stem needs at least three characters. The whole figure is drawn into a group so the fade
// below can mask it as one image.
void PaintPortrait(PaintJob& j) {
  const int c = j.stem[0] - '0', e = j.stem[2] - '0';
  const double w = j.entry.width, h = j.entry.height;
  cairo_push_group(j.cr);
  cairo_save(j.cr);
  // Mapping x to w minus x mirrors the heroine. The save just before keeps the flip from reaching
  // the other characters or the mask.
  if (c == 0) {  // she stands on the left of a page, turned towards whoever speaks with her
    cairo_translate(j.cr, w, 0);
    cairo_scale(j.cr, -1, 1);
    DrawHeroinePortrait(j.cr, w, h, e);
  }
  if (c == 1) Fox(j.cr, w, h, e);
  if (c == 2) Keeper(j.cr, w, h, e);
  // Any index from 3 up goes to the rival drawer as 0-based c minus 3.
  if (c >= 3) DrawRivalPortrait(j.cr, w, h, c - 3, e);
  cairo_restore(j.cr);
  // The restore comes first, so the group becomes the source in unflipped coordinates.
  cairo_pop_group_to_source(j.cr);
  const double end = h - kClearRows;
  // Cairo pads a linear gradient past its ends, so rows above the fade keep full alpha. The clip
  // then removes the last kClearRows rows entirely.
  cairo_pattern_t* fade = cairo_pattern_create_linear(0, end - kFadeRows, 0, end);
  cairo_pattern_add_color_stop_rgba(fade, 0, 0, 0, 0, 1);
  cairo_pattern_add_color_stop_rgba(fade, 1, 0, 0, 0, 0);
  cairo_rectangle(j.cr, 0, 0, w, end);
  cairo_clip(j.cr);
  cairo_mask(j.cr, fade);
  // The clip is reset so later drawing on this context is not cut off at end.
  cairo_reset_clip(j.cr);
  cairo_pattern_destroy(fade);
}

void PaintNamePlate(PaintJob& j) {
  // Index c picks the same character in both tables, so the two lists must stay in the same order.
  static const char* const kNames[] = {"リム",   "ハク",     "ノルド",   "ドロスク", "ペトラ",
                                       "ムーロ", "サルヴォ", "トーベル", "ベンノ"};
  cairo_t* cr = j.cr;
  // The 3 px inset keeps the 3-wide stroke inside the image edges.
  RoundRect(cr, 3, 3, j.entry.width - 6, j.entry.height - 6, 12);
  FillStroke(cr, pal::kNavy, pal::kAmber, 3, 0.92);
  TextStyle st;
  st.size = 28;
  st.fill = pal::kWhite;
  st.fill2 = pal::kIce;
  st.gradient = true;
  static const char* const kEnglishNames[] = {"Rim",   "Haku",  "Nord",  "Drosk", "Pettra",
                                              "Mullo", "Sarvo", "Tobel", "Benno"};
  // The modulo keeps a non-negative number within the nine names.
  const int c = std::atoi(j.stem.c_str()) % 9;
  LabelImage(cr, j.entry.width, j.entry.height, Say(j, kNames[c], kEnglishNames[c]), st);
}

// Manifest paths are routed to painters by these patterns. The coverage check requires each
// pattern to name a manifest path.
const Painter kPainters[] = {
    {"dat/img/adv/bg*", PaintBackground},
    {"dat/img/adv/ch*", PaintPortrait},
    {"dat/img/adv/name*", PaintNamePlate},
};

}  // namespace

// The span views a namespace-scope array, so it stays valid for the whole run.
std::span<const Painter> StoryPainters() { return kPainters; }
