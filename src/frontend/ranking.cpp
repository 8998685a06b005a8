// The ranking file, the insertion of a clear time and the ranking part of the clear scene.
#include "frontend/ranking.h"

#include <cstdio>
#include <cstdlib>

#include "audio/sound.h"
#include "core/scene.h"
#include "core/stage_run.h"
#include "draw/digits.h"
#include "frontend/clear_record.h"
#include "frontend/saved_numbers.h"
#include "media/media.h"
#include "player/player_images.h"

int RankTable[kRankStages][kRankPlaces];
int NewPlace = kRankPlaces;

namespace {

constexpr RankImageSet kUnloadedRankImages = {-1,
                                              {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1},
                                              {-1, -1, -1, -1, -1, -1},
                                              {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1}};

constexpr const char* kRankPath = "dat/list/rank.lst";
constexpr const char* kPlaceLabelFiles[kRankPlaces] = {
    "dat/img/rank/char/1st.dat", "dat/img/rank/char/2nd.dat", "dat/img/rank/char/3rd.dat",
    "dat/img/rank/char/4th.dat", "dat/img/rank/char/5th.dat", "dat/img/rank/char/6th.dat",
    "dat/img/rank/char/7th.dat", "dat/img/rank/char/8th.dat", "dat/img/rank/char/9th.dat",
    "dat/img/rank/char/10th.dat"};

// Frames of the clear scene.
constexpr int kLabelFrom = 60, kDigitsFrom = 100, kTimeUntil = 219, kTableFrom = 220;

bool ValidStage(int stage) { return stage >= 0 && stage < kRankStages; }

}  // namespace

RankImageSet RankImages = kUnloadedRankImages;
int ClearTimeLabelImage = -1;
int SecondsSignImage = -1;

void LoadRankImages() {
  RankImages.heading = LoadImageFile("dat/img/rank/rank.dat");
  for (int i = 0; i < kRankPlaces; ++i) RankImages.placeLabel[i] = LoadImageFile(kPlaceLabelFiles[i]);
  char path[64];
  for (int s = 0; s < kRankStages; ++s) {
    std::snprintf(path, sizeof path, "dat/img/rank/stage/stage%d.dat", s + 1);
    RankImages.stageBanner[s] = LoadImageFile(path);
  }
  for (int d = 0; d < 10; ++d) {
    std::snprintf(path, sizeof path, "dat/img/rank/num/%d.dat", d);
    RankImages.digit[d] = LoadImageFile(path, 1);
  }
  // The boot loading reads these two pictures for the clear scene; when it has not handed them over,
  // the clear scene loads its own handles so it still shows them.
  if (ClearTimeLabelImage < 0) ClearTimeLabelImage = LoadImageFile("dat/img/inter_face/cleartime.dat");
  if (SecondsSignImage < 0) SecondsSignImage = LoadImageFile("dat/img/inter_face/f_num/byou.dat");
}

void LoadRanking() {
  // Six lines of ten times; a damaged file gives way to the shipped ranking. A time is counted up from
  // 0, and five characters of it were all the file ever kept.
  int times[kRankStages * kRankPlaces];
  if (!LoadSavedNumbers(kRankPath, kRankLayout, times)) return;
  int moved = 0;
  for (int s = 0; s < kRankStages; ++s) {
    for (int p = 0; p < kRankPlaces; ++p)
      RankTable[s][p] = ClampSaved(times[s * kRankPlaces + p], 0, 99999, &moved);
  }
  ReportClamped(kRankPath, moved);
}

size_t FormatRanking(const int table[kRankStages][kRankPlaces], char* out, size_t size) {
  // The file keeps the Windows text-mode bytes of the original: each line ends CR LF.
  size_t length = 0;
  for (int s = 0; s < kRankStages; ++s) {
    const int* r = table[s];
    char line[128];
    const int n = std::snprintf(line, sizeof line, "%d,%d,%d,%d,%d,%d,%d,%d,%d,%d\r\n", r[0], r[1], r[2],
                                r[3], r[4], r[5], r[6], r[7], r[8], r[9]);
    for (int i = 0; i < n && i < static_cast<int>(sizeof line) - 1 && length < size; ++i)
      out[length++] = line[i];
  }
  return length;
}

