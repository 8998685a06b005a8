// Head-up display: the stage and boss frames (800 x 600, play area transparent), the health gauge, the
// time and boss gauges, timer and chain digits, the chain label, the boss banner and the clear-time
// labels. Sizes follow the screen positions where the display draws them.
#include <cmath>
#include <cstdlib>
#include <string>

#include "assetgen/art_common.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// The frame's panels: a column on the right (x >= 668) and a strip at the bottom (y >= 540), with a
// bulge for the face at (620, 390).
void FramePath(cairo_t* cr) {
  cairo_new_path(cr);
  cairo_move_to(cr, 800, 0);
  cairo_line_to(cr, 680, 0);
  cairo_arc_negative(cr, 680, 12, 12, -kPi / 2, kPi);
  cairo_line_to(cr, 668, 366);
  cairo_arc_negative(cr, 656, 366, 12, 0, kPi / 2);
  cairo_line_to(cr, 626, 378);
  cairo_arc_negative(cr, 626, 390, 12, -kPi / 2, kPi);
  cairo_line_to(cr, 614, 528);
  cairo_arc_negative(cr, 602, 528, 12, 0, kPi / 2);
  cairo_line_to(cr, 12, 540);
  cairo_arc_negative(cr, 12, 552, 12, -kPi / 2, kPi);
  cairo_line_to(cr, 0, 600);
  cairo_line_to(cr, 800, 600);
  cairo_close_path(cr);
}

// The panels lie over the playfield, so they are tinted glass rather than a wall: a sprite that
// walks behind them stays readable. The gauges, faces and digits drawn on top bring their own backs.
void PaintFrame(PaintJob& j, bool boss) {
  cairo_t* cr = j.cr;
  const Rgb rim = boss ? pal::kCoral : pal::kCyan;
  FramePath(cr);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, 600);
  cairo_pattern_add_color_stop_rgba(g, 0, pal::kDeep.r, pal::kDeep.g, pal::kDeep.b, 0.3);
  cairo_pattern_add_color_stop_rgba(g, 1, pal::kNavy.r, pal::kNavy.g, pal::kNavy.b, 0.36);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  cairo_set_line_width(cr, 3);
  SetColor(cr, rim, 0.9);
  cairo_stroke(cr);
  // Frost pattern on the panels.
  for (int i = 0; i < 26; ++i) {
    const bool bottom = i % 2;
    const double x = bottom ? j.rng.Range(20, 780) : j.rng.Range(690, 790);
    const double y = bottom ? j.rng.Range(548, 596) : j.rng.Range(10, 530);
    Snowflake(cr, x, y, j.rng.Range(3, 7), 1, pal::kSky, 0.2);
  }
  TextStyle st;
  st.size = 16;
  st.outlineW = 2;
  st.fill = rim;
  if (!boss) DrawText(cr, "TIME", 734, 28, 100, st);
  if (boss) DrawText(cr, "BOSS", 734, 104, 100, st);
}

void PaintStageFrame(PaintJob& j) { PaintFrame(j, false); }
void PaintBossFrame(PaintJob& j) { PaintFrame(j, true); }

// The banner over the screen on every hit a boss takes and at its defeat: a headline and a line
// under it, both fitted to the band.
void BossBanner(PaintJob& j, const char* headline, const char* line) {
  cairo_t* cr = j.cr;
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 800, 0);
  const Rgb c = pal::kNavy;
  cairo_pattern_add_color_stop_rgba(g, 0, c.r, c.g, c.b, 0);
  cairo_pattern_add_color_stop_rgba(g, 0.2, c.r, c.g, c.b, 0.85);
  cairo_pattern_add_color_stop_rgba(g, 0.8, c.r, c.g, c.b, 0.85);
  cairo_pattern_add_color_stop_rgba(g, 1, c.r, c.g, c.b, 0);
  cairo_set_source(cr, g);
  cairo_rectangle(cr, 0, 20, 800, 80);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  for (double y : {20.0, 98.0}) {
    cairo_rectangle(cr, 60, y, 680, 3);
    SetColor(cr, pal::kCoral);
    cairo_fill(cr);
  }
  TextStyle st;
  st.size = 52;
  st.fill = pal::kAmber;
  st.fill2 = pal::kCoral;
  st.gradient = true;
  st.glow = pal::kCoral;
  st.glowAlpha = 0.6;
  DrawText(cr, headline, 400, 52, 420, st);
  st.size = 18;
  st.gradient = false;
  st.glowAlpha = 0;
  st.fill = pal::kSnow;
  DrawText(cr, line, 400, 86, 500, st);
}

