// The player's saves (settings, ranking, unlocks): kept in the user's save folder, not in the data tree.
#pragma once

#include <string>

struct MediaConfig;

// The files the game writes, as game paths.
extern const char* const kSavedFiles[];
extern const int kSavedFileCount;

// Points `config` at the player's save folder. Where it cannot be made, says so once on stderr and
// leaves the saves in the data tree. Returns the folder used ("" for the data tree).
std::string ChooseSaveFolder(MediaConfig* config);
// After ConfigureMedia: copies each shipped default the save folder lacks (the first start).
void CopySaveDefaults();
