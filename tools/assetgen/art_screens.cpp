// Full-screen pictures (splash, title, options, stage select, endings, game over) and the menu
// labels, cursor bars and digits of the front-end screens. Labels are drawn in Japanese and, for the
// English edition, in English, in the bundled font.
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "assetgen/art_common.h"

namespace {

// Paints the front-end images of the game: each Paint function draws one picture or label onto the
// job's cairo context. kPainters pairs each function with the asset path or path pattern it
// produces, and ScreenPainters hands that table out. Full screens use fixed coordinates in an 800
// x 600 frame and are drawn back to front, so later calls cover earlier ones. Labels and digits
// take their size from the job's entry and, for wildcard paths, their text or index from the job's
// stem. Scattered scenery draws from j.rng, so the order of the calls decides which random values
// each element gets.
constexpr double kPi = 3.14159265358979323846;
constexpr double kTau = 2 * kPi;

// Rounded box behind menus. cairo_fill_preserve keeps the path after the navy fill at the given
// alpha, so the same shape can then be stroked with a 2 px cyan edge at 0.6 alpha; a plain fill
// would clear the path and leave nothing to stroke.
void Panel(cairo_t* cr, double x, double y, double w, double h, double alpha) {
  RoundRect(cr, x, y, w, h, 16);
  SetColor(cr, pal::kNavy, alpha);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 2);
  SetColor(cr, pal::kCyan, 0.6);
  cairo_stroke(cr);
}

// Screen title text: white shading to ice, with a glow at half strength. maxW bounds the width
// DrawText may use.
void Heading(cairo_t* cr, const char* text, double cx, double cy, double size, double maxW) {
  TextStyle st;
  st.size = size;
  st.fill = pal::kWhite;
  st.fill2 = pal::kIce;
  st.gradient = true;
  st.glowAlpha = 0.5;
  DrawText(cr, text, cx, cy, maxW, st);
}

// The lantern is built from the top down. The arc from pi to 0 runs through the top in cairo's
// y-down space, so the handle is a half ring above y 150. The cap spans y 160..176 and the body
// 176..292, whose middle, 234, is where the inner glow and snowflake sit.
void PaintSplash(PaintJob& j) {  // zl00: our studio's card
  cairo_t* cr = j.cr;
  VerticalGradient(cr, 0, 0, 800, 600, pal::kInk, pal::kNavy);
  // Emblem: a lantern holding a snow crystal.
  Glow(cr, 400, 240, 130, pal::kAmber, 0.35);
  RoundRect(cr, 362, 176, 76, 116, 18);
  FillStroke(cr, Mix(pal::kNavy, pal::kAmber, 0.25), pal::kAmber, 4);
  RoundRect(cr, 380, 160, 40, 16, 6);
  FillStroke(cr, pal::kNavy, pal::kAmber, 3);
  cairo_arc(cr, 400, 150, 12, kPi, 0);
  cairo_set_line_width(cr, 4);
  SetColor(cr, pal::kAmber);
  cairo_stroke(cr);
  Glow(cr, 400, 234, 42, pal::kAmber, 0.8);
  Snowflake(cr, 400, 234, 26, 4, pal::kWhite);
  // One TextStyle serves all three lines, so each later line keeps every field that is not reset:
  // the outline width of 0 holds for all three, and fill2 stays set even after gradient is turned
  // off.
  TextStyle st;
  st.size = 54;
  st.fill = pal::kSnow;
  st.fill2 = pal::kIce;
  st.gradient = true;
  st.outlineW = 0;
  st.glow = pal::kAmber;
  st.glowAlpha = 0.35;
  DrawText(cr, "FROSTLANTERN", 400, 370, 620, st);
  st.size = 26;
  st.glowAlpha = 0;
  st.fill = pal::kAmber;
  st.gradient = false;
  DrawText(cr, "w o r k s", 400, 420, 300, st);
  st.size = 16;
  st.fill = pal::kSky;
  DrawText(cr, Say(j, "ふろすとらんたん工房", "games by lantern light"), 400, 470, 400, st);
}

