// Every input the fuzzer ever found failing (fuzz/regressions/<reader>/), and the seeds it starts from
// (fuzz/corpus/<reader>/), read again by their reader: nothing crashes and the tables keep their bounds.
// The sanitizer build turns a read or write outside a table into a failure.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/stage_run.h"
#include "fuzz/data_readers.h"
#include "stage/block.h"
#include "support/headless.h"
#include "support/replay_run.h"

namespace {

namespace fs = std::filesystem;
using testing_support::TempDataDir;

TEST(FuzzRegressions, EveryKeptInputReadsSafely) {
  TempDataDir data("fuzz-regressions");
  testing_support::StartHeadlessMedia(data);
  int inputs = 0;
  for (const DataReader& reader : kDataReaders) {
    for (const char* folder : {"fuzz/regressions/", "fuzz/corpus/"}) {
      const fs::path dir = fs::path(POLARIM_SOURCE_DIR) / (std::string(folder) + reader.name);
      if (!fs::exists(dir)) continue;
      for (const auto& entry : fs::directory_iterator(dir)) {
        if (!entry.is_regular_file() || entry.path().filename().string()[0] == '.') continue;
        SCOPED_TRACE(entry.path().string());
        data.Write(reader.file, testing_support::ReadWholeFile(entry.path().string()));
        reader.read();
        ++inputs;
        EXPECT_GE(StageRun.MapColumns, 0);
        EXPECT_LE(StageRun.MapColumns, kGridColumns);
        EXPECT_GE(StageRun.MapRows, 0);
        EXPECT_LE(StageRun.MapRows, kGridRows);
      }
    }
  }
  MediaEnd();
  // At least the six seeds were read.
  EXPECT_GE(inputs, kDataReaderCount);
}

}  // namespace
