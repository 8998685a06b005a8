#include "shell/data_check.h"

#include "media/media.h"

namespace {

// Files whose absence means the tree is missing or only half there (one broken file further in is left
// to the game, which plays on without it).
const char* const kRequiredFiles[] = {
    "dat/img/title/zl00.dat",
    "dat/img/title/t01.dat",
    "dat/img/back/gameover.png",
    "dat/blockmat/b-st0-0.map",
};

}  // namespace

bool DataTreeComplete(std::string* message) {
  const char* missing = nullptr;
  for (const char* file : kRequiredFiles) {
    if (!DataFileExists(file)) {
      missing = file;
      break;
    }
  }
  if (missing == nullptr) return true;
  char searched[4096];
  DescribeDataSearch(searched, sizeof searched);
  *message = std::string("The game's data was not found (no ") + (missing + 4) + "). Searched:\n" + searched +
             "\nReinstall the game, or build it again so that its data is made.";
  return false;
}