// Game logo centred on (cx, cy), with a snowflake off its upper right end, a sparkle off its lower
// left and the subtitle 62 px below. The subtitle reuses the style with gradient and glow switched
// off and a thinner 3 px outline.
void TitleLogo(cairo_t* cr, double cx, double cy, const char* subtitle) {
  TextStyle st;
  st.size = 92;
  st.fill = pal::kWhite;
  st.fill2 = pal::kCyan;
  st.gradient = true;
  st.outline = pal::kInk;
  st.outlineW = 5;
  st.glow = pal::kCyan;
  st.glowAlpha = 0.7;
  DrawText(cr, "POLARIM", cx, cy, 470, st);
  Snowflake(cr, cx + 225, cy - 44, 18, 3, pal::kWhite);
  Sparkle(cr, cx - 230, cy + 30, 12, pal::kAmber);
  st.size = 22;
  st.gradient = false;
  st.fill = pal::kAmber;
  st.outlineW = 3;
  st.glowAlpha = 0;
  DrawText(cr, subtitle, cx, cy + 62, 420, st);
}

void PaintTitle(PaintJob& j) {  // t01: logo on the right above the menu, the heroine on the left
  cairo_t* cr = j.cr;
  // Layers go back to front: sky, aurora, moon, two hill bands, snowfall, then the panel, the logo
  // and the heroine.
  NightSky(cr, 800, 600, j.rng, 1.2);
  Aurora(cr, 800, 600, 150, 28, j.rng, 0.6);
  Glow(cr, 170, 120, 60, pal::kAmber, 0.3);
  cairo_arc(cr, 170, 120, 24, 0, kTau);
  SetColor(cr, Lighten(pal::kAmber, 0.6));
  cairo_fill(cr);
  SnowHills(cr, 800, 600, 470, 40, Mix(pal::kDeep, pal::kViolet, 0.3), 800, 0.4);
  SnowHills(cr, 800, 600, 540, 30, Mix(pal::kBlue, pal::kSky, 0.4), 800, 2.2);
  FallingSnow(cr, 800, 600, j.rng, 120, 0.7);
  // The menu panel spans x 390..670; its centre, 530, is the x the logo is centred on just above
  // it.
  Panel(cr, 390, 228, 280, 270, 0.45);
  TitleLogo(cr, 530, 120, Say(j, "ポラリム ― こおりの ものがたり", "A Tale of Ice and Starlight"));
  Glow(cr, 180, 420, 170, pal::kCyan, 0.25);
  DrawHeroineFigure(cr, 190, 560, 4.2, 1);
  TextStyle st;
  st.size = 14;
  st.fill = pal::kSky;
  st.outlineW = 2;
  DrawText(cr, "© FROSTLANTERN works", 700, 584, 200, st);
}

void PaintOptionsBack(PaintJob& j) {  // ob: labels at x 70, values from x 240
  cairo_t* cr = j.cr;
  VerticalGradient(cr, 0, 0, 800, 600, pal::kNavy, pal::kDeep);
  // Forty faint snowflakes at random spots with sizes 4..14, all from j.rng.
  for (int i = 0; i < 40; ++i) {
    Snowflake(cr, j.rng.Range(0, 800), j.rng.Range(0, 600), j.rng.Range(4, 14), 1.2, pal::kSky, 0.2);
  }
  // The two panels frame the button section (y 70..210) and the volume section (y 290..580); the
  // section captions at x 660 sit near their top right.
  Panel(cr, 40, 70, 720, 140, 0.5);
  Panel(cr, 40, 290, 720, 290, 0.5);
  Heading(cr, Say(j, "オプション", "OPTIONS"), 400, 36, 34, 400);
  TextStyle st;
  st.size = 15;
  st.fill = pal::kSky;
  st.outlineW = 2;
  DrawText(cr, Say(j, "パッドのボタン", "Pad buttons"), 660, 88, 160, st);
  DrawText(cr, Say(j, "おんりょう", "Volume"), 660, 306, 160, st);
}

