#include "frontend/save_notice.h"

#include <cstdio>
#include <cstring>

#include "core/scene.h"
#include "core/words.h"
#include "media/media.h"
#include "media/overlay.h"

namespace {

constexpr int kLineMax = 160;
// The first line says what happened, in the language in force when it is drawn (a save can be read
// before the language is chosen); each damaged file takes one line after it.
char Lines[kSaveNoticeLines][kLineMax];
int LineCount = 0;
int FramesLeft = 0;

const char* FileName(const char* path) {
  const char* slash = std::strrchr(path, '/');
  return slash != nullptr ? slash + 1 : path;
}

void DrawNotice() {
  const int top = 600 - 20 - 26 * LineCount;
  SetBlendMode(kBlendAlpha, 200);
  DrawRect(0, top - 8, 800, 600, ColorNearBlack, 1);
  SetBlendMode(kBlendNone, 0);
  for (int i = 0; i < LineCount; ++i) {
    DrawFormatText(20, top + 26 * i, ColorWhite, FontSmall, "%s", SaveNoticeLine(i));
  }
}

}  // namespace

void ReportDamagedSave(const char* path, const char* asideName) {
  if (asideName != nullptr) {
    std::fprintf(stderr, "polarim: %s could not be read; it was kept as %s and the defaults are used\n", path,
                 asideName);
  } else {
    std::fprintf(stderr, "polarim: %s could not be read; the defaults are used\n", path);
  }
  if (LineCount == 0) LineCount = 1;  // the line that says what happened
  if (LineCount < kSaveNoticeLines) {
    if (asideName != nullptr) {
      std::snprintf(Lines[LineCount], kLineMax, "%s → %s", FileName(path), asideName);
    } else {
      std::snprintf(Lines[LineCount], kLineMax, "%s", FileName(path));
    }
    ++LineCount;
  }
  FramesLeft = kSaveNoticeFrames;
}

void DrawSaveNotice() {
  if (FramesLeft <= 0) return;
  --FramesLeft;
  DrawWithPlainStates(DrawNotice);
}

int SaveNoticeFramesLeft() { return FramesLeft; }

const char* SaveNoticeLine(int line) {
  if (line == 0 && LineCount > 0) return Words(Word::kDamagedSave);
  return line >= 0 && line < LineCount ? Lines[line] : "";
}

void ClearSaveNotice() {
  LineCount = 0;
  FramesLeft = 0;
}
