// Files that fail: broken assets load as missing files, a refusing disk never costs the saved file, and
// a process killed in the middle of a save leaves the old file or the new one, never a torn one.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "media/media.h"
#include "media/media_testing.h"
#include "media_fixture.h"
#include "support/broken_files.h"
#include "support/child_process.h"
#include "support/unprivileged.h"

namespace {

namespace fs = std::filesystem;
using testing_support::Breakage;
using testing_support::ChildEnded;
using testing_support::kBreakages;
using testing_support::RunWithoutRoot;
using testing_support::ThreadsInProcess;

// Saving needs only the data folder: the media layer is not started, so the process has no other
// thread and its children can be forked safely. The folder is open to all, so a test run as another
// user is refused by the file or folder it is about, not by the folder above.
class FileFaults : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ConfigureTestMedia();
    chmod(TestDataDir().c_str(), 0755);
  }
  void SetUp() override {
    ASSERT_EQ(ThreadsInProcess(), 1) << "forks only in a process of its own (as ctest runs it)";
  }
  void TearDown() override { SetWriteStepHook(nullptr); }
};

// Loading needs the media layer itself.
class BrokenAssets : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ASSERT_TRUE(StartTestMedia());
    chmod(TestDataDir().c_str(), 0755);
  }
};

// A real image, sound effect and music track of the built tree, each loaded by the loader the game uses.
struct AssetKind {
  const char* file;
  int (*load)(const char* path);
};
const AssetKind kAssets[] = {
    {"img/title/zl00.dat", [](const char* path) { return LoadImageFile(path); }},
    {"se/decide.wav", [](const char* path) { return LoadSoundFile(path); }},
    {"bgm/ttl_0.ogg", [](const char* path) { return LoadSoundFile(path); }},
    {"img/title/zl00.dat",
     [](const char* path) {
       int frames[4] = {-1, -1, -1, -1};
       return LoadImageFrames(path, 4, 2, 2, 100, 100, frames) == -1 ? -1 : frames[0];
     }},
};

TEST_F(BrokenAssets, LoadAsMissingFiles) {
  const fs::path built = fs::path(POLARIM_BINARY_DIR) / "dat";
  if (!fs::exists(built / "img")) GTEST_SKIP() << "built without the generated art";
  for (const AssetKind& asset : kAssets) {
    const std::string gamePath = std::string("dat/") + asset.file;
    // The intact file loads, so the failures below come from the breakage alone.
    fs::create_directories((fs::path(TestDataDir()) / asset.file).parent_path());
    fs::copy_file(built / asset.file, fs::path(TestDataDir()) / asset.file,
                  fs::copy_options::overwrite_existing);
    ASSERT_NE(asset.load(gamePath.c_str()), -1) << asset.file;
    for (const auto& [breakage, name] : kBreakages) {
      SCOPED_TRACE(std::string(asset.file) + ", " + name);
      const fs::path file = fs::path(TestDataDir()) / "broken" / asset.file;
      fs::remove_all(fs::path(TestDataDir()) / "broken");
      fs::create_directories(file.parent_path());
      fs::copy_file(built / asset.file, file);
      // Above the largest file the layer reads whole: refused without being read.
      testing_support::BreakFile(file, breakage, uintmax_t{65} << 20);
      const std::string broken = std::string("dat/broken/") + asset.file;
      if (breakage == Breakage::Unreadable) {
        EXPECT_EQ(RunWithoutRoot([&] { return asset.load(broken.c_str()) == -1 ? 0 : 1; }), 0);
      } else if (breakage == Breakage::CutShort) {
        asset.load(broken.c_str());  // a decoder may keep what it could read (a shorter sound)
      } else {
        EXPECT_EQ(asset.load(broken.c_str()), -1);
      }
    }
  }
  fs::remove_all(fs::path(TestDataDir()) / "broken");
}

// Each step of a save refused in turn: the save fails with a message on stderr, the old file stays
// as it was and no temporary file is left behind.
TEST_F(FileFaults, ARefusedSaveKeepsTheOldFile) {
  static WriteStep refused;
  static bool sawRename;
  struct Case {
    WriteStep step;
    const char* reason;
  } const cases[] = {
      {WriteStep::Create, "Input/output error"},
      {WriteStep::Write, "Input/output error"},
      {WriteStep::Sync, "Input/output error"},
      {WriteStep::Rename, "Input/output error"},
  };
  const std::vector<uint8_t> old = {'o', 'l', 'd', '\r', '\n'};
  const std::string fresh(100000, 'n');
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.step));
    WriteTestFile("list/keep.lst", old);
    refused = c.step;
    sawRename = false;
    SetWriteStepHook([](WriteStep step, const char*) {
      if (step == WriteStep::Rename) {
        // Just before the rename the new bytes are complete beside the untouched old file.
        sawRename = true;
        EXPECT_EQ(ReadTestFile("list/keep.lst.tmp." + std::to_string(getpid())).size(), 100000u);
        EXPECT_EQ(ReadTestFile("list/keep.lst").size(), 5u);
      }
      return step == refused ? 1 : 0;
    });
    testing::internal::CaptureStderr();
    EXPECT_EQ(WriteDataFile("dat/list/keep.lst", fresh.data(), fresh.size()), -1);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(said, std::string("polarim: could not save dat/list/keep.lst: ") + c.reason + "\n");
    EXPECT_EQ(ReadTestFile("list/keep.lst"), old);
    EXPECT_FALSE(fs::exists(TestDataDir() + "/list/keep.lst.tmp." + std::to_string(getpid())));
    EXPECT_EQ(sawRename, c.step == WriteStep::Rename);
  }
  // With nothing refused the same save replaces the file whole and reports where it wrote.
  static std::string written;
  SetWriteStepHook([](WriteStep step, const char* path) {
    if (step == WriteStep::Done) written = path;
    return 0;
  });
  ASSERT_EQ(WriteDataFile("dat/list/keep.lst", fresh.data(), fresh.size()), 0);
  EXPECT_EQ(ReadTestFile("list/keep.lst").size(), fresh.size());
  EXPECT_EQ(written, TestDataDir() + "/list/keep.lst");
}