void PaintBossBanner(PaintJob& j) {  // bb1
  BossBanner(j, "HIT!", Say(j, "こおりの いちげきが きいた！", "Your ice struck home!"));
}

void PaintHealthFrame(PaintJob& j) {  // hp0 at (14, 555); segments fill x 24..612, y 561..579
  cairo_t* cr = j.cr;
  RoundRect(cr, 1.5, 1.5, 601, 27, 8);
  FillStroke(cr, pal::kInk, pal::kCyan, 2);
  RoundRect(cr, 9, 5, 590, 20, 4);
  SetColor(cr, Mix(pal::kNavy, pal::kCoral, 0.15));
  cairo_fill(cr);
}

void PaintHealthSegment(PaintJob& j) {  // hp1: 2 x 18
  VerticalGradient(j.cr, 0, 0, 2, 18, pal::kAmber, pal::kCoral);
  cairo_rectangle(j.cr, 0, 2, 2, 3);
  SetColor(j.cr, pal::kWhite, 0.6);
  cairo_fill(j.cr);
}

// Gauges: back at (675, 118), the window x 8..102.5, y 8..281 of the image; cover on top.
void PaintGaugeBack(PaintJob& j, Rgb a, Rgb b) {
  cairo_t* cr = j.cr;
  RoundRect(cr, 4, 4, 102, 282, 10);
  SetColor(cr, pal::kInk);
  cairo_fill(cr);
  cairo_pattern_t* g = cairo_pattern_create_linear(8, 0, 102, 0);
  cairo_pattern_add_color_stop_rgb(g, 0, a.r, a.g, a.b);
  cairo_pattern_add_color_stop_rgb(g, 0.5, Lighten(a, 0.5).r, Lighten(a, 0.5).g, Lighten(a, 0.5).b);
  cairo_pattern_add_color_stop_rgb(g, 1, b.r, b.g, b.b);
  cairo_set_source(cr, g);
  cairo_rectangle(cr, 8, 8, 94.5, 273);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  for (int i = 0; i < 9; ++i) {
    Snowflake(cr, 55 + ((i % 2) ? 18 : -18), 30 + i * 30, 7, 1.3, pal::kWhite, 0.35);
  }
}

void PaintGaugeFill(PaintJob& j) {  // t1: the used-up part, stretched over the window
  VerticalGradient(j.cr, 0, 0, 96, 16, Mix(pal::kInk, pal::kDeep, 0.5), pal::kInk);
  cairo_rectangle(j.cr, 0, 0, 96, 1);
  SetColor(j.cr, pal::kDeep);
  cairo_fill(j.cr);
}

