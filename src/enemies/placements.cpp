// The placement file reader and the enemy image sets.
//
// A placement file is two header lines (skipped blindly) and then comma- or line-separated decimal fields,
// eleven per entry. A slash starts a comment that runs to the end of its line and throws away the field
// text collected so far; the field then starts again on the next line.
#include "enemies/placements.h"

#include <climits>
#include <cstdio>

#include "core/stage_run.h"
#include "media/media.h"

EnemyPlacement EnemyPlacementTable[kEnemyPlacements];
int EnemyImages[kEnemyImageSets][kEnemyFrames];
int EnemyBulletImage = -1;

namespace {

constexpr int kFieldTextLimit = 64;

// The end of the bytes: the media layer reports it as 255 (and a bad handle as -1).
bool AtEnd(int c) { return c == 255 || c < 0; }

// Leading white space, an optional sign, then digits up to the first other character; no digits give 0.
// Values beyond the int range are held at its ends rather than overflowing.
int DecimalValue(const char* text, int length) {
  int i = 0;
  while (i < length && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r' ||
                        text[i] == '\v' || text[i] == '\f')) {
    ++i;
  }
  bool negative = false;
  if (i < length && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  long long value = 0;
  for (; i < length && text[i] >= '0' && text[i] <= '9'; ++i) {
    value = value * 10 + (text[i] - '0');
    if (value > static_cast<long long>(INT_MAX) + 1) value = static_cast<long long>(INT_MAX) + 1;
  }
  if (negative) value = -value;
  if (value > INT_MAX) value = INT_MAX;
  return static_cast<int>(value);
}

double CellCentre(int cell) { return static_cast<double>(cell) * 80.0 + 40.0; }

void StoreField(EnemyPlacement& p, int field, int value) {
  switch (field) {
    case 0:
      p.slot = value;
      break;
    case 1:
      p.unused1 = value;
      break;
    case 2:
      p.motionKind = value;
      break;
    case 3:
      p.imageSet = value;
      break;
    case 4:
      p.unused4 = value;
      break;
    case 5:
      p.x = CellCentre(value);
      break;
    case 6:
      p.y = CellCentre(value);
      break;
    case 7:
      p.hp = value;
      break;
    case 8:
      p.height = value;
      break;
    case 9:
      p.width = value;
      break;
    case 10:
      p.iceResponse = value;
      break;
  }
}

}  // namespace

void ResetEnemyPlacements() {
  for (EnemyPlacement& p : EnemyPlacementTable) {
    p = EnemyPlacement{-1, -1, -1, -1, -1, kNoPlacementPosition, kNoPlacementPosition, -1, -1.0, -1.0, -1};
  }
}

void ReadEnemyPlacements(const PlacementByteSource& source) {
  // The two header lines.
  for (int lineFeeds = 0; lineFeeds < 2;) {
    const int c = source.next(source.context);
    if (AtEnd(c)) return;
    if (c == '\n') ++lineFeeds;
  }
  char text[kFieldTextLimit];
  int length = 0;
  int entry = 0;
  int field = 0;
  while (entry < kEnemyPlacements) {
    const int c = source.next(source.context);
    if (AtEnd(c)) return;  // the field being collected is lost
    if (c == '/') {
      length = 0;
      int skipped;
      do {
        skipped = source.next(source.context);
      } while (!AtEnd(skipped) && skipped != '\n');
      if (AtEnd(skipped)) return;
      continue;
    }
    bool fieldEnds = c == ',' || c == '\n';
    if (!fieldEnds) {
      text[length++] = static_cast<char>(c);
      fieldEnds = length >= kFieldTextLimit;
      if (!fieldEnds) continue;
    }
    StoreField(EnemyPlacementTable[entry], field, DecimalValue(text, length));
    length = 0;
    if (++field == kPlacementFields) {
      field = 0;
      ++entry;
    }
  }
}

void LoadEnemyPlacementsFrom(const char* path) {
  int file = FileOpen(path);
  if (file <= 0) {
    DebugPrint("enemy read error\n");
    return;
  }
  const PlacementByteSource source{[](void* handle) { return FileGetc(*static_cast<int*>(handle)); }, &file};
  ReadEnemyPlacements(source);
  FileClose(file);
}

void LoadEnemyPlacements() {
  char path[64];
  std::snprintf(path, sizeof path, "dat/enemy/e-st%d-%d.str", StageRun.StageIndex, StageRun.AreaIndex);
  LoadEnemyPlacementsFrom(path);
}

void LoadEnemyImages() {
  struct ImageSetFile {
    const char* path;
    int frameSize;
  };
  static constexpr ImageSetFile kSets[kEnemyImageSets] = {
      {"dat/img/enemy/yousei1.dat", 64}, {"dat/img/enemy/yousei2.dat", 64}, {"dat/img/enemy/yousei3.dat", 64},
      {"dat/img/enemy/kedama.dat", 40},  {"dat/img/enemy/yoroi.dat", 64},
  };
  for (int i = 0; i < kEnemyImageSets; ++i) {
    for (int& handle : EnemyImages[i]) handle = -1;
    LoadImageFrames(kSets[i].path, kEnemyFrames, 4, 1, kSets[i].frameSize, kSets[i].frameSize,
                    EnemyImages[i]);
  }
  EnemyBulletImage = LoadImageFile("dat/img/enemy/eb01.dat");
}