void SaveRanking() {
  char bytes[kRankStages * 128];
  const size_t length = FormatRanking(RankTable, bytes, sizeof bytes);
  WriteDataFile(kRankPath, bytes, length);  // a failed write keeps the old file; the table stays updated
}

int InsertTime(int* row, int time) {
  int counter = 11;
  if (time < row[kRankPlaces - 1]) {
    row[kRankPlaces - 1] = time;
    counter = 10;
  }
  // One upward pass: the new tenth time bubbles up past every strictly greater time.
  for (int p = kRankPlaces - 2; p >= 0; --p) {
    if (row[p] > row[p + 1]) {
      const int t = row[p];
      row[p] = row[p + 1];
      row[p + 1] = t;
      --counter;
    }
  }
  return counter - 1;
}

int InsertClearTime(int stage) {
  if (!ValidStage(stage)) return kRankPlaces;
  return InsertTime(RankTable[stage], StageRun.ClearTime);
}

void DrawRankRow(int place, int stage) {
  if (!ValidStage(stage) || place < 0 || place >= kRankPlaces) return;
  const ThreeDigits d = SplitThreeDigits(RankTable[stage][place]);
  const float y = static_cast<float>(200 + 30 * place);
  for (int k = 0; k < 3; ++k) {
    DrawImageRotatedF(250.0f, y, 1.0, 0.0, RankImages.placeLabel[place], 1, 0);
    DrawImageRotatedF(static_cast<float>(400 + 30 * k), y, 1.0, 0.0, RankImages.digit[d.digit[k]], 1, 0);
  }
}

void RunClearSequence() {
  const int t = SceneTimer;
  const int stage = StageRun.StageIndex;
  const ThreeDigits d = SplitThreeDigits(StageRun.ClearTime);
  Brightness = 255;
  SetDrawTint(255, 255, 255);
  if (t == 0) {
    NewPlace = InsertClearTime(stage);
    SaveRanking();        // written whether or not the time entered the table
    FinishClearRecord();  // both files now hold this clear
  }
  if (t >= kLabelFrom && t <= kTimeUntil) {
    DrawImage(256, 200, ClearTimeLabelImage, 1);
    if (t == kLabelFrom) RequestSound(kSeFreeze);
  }
  if (t >= kDigitsFrom && t <= kTimeUntil) {
    if (t == kDigitsFrom) RequestSound(kSeFreeze);
    DrawImage(200, 235, HudImages.numberDigit[d.digit[0]], 1);
    DrawImage(265, 235, HudImages.numberDigit[d.digit[1]], 1);
    DrawImage(330, 235, HudImages.numberDigit[d.digit[2]], 1);
    DrawImage(415, 255, SecondsSignImage, 1);
  }
  if (t >= kTableFrom && t < kClearSequenceFrames) {
    if (ValidStage(stage)) DrawImageRotated(250, 100, 1.0, 0.0, RankImages.stageBanner[stage], 1, 0);
    DrawImageRotated(430, 100, 1.0, 0.0, RankImages.heading, 1, 0);
    for (int i = 0; i < kRankPlaces; ++i) {
      if (t < kTableFrom + 5 * i) continue;
      if (i == NewPlace && !NewPlaceVisible(t)) continue;
      DrawRankRow(i, stage);
    }
  }
  Brightness = 127;
  SetDrawTint(127, 127, 127);
  SceneTimer = t + 1;
  if (SceneTimer >= kClearSequenceFrames) {
    GameState = CampaignRoute ? 14 : 37;  // the campaign goes on to the story before the boss
    SceneTimer = 0;
  }
}
