// The player's own settings beside config.cfg: the start-up answer, the keyboard keys, the mutes and the
// pause on focus loss. One plain UTF-8 file, "key = value" a line, in the save folder.
#pragma once

#include <cstddef>
#include <string>

constexpr const char* kPlayerSettingsPath = "dat/settings.ini";

struct PlayerSettingsRecord {
  int fullScreen;         // -1 not answered yet (the start-up question asks), 0 window, 1 full screen
  bool musicMuted;        // the music plays silent, whatever its level
  bool effectsMuted;      // the same for the sound effects
  bool pauseOnFocusLoss;  // stage play and boss fights pause when the window loses focus
};
extern PlayerSettingsRecord PlayerSettings;

// The defaults (and the default keys); forgets every entry read from a file.
void ResetPlayerSettings();
// Takes the settings from a file's text. Keys it does not know are kept as they are, to be written back;
// a line or value it cannot use is ignored and named in `messages`, one line each.
void ApplySettingsText(const char* text, size_t length, std::string* messages);
// The file's text as it would be written now.
std::string SettingsText();
// Reads the file from the save folder (a missing file leaves the defaults; what is wrong in it is said
// on stderr). Never fails.
void LoadPlayerSettings();
// Writes the file crash-safe; false (said on stderr) when it cannot be written.
bool SavePlayerSettings();

// A value as the file holds it, nullptr when absent (for settings other parts of the game own).
const char* SettingValue(const char* key);
void SetSettingValue(const char* key, const char* value);