void PaintSelectBack(PaintJob& j) {  // sb02: list on the left, ranking preview in the middle
  cairo_t* cr = j.cr;
  NightSky(cr, 800, 600, j.rng, 0.8);
  Aurora(cr, 800, 600, 120, 20, j.rng, 0.35);
  // A map of the six stages on the right: a winding path up a mountain.
  cairo_move_to(cr, 530, 600);
  cairo_line_to(cr, 680, 150);
  cairo_line_to(cr, 820, 600);
  cairo_close_path(cr);
  SetColor(cr, Mix(pal::kDeep, pal::kViolet, 0.3));
  cairo_fill(cr);
  // Snow cap: a jagged patch hanging from the same peak.
  cairo_move_to(cr, 680, 150);
  cairo_line_to(cr, 712, 246);
  cairo_line_to(cr, 690, 236);
  cairo_line_to(cr, 668, 250);
  cairo_line_to(cr, 650, 240);
  cairo_close_path(cr);
  SetColor(cr, pal::kSnow, 0.9);
  cairo_fill(cr);
  // Six stops from the bottom of the mountain to the top, one per stage; the dashed trail joins
  // them in order.
  const double px[6] = {600, 720, 640, 700, 660, 682}, py[6] = {540, 480, 410, 330, 260, 180};
  cairo_move_to(cr, px[0], py[0]);
  for (int i = 1; i < 6; ++i) cairo_line_to(cr, px[i], py[i]);
  cairo_set_line_width(cr, 3);
  double dash[2] = {6, 6};
  cairo_set_dash(cr, dash, 2, 0);
  SetColor(cr, pal::kAmber, 0.8);
  cairo_stroke(cr);
  // Dashing is switched off again; otherwise the outlines of the stop markers below would also be
  // dashed.
  cairo_set_dash(cr, nullptr, 0, 0);
  for (int i = 0; i < 6; ++i) {
    cairo_arc(cr, px[i], py[i], 7, 0, kTau);
    // The last stop, at the summit, is coral and the other five are cyan.
    FillStroke(cr, i == 5 ? pal::kCoral : pal::kCyan, pal::kInk, 2);
  }
  // The list ends short of x 306 (its labels end at 295) so that the ranking's panel can start at 312,
  // left of its place labels, which are centred at x 350.
  Panel(cr, 24, 84, 282, 430, 0.5);
  Panel(cr, 312, 120, 228, 420, 0.35);
  Heading(cr, Say(j, "ステージセレクト", "STAGE SELECT"), 300, 42, 32, 480);
}

// ed_a: the heroine waving over the peaks in the falling snow. It follows every trial clear and both
// endings, the short one with the last shard still in the storm, so its words hold for all of them.
void PaintEnding(PaintJob& j) {
  cairo_t* cr = j.cr;
  VerticalGradient(cr, 0, 0, 800, 600, Mix(pal::kDeep, pal::kViolet, 0.4),
                   Mix(pal::kCoral, pal::kAmber, 0.6));
  // The sun disc is drawn before the hill bands so that they cover its lower part.
  Glow(cr, 400, 420, 260, pal::kAmber, 0.6);
  cairo_arc(cr, 400, 430, 70, 0, kTau);
  SetColor(cr, Lighten(pal::kAmber, 0.5));
  cairo_fill(cr);
  SnowHills(cr, 800, 600, 440, 60, Mix(pal::kViolet, pal::kDeep, 0.5), 800, 1.0);
  SnowHills(cr, 800, 600, 520, 30, Mix(pal::kSnow, pal::kRose, 0.25), 800, 3.0);
  FallingSnow(cr, 800, 600, j.rng, 60, 0.6);
  DrawHeroineFigure(cr, 560, 560, 3.2, 2);
  // The heading is English in both editions and is centred at x 300, left of the heroine at x 560.
  Heading(cr, "Thank you for playing!", 300, 110, 44, 520);
  TextStyle st;
  st.size = 22;
  st.fill = pal::kSnow;
  DrawText(cr, Say(j, "ゆきの なかにも、ひかりは ある。", "Even in the snow, there is light."), 300, 170, 520,
           st);
}

