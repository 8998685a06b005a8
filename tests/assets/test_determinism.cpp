// The generator writes the same bytes on every run, whatever the thread timing.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "asset_fixture.h"

namespace {

// Reads the whole file as raw bytes; a file that is missing or cannot be opened comes back empty,
// which the emptiness check below then reports.
std::vector<char> ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(Determinism, TwoRunsWriteIdenticalBytes) {
#ifndef POLARIM_ASSETGEN
  GTEST_SKIP() << "built without the asset generator";
#else
  // The process id in the directory name keeps test processes running at the same time from
  // sharing one directory.
  const std::filesystem::path base =
      std::filesystem::temp_directory_path() / ("polarim-assetgen-" + std::to_string(::getpid()));
  const std::filesystem::path a = base / "a", b = base / "b";
  std::filesystem::create_directories(a);
  std::filesystem::create_directories(b);
  for (const auto& dir : {a, b}) {
    // Both paths are quoted so spaces in them survive the shell, and the generator must exit with
    // 0 on each run.
    const std::string command = std::string("\"") + POLARIM_ASSETGEN + "\" \"" + dir.string() + "\"";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
  }
  for (const AssetEntry& e : AssetManifest()) {
    const std::vector<char> one = ReadAll(a / e.path), two = ReadAll(b / e.path);
    EXPECT_FALSE(one.empty()) << e.path;
    EXPECT_TRUE(one == two) << e.path << " differs between runs";
  }
  EXPECT_TRUE(ReadAll(a / "contact_sheet.png") == ReadAll(b / "contact_sheet.png"));
  // The error_code overload keeps a failed cleanup from throwing.
  std::error_code ignored;
  std::filesystem::remove_all(base, ignored);
#endif
}

}  // namespace
