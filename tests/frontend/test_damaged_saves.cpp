// Save files damaged on disk: each reader takes a file that does not read as its format as damage, sets
// it aside under a dated name, uses the shipped copy and tells the player; values out of range are
// brought into it; every well-formed file reads as it always has.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/input.h"
#include "core/language.h"
#include "frontend/options.h"
#include "frontend/ranking.h"
#include "frontend/save_notice.h"
#include "frontend/stage_select.h"
#include "media/media.h"
#include "support/headless.h"

namespace {

namespace fs = std::filesystem;
using testing_support::TempDataDir;

// The settings file's header line, byte for byte; the cases put it before their data line so that
// only the data line varies.
const std::string kConfigHeader =
    "/\x89\xba,\x8d\xb6,\x89\x45,\x8f\xe3,\x8d\x55\x8c\x82,\x83\x57\x83\x83\x83\x93\x83\x76,"
    "\x83\x41\x83\x93\x83\x4a\x81\x5b,\x83\x58\x83\x5e\x81\x5b\x83\x67,\x83\x7b\x83\x80,BGM,SE\r\n";
// Eleven comma-separated fields follow the header; HeldConfig takes the 5th, 6th, 8th, 10th and
// 11th, so this shipped line holds {4, 6, 10, 3, 3}, the shippedValues of SettingsFile.
const std::string kShippedConfig = kConfigHeader + "0,1,2,3,4,6,5,10,7,3,3\r\n";
// A header line, then one flag per stage: six zeros, so a fallback to the shipped copy leaves
// every stage locked.
const std::string kShippedUnlocks = "/1,2,3,4,5,6\r\n0,0,0,0,0,0\r\n";
const std::string kRankLine = "40,50,60,70,80,90,100,110,120,130\r\n";
// Six identical rows of ten times; HeldRanking takes the first and last of rows 0 and 5, which
// gives {40, 130, 40, 130}.
const std::string kShippedRanking = kRankLine + kRankLine + kRankLine + kRankLine + kRankLine + kRankLine;
// Bytes that read as none of the three formats, so every reader must take them as damage.
const std::string kJunk = "\x93\xff\x01junk,,\xfe\r\n\x80 ,-,x";
// Sixty-four NUL bytes: a file with content but no text in it.
const std::string kZeroBytes = std::string(64, '\0');

// One file to load: `name` labels failures, `bytes` is written as the save, `damaged` says whether
// a set-aside file and a notice are expected, and `values` is compared with the fixture's `held`
// projection.
struct Case {
  const char* name;
  std::string bytes;
  bool damaged;
  std::vector<int> values;  // what the reader holds afterwards
};

// The shipped data tree and a save folder of its own, as the game runs.
class DamagedSaves : public ::testing::Test {
 protected:
  // Two folders of their own: the data tree that holds the shipped copies, and the player's save
  // folder the readers look in first.
  TempDataDir shipped{"shipped-saves"};
  TempDataDir saves{"player-saves"};
  void SetUp() override {
    shipped.Write("config/config.cfg", kShippedConfig);
    shipped.Write("list/select.lst", kShippedUnlocks);
    shipped.Write("list/rank.lst", kShippedRanking);
    // They are static so the c_str() buffers handed to MediaConfig stay valid after SetUp returns,
    // until TearDown hands the media layer an empty config.
    static std::string data, folder;  // the media layer keeps the pointers
    data = shipped.path().string();
    folder = saves.path().string();
    MediaConfig config;
    config.dataDir = data.c_str();
    config.saveDir = folder.c_str();
    // This must come after the shipped files are written, so a reader that falls back finds them
    // under dataDir.
    ConfigureMedia(config);
  }
  void TearDown() override {
    // The notice and the media config are global; without this reset a notice or these
    // soon-removed folders would carry into the next test.
    ClearSaveNotice();
    ConfigureMedia(MediaConfig{});
  }

