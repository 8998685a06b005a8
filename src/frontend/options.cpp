// The settings file and the options screen (joypad attack/jump buttons, music and effect volumes).
#include "frontend/options.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "audio/sound.h"
#include "core/input.h"
#include "core/scene.h"
#include "frontend/saved_numbers.h"
#include "frontend/title.h"
#include "media/media.h"

// The options screen edits this copy of the attack, jump, anchor, start and bomb entries. The live
// KeyConfig takes them only at the save item. The music and effect levels are edited directly in
// KeyConfig.
KeyConfigEditRecord KeyConfigEdit;
int OptionsCursor;
// Set to 90 when the settings are saved.
int OptionsSavedNotice;

namespace {

constexpr const char* kConfigPath = "dat/config/config.cfg";
// "/下,左,右,上,攻撃,ジャンプ,アンカー,スタート,ボム,BGM,SE" in Shift-JIS, as the file has always held it.
constexpr char kConfigHeader[] =
    "/\x89\xba,\x8d\xb6,\x89\x45,\x8f\xe3,\x8d\x55\x8c\x82,\x83\x57\x83\x83\x83\x93\x83\x76,"
    "\x83\x41\x83\x93\x83\x4a\x81\x5b,\x83\x58\x83\x5e\x81\x5b\x83\x67,\x83\x7b\x83\x80,BGM,SE\r\n";

int Background = -1;
int Labels[6] = {-1, -1, -1, -1, -1, -1};
int SmallDigits[10] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
// Index 0 is never loaded or read; DrawLevel uses 1..5.
int LargeDigits[6] = {-1, -1, -1, -1, -1, -1};  // index 1..5
// Item y positions for cursor items 0..5: attack, jump, music, effects, save, return. The cursor
// bar is drawn 15 px above the item.
constexpr int kItemY[6] = {100, 160, 320, 390, 460, 530};

void DrawDigit(int x, int y, int value) {
  // Entries come from the settings file; anything that is not one digit draws nothing.
  if (value >= 0 && value <= 9) DrawImage(x, y, SmallDigits[value], 1);
}

// Draws the digits 1..5 at x 240, 320, ..., 560. The current level, 0..4, uses the large digit,
// moved 10 px left and 15 px up. Level 2, for example, draws a large 3 at x 390.
void DrawLevel(int level, int y) {
  for (int i = 0; i < 5; ++i) {
    const int x = 240 + 80 * i;
    if (i == level) {
      DrawImage(x - 10, y - 15, LargeDigits[i + 1], 1);
    } else {
      DrawImage(x, y, SmallDigits[i + 1], 1);
    }
  }
}

// Pad entry 13 draws 1 at x 240 and 3 at x 285. Any part that is not a single digit, as with 100
// or above or a negative entry, is skipped.
void DrawEntry(int entry, int y) {
  DrawDigit(240, y, entry / 10);
  DrawDigit(285, y, entry % 10);
}

// Picks the held joypad button for one function; taking the other function's button swaps the two.
void Reassign(int& mine, int& other) {
  // With no pad this does nothing. Held buttons are checked in index order, so the highest held
  // index is the one assigned. Example: attack 5, jump 6, and 6 held on the attack item gives
  // attack 6 and jump 5.
  if (GetPadCount() <= 0) return;
  for (int i = 4; i < kPadEntries; ++i) {
    if (CheckStatePad(i) <= 0) continue;
    if (other == i) other = mine;
    mine = i;
  }
}

void ChangeLevel(int& level) {
  // Right wins over left. The level stays within 0..4.
  if (Pressed(kRight) && level < 4) {
    level += 1;
  } else if (Pressed(kLeft) && level > 0) {
    level -= 1;
  }
}

// Only these five entries are copied; the direction entries are left alone.
void CopyEditToLive() {
  KeyConfig.entry[kAttack] = KeyConfigEdit.attack;
  KeyConfig.entry[kJump] = KeyConfigEdit.jump;
  KeyConfig.entry[kAnchor] = KeyConfigEdit.anchor;
  KeyConfig.entry[kStart] = KeyConfigEdit.start;
  KeyConfig.entry[kBomb] = KeyConfigEdit.bomb;
}

void CopyLiveToEdit() {
  KeyConfigEdit = {KeyConfig.entry[kAttack], KeyConfig.entry[kJump], KeyConfig.entry[kAnchor],
                   KeyConfig.entry[kStart], KeyConfig.entry[kBomb]};
}

}  // namespace

int OptionsBackgroundImage() { return Background; }

void RestoreDefaultKeys() {
  // Every button takes its shipped entry, and then the edit copy is refreshed from the result.
  for (int b = 0; b < kButtonCount; ++b) KeyConfig.entry[b] = kDefaultEntry[b];
  CopyLiveToEdit();
}