TEST_F(FileFaults, AReadOnlyFolderRefusesTheSave) {
  WriteTestFile("locked/settings.cfg", {'o', 'l', 'd'});
  const std::string folder = TestDataDir() + "/locked";
  ASSERT_EQ(chmod(folder.c_str(), 0555), 0);
  const int result =
      RunWithoutRoot([] { return WriteDataFile("dat/locked/settings.cfg", "new", 3) == -1 ? 0 : 1; });
  chmod(folder.c_str(), 0755);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(ReadTestFile("locked/settings.cfg"), (std::vector<uint8_t>{'o', 'l', 'd'}));
  // No temporary file is left by the failed save: the folder holds only the old file.
  int entries = 0;
  for (const auto& entry : fs::directory_iterator(folder))
    entries += entry.path().filename() != "settings.cfg";
  EXPECT_EQ(entries, 0);
}

// A child saves two different versions of a file over and over; it is killed at a different moment
// each time. The file is then always one whole version or the other.
TEST_F(FileFaults, KilledMidSaveLeavesTheOldOrTheNewFile) {
  const std::string a(300000, 'a'), b(200000, 'b');
  ASSERT_EQ(WriteDataFile("dat/list/both.lst", a.data(), a.size()), 0);
  int completedEither = 0;
  for (int round = 0; round < 24; ++round) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      for (long i = 0;; ++i) {
        const std::string& version = i % 2 ? a : b;
        WriteDataFile("dat/list/both.lst", version.data(), version.size());
      }
    }
    std::this_thread::sleep_for(std::chrono::microseconds(500 + 900 * round));
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    const std::vector<uint8_t> now = ReadTestFile("list/both.lst");
    const std::string text(now.begin(), now.end());
    ASSERT_TRUE(text == a || text == b) << "round " << round << ": " << now.size() << " bytes";
    completedEither += text == b;
  }
  // Some child finished a save before it was killed, so the test saw replacements, not just the start.
  EXPECT_GT(completedEither, 0);
}

// Two game processes save the same file at once: each writes its own temporary file, so neither save
// fails and a reader only ever sees one whole version.
TEST_F(FileFaults, TwoProcessesSavingAtOnceNeverFailAndNeverShowAPartFile) {
  const std::string a(20000, 'a'), b(30000, 'b');
  ASSERT_EQ(WriteDataFile("dat/list/shared.lst", a.data(), a.size()), 0);
  pid_t children[2];
  for (int i = 0; i < 2; ++i) {
    children[i] = fork();
    ASSERT_GE(children[i], 0);
    if (children[i] == 0) {
      const std::string& mine = i == 0 ? a : b;
      int failed = 0;
      for (int n = 0; n < 300; ++n)
        failed += WriteDataFile("dat/list/shared.lst", mine.data(), mine.size()) != 0;
      _exit(failed == 0 ? 0 : 1);
    }
  }
  // Each child saves 300 times in well under a second; a minute means one is stuck, not slow.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  int reads = 0, running = 2;
  while (running > 0) {
    const std::vector<uint8_t> now = ReadTestFile("list/shared.lst");
    const std::string text(now.begin(), now.end());
    ASSERT_TRUE(text == a || text == b) << now.size() << " bytes";
    ++reads;
    for (pid_t& child : children) {
      int status = 0;
      if (child > 0 && ChildEnded(child, &status)) {
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a save failed";
        child = 0;
        --running;
      }
    }
    if (running > 0 && std::chrono::steady_clock::now() > deadline) {
      for (pid_t child : children)
        if (child > 0) kill(child, SIGKILL), waitpid(child, nullptr, 0);
      FAIL() << "a saving process did not end within a minute";
    }
  }
  EXPECT_GT(reads, 0);
  for (const auto& entry : fs::directory_iterator(TestDataDir() + "/list"))
    EXPECT_EQ(entry.path().filename().string().find("shared.lst.tmp"), std::string::npos) << entry.path();
}

// A temporary file left by a process that ended mid-save (or by an older version, under the one name
// it used) goes at the next save; a running process's own is left to it.
TEST_F(FileFaults, LeftoverTemporaryFilesGoAtTheNextSave) {
  const pid_t ended = fork();
  ASSERT_GE(ended, 0);
  if (ended == 0) _exit(0);
  ASSERT_EQ(waitpid(ended, nullptr, 0), ended);
  const std::string list = TestDataDir() + "/list/";
  WriteTestFile("list/left.lst.tmp", {'o'});
  WriteTestFile("list/left.lst.tmp." + std::to_string(ended), {'o'});
  WriteTestFile("list/left.lst.tmp." + std::to_string(getppid()), {'o'});  // a running process
  WriteTestFile("list/left.lst.tmpfile", {'o'});                           // not a temporary of ours
  ASSERT_EQ(WriteDataFile("dat/list/left.lst", "new", 3), 0);
  EXPECT_FALSE(fs::exists(list + "left.lst.tmp"));
  EXPECT_FALSE(fs::exists(list + "left.lst.tmp." + std::to_string(ended)));
  EXPECT_TRUE(fs::exists(list + "left.lst.tmp." + std::to_string(getppid())));
  EXPECT_TRUE(fs::exists(list + "left.lst.tmpfile"));
  EXPECT_EQ(ReadTestFile("list/left.lst"), (std::vector<uint8_t>{'n', 'e', 'w'}));
}

}  // namespace
