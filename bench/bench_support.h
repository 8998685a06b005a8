// Benchmark support: the media layer headless, with a virtual clock.
#pragma once
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "media/media.h"

// A folder of its own for this run, named from `prefix`, made now and removed at exit; "" when none can
// be made.
inline std::string MakeRunFolder(const char* prefix) {
  // Never destroyed: the folders are removed at exit, after static objects are gone.
  static std::vector<std::string>& made = *new std::vector<std::string>;
  std::string pattern = (std::filesystem::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
  if (mkdtemp(pattern.data()) == nullptr) return std::string();
  if (made.empty()) {
    std::atexit([] {
      std::error_code ignored;
      for (const std::string& dir : made) std::filesystem::remove_all(dir, ignored);
    });
  }
  made.push_back(pattern);
  return pattern;
}

// What a benchmark saves (a clear's ranking entry, an unlocked stage) goes to a folder of its own,
// never into the data tree it reads: the built data is what the tests play.
inline const std::string& BenchSaveFolder() {
  static const std::string& dir = *new std::string(MakeRunFolder("polarim-bench-saves"));
  return dir;
}

// Starts the media layer on the dummy drivers (over `dataDir`, or the default tree when null).
inline void StartHeadless(const char* dataDir = nullptr) {
  MediaConfig config;
  config.video = VideoSource::Headless;
  config.clock = ClockSource::Virtual;
  config.input = InputSource::Scripted;
  config.seedFromClock = false;
  config.dataDir = dataDir;
  if (!BenchSaveFolder().empty()) config.saveDir = BenchSaveFolder().c_str();
  ConfigureMedia(config);
  MediaInit();
  SetDrawTarget(kBackBuffer);
}
