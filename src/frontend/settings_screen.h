// The settings screen beside the options screen (scene state 44): full screen, the mutes, the pause on
// focus loss and the keyboard key of every button. Reached with Tab from the options screen.
#pragma once

constexpr int kSettingsScreenState = 44;

extern int SettingsCursor;
// The button waiting for its new key, or -1.
extern int SettingsWaitingButton;

// One frame of the settings screen.
void RunSettingsScreen();
// After the options screen's own step: its hint and "saved" notice, Tab to the settings screen, and
// Escape or Backspace back to the title as its back item does.
void RunOptionsExtras();