  // The set-aside files beside `relative` in the save folder.
  std::vector<fs::path> SetAside(const std::string& relative) const {
    std::vector<fs::path> found;
    const fs::path file = saves.path() / relative;
    // directory_iterator throws if the folder is missing, so this is called only after a save has
    // been written there.
    for (const auto& entry : fs::directory_iterator(file.parent_path())) {
      if (entry.path().filename().string().rfind(file.filename().string() + ".bad-", 0) == 0)
        found.push_back(entry.path());
    }
    return found;
  }

  // Writes each case's bytes as the saved `relative`, runs `load` and checks what it holds (`held`),
  // the set-aside file and the notice.
  void RunCases(const std::string& relative, const std::vector<Case>& cases,
                const std::function<void()>& load, const std::function<std::vector<int>()>& held) {
    // The bare file name, without its folder, as the notice shows it.
    const std::string name = fs::path(relative).filename().string();
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      // Each case starts from an empty save folder, so set-aside files from the previous case are
      // not counted.
      fs::remove_all(saves.path());
      saves.Write(relative, c.bytes);
      // A stale notice from a damaged case would make the next well-formed case see frames left.
      ClearSaveNotice();
      testing::internal::CaptureStderr();
      load();
      const std::string said = testing::internal::GetCapturedStderr();
      EXPECT_EQ(held(), c.values);
      const std::vector<fs::path> aside = SetAside(relative);
      if (c.damaged) {
        // Kept, never deleted: moved aside whole; the shipped copy is what the game reads from now on.
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(TempDataDir::ReadPath(aside[0]), c.bytes);
        EXPECT_FALSE(saves.Exists(relative));
        const std::string asideName = aside[0].filename().string();
        // The log names the file under "dat/" with its relative path, then the set-aside name, so
        // both can be found on disk.
        EXPECT_NE(said.find("polarim: dat/" + relative + " could not be read; it was kept as " + asideName),
                  std::string::npos)
            << said;
        // A damaged read restarts the notice at its full frame count.
        EXPECT_EQ(SaveNoticeFramesLeft(), kSaveNoticeFrames);
        EXPECT_EQ(std::string(SaveNoticeLine(1)), name + " → " + asideName);
      } else {
        EXPECT_TRUE(aside.empty());
        EXPECT_EQ(saves.Read(relative), c.bytes);  // a well-formed file is left as it is
        EXPECT_EQ(SaveNoticeFramesLeft(), 0);
        EXPECT_EQ(said.find("could not be read"), std::string::npos) << said;
      }
    }
  }
};

// The attack, jump and start keys, then the music and sound levels, in the order the case values
// list them.
std::vector<int> HeldConfig() {
  return {KeyConfig.entry[kAttack], KeyConfig.entry[kJump], KeyConfig.entry[kStart], KeyConfig.musicLevel,
          KeyConfig.soundLevel};
}

TEST_F(DamagedSaves, SettingsFile) {
  const std::vector<int> shippedValues = {4, 6, 10, 3, 3};
  // Values out of range are clamped, not damage: -4 and -1 become 0, while 99999999999999 becomes
  // 15 for a key and 9 becomes 4 for a level; an empty file, a cut-short line, CR-only line ends,
  // a missing field or an extra line is damage.
  const std::vector<Case> cases = {
      {"well-formed", kConfigHeader + "0,1,2,3,8,9,5,11,7,2,1\r\n", false, {8, 9, 11, 2, 1}},
      {"LF line ends, spaces, no final line end", "head\n0, 1,2,3, 5 ,6,5,10,7,4,0", false, {5, 6, 10, 4, 0}},
      {"byte-order mark",
       "\xEF\xBB\xBF" + kConfigHeader + "0,1,2,3,5,6,5,10,7,1,2\r\n",
       false,
       {5, 6, 10, 1, 2}},
      {"negative values", kConfigHeader + "0,1,2,3,-4,6,5,10,7,-1,2\r\n", false, {0, 6, 10, 0, 2}},
      {"huge values", kConfigHeader + "0,1,2,3,99999999999999,6,5,10,7,9,2\r\n", false, {15, 6, 10, 4, 2}},
      {"empty", "", true, shippedValues},
      {"zero bytes", kZeroBytes, true, shippedValues},
      {"cut short", kConfigHeader + "0,1,2,3,4", true, shippedValues},
      {"junk", kJunk, true, shippedValues},
      {"CR-only line ends", "head\r0,1,2,3,5,6,5,10,7,1,1\r", true, shippedValues},
      {"missing fields", kConfigHeader + "0,1,2,3,5,6,5,10,7,1\r\n", true, shippedValues},
      {"a line too many", kConfigHeader + "0,1,2,3,5,6,5,10,7,1,1\r\n0\r\n", true, shippedValues},
  };
  RunCases(
      "config/config.cfg", cases,
      [] {
        // RestoreDefaultKeys sets attack 4 and jump 6, the same as the shipped copy, so start and
        // the levels are set to values the shipped copy does not hold; that way a fallback shows
        // in what is held.
        RestoreDefaultKeys();
        KeyConfig.entry[kStart] = 1;
        KeyConfig.musicLevel = KeyConfig.soundLevel = 0;
        LoadConfig();
      },
      HeldConfig);
}

