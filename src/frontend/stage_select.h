// Stage select and the unlock list kept in "dat/list/select.lst".
#pragma once

#include <cstddef>

#include "frontend/saved_numbers.h"

constexpr int kSelectStages = 6;
constexpr int kSelectReturnItem = 6;  // the cursor value of the return item

// One flag per stage, stage 1 first: 1 unlocked, anything else locked.
extern int UnlockFlags[kSelectStages];
// The file: a header line, then the six flags.
constexpr NumberLayout kUnlockLayout = {true, 1, kSelectStages};
extern int SelectCursor;  // 0..5 the stages, 6 return; kept between visits
extern int SelectFade;    // fade-in counter, kept between visits
extern int PreviewStage;  // the stage whose ranking is shown

struct SelectImageSet {
  int background;
  int cursorBar;
  int lockedLabel;
  int stageLabel[kSelectStages];
  int returnLabel;
};
extern SelectImageSet SelectImages;

void LoadSelectImages();
// Reads the unlock file; a missing file prints "readError" and keeps the flags.
void LoadUnlocks();
// Writes the header and the flags (CR LF lines) through a temporary file; a failed write is silent.
void SaveUnlocks();
// The file's bytes for the current flags, into `out`; returns their length (0 when they do not fit).
size_t FormatUnlocks(char* out, size_t size);
// One frame of the stage select screen.
void RunStageSelect();
