// The generator's producers: one call per manifest entry, each deterministic and independent of the
// others, so entries can be made in any order and on any thread.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "assetgen/manifest.h"

// Draws an image entry; returns a new ARGB surface of the entry's size, or nullptr when no painter
// knows the path.
cairo_surface_t* PaintImage(const AssetEntry& entry, bool english = false);
// Pictures with words are drawn twice: the English edition goes to the same path below dat/lang/en/,
// at the same size and with the same anchor points.
bool HasEnglishEdition(const char* path);
// "dat/lang/en/img/title/t03.dat" for "dat/img/title/t03.dat".
std::string EnglishEditionPath(const char* path);
// Every picture with words, as manifest paths or prefixes ending in '*'.
std::span<const char* const> WordedPictures();
// Checks that every image entry has a painter and every painter pattern names a manifest path.
// Writes the problems to stderr; returns their number.
int CheckPainterCoverage();

// A 16-bit mono WAV file, or false when no recipe knows the path.
bool MakeSound(const AssetEntry& entry, std::vector<uint8_t>& wav);
// An Ogg Vorbis file, or false when no song knows the path.
bool MakeMusic(const AssetEntry& entry, std::vector<uint8_t>& ogg);

// The review sheet of every image: thumbnails are added as images are made, in manifest order.
void WriteContactSheet(const std::vector<cairo_surface_t*>& thumbs, const char* path);
cairo_surface_t* MakeThumbnail(cairo_surface_t* image, const AssetEntry& entry);

// The program icon as OUTDIR/icons/hicolor/NxN/apps/polarim.png in the usual sizes; false on failure.
bool WriteIcons(const std::filesystem::path& out);