void PaintGallery(PaintJob& j) {  // ab8: the heroine resting under the aurora
  cairo_t* cr = j.cr;
  NightSky(cr, 800, 600, j.rng, 1.5);
  Aurora(cr, 800, 600, 200, 40, j.rng, 0.8);
  SnowHills(cr, 800, 600, 480, 40, Mix(pal::kDeep, pal::kBlue, 0.4), 800, 2.0);
  Glow(cr, 400, 470, 120, pal::kAmber, 0.35);
  DrawHeroineFigure(cr, 400, 520, 2.6, 0);
  Heading(cr, Say(j, "オーロラの よる", "Aurora Night"), 400, 70, 36, 500);
}

void PaintGameOver(PaintJob& j) {
  cairo_t* cr = j.cr;
  VerticalGradient(cr, 0, 0, 800, 600, pal::kInk, Mix(pal::kInk, pal::kViolet, 0.3));
  FallingSnow(cr, 800, 600, j.rng, 90, 0.35);
  // A cracked ice heart.
  cairo_move_to(cr, 400, 330);
  cairo_curve_to(cr, 330, 280, 330, 200, 380, 200);
  cairo_curve_to(cr, 392, 200, 400, 210, 400, 222);
  cairo_curve_to(cr, 400, 210, 408, 200, 420, 200);
  cairo_curve_to(cr, 470, 200, 470, 280, 400, 330);
  cairo_close_path(cr);
  FillStroke(cr, Mix(pal::kIce, pal::kSky, 0.5), pal::kWhite, 3, 0.85);
  cairo_move_to(cr, 400, 222);
  cairo_line_to(cr, 390, 250);
  cairo_line_to(cr, 408, 270);
  cairo_line_to(cr, 396, 300);
  cairo_set_line_width(cr, 3);
  SetColor(cr, pal::kInk);
  cairo_stroke(cr);
  TextStyle st;
  st.size = 72;
  st.fill = pal::kSnow;
  st.fill2 = pal::kSky;
  st.gradient = true;
  st.glow = pal::kViolet;
  st.glowAlpha = 0.6;
  DrawText(cr, "GAME OVER", 400, 420, 600, st);
}

void PaintCursorBar(PaintJob& j) {  // t02 and sb01: a soft glowing band, bright in the middle
  cairo_t* cr = j.cr;
  const double w = j.entry.width, h = j.entry.height;
  // Horizontal alpha ramp: clear at both ends and 0.55 from a quarter to three quarters of the
  // width.
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, w, 0);
  const Rgb c = pal::kCyan;
  cairo_pattern_add_color_stop_rgba(g, 0, c.r, c.g, c.b, 0);
  cairo_pattern_add_color_stop_rgba(g, 0.25, c.r, c.g, c.b, 0.55);
  cairo_pattern_add_color_stop_rgba(g, 0.75, c.r, c.g, c.b, 0.55);
  cairo_pattern_add_color_stop_rgba(g, 1, c.r, c.g, c.b, 0);
  cairo_set_source(cr, g);
  // The band is inset 4 px at top and bottom, with a radius of half its height so the ends are
  // semicircles; for h 32 it is 24 tall with radius 12.
  RoundRect(cr, 0, 4, w, h - 8, (h - 8) / 2);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  // A 2 px line along the middle, white and peaking at 0.7 alpha in the centre, gives the band its
  // bright core.
  g = cairo_pattern_create_linear(0, 0, w, 0);
  cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0);
  cairo_pattern_add_color_stop_rgba(g, 0.5, 1, 1, 1, 0.7);
  cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0);
  cairo_set_source(cr, g);
  cairo_rectangle(cr, 0, h / 2 - 1, w, 2);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
}

