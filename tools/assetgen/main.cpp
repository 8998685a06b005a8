// polarim-assetgen OUTDIR [PREFIX]
// Writes every file of the manifest under OUTDIR (OUTDIR/dat/img, dat/se, dat/bgm; the English edition of
// each picture with words under OUTDIR/dat/lang/en/img) and the review sheet
// OUTDIR/contact_sheet.png, and the program icon under OUTDIR/icons. With PREFIX, only the entries whose path
// starts with it (no sheet). Output is byte-for-byte the same on every run.
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "assetgen/generate.h"
#include "assetgen/manifest.h"

namespace {

bool WriteBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  return bool(out);
}

// Makes one entry; returns false on failure (reported on stderr).
bool MakeEntry(const AssetEntry& e, const std::filesystem::path& out, cairo_surface_t** thumb) {
  const std::filesystem::path path = out / e.path;
  std::error_code ec;
  std::filesystem::create_directories(path.parent_path(), ec);
  if (e.kind == AssetKind::Image) {
    cairo_surface_t* img = PaintImage(e);
    if (!img) {
      std::fprintf(stderr, "assetgen: no painter for %s\n", e.path);
      return false;
    }
    bool ok = cairo_surface_write_to_png(img, path.c_str()) == CAIRO_STATUS_SUCCESS;
    if (thumb) *thumb = MakeThumbnail(img, e);
    cairo_surface_destroy(img);
    if (!ok) std::fprintf(stderr, "assetgen: cannot write %s\n", path.c_str());
    if (ok && HasEnglishEdition(e.path)) {
      const std::filesystem::path english = out / EnglishEditionPath(e.path);
      std::filesystem::create_directories(english.parent_path(), ec);
      img = PaintImage(e, true);
      ok = cairo_surface_write_to_png(img, english.c_str()) == CAIRO_STATUS_SUCCESS;
      cairo_surface_destroy(img);
      if (!ok) std::fprintf(stderr, "assetgen: cannot write %s\n", english.c_str());
    }
    return ok;
  }
  std::vector<uint8_t> bytes;
  const bool made = e.kind == AssetKind::Sound ? MakeSound(e, bytes) : MakeMusic(e, bytes);
  if (!made) {
    std::fprintf(stderr, "assetgen: no recipe for %s\n", e.path);
    return false;
  }
  if (!WriteBytes(path, bytes)) {
    std::fprintf(stderr, "assetgen: cannot write %s\n", path.c_str());
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: polarim-assetgen OUTDIR [PREFIX]\n");
    return 2;
  }
  const std::filesystem::path out = argv[1];
  const char* prefix = argc > 2 ? argv[2] : nullptr;
  if (!prefix && CheckPainterCoverage() != 0) return 1;

  const auto manifest = AssetManifest();
  // Music takes longest: start it first so the threads finish together.
  std::vector<size_t> order;
  for (size_t i = 0; i < manifest.size(); ++i) {
    if (!prefix || std::strncmp(manifest[i].path, prefix, std::strlen(prefix)) == 0) order.push_back(i);
  }
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    return (manifest[a].kind == AssetKind::Music) > (manifest[b].kind == AssetKind::Music);
  });

  std::vector<cairo_surface_t*> thumbs(manifest.size(), nullptr);
  std::atomic<size_t> next{0};
  std::atomic<int> failures{0};
  auto worker = [&] {
    for (size_t k = next++; k < order.size(); k = next++) {
      const size_t i = order[k];
      if (!MakeEntry(manifest[i], out, prefix ? nullptr : &thumbs[i])) ++failures;
    }
  };
  const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 2u);
  std::vector<std::thread> pool;
  for (unsigned t = 1; t < threads; ++t) pool.emplace_back(worker);
  worker();
  for (std::thread& t : pool) t.join();

  if (!prefix) WriteContactSheet(thumbs, (out / "contact_sheet.png").c_str());
  if (!prefix && !WriteIcons(out)) ++failures;
  for (cairo_surface_t* t : thumbs) {
    if (t) cairo_surface_destroy(t);
  }
  return failures == 0 ? 0 : 1;
}