// All kSelectStages flags, in stage order.
std::vector<int> HeldUnlocks() { return std::vector<int>(UnlockFlags, UnlockFlags + kSelectStages); }

TEST_F(DamagedSaves, UnlockFile) {
  // A header without its leading "/", a missing flag or CR-only line ends is damage; a negative or
  // huge flag is only a locked stage.
  const std::vector<int> shippedValues = {0, 0, 0, 0, 0, 0};
  const std::vector<Case> cases = {
      {"well-formed", "/1,2,3,4,5,6\r\n1,1,0,1,0,0\r\n", false, {1, 1, 0, 1, 0, 0}},
      {"LF line ends and spaces", "/1,2,3,4,5,6\n1 ,1, 1,0,0,0\n", false, {1, 1, 1, 0, 0, 0}},
      {"byte-order mark", "\xEF\xBB\xBF/1,2,3,4,5,6\r\n1,0,0,0,0,1\r\n", false, {1, 0, 0, 0, 0, 1}},
      // Anything but 1 has always been a locked stage.
      {"negative", "/1,2,3,4,5,6\r\n1,-1,0,0,0,0\r\n", false, {1, 0, 0, 0, 0, 0}},
      {"huge", "/1,2,3,4,5,6\r\n1,99999999999,0,0,0,1\r\n", false, {1, 0, 0, 0, 0, 1}},
      {"empty", "", true, shippedValues},
      {"zero bytes", kZeroBytes, true, shippedValues},
      {"cut short", "/1,2,3,4,5,6\r\n1,1,", true, shippedValues},
      {"junk", kJunk, true, shippedValues},
      {"CR-only line ends", "/1,2,3,4,5,6\r1,1,1,1,1,1\r", true, shippedValues},
      {"missing fields", "/1,2,3,4,5,6\r\n1,1,1,1,1\r\n", true, shippedValues},
      {"no header", "1,1,1,1,1,1\r\n", true, shippedValues},
  };
  RunCases(
      "list/select.lst", cases,
      [] {
        // Starting from all ones, an all-zero result can only come from the shipped copy.
        for (int& flag : UnlockFlags) flag = 1;
        LoadUnlocks();
      },
      HeldUnlocks);
}

std::vector<int> HeldRanking() {
  std::vector<int> v;
  // The best and the tenth time of stages 0 and 5, the first and last rows.
  for (int s : {0, 5}) v.insert(v.end(), {RankTable[s][0], RankTable[s][9]});
  return v;
}