void PaintGaugeCover(PaintJob& j, Rgb rim) {
  cairo_t* cr = j.cr;
  RoundRect(cr, 2, 2, 106, 286, 12);
  RoundRect(cr, 8, 8, 94.5, 273, 4);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  SetColor(cr, pal::kDeep);
  cairo_fill(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  RoundRect(cr, 2, 2, 106, 286, 12);
  cairo_set_line_width(cr, 2.5);
  SetColor(cr, rim);
  cairo_stroke(cr);
  RoundRect(cr, 8, 8, 94.5, 273, 4);
  cairo_set_line_width(cr, 1.5);
  SetColor(cr, pal::kInk);
  cairo_stroke(cr);
  for (int i = 1; i < 10; ++i) {  // ticks
    const double y = 8 + 273.0 * i / 10;
    cairo_move_to(cr, 8, y);
    cairo_line_to(cr, i % 5 ? 16 : 24, y);
    cairo_set_line_width(cr, 1.5);
    SetColor(cr, pal::kSnow, 0.7);
    cairo_stroke(cr);
  }
  cairo_rectangle(cr, 14, 12, 6, 265);  // gloss
  SetColor(cr, pal::kWhite, 0.18);
  cairo_fill(cr);
}

void PaintTimeBack(PaintJob& j) { PaintGaugeBack(j, pal::kCyan, pal::kBlue); }
void PaintTimeCover(PaintJob& j) { PaintGaugeCover(j, pal::kCyan); }
void PaintBossBack(PaintJob& j) { PaintGaugeBack(j, pal::kCoral, Darken(pal::kCoral, 0.3)); }
void PaintBossCover(PaintJob& j) { PaintGaugeCover(j, pal::kCoral); }

void Digit(PaintJob& j, Rgb fill, Rgb fill2, Rgb glow, double glowAlpha, double sizeFactor) {
  TextStyle st;
  st.size = j.entry.height * sizeFactor;
  st.fill = fill;
  st.fill2 = fill2;
  st.gradient = true;
  st.outlineW = std::max(1.5, j.entry.height / 16.0);
  st.glow = glow;
  st.glowAlpha = glowAlpha;
  LabelImage(j.cr, j.entry.width, j.entry.height, j.stem.c_str(), st);
}

void PaintTimerDigit(PaintJob& j) { Digit(j, pal::kWhite, pal::kIce, pal::kCyan, 0, 1.0); }
void PaintChainDigit(PaintJob& j) { Digit(j, pal::kWhite, pal::kAmber, pal::kCoral, 0.5, 0.95); }

void PaintChainLabel(PaintJob& j) {  // vorn, after the chain digits
  TextStyle st;
  st.size = 36;
  st.fill = pal::kWhite;
  st.fill2 = pal::kAmber;
  st.gradient = true;
  st.glow = pal::kCoral;
  st.glowAlpha = 0.5;
  LabelImage(j.cr, j.entry.width, j.entry.height, "CHAIN!", st);
}

void PaintClearTimeLabel(PaintJob& j) {
  TextStyle st;
  st.size = 28;
  st.fill = pal::kWhite;
  st.fill2 = pal::kIce;
  st.gradient = true;
  st.glow = pal::kCyan;
  st.glowAlpha = 0.5;
  LabelImage(j.cr, j.entry.width, j.entry.height, "CLEAR TIME", st);
}

void PaintSecondsSign(PaintJob& j) {
  TextStyle st;
  st.size = 36;
  st.fill = pal::kWhite;
  st.fill2 = pal::kAmber;
  st.gradient = true;
  if (j.english) st.size = 22;
  LabelImage(j.cr, j.entry.width, j.entry.height, Say(j, "秒", "sec"), st);
}

const Painter kPainters[] = {
    {"dat/img/inter_face/gb0.dat", PaintStageFrame},
    {"dat/img/inter_face/bb0.dat", PaintBossFrame},
    {"dat/img/inter_face/bb1.dat", PaintBossBanner},
    {"dat/img/inter_face/hp/ch/hp0.dat", PaintHealthFrame},
    {"dat/img/inter_face/hp/ch/hp1.dat", PaintHealthSegment},
    {"dat/img/inter_face/time/t0.dat", PaintTimeCover},
    {"dat/img/inter_face/time/t1.dat", PaintGaugeFill},
    {"dat/img/inter_face/time/t2.dat", PaintTimeBack},
    {"dat/img/inter_face/hp/boss/t0.dat", PaintBossCover},
    {"dat/img/inter_face/hp/boss/t1.dat", PaintGaugeFill},
    {"dat/img/inter_face/hp/boss/t2.dat", PaintBossBack},
    {"dat/img/inter_face/limit_num/*", PaintTimerDigit},
    {"dat/img/inter_face/f_num/*", PaintChainDigit},
    {"dat/img/inter_face/f_num/vorn.dat", PaintChainLabel},
    {"dat/img/inter_face/f_num/byou.dat", PaintSecondsSign},
    {"dat/img/inter_face/cleartime.dat", PaintClearTimeLabel},
};

}  // namespace

std::span<const Painter> HudPainters() { return kPainters; }
