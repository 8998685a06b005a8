// Settings file and the options screen.
#pragma once
// The options screen's working copy of Attack, Jump, Anchor, Start and Bomb.
struct KeyConfigEditRecord {
  int attack, jump, anchor, start, bomb;
};
extern KeyConfigEditRecord KeyConfigEdit;
extern int OptionsCursor;
void RestoreDefaultKeys();  // live configuration and working copy
void LoadOptionImages();
void LoadConfig();
void SaveConfig();
void RunOptions();
// The options screen's background (the settings screen is drawn over it too).
int OptionsBackgroundImage();
// Frames the "saved" notice has left to show after the save item was taken.
extern int OptionsSavedNotice;
