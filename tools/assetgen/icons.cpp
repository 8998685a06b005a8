// The program icon in the sizes desktops look for: the heroine's face over a snow crystal on a night-blue
// tile, simplified at the smallest sizes where a face would only be noise. The window shows the same
// picture, read from the data tree.
#include <cairo.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "assetgen/art_common.h"
#include "assetgen/generate.h"

namespace {

void PaintIcon(cairo_t* cr, int size) {
  const double s = size;
  const double margin = s / 16;
  // Everything inside the tile, which the portrait's shoulders would otherwise overrun.
  RoundRect(cr, margin, margin, s - 2 * margin, s - 2 * margin, s * 0.18);
  cairo_save(cr);
  cairo_clip(cr);
  VerticalGradient(cr, 0, 0, s, s, pal::kDeep, pal::kNavy);
  Glow(cr, s / 2, s / 2, s * 0.45, pal::kCyan, 0.5);
  Snowflake(cr, s / 2, s / 2, s * 0.38, s >= 48 ? s / 40 : s / 14, pal::kIce, size >= 48 ? 0.55 : 1.0);
  if (size >= 48) {
    cairo_translate(cr, s * 0.18, s * 0.16);
    DrawHeroinePortrait(cr, s * 0.64, s * 0.64, 0);
  }
  cairo_restore(cr);
  RoundRect(cr, margin, margin, s - 2 * margin, s - 2 * margin, s * 0.18);
  SetColor(cr, pal::kIce);
  cairo_set_line_width(cr, s >= 48 ? s / 48 : 1);
  cairo_stroke(cr);
}

void PaintWindowIcon(PaintJob& j) { PaintIcon(j.cr, j.entry.width); }

const Painter kPainters[] = {
    {"dat/img/icon.png", PaintWindowIcon},
};

}  // namespace

std::span<const Painter> IconPainters() { return kPainters; }

bool WriteIcons(const std::filesystem::path& out) {
  bool ok = true;
  for (int size : {16, 32, 48, 64, 128, 256}) {
    const std::string name = std::to_string(size) + "x" + std::to_string(size);
    const std::filesystem::path folder = out / "icons" / "hicolor" / name / "apps";
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
    cairo_t* cr = cairo_create(surface);
    PaintIcon(cr, size);
    cairo_destroy(cr);
    const std::string path = (folder / "polarim.png").string();
    if (cairo_surface_write_to_png(surface, path.c_str()) != CAIRO_STATUS_SUCCESS) {
      std::fprintf(stderr, "assetgen: cannot write %s\n", path.c_str());
      ok = false;
    }
    cairo_surface_destroy(surface);
  }
  return ok;
}
