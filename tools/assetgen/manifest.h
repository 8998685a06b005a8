// Every file the asset generator writes into the dat/ tree, with the layout its loader expects.
// The generator and the asset tests both walk this one table, so a name or a sheet size cannot drift.
#pragma once

#include <cstddef>
#include <span>

enum class AssetKind { Image, Sound, Music };

struct AssetEntry {
  const char* path;  // game path, as the loaders name it ("dat/img/char/c00.dat")
  AssetKind kind;
  int width, height;  // whole image in pixels (images only)
  int frames;         // 0: a single image; otherwise a sheet cut by LoadImageFrames
  int columns, rows;  // sheet layout, frames cut row by row
  int frameW, frameH;
  int loopMs;  // music: where the loop resumes (the end of the intro)
};

std::span<const AssetEntry> AssetManifest();
// The entry of a game path, or nullptr.
const AssetEntry* FindAsset(const char* path);
