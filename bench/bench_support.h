// Benchmark support: the media layer headless, with a virtual clock.
#pragma once
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "media/media.h"

// What a benchmark saves (a clear's ranking entry, an unlocked stage) goes to a folder of its own,
// removed at the end, never into the data tree it reads: the built data is what the tests play.
inline const std::string& BenchSaveFolder() {
  static const std::string& dir = *new std::string([] {
    std::string pattern = (std::filesystem::temp_directory_path() / "polarim-bench-saves-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) return std::string();
    std::atexit([] {
      std::error_code ignored;
      std::filesystem::remove_all(BenchSaveFolder(), ignored);
    });
    return pattern;
  }());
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
