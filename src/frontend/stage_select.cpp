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
#include "frontend/text_fields.h"
#include "media/media.h"

int UnlockFlags[kSelectStages];
int SelectCursor;
int SelectFade;
int PreviewStage;
SelectImageSet SelectImages = {-1, -1, -1, {-1, -1, -1, -1, -1, -1}, -1};

namespace {

constexpr const char* kUnlockPath = "dat/list/select.lst";
constexpr int kFadeFrames = 60;
// At most three characters of a flag are kept (a digit and a CR LF line end in the original).
constexpr int kFieldChars = 3;

int ItemY(int item) { return 100 + 60 * item; }

void DrawPreview(int stage) {
  if (stage < 0 || stage >= kRankStages) return;
  for (int i = 0; i < kRankPlaces; ++i) {
    const ThreeDigits d = SplitThreeDigits(RankTable[stage][i]);
    const float y = static_cast<float>(150 + 40 * i);
    for (int k = 0; k < 3; ++k) {
      DrawImageRotatedF(350.0f, y, 1.0, 0.0, RankImages.placeLabel[i], 1, 0);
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
    const int label = UnlockFlags[i] == 1 ? SelectImages.stageLabel[i] : SelectImages.lockedLabel;
    DrawImage(55, ItemY(i), label, 1);
  }
  DrawImage(55, ItemY(kSelectReturnItem), SelectImages.returnLabel, 1);
}

void MoveCursor() {
  if (Pressed(kUp)) {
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
    Brightness = static_cast<int>(Brightness + 4.25);
  } else {
    if (SelectFade < INT_MAX) ++SelectFade;  // saturates instead of overflowing on a long stay
    Brightness = 255;
  }
}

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
  const int file = FileOpen(kUnlockPath);
  if (file == 0) {
    std::printf("readError");
    std::fflush(stdout);
    return;
  }
  // The header line is skipped; a file that ends inside it, or early, keeps the flags it lacks.
  if (SkipTextLine(file)) {
    for (int i = 0; i < kSelectStages; ++i) {
      char field[kFieldChars + 1];
      if (!ReadTextField(file, field, kFieldChars)) break;
      UnlockFlags[i] = std::atoi(field);
    }
  }
  FileClose(file);
}

void SaveUnlocks() {
  // Windows text-mode bytes of the original: each line ends CR LF.
  char bytes[160];
  const int n = std::snprintf(bytes, sizeof bytes, "/1,2,3,4,5,6\r\n%d,%d,%d,%d,%d,%d\r\n", UnlockFlags[0],
                              UnlockFlags[1], UnlockFlags[2], UnlockFlags[3], UnlockFlags[4], UnlockFlags[5]);
  if (n <= 0 || n >= static_cast<int>(sizeof bytes)) return;
  WriteDataFile(kUnlockPath, bytes, static_cast<size_t>(n));
}

void RunStageSelect() {
  if (SelectCursor < 0 || SelectCursor > kSelectReturnItem) SelectCursor = 0;
  DrawList();
  if (SelectCursor < kSelectStages && UnlockFlags[SelectCursor] == 1) DrawPreview(PreviewStage);
  MoveCursor();
  if (BackPressed()) {  // Escape or Backspace: as the return item
    Leave(6);
    return;
  }
  if (SelectCursor < kSelectStages) {
    PreviewStage = SelectCursor;
    if (Pressed(kAttack) && UnlockFlags[SelectCursor] == 1) {
      StageRun.StageIndex = SelectCursor;
      Leave(19);
      return;
    }
  } else if (Pressed(kAttack)) {
    Leave(6);
    return;
  }
  FadeStep();
}
