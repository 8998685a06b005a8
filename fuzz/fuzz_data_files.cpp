// Fuzz target: every reader of the hand-written and saved data files, fed arbitrary bytes.
// The first byte picks the reader; the rest is the file. Nothing may crash or write outside a table.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/stage_run.h"
#include "enemies/placements.h"
#include "frontend/options.h"
#include "frontend/ranking.h"
#include "frontend/stage_select.h"
#include "media/media.h"
#include "stage/block_map.h"
#include "story/story.h"

namespace {

const std::filesystem::path& DataDir() {
  static const std::filesystem::path dir = [] {
    auto d = std::filesystem::temp_directory_path() / ("polarim-fuzz-" + std::to_string(::getpid()));
    std::filesystem::create_directories(d);
    static std::string text = d.string();
    MediaConfig config;
    config.video = VideoSource::Headless;
    config.clock = ClockSource::Virtual;
    config.input = InputSource::Scripted;
    config.seedFromClock = false;
    config.dataDir = text.c_str();
    ConfigureMedia(config);
    MediaInit();
    return d;
  }();
  return dir;
}

void WriteFile(const char* relative, const uint8_t* data, size_t size) {
  const auto path = DataDir() / relative;
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<long>(size));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  DataDir();
  const uint8_t which = data[0] % 6;
  ++data;
  --size;
  StageRun.StageIndex = 0;
  StageRun.AreaIndex = 0;
  switch (which) {
    case 0:
      WriteFile("blockmat/b-st0-0.map", data, size);
      LoadBlockMap();
      break;
    case 1:
      WriteFile("enemy/e-st0-0.str", data, size);
      ResetEnemyPlacements();
      LoadEnemyPlacements();
      break;
    case 2:
      WriteFile("config/config.cfg", data, size);
      LoadConfig();
      break;
    case 3:
      WriteFile("list/rank.lst", data, size);
      LoadRanking();
      break;
    case 4:
      WriteFile("list/select.lst", data, size);
      LoadUnlocks();
      break;
    case 5:
      WriteFile("adv/0_1.csv", data, size);
      LoadStory(0, 1);
      break;
  }
  return 0;
}
