// Test support: the media layer on the dummy drivers over a temporary data tree.
#pragma once
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "media/media.h"

namespace testing_support {

// A fresh temporary dat/ tree, removed when the object goes.
class TempDataDir {
 public:
  explicit TempDataDir(const std::string& tag) {
    path_ = std::filesystem::temp_directory_path() /
            ("polarim-" + tag + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter()++));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TempDataDir() { std::filesystem::remove_all(path_); }
  const std::filesystem::path& path() const { return path_; }
  // Writes a file below the tree ("list/rank.lst" for the game path "dat/list/rank.lst").
  void Write(const std::string& relative, const std::string& bytes) const {
    const auto file = path_ / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
  }
  std::string Read(const std::string& relative) const { return ReadPath(path_ / relative); }
  static std::string ReadPath(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  bool Exists(const std::string& relative) const { return std::filesystem::exists(path_ / relative); }

 private:
  static int& counter() {
    static int n = 0;
    return n;
  }
  std::filesystem::path path_;
};

// Points the media layer headless at the dat/ tree `dataDir`, with a virtual clock, scripted input and a
// fixed seed, without starting it: enough for saving and reading files, and no thread is started.
inline void ConfigureHeadlessMedia(const std::string& dataDir, unsigned seed = 1) {
  static std::string dir;  // the media layer keeps the pointer
  dir = dataDir;
  MediaConfig config;
  config.video = VideoSource::Headless;
  config.clock = ClockSource::Virtual;
  config.input = InputSource::Scripted;
  config.seedFromClock = false;
  config.seed = seed;
  config.dataDir = dir.c_str();
  ConfigureMedia(config);
}

// Starts the media layer as configured above.
inline void StartHeadlessMedia(const std::string& dataDir, unsigned seed = 1) {
  ConfigureHeadlessMedia(dataDir, seed);
  MediaInit();
  SetDrawTarget(kBackBuffer);
}
inline void StartHeadlessMedia(const TempDataDir& data, unsigned seed = 1) {
  StartHeadlessMedia(data.path().string(), seed);
}

}  // namespace testing_support
