// Clear time and the per-stage ranking: ten best clear times per stage, kept in "dat/list/rank.lst".
#pragma once

#include <cstddef>

#include "frontend/saved_numbers.h"

constexpr int kRankStages = 6;
constexpr int kRankPlaces = 10;
constexpr int kClearSequenceFrames = 700;

// Row s holds stage s + 1's ten best times in seconds, place 1 first, smaller is better.
extern int RankTable[kRankStages][kRankPlaces];
// The file: six lines of ten times, no header.
constexpr NumberLayout kRankLayout = {false, kRankStages, kRankPlaces};
// The place the latest clear time took (0..9), 10 when it did not enter the table.
extern int NewPlace;

// Images loaded at boot; -1 until loaded or when a file is missing.
struct RankImageSet {
  int heading;
  int placeLabel[kRankPlaces];
  int stageBanner[kRankStages];
  int digit[10];
};
extern RankImageSet RankImages;

// The clear-time label and the seconds sign shown by the clear sequence ("dat/img/inter_face/cleartime.dat",
// "dat/img/inter_face/f_num/byou.dat"); LoadRankImages loads them unless the boot loading already has.
extern int ClearTimeLabelImage;
extern int SecondsSignImage;

void LoadRankImages();
// Reads the ranking file; a missing file prints "readError" and keeps the table.
void LoadRanking();
// Writes the whole table (six CR LF lines) through a temporary file; a failed write is silent.
void SaveRanking();
// The file's bytes for `table`, into `out`; returns their length.
size_t FormatRanking(const int table[kRankStages][kRankPlaces], char* out, size_t size);
// Enters `time` into a row of ten times; returns the new place, 10 when it did not enter.
int InsertTime(int* row, int time);
// Enters ClearTime into the stage's row; returns the new place, 10 when it did not enter.
int InsertClearTime(int stage);
void DrawRankRow(int place, int stage);
// Whether the row of the new place is drawn at clear-scene frame t: it blinks 10 frames on, 10 off
// from frame 270 to 399.
constexpr bool NewPlaceVisible(int t) { return t < 270 || t >= 400 || (t - 270) % 20 < 10; }
// The ranking part of the clear scene (one frame).
void RunClearSequence();
