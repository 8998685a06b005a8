// Binds manifest image entries to their painters, and lays out the contact sheet.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "assetgen/art_common.h"
#include "assetgen/generate.h"

namespace {

// Concatenates the painter tables in this fixed order. FindPainter returns the first match within
// each pass, so when two patterns fit the same path, the one from the earlier table wins.
std::vector<Painter> AllPainters() {
  std::vector<Painter> all;
  for (auto table : {ScreenPainters(), HudPainters(), HeroinePainters(), EnemyPainters(), BossPainters(),
                     StagePainters(), BlockPainters(), EffectPainters(), StoryPainters(), IconPainters()}) {
    all.insert(all.end(), table.begin(), table.end());
  }
  return all;
}

// Matches a path against a pattern; on a wildcard match `stem` gets the part before the extension.
bool Matches(const char* pattern, const char* path, std::string& stem) {
  const size_t n = std::strlen(pattern);
  // Only a trailing '*' acts as a wildcard, and it compares the first n-1 characters as a prefix.
  // For example, "dat/img/adv/name*" against "dat/img/adv/name3.png" gives the stem "3". The stem
  // runs to the last dot, so it may contain slashes; with no dot, the whole rest is kept.
  if (n > 0 && pattern[n - 1] == '*') {
    if (std::strncmp(pattern, path, n - 1) != 0) return false;
    std::string rest = path + n - 1;
    stem = rest.substr(0, rest.rfind('.'));
    return true;
  }
  if (std::strcmp(pattern, path) != 0) return false;
  // An exact match hands the painter an empty stem, so a stem left from an earlier wildcard test
  // never leaks through.
  stem.clear();
  return true;
}

// Runs two passes over the same list. The first tests only patterns without '*'; the second takes
// the first match of any kind in table order. The returned pointer points into Painters(), which
// lives for the whole program.
const Painter* FindPainter(const std::vector<Painter>& all, const char* path, std::string& stem) {
  // An exact path wins over a wildcard.
  for (const Painter& p : all) {
    if (std::strchr(p.pattern, '*') == nullptr && Matches(p.pattern, path, stem)) return &p;
  }
  for (const Painter& p : all) {
    if (Matches(p.pattern, path, stem)) return &p;
  }
  return nullptr;
}

// Built once, on first use, as a function-local static, and reused by every lookup afterwards.
const std::vector<Painter>& Painters() {
  static const std::vector<Painter> all = AllPainters();
  return all;
}

}  // namespace

// Returns nullptr when no pattern matches the path. Otherwise the caller owns the returned ARGB32
// surface of entry.width × entry.height.
cairo_surface_t* PaintImage(const AssetEntry& entry, bool english) {
  std::string stem;
  const Painter* painter = FindPainter(Painters(), entry.path, stem);
  if (!painter) return nullptr;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, entry.width, entry.height);
  cairo_t* cr = cairo_create(surface);
  // The seed depends only on the path, so an entry paints the same way on every run, whatever
  // order the entries are painted in.
  Rng rng(HashText(entry.path));
  PaintJob job{cr, entry, stem, rng, english};
  painter->paint(job);
  // The context is destroyed before the flush, so all drawing is finished before the caller reads
  // the pixels.
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  return surface;
}

namespace {

const char* const kWordedPictures[] = {
    "dat/img/title/zl00.dat",     "dat/img/title/t01.dat",
    "dat/img/title/t03.dat",      "dat/img/title/t04.dat",
    "dat/img/title/t05.dat",      "dat/img/title/t06.dat",
    "dat/img/option/ob.dat",      "dat/img/option/ot*",
    "dat/img/select/sb02.dat",    "dat/img/select/stage/*",
    "dat/img/back/ed_a.img",      "dat/img/back/ab8.dat",
    "dat/img/inter_face/bb1.dat", "dat/img/inter_face/f_num/byou.dat",
    "dat/img/adv/name*",          "dat/img/stage1/drosk_t.png",
    "dat/img/stage3/mullo_t.png", "dat/img/stage5/tobel_t.png",
};

}  // namespace

std::span<const char* const> WordedPictures() { return kWordedPictures; }

// Uses the same matching as the painters, so wildcard entries in the list cover whole groups of
// files; the stem is discarded.
bool HasEnglishEdition(const char* path) {
  std::string stem;
  for (const char* pattern : kWordedPictures) {
    if (Matches(pattern, path, stem)) return true;
  }
  return false;
}

std::string EnglishEditionPath(const char* path) {
  // Swaps a leading "dat/" for "dat/lang/en/": "dat/img/title/t01.dat" becomes
  // "dat/lang/en/img/title/t01.dat". A path without that prefix is appended whole.
  return std::string("dat/lang/en/") + (std::strncmp(path, "dat/", 4) == 0 ? path + 4 : path);
}

