/*
 * Makes a clear land in both the unlock list and the ranking, or in neither. RecordPendingClear
 * formats the unlock list and, right after it, a ranking with the new time already inserted, and
 * writes both to one record. FinishPendingClear reads such a record back and splits it after its
 * second line feed. It checks that both parts parse, writes each part to its own file, and removes
 * the record only when both writes succeed.
 */
#include "frontend/clear_record.h"

#include <cstdio>
#include <cstring>

#include "core/scene.h"
#include "core/stage_run.h"
#include "frontend/ranking.h"
#include "frontend/saved_numbers.h"
#include "frontend/stage_select.h"
#include "media/media.h"
#include "media/save_files.h"

namespace {

constexpr const char* kRecordPath = "dat/list/clear.pending";
constexpr const char* kUnlockPath = "dat/list/select.lst";
constexpr const char* kRankPath = "dat/list/rank.lst";

// Where the unlock list ends in a record: after its second LF; -1 when there is none.
int UnlockPartLength(const char* text, int length) {
  int lines = 0;
  for (int i = 0; i < length; ++i) {
    if (text[i] == '\n' && ++lines == 2) return i + 1;
  }
  return -1;
}

}  // namespace

void RecordPendingClear() {
  if (SceneTimer != 0) return;
  char bytes[160 + kRankStages * 128];
  const size_t unlockLength = FormatUnlocks(bytes, 160);
  // FormatUnlocks has 160 bytes. A zero length means no record is written.
  if (unlockLength == 0) return;
  int table[kRankStages][kRankPlaces];
  // The time goes into a copy, so the live RankTable is not changed. A stage index outside the
  // table leaves the ranking as it is.
  std::memcpy(table, RankTable, sizeof table);
  const int stage = StageRun.StageIndex;
  if (stage >= 0 && stage < kRankStages) InsertTime(table[stage], StageRun.ClearTime);
  const size_t rankLength = FormatRanking(table, bytes + unlockLength, sizeof bytes - unlockLength);
  WriteDataFile(kRecordPath, bytes, unlockLength + rankLength);
}

void FinishClearRecord() { RemoveSaveFile(kRecordPath); }

void FinishPendingClear() {
  const int file = FileOpen(kRecordPath);
  if (file == 0) return;
  static char text[kSavedTextMax];
  int length = 0;
  bool whole = true;
  // Reading stops at 255 or a negative value. A record longer than kSavedTextMax bytes is not
  // whole, so it is set aside.
  for (int c = FileGetc(file); c >= 0 && c != 255; c = FileGetc(file)) {
    if (length == kSavedTextMax) {
      whole = false;
      break;
    }
    text[length++] = static_cast<char>(c);
  }
  FileClose(file);
  const int split = whole ? UnlockPartLength(text, length) : -1;
  int unlocks[kSelectStages], times[kRankStages * kRankPlaces];
  // The record is written whole or not at all, so one that does not read is not ours to finish.
  if (split < 0 || !ParseSavedNumbers(text, split, kUnlockLayout, unlocks) ||
      !ParseSavedNumbers(text + split, length - split, kRankLayout, times)) {
    char aside[256] = "";
    // The message naming the kept copy is printed only when setting the file aside succeeds.
    if (SetAsideSaveFile(kRecordPath, aside, sizeof aside) == 0) {
      std::fprintf(stderr, "polarim: %s could not be read; it was kept as %s\n", kRecordPath, aside);
    }
    return;
  }
  // If either write fails, the record stays and is tried again at the next start-up.
  if (WriteDataFile(kUnlockPath, text, static_cast<size_t>(split)) == 0 &&
      WriteDataFile(kRankPath, text + split, static_cast<size_t>(length - split)) == 0) {
    RemoveSaveFile(kRecordPath);
    std::fprintf(stderr, "polarim: the last clear, saved only in part when the game ended, is saved whole\n");
  }
}
