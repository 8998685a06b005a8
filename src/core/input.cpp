// Held-frame counters for the keyboard and the joypad, and the merge through the key configuration.
#include "core/input.h"

#include "core/words.h"
#include "media/media.h"

int KeyCount[256];
int PadCount[kPadEntries];
KeyConfigRecord KeyConfig;

const int kDefaultEntry[kButtonCount] = {0, 1, 2, 3, 4, 6, 5, 10, 7};
const int kButtonKey[kButtonCount] = {kKeyDown, kKeyLeft, kKeyRight,  kKeyUp,    kKeyZ,
                                      kKeyUp,   kKeyC,    kKeyEscape, kKeyLShift};
int ButtonKey[kButtonCount] = {kKeyDown, kKeyLeft, kKeyRight,  kKeyUp,    kKeyZ,
                               kKeyUp,   kKeyC,    kKeyEscape, kKeyLShift};

void UpdateKeyCounts() {
  unsigned char keys[256] = {};
  ReadKeyboard(keys);
  for (int i = 0; i < 256; ++i) KeyCount[i] = keys[i] == 1 ? KeyCount[i] + 1 : 0;
}

void UpdatePadCounts() {
  const int bits = ReadPad(1);
  for (int i = 0; i < kPadEntries; ++i) PadCount[i] = (bits >> i) & 1 ? PadCount[i] + 1 : 0;
  // Each key feeds the entry its button is assigned to; the larger count wins, so the order does not
  // matter. An entry outside the table (a bad settings file) is skipped rather than written.
  static constexpr Button kMergeOrder[] = {kLeft, kUp, kRight, kDown, kAttack, kJump, kBomb, kStart, kAnchor};
  for (Button b : kMergeOrder) {
    const int entry = KeyConfig.entry[b];
    if (entry < 0 || entry >= kPadEntries) continue;
    const int key = ButtonKey[b];
    if (key < 0 || key > 255) continue;
    const int keyCount = KeyCount[key];
    if (keyCount > PadCount[entry]) PadCount[entry] = keyCount;
  }
}

int CheckStatePad(int entry) {
  if (entry < 0 || entry >= kPadEntries) {
    DebugPrint("%s\n", Words(Word::kBadPadQuery));
    return -1;
  }
  return PadCount[entry];
}

void ResetInputCounts() {
  for (int& c : KeyCount) c = 0;
  for (int& c : PadCount) c = 0;
}
