#include "shell/save_folder.h"

#include <cstdio>

#include "media/media.h"

const char* const kSavedFiles[] = {"dat/config/config.cfg", "dat/list/rank.lst", "dat/list/select.lst"};
const int kSavedFileCount = static_cast<int>(sizeof kSavedFiles / sizeof kSavedFiles[0]);

std::string ChooseSaveFolder(MediaConfig* config) {
  static char folder[1024];
  if (!UserSaveFolder(folder, sizeof folder)) {
    std::fprintf(stderr, "polarim: no save folder could be made (%s); saving into the data folder\n", folder);
    config->saveDir = nullptr;
    return "";
  }
  config->saveDir = folder;
  return folder;
}

void CopySaveDefaults() {
  // A default that cannot be copied is read from the data tree until the game first saves it.
  for (int i = 0; i < kSavedFileCount; ++i) CopyDefaultToSaves(kSavedFiles[i]);
}
