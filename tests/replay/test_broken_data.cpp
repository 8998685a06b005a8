// The game over a data tree with broken files: every kind of data file and a few assets broken the same
// way at once. The game keeps running to the end of the script, and says what it says for a missing file.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <regex>
#include <string>

#include "support/broken_files.h"
#include "support/replay_run.h"
#include "support/unprivileged.h"

namespace {

namespace fs = std::filesystem;
using namespace testing_support;

const char* const kBrokenFiles[] = {
    "config/config.cfg", "list/rank.lst", "list/select.lst",    "blockmat/b-st0-0.map",
    "enemy/e-st0-0.str", "se/decide.wav", "img/title/zl00.dat", "bgm/ttl_0.ogg",
};

struct RunResult {
  int exitCode;
  Trace trace;
  std::string out, err;
};

// Runs the replay runner over `data`, keeping what it prints (as "nobody" when the tests are root).
RunResult RunCapturing(const TempDataDir& data, const std::string& script, long frames) {
  const std::string base = data.path().string();
  HandTreeToTestUser(data.path());
  const std::string command = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " + UnprivilegedCommandPrefix() +
                              POLARIM_BINARY_DIR + "/polarim-replay --frames " + std::to_string(frames) +
                              " --input '" + POLARIM_SOURCE_DIR + "/" + script + "' --data '" + base +
                              "' --trace '" + base + "/trace.tsv' > '" + base + ".out' 2> '" + base + ".err'";
  const int status = std::system(command.c_str());
  RunResult r{WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadTrace(base + "/trace.tsv"),
              ReadWholeFile(base + ".out"), ReadWholeFile(base + ".err")};
  fs::remove(base + ".out");
  fs::remove(base + ".err");
  return r;
}

int Count(const std::string& text, const std::string& what) {
  int n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

class BrokenData : public ::testing::TestWithParam<BreakageName> {};

TEST_P(BrokenData, TheGameKeepsRunningAndSaysWhatIsMissing) {
  if (!fs::exists(fs::path(POLARIM_BINARY_DIR) / "dat" / "img")) {
    GTEST_SKIP() << "built without the generated art";
  }
  const Breakage breakage = GetParam().breakage;
  {
    TempDataDir data("broken-data");
    CopyBuiltData(data);
    for (const char* file : kBrokenFiles) BreakFile(data.path() / file, breakage);
    const RunResult r = RunCapturing(data, "tests/replays/broken_data_tour.txt", 700);
    fs::permissions(data.path(), fs::perms::owner_all);
    for (const char* file : kBrokenFiles) chmod((data.path() / file).c_str(), 0644);

    EXPECT_EQ(r.exitCode, 0) << r.err;
    ASSERT_EQ(r.trace.rows.size(), 700u) << r.err;
    // Options, the title, stage 1 and the pause, as over the intact tree.
    EXPECT_EQ(r.trace.At(140, "GameState"), 8);
    EXPECT_EQ(r.trace.At(200, "GameState"), 6);
    EXPECT_EQ(r.trace.At(630, "GameState"), 41);
    EXPECT_EQ(r.trace.At(699, "StageIndex"), 0);

    const bool missing = ReadsAsMissing(breakage);
    // The settings, ranking and unlock readers each print "readError" for a file they cannot open.
    EXPECT_EQ(Count(r.out, "readError"), missing ? 3 : 0) << r.out;
    // Without a map she falls out and the stage restarts, which reads both files again.
    EXPECT_EQ(Count(r.err, "マップデータ読み込みエラー") > 0, missing) << r.err;
    EXPECT_EQ(Count(r.err, "enemy read error") > 0, missing) << r.err;
    // The options save replaces an unreadable file, but cannot replace a folder.
    EXPECT_EQ(Count(r.err, "could not save dat/config/config.cfg"), breakage == Breakage::Folder ? 1 : 0)
        << r.err;
    if (breakage != Breakage::Folder) {
      // The saved file is whole: the header and one data line, the levels of a missing file being 0.
      const std::string saved = data.Read("config/config.cfg");
      const std::string line = saved.substr(saved.find('\n') + 1);
      EXPECT_TRUE(std::regex_match(line, std::regex("(-?[0-9]+,){10}-?[0-9]+\r\n"))) << line;
      if (missing) {
        EXPECT_EQ(line, "0,1,2,3,4,6,5,10,7,0,0\r\n");
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EveryBreakage, BrokenData, ::testing::ValuesIn(kBreakages), [](const auto& info) {
  std::string name = info.param.name;
  for (char& c : name) c = c == ' ' ? '_' : c;
  return name;
});

}  // namespace
