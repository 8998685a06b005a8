// Test support: the game run inside the test program, headless with the replay runner's settings, so a
// test can look at the game's tables between frames.
#pragma once
#include <filesystem>
#include <string>

#include "core/scene.h"
#include "media/media.h"
#include "shell/main_loop.h"
#include "shell/start_point.h"
#include "support/headless.h"

namespace testing_support {

// Copies the built dat/ tree (maps, lists and the generated art and sound) into `data`.
inline void CopyBuiltTree(const TempDataDir& data) {
  const std::filesystem::path built = std::filesystem::path(POLARIM_BINARY_DIR) / "dat";
  std::filesystem::copy(
      built, data.path(),
      std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
}

// Starts the media layer headless over `dataDir` (virtual clock, scripted input, seed 1) and the game
// screen, beginning at `where` ("boss:3"; empty for the splash). False when either cannot start.
inline bool StartGameInProcess(const std::string& dataDir, const std::string& where = "") {
  ConfigureHeadlessMedia(dataDir);
  if (!where.empty()) {
    StartPoint start;
    if (!ParseStartPoint(where.c_str(), &start)) return false;
    SetStartPoint(start);
  }
  GameState = 0;  // boot again, whatever an earlier run in this program left
  return StartGameScreen() == 0;
}

}  // namespace testing_support
