// Keyboard and joypad folded into sixteen held-frame counters.
#pragma once

// Pad entries: 0 down, 1 left, 2 right, 3 up, 4..15 joypad buttons 1..12.
constexpr int kPadEntries = 16;

extern int KeyCount[256];
extern int PadCount[kPadEntries];

// The logical buttons, in the column order of the settings file.
enum Button { kDown, kLeft, kRight, kUp, kAttack, kJump, kAnchor, kStart, kBomb, kButtonCount };

struct KeyConfigRecord {
  int entry[kButtonCount];  // pad entry of each logical button
  int musicLevel;           // 0..4
  int soundLevel;           // 0..4
};
extern KeyConfigRecord KeyConfig;

// Default pad entry and default keyboard key of each logical button.
extern const int kDefaultEntry[kButtonCount];
extern const int kButtonKey[kButtonCount];
// The keyboard key each button listens to: the defaults above unless the player's settings remap them.
extern int ButtonKey[kButtonCount];

void UpdateKeyCounts();
void UpdatePadCounts();
// The count of pad entry `entry`; outside 0..15 prints a debug line and returns -1.
int CheckStatePad(int entry);
// The count of a logical button through its configured entry.
inline int ButtonCount(Button b) { return CheckStatePad(KeyConfig.entry[b]); }
inline bool Pressed(Button b) { return ButtonCount(b) == 1; }
inline bool Held(Button b) { return ButtonCount(b) > 0; }

// Clears the counters (used by tests and at process start).
void ResetInputCounts();
