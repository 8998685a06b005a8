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