// Font size is 72% of the entry height, e.g. 28.8 for a 40 px label. LabelImage draws the text
// into an image of the entry's width and height.
void MenuLabel(PaintJob& j, const char* text) {
  TextStyle st;
  st.size = j.entry.height * 0.72;
  st.fill = pal::kWhite;
  st.fill2 = pal::kIce;
  st.gradient = true;
  LabelImage(j.cr, j.entry.width, j.entry.height, text, st);
}

void PaintTitleLabel(PaintJob& j) {
  static const char* const kJapanese[] = {"スタート", "オプション", "ステージセレクト", "おわる"};
  static const char* const kEnglish[] = {"Start", "Options", "Stage Select", "Quit"};
  // The stem's number less 3 indexes both tables, so a stem reading 3 gives Start and one reading
  // 6 gives Quit.
  const int i = std::atoi(j.stem.c_str()) - 3;
  MenuLabel(j, Say(j, kJapanese[i], kEnglish[i]));
}

void PaintOptionLabel(PaintJob& j) {
  static const char* const kJapanese[] = {"こうげき", "ジャンプ", "BGM", "こうかおん", "セーブ", "もどる"};
  static const char* const kEnglish[] = {"Attack", "Jump", "Music", "Sound FX", "Save", "Back"};
  // The stem's number indexes from 0: 0 gives Attack and 5 gives Back.
  const int i = std::atoi(j.stem.c_str());
  MenuLabel(j, Say(j, kJapanese[i], kEnglish[i]));
}

void PaintOptionDigit(PaintJob& j) {
  TextStyle st;
  // The stem itself is the digit drawn, at 85% of the entry height.
  st.size = j.entry.height * 0.85;
  st.fill = pal::kSky;
  st.outlineW = 2;
  LabelImage(j.cr, j.entry.width, j.entry.height, j.stem.c_str(), st);
}

void PaintOptionLargeDigit(PaintJob& j) {
  // A 30 px amber glow is drawn first, so the digit sits on top of it.
  Glow(j.cr, 30, 30, 30, pal::kAmber, 0.45);
  TextStyle st;
  st.size = 50;
  st.fill = pal::kWhite;
  st.fill2 = pal::kAmber;
  st.gradient = true;
  LabelImage(j.cr, j.entry.width, j.entry.height, j.stem.c_str(), st);
}

// Stage names in stage order, so index i is stage i + 1. Both tables keep the same order, because
// Say picks from them by the same index.
const char* const kStageNames[] = {"ゆきのもり",     "こおりのどうくつ", "オーロラのみずうみ",
                                   "ぎんれいのさか", "ひょうがのとりで", "あらしのいただき"};
const char* const kEnglishStageNames[] = {"Snowy Woods",      "Ice Cavern",   "Aurora Lake",
                                          "Silverpeak Slope", "Glacier Fort", "Storm Summit"};

void PaintSelectLabel(PaintJob& j) {
  // The two fixed entries are matched by stem before any number is read.
  if (j.stem == "secret") return MenuLabel(j, Say(j, "？ ？ ？", "? ? ?"));
  if (j.stem == "return") return MenuLabel(j, Say(j, "もどる", "Back"));
  // Skips the stem's first five characters and reads the number after them, so a stem such as
  // stage3 gives 3. Any result outside 1..6 leaves the image blank.
  const int s = std::atoi(j.stem.c_str() + 5);
  if (s < 1 || s > 6) return;
  // All six labels are built, not just this one, so that FittingSize can measure the widest. texts
  // owns the strings that all points into, so it must outlive the calls below.
  std::string texts[6];
  const char* all[6];
  for (int i = 0; i < 6; ++i) {
    texts[i] = std::to_string(i + 1) + ". " + Say(j, kStageNames[i], kEnglishStageNames[i]);
    all[i] = texts[i].c_str();
  }
  TextStyle st;
  st.size = 26;
  st.fill = pal::kWhite;
  st.fill2 = pal::kIce;
  st.gradient = true;
  // One size for the whole list, the one the longest name needs.
  st.size = FittingSize(j.cr, all, j.entry.width - 4, st);
  // Only entry s is drawn, centred, with 2 px to spare on each side.
  DrawText(j.cr, all[s - 1], j.entry.width / 2.0, j.entry.height / 2.0, j.entry.width - 4, st);
}

