// Fuzz target: every reader of the hand-written and saved data files, fed arbitrary bytes.
// POLARIM_FUZZ_READER names the reader (maps, placements, settings, ranking, unlocks, scripts) and the
// input is the whole file; without it the first byte picks the reader and the rest is the file.
// Nothing may crash or write outside a table.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "fuzz/data_readers.h"
#include "media/media.h"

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

// The reader named by POLARIM_FUZZ_READER, or -1 when the input picks it.
int FixedReader() {
  static const int reader = [] {
    const char* name = std::getenv("POLARIM_FUZZ_READER");
    if (name == nullptr || *name == '\0') return -1;
    for (int i = 0; i < kDataReaderCount; ++i) {
      if (std::strcmp(name, kDataReaders[i].name) == 0) return i;
    }
    std::fprintf(stderr, "POLARIM_FUZZ_READER: no reader called %s\n", name);
    std::abort();
  }();
  return reader;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  int which = FixedReader();
  if (which < 0) {
    if (size == 0) return 0;
    which = data[0] % kDataReaderCount;
    ++data;
    --size;
  }
  DataDir();
  WriteFile(kDataReaders[which].file, data, size);
  kDataReaders[which].read();
  // The save readers set a damaged file aside under a dated name; one input's file is not kept.
  std::error_code error;
  const auto folder = (DataDir() / kDataReaders[which].file).parent_path();
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (entry.path().filename().string().find(".bad-") != std::string::npos)
      std::filesystem::remove(entry, error);
  }
  return 0;
}
