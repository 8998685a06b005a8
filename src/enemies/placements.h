// The placement table: every enemy of the current stage area as its file names it.
#pragma once
#include "enemies/enemy_images.h"

// ---- Placements (read from "dat/enemy/e-st%d-%d.str") ----

constexpr int kEnemyPlacements = 512;
constexpr int kPlacementFields = 11;
// Position of an entry whose column or row was never read: far outside any activation ring.
constexpr double kNoPlacementPosition = -1.0e9;

struct EnemyPlacement {
  int slot;         // field 0: live slot 0..127 (anything else never activates)
  int unused1;      // field 1: read and ignored
  int motionKind;   // field 2: motion routine 0..10
  int imageSet;     // field 3: image strip 0..4
  int unused4;      // field 4: read and ignored
  double x, y;      // fields 5, 6: cell centre in px (column * 80 + 40, row * 80 + 40)
  int hp;           // field 7
  double height;    // field 8
  double width;     // field 9
  int iceResponse;  // field 10: 0 big ice, 1 small ice, 2 shrugs off the beam; other: no reaction
};
extern EnemyPlacement EnemyPlacementTable[kEnemyPlacements];

// Every entry empty: integer fields -1, sizes -1, position kNoPlacementPosition.
void ResetEnemyPlacements();
// Reads the current stage's first-area file into the (already reset) table. A missing file prints
// "enemy read error\n" and leaves the table empty.
void LoadEnemyPlacements();
// The same reader over any game path.
void LoadEnemyPlacementsFrom(const char* path);

// The reader itself, over any source of bytes; `next` returns a byte 0..254, or 255 (or a negative
// value) at the end.
struct PlacementByteSource {
  int (*next)(void* context);
  void* context;
};
void ReadEnemyPlacements(const PlacementByteSource& source);