void PaintRankHeading(PaintJob& j) {
  TextStyle st;
  st.size = 44;
  st.fill = pal::kWhite;
  st.fill2 = pal::kAmber;
  st.gradient = true;
  st.glow = pal::kAmber;
  st.glowAlpha = 0.4;
  LabelImage(j.cr, j.entry.width, j.entry.height, "RANKING", st);
}

void PaintRankPlace(PaintJob& j) {
  // The stem is both the place number and the drawn text. Places 1, 2 and 3 get amber, snow and
  // coral, and any other number gets sky.
  const int place = std::atoi(j.stem.c_str());
  TextStyle st;
  st.size = 24;
  st.fill = place == 1 ? pal::kAmber : place == 2 ? pal::kSnow : place == 3 ? pal::kCoral : pal::kSky;
  st.outlineW = 2.5;
  LabelImage(j.cr, j.entry.width, j.entry.height, j.stem.c_str(), st);
}

void PaintRankStage(PaintJob& j) {
  // Drops the stem's first five characters and puts STAGE in front, so a stem stage4 reads STAGE
  // 4.
  const std::string text = "STAGE " + j.stem.substr(5);
  TextStyle st;
  st.size = 40;
  st.fill = pal::kWhite;
  st.fill2 = pal::kCyan;
  st.gradient = true;
  st.glowAlpha = 0.4;
  LabelImage(j.cr, j.entry.width, j.entry.height, text.c_str(), st);
}

void PaintRankDigit(PaintJob& j) {
  TextStyle st;
  // Rank digits: the stem drawn at a fixed size of 28 with a white-to-ice gradient.
  st.size = 28;
  st.fill = pal::kWhite;
  st.fill2 = pal::kIce;
  st.gradient = true;
  st.outlineW = 2.5;
  LabelImage(j.cr, j.entry.width, j.entry.height, j.stem.c_str(), st);
}

// Pairs each asset path, or a pattern ending in *, with the painter that draws it. One painter may
// serve several paths; PaintCursorBar serves both t02 and sb01.
const Painter kPainters[] = {
    {"dat/img/title/zl00.dat", PaintSplash},       {"dat/img/title/t01.dat", PaintTitle},
    {"dat/img/title/t02.dat", PaintCursorBar},     {"dat/img/title/t*", PaintTitleLabel},
    {"dat/img/option/ob.dat", PaintOptionsBack},   {"dat/img/option/ot*", PaintOptionLabel},
    {"dat/img/option/normal/*", PaintOptionDigit}, {"dat/img/option/large/*", PaintOptionLargeDigit},
    {"dat/img/select/sb02.dat", PaintSelectBack},  {"dat/img/select/sb01.dat", PaintCursorBar},
    {"dat/img/select/stage/*", PaintSelectLabel},  {"dat/img/back/ed_a.img", PaintEnding},
    {"dat/img/back/ab8.dat", PaintGallery},        {"dat/img/back/gameover.png", PaintGameOver},
    {"dat/img/rank/rank.dat", PaintRankHeading},   {"dat/img/rank/char/*", PaintRankPlace},
    {"dat/img/rank/stage/*", PaintRankStage},      {"dat/img/rank/num/*", PaintRankDigit},
};

}  // namespace

// The array has static storage, so the returned span stays valid for the whole run.
std::span<const Painter> ScreenPainters() { return kPainters; }
