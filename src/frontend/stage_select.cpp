// The stage select screen and the unlock file.
#include "frontend/stage_select.h"

#include <climits>
#include <cstdio>
#include <cstdlib>

#include "audio/sound.h"
#include "core/input.h"
#include "core/menu_keys.h"
#include "core/scene.h"
#include "core/stage_run.h"
#include "draw/digits.h"
#include "frontend/ranking.h"
#include "frontend/saved_numbers.h"
#include "media/media.h"

// Index 0 is stage 1. Only the value 1 counts as unlocked in drawing, in the preview and in the
// Attack check below.
int UnlockFlags[kSelectStages];
int SelectCursor;
// Leave resets it. FadeStep brightens the screen while it is below kFadeFrames, then only counts
// on.
int SelectFade;
int PreviewStage;
SelectImageSet SelectImages = {-1, -1, -1, {-1, -1, -1, -1, -1, -1}, -1};

namespace {

constexpr const char* kUnlockPath = "dat/list/select.lst";
constexpr int kFadeFrames = 60;

// Rows are 60 pixels apart from y 100, so stage 1 sits at 100 and the return item (6) at 460.
int ItemY(int item) { return 100 + 60 * item; }

void DrawPreview(int stage) {
  // The ranking table has kRankStages rows, so a stage outside it shows no preview.
  if (stage < 0 || stage >= kRankStages) return;
  for (int i = 0; i < kRankPlaces; ++i) {
    const ThreeDigits d = SplitThreeDigits(RankTable[stage][i]);
    const float y = static_cast<float>(150 + 40 * i);
    for (int k = 0; k < 3; ++k) {
      DrawImageRotatedF(350.0f, y, 1.0, 0.0, RankImages.placeLabel[i], 1, 0);
      // Each place gets three digits at x 450, 480 and 510, in rows 40 pixels apart from y 150.
      DrawImageRotatedF(static_cast<float>(450 + 30 * k), y, 1.0, 0.0, RankImages.digit[d.digit[k]], 1, 0);
    }
  }
}

void DrawList() {
  SetDrawTint(Brightness, Brightness, Brightness);
  DrawImage(0, 0, SelectImages.background, 1);
  SetBlendMode(kBlendAdd, 255);
  DrawImage(0, ItemY(SelectCursor), SelectImages.cursorBar, 1);
  SetBlendMode(kBlendNone, 0);
  for (int i = 0; i < kSelectStages; ++i) {
    // A locked stage shows the shared locked label instead of its own.
    const int label = UnlockFlags[i] == 1 ? SelectImages.stageLabel[i] : SelectImages.lockedLabel;
    DrawImage(55, ItemY(i), label, 1);
  }
  DrawImage(55, ItemY(kSelectReturnItem), SelectImages.returnLabel, 1);
}

void MoveCursor() {
  if (Pressed(kUp)) {
    // Up from the first stage wraps to the return item, and Down from the return item wraps to the
    // first stage. Both keys in one frame cancel out but play the sound twice.
    SelectCursor = SelectCursor <= 0 ? kSelectReturnItem : SelectCursor - 1;
    RequestSound(kSeCursor);
  }
  if (Pressed(kDown)) {
    SelectCursor = SelectCursor >= kSelectReturnItem ? 0 : SelectCursor + 1;
    RequestSound(kSeCursor);
  }
}

void FadeStep() {
  if (SelectFade < kFadeFrames) {
    ++SelectFade;
    // The cast drops the .25, so a non-negative brightness gains 4 a frame. Once the counter
    // reaches 60, the else branch sets it to 255.
    Brightness = static_cast<int>(Brightness + 4.25);
  } else {
    if (SelectFade < INT_MAX) ++SelectFade;  // saturates instead of overflowing on a long stay
    Brightness = 255;
  }
}

// Restarts the fade counter and runs one step at once, so the counter is 1 on the next visit.
// Callers return without their own FadeStep.
void Leave(int nextState) {
  GameState = nextState;
  RequestSound(kSeDecide);
  SelectFade = 0;
  FadeStep();
}

}  // namespace

void LoadSelectImages() {
  SelectImages.background = LoadImageFile("dat/img/select/sb02.dat");
  SelectImages.cursorBar = LoadImageFile("dat/img/select/sb01.dat");
  SelectImages.lockedLabel = LoadImageFile("dat/img/select/stage/secret.dat");
  char path[64];
  for (int i = 0; i < kSelectStages; ++i) {
    std::snprintf(path, sizeof path, "dat/img/select/stage/stage%d.dat", i + 1);
    SelectImages.stageLabel[i] = LoadImageFile(path);
  }
  SelectImages.returnLabel = LoadImageFile("dat/img/select/stage/return.dat");
}

void LoadUnlocks() {
  // The header line, then the six flags; a damaged file gives way to the shipped list.
  int flags[kSelectStages];
  // When the read fails, the flags keep whatever they held.
  if (!LoadSavedNumbers(kUnlockPath, kUnlockLayout, flags)) return;
  // Anything but 1 has always meant locked; it is kept as 0.
  int moved = 0;
  for (int i = 0; i < kSelectStages; ++i) {
    UnlockFlags[i] = flags[i] == 1 ? 1 : 0;
    // Counts the values rewritten to 0. For example, flags 1,2,0,0,0,0 are stored as 1,0,0,0,0,0
    // and one is reported.
    moved += flags[i] != 0 && flags[i] != 1;
  }
  ReportClamped(kUnlockPath, moved);
}

size_t FormatUnlocks(char* out, size_t size) {
  // Windows text-mode bytes of the original: each line ends CR LF.
  const int n = std::snprintf(out, size, "/1,2,3,4,5,6\r\n%d,%d,%d,%d,%d,%d\r\n", UnlockFlags[0],
                              UnlockFlags[1], UnlockFlags[2], UnlockFlags[3], UnlockFlags[4], UnlockFlags[5]);
  // Gives 0 for an encoding error or a cut-off string. With flags of 0 or 1 the text is 27 bytes
  // (14 for the header line, 13 for the flags).
  return n > 0 && static_cast<size_t>(n) < size ? static_cast<size_t>(n) : 0;
}

void SaveUnlocks() {
  char bytes[160];
  const size_t n = FormatUnlocks(bytes, sizeof bytes);
  // Nothing is written when formatting gave no bytes.
  if (n > 0) WriteDataFile(kUnlockPath, bytes, n);
}

void RunStageSelect() {
  // The cursor is kept between visits and indexes UnlockFlags, so an out-of-range value is reset
  // before any use.
  if (SelectCursor < 0 || SelectCursor > kSelectReturnItem) SelectCursor = 0;
  DrawList();
  // PreviewStage was set from the cursor after last frame's move, so it matches the cursor checked
  // here. Locked stages and the return item show no ranking.
  if (SelectCursor < kSelectStages && UnlockFlags[SelectCursor] == 1) DrawPreview(PreviewStage);
  MoveCursor();
  // Back is checked before Attack, so pressing both leaves to state 6.
  if (BackPressed()) {  // Escape or Backspace: as the return item
    Leave(6);
    return;
  }
  if (SelectCursor < kSelectStages) {
    PreviewStage = SelectCursor;
    // Attack on a locked stage does nothing, not even a sound.
    if (Pressed(kAttack) && UnlockFlags[SelectCursor] == 1) {
      StageRun.StageIndex = SelectCursor;
      Leave(19);
      return;
    }
  } else if (Pressed(kAttack)) {
    Leave(6);
    return;
  }
  // Reached only when the screen stays, since every Leave path returns before it.
  FadeStep();
}