TEST_F(DamagedSaves, RankingFile) {
  // A time below 0 becomes 0, and a time over 99999 becomes 99999; a short row, a cut-short file
  // or CR-only line ends is damage.
  const std::vector<int> shippedValues = {40, 130, 40, 130};
  const std::string five = kRankLine + kRankLine + kRankLine + kRankLine + kRankLine;
  const std::vector<Case> cases = {
      {"well-formed", five + "12,20,30,40,50,60,70,80,90,1234\r\n", false, {40, 130, 12, 1234}},
      {"LF line ends, spaces, no final line end",
       "1, 2,3,4,5,6,7,8,9,10\n" + five.substr(kRankLine.size()) + "3,3,3,3,3,3,3,3,3,3",
       false,
       {1, 10, 3, 3}},
      {"byte-order mark", "\xEF\xBB\xBF" + kShippedRanking, false, shippedValues},
      {"negative", "-5,50,60,70,80,90,100,110,120,130\r\n" + five, false, {0, 130, 40, 130}},
      {"huge", five + "40,50,60,70,80,90,100,110,120,99999999999999\r\n", false, {40, 130, 40, 99999}},
      {"empty", "", true, shippedValues},
      {"zero bytes", kZeroBytes, true, shippedValues},
      {"cut short", five + "40,50,6", true, shippedValues},
      {"junk", kJunk, true, shippedValues},
      {"CR-only line ends",
       "1,2,3,4,5,6,7,8,9,10\r1,2,3,4,5,6,7,8,9,10\r1,2,3,4,5,6,7,8,9,10\r"
       "1,2,3,4,5,6,7,8,9,10\r1,2,3,4,5,6,7,8,9,10\r1,2,3,4,5,6,7,8,9,10\r",
       true, shippedValues},
      {"missing fields", five + "40,50,60,70,80,90,100,110,120\r\n", true, shippedValues},
  };
  RunCases(
      "list/rank.lst", cases,
      [] {
        // Zeroing the table first means shippedValues can only have come from the shipped file.
        for (auto& row : RankTable)
          for (int& t : row) t = 0;
        LoadRanking();
      },
      HeldRanking);
}

// The shipped copy is junk too: the save is still set aside, but nothing usable is read, so the
// flags set here must survive unchanged.
TEST_F(DamagedSaves, ADamagedShippedCopyLeavesTheValuesAsTheyWere) {
  shipped.Write("list/select.lst", "junk");
  saves.Write("list/select.lst", "more junk");
  for (int& flag : UnlockFlags) flag = 0;
  UnlockFlags[2] = 1;
  testing::internal::CaptureStderr();
  LoadUnlocks();
  // Only the side effects are checked here; the captured text is dropped.
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(HeldUnlocks(), (std::vector<int>{0, 0, 1, 0, 0, 0}));
  // Only the save is moved aside; the shipped copy is read, never renamed.
  EXPECT_EQ(SetAside("list/select.lst").size(), 1u);
  EXPECT_EQ(shipped.Read("list/select.lst"), "junk");  // the data tree is never changed
}

// Two saves are damaged and one is absent: the notice has one line per damaged file, in load
// order, after its message line.
TEST_F(DamagedSaves, EachDamagedFileIsNamedOnceInOneNotice) {
  saves.Write("config/config.cfg", "");
  saves.Write("list/rank.lst", "x");
  testing::internal::CaptureStderr();
  LoadConfig();
  LoadRanking();
  LoadUnlocks();  // not saved yet: the shipped list is read, as on a first start
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(std::string(SaveNoticeLine(0)), "セーブファイルが読めないため、初期設定で始めます");
  EXPECT_EQ(std::string(SaveNoticeLine(1)).rfind("config.cfg → config.cfg.bad-", 0), 0u);
  EXPECT_EQ(std::string(SaveNoticeLine(2)).rfind("rank.lst → rank.lst.bad-", 0), 0u);
  // Only two files were damaged, so the line after them is empty.
  EXPECT_EQ(std::string(SaveNoticeLine(3)), "");
  // An absent save is not damage, and is neither logged nor listed.
  EXPECT_EQ(said.find("select.lst"), std::string::npos) << said;
  // Saves are read before the language is chosen: the notice speaks the language it is drawn in.
  SetLanguage(Language::kEnglish);
  EXPECT_EQ(std::string(SaveNoticeLine(0)),
            "A save file could not be read, so the game starts with the defaults.");
  EXPECT_EQ(std::string(SaveNoticeLine(1)).rfind("config.cfg → config.cfg.bad-", 0), 0u);
  // The language is global, so it is set back for the tests that follow.
  SetLanguage(Language::kJapanese);
}

}  // namespace
