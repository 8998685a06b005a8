// The player's saves: kept in the user's save folder with the shipped defaults copied there on the first
// start, the data tree left alone; and replays that never touch a player's saves.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "media/media.h"
#include "shell/run_program.h"
#include "shell/save_folder.h"
#include "support/headless.h"

namespace {

namespace fs = std::filesystem;
using testing_support::TempDataDir;

const char kRanking[] = "30,40,45,50,60,70,80,90,100,110\r\n";

std::string ReadGameFile(const char* path) {
  const int f = FileOpen(path);
  std::string bytes;
  for (int c; f != 0 && !FileEof(f) && (c = FileGetc(f)) != -1;) bytes += static_cast<char>(c);
  FileClose(f);
  return bytes;
}

class SaveFolder : public ::testing::Test {
 protected:
  TempDataDir data{"shipped"};
  TempDataDir home{"home"};
  void SetUp() override {
    data.Write("config/config.cfg", "settings");
    data.Write("list/rank.lst", kRanking);
    data.Write("list/select.lst", "unlocks");
    setenv("XDG_DATA_HOME", home.path().c_str(), 1);
  }
  void TearDown() override {
    unsetenv("XDG_DATA_HOME");
    ConfigureMedia(MediaConfig{});
  }
  // The game's start: the data tree, then the save folder with the defaults copied.
  std::string Start() {
    MediaConfig config;
    config.dataDir = data.path().c_str();
    const std::string folder = ChooseSaveFolder(&config);
    ConfigureMedia(config);
    CopySaveDefaults();
    return folder;
  }
};

TEST_F(SaveFolder, TheFirstStartCopiesTheShippedDefaultsAndLaterStartsKeepTheSaves) {
  const std::string folder = Start();
  ASSERT_EQ(folder, (home.path() / "polarim").string());
  for (const char* file : {"config/config.cfg", "list/rank.lst", "list/select.lst"})
    EXPECT_EQ(TempDataDir::ReadPath(fs::path(folder) / file), data.Read(file)) << file;

  // Saving writes the save folder's copy, the shipped file stays, and reading finds the save.
  ASSERT_EQ(WriteDataFile("dat/list/rank.lst", "mine", 4), 0);
  EXPECT_EQ(TempDataDir::ReadPath(fs::path(folder) / "list/rank.lst"), "mine");
  EXPECT_EQ(data.Read("list/rank.lst"), kRanking);
  EXPECT_FALSE(fs::exists(fs::path(folder) / ("list/rank.lst.tmp." + std::to_string(getpid()))));
  EXPECT_EQ(ReadGameFile("dat/list/rank.lst"), "mine");
  EXPECT_EQ(ReadGameFile("dat/config/config.cfg"), "settings");

  // The next start copies nothing over the player's file, but brings back a default that went missing.
  fs::remove(fs::path(folder) / "list/select.lst");
  EXPECT_EQ(Start(), folder);
  EXPECT_EQ(TempDataDir::ReadPath(fs::path(folder) / "list/rank.lst"), "mine");
  EXPECT_EQ(TempDataDir::ReadPath(fs::path(folder) / "list/select.lst"), "unlocks");
}

TEST_F(SaveFolder, AFolderThatCannotBeMadeIsSaidOnceAndTheDataTreeKeepsTheSaves) {
  home.Write("plain", "a file where the folder would go");
  setenv("XDG_DATA_HOME", (home.path() / "plain").c_str(), 1);
  testing::internal::CaptureStderr();
  EXPECT_EQ(Start(), "");
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("no save folder could be made"), std::string::npos) << err;
  EXPECT_EQ(err.find('\n'), err.size() - 1) << err;  // one line

  ASSERT_EQ(WriteDataFile("dat/list/rank.lst", "mine", 4), 0);
  EXPECT_EQ(data.Read("list/rank.lst"), "mine");  // as before there was a save folder
}

TEST_F(SaveFolder, AMissingDefaultIsReadFromTheDataTreeUntilTheGameSavesIt) {
  fs::remove(data.path() / "list/select.lst");
  const std::string folder = Start();
  EXPECT_FALSE(fs::exists(fs::path(folder) / "list/select.lst"));
  EXPECT_EQ(ReadGameFile("dat/list/select.lst"), "");
  ASSERT_EQ(WriteDataFile("dat/list/select.lst", "new", 3), 0);
  EXPECT_EQ(ReadGameFile("dat/list/select.lst"), "new");
  EXPECT_FALSE(data.Exists("list/select.lst"));
}

TEST(ReplaySaves, WithoutDataTheRunnerSavesIntoAFolderOfItsOwnAndRemovesIt) {
  const fs::path built = fs::path(POLARIM_BINARY_DIR) / "dat" / "config" / "config.cfg";
  ASSERT_TRUE(fs::exists(built));
  struct stat before {};
  ASSERT_EQ(stat(built.c_str(), &before), 0);
  TempDataDir temporary("replay-tmp");
  TempDataDir script("replay-script");
  // The options screen: the cursor to the pad item, where the pad's jump button saves the settings.
  script.Write("save.txt", "2 Z\n68 DOWN\n70 Z\n140 DOWN\n142 DOWN\n144 DOWN\n146 DOWN\n150 PAD3\n");
  const auto run = shell_testing::RunProgram("TMPDIR=" + shell_testing::Quoted(temporary.path().string()) +
                                             " " POLARIM_BINARY_DIR "/polarim-replay --frames 160 --input " +
                                             shell_testing::Quoted((script.path() / "save.txt").string()));
  EXPECT_EQ(run.exitCode, 0) << run.err;
  struct stat after {};
  ASSERT_EQ(stat(built.c_str(), &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino);  // a save would have renamed a new file over it
  EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
  EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
  EXPECT_TRUE(fs::is_empty(temporary.path()));  // its own folder is gone again
}

}  // namespace