// Prints one stderr line per problem and returns their count; zero means the manifest, the
// painters and the worded list agree. Only Image entries need a painter, but both pattern lists
// are checked against entries of every kind.
int CheckPainterCoverage() {
  int problems = 0;
  std::string stem;
  for (const AssetEntry& e : AssetManifest()) {
    if (e.kind == AssetKind::Image && !FindPainter(Painters(), e.path, stem)) {
      std::fprintf(stderr, "assetgen: no painter for %s\n", e.path);
      ++problems;
    }
  }
  for (const char* pattern : kWordedPictures) {
    bool used = false;
    for (const AssetEntry& e : AssetManifest()) used = used || Matches(pattern, e.path, stem);
    if (!used) {
      std::fprintf(stderr, "assetgen: picture with words %s names no manifest file\n", pattern);
      ++problems;
    }
  }
  for (const Painter& p : Painters()) {
    bool used = false;
    for (const AssetEntry& e : AssetManifest()) used = used || Matches(p.pattern, e.path, stem);
    if (!used) {
      std::fprintf(stderr, "assetgen: painter %s names no manifest file\n", p.pattern);
      ++problems;
    }
  }
  return problems;
}

namespace {
// Each 264×200 cell leaves a 4-pixel margin on each side of the 256-pixel-wide thumbnail and room
// below its 176 rows for the label.
constexpr int kCellW = 264, kCellH = 200, kColumns = 8, kThumbW = 256, kThumbH = 176;
}

cairo_surface_t* MakeThumbnail(cairo_surface_t* image, const AssetEntry& entry) {
  // Never enlarges an image. A 640×480 entry gets s = min(1, 0.4, 0.367) = 0.367, which gives a
  // 235×176 thumbnail. The size comes from the entry, so the image is expected to have the entry's
  // size.
  const double s = std::min({1.0, double(kThumbW) / entry.width, double(kThumbH) / entry.height});
  const int w = std::max(1, int(std::lround(entry.width * s)));
  const int h = std::max(1, int(std::lround(entry.height * s)));
  cairo_surface_t* t = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_t* cr = cairo_create(t);
  cairo_scale(cr, s, s);
  cairo_set_source_surface(cr, image, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
  cairo_paint(cr);
  cairo_destroy(cr);
  return t;
}

// thumbs is indexed like the manifest; null slots are skipped and the rest are packed with no
// gaps. For example, 17 shown thumbnails need (17+7)/8 = 3 rows. With none shown, the sheet is
// still one row tall.
void WriteContactSheet(const std::vector<cairo_surface_t*>& thumbs, const char* path) {
  const auto manifest = AssetManifest();
  std::vector<size_t> shown;
  for (size_t i = 0; i < thumbs.size(); ++i) {
    if (thumbs[i]) shown.push_back(i);
  }
  const int rows = int((shown.size() + kColumns - 1) / kColumns);
  // RGB24 has no alpha, so the background and the checker are painted behind each thumbnail.
  cairo_surface_t* sheet =
      cairo_image_surface_create(CAIRO_FORMAT_RGB24, kColumns * kCellW, std::max(1, rows) * kCellH);
  cairo_t* cr = cairo_create(sheet);
  SetColor(cr, {0.16, 0.17, 0.2});
  cairo_paint(cr);
  cairo_select_font_face(cr, "VL Gothic", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, 11);
  for (size_t k = 0; k < shown.size(); ++k) {
    const AssetEntry& e = manifest[shown[k]];
    const double x = (k % kColumns) * kCellW + 4, y = (k / kColumns) * kCellH + 4;
    // A two-tone checker shows transparency and reads on both dark and light art.
    for (int cy = 0; cy < kThumbH; cy += 8) {
      for (int cx = 0; cx < kThumbW; cx += 8) {
        // (cx+cy)/8 changes parity from one 8-pixel square to the next, in both directions.
        SetColor(cr, ((cx + cy) / 8) % 2 ? Rgb{0.30, 0.32, 0.38} : Rgb{0.40, 0.42, 0.48});
        cairo_rectangle(cr, x + cx, y + cy, 8, 8);
        cairo_fill(cr);
      }
    }
    cairo_set_source_surface(cr, thumbs[shown[k]], x, y);
    cairo_paint(cr);
    SetColor(cr, pal::kSnow);
    cairo_move_to(cr, x, y + kThumbH + 14);
    cairo_show_text(cr, e.path + 8);  // without "dat/img/"
  }
  cairo_destroy(cr);
  cairo_surface_write_to_png(sheet, path);
  cairo_surface_destroy(sheet);
}