void LoadOptionImages() {
  Background = LoadImageFile("dat/img/option/ob.dat");
  char path[64];
  for (int i = 0; i < 6; ++i) {
    snprintf(path, sizeof path, "dat/img/option/ot%02d.dat", i);
    Labels[i] = LoadImageFile(path);
  }
  for (int i = 0; i < 10; ++i) {
    snprintf(path, sizeof path, "dat/img/option/normal/%d.dat", i);
    SmallDigits[i] = LoadImageFile(path);
  }
  for (int i = 1; i <= 5; ++i) {
    snprintf(path, sizeof path, "dat/img/option/large/%d.dat", i);
    LargeDigits[i] = LoadImageFile(path);
  }
}

void LoadConfig() {
  // The header line, then the eleven values; a damaged file gives way to the shipped settings.
  constexpr NumberLayout kLayout = {true, 1, 11};
  int values[11];
  // On a failed load, both KeyConfig and the edit copy keep their current values.
  if (!LoadSavedNumbers(kConfigPath, kLayout, values)) return;
  int moved = 0;
  // Each entry is clamped to a valid pad index. Values 9 and 10 are the music and effect levels,
  // clamped to 0..4. `moved` counts the changes so that one report covers them all.
  for (int i = 0; i < kButtonCount; ++i)
    KeyConfig.entry[i] = ClampSaved(values[i], 0, kPadEntries - 1, &moved);
  KeyConfig.musicLevel = ClampSaved(values[9], 0, 4, &moved);
  KeyConfig.soundLevel = ClampSaved(values[10], 0, 4, &moved);
  ReportClamped(kConfigPath, moved);
  CopyLiveToEdit();
}

void SaveConfig() {
  char line[128];
  const auto& e = KeyConfig.entry;
  // The field order matches the header line: down, left, right, up, attack, jump, anchor, start,
  // bomb, then the two levels.
  snprintf(line, sizeof line, "%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d\r\n", e[kDown], e[kLeft], e[kRight], e[kUp],
           e[kAttack], e[kJump], e[kAnchor], e[kStart], e[kBomb], KeyConfig.musicLevel, KeyConfig.soundLevel);
  // The buffer holds the header plus the line. The header's terminator is not copied, and no
  // terminator is written to the file.
  char bytes[sizeof kConfigHeader + sizeof line];
  const size_t headerLength = sizeof kConfigHeader - 1;
  memcpy(bytes, kConfigHeader, headerLength);
  const size_t lineLength = strlen(line);
  memcpy(bytes + headerLength, line, lineLength);
  WriteDataFile(kConfigPath, bytes, headerLength + lineLength);
}

void RunOptions() {
  SetDrawTint(Brightness, Brightness, Brightness);
  DrawImage(0, 0, Background, 0);
  // The screen is drawn first and input handled after it in the same frame. So a cursor or level
  // change shows on the next frame.
  DrawImage(0, kItemY[OptionsCursor] - 15, TitleCursorBarImage(), 1);
  for (int i = 0; i < 6; ++i) DrawImage(70, kItemY[i], Labels[i], 1);
  DrawLevel(KeyConfig.musicLevel, 320);
  DrawLevel(KeyConfig.soundLevel, 390);
  DrawEntry(KeyConfigEdit.attack, 85);
  DrawEntry(KeyConfigEdit.jump, 145);

  if (Pressed(kUp)) {
    OptionsCursor = OptionsCursor == 0 ? 5 : OptionsCursor - 1;
    RequestSound(kSeCursor);
  }
  if (Pressed(kDown)) {
    OptionsCursor = OptionsCursor == 5 ? 0 : OptionsCursor + 1;
    RequestSound(kSeCursor);
  }

  switch (OptionsCursor) {
    case 0:
      Reassign(KeyConfigEdit.attack, KeyConfigEdit.jump);
      break;
    case 1:
      Reassign(KeyConfigEdit.jump, KeyConfigEdit.attack);
      break;
    case 2:
      ChangeLevel(KeyConfig.musicLevel);
      if (Pressed(kAttack)) {
        // The level number changes at once, but the music volume follows only when attack is
        // pressed.
        SetSoundVolume(VolumeForLevel(KeyConfig.musicLevel), BgmHandle);
        RequestSound(kSeDecide);
      }
      break;
    case 3:
      ChangeLevel(KeyConfig.soundLevel);
      if (Pressed(kAttack)) {
        SetEffectVolume(KeyConfig.soundLevel);
        RequestSound(kSeDecide);
      }
      break;
    case 4:
      // The save item accepts the pad button now in the edit copy for attack, as well as the jump
      // input. Saving copies the edit copy to KeyConfig before writing.
      if (CheckStatePad(KeyConfigEdit.attack) == 1 || Pressed(kJump)) {
        CopyEditToLive();
        SaveConfig();
        RequestSound(kSeDecide);
        OptionsSavedNotice = 90;
      }
      break;
    case 5:
      // Any pad button from index 4 up that reads state 1 leaves the screen. Edits not saved stay
      // in KeyConfigEdit and are not applied.
      for (int i = 4; i < kPadEntries; ++i) {
        if (CheckStatePad(i) == 1) {
          GameState = 6;
          RequestSound(kSeDecide);
        }
      }
      break;
  }
}
