// Game files: path mapping and rejection, byte and line reading with their end-of-file rules, and the
// replacement of written files.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>

#include "media/media.h"
#include "media_fixture.h"

namespace {

// Tests the game's data-file layer through its public calls. ResolveDataPath maps "dat/" paths,
// written with either slash, onto the test data folder and refuses anything else; FileOpen and
// WriteDataFile refuse the same paths. A handle from FileOpen is read with FileGetc, FileGets and
// FileEof until FileClose, after which every call on it fails. WriteDataFile replaces a file whole
// and creates missing folders. Bytes turns a C string into its bytes without the terminator.
std::vector<uint8_t> Bytes(const char* text) { return std::vector<uint8_t>(text, text + std::strlen(text)); }

class FileTest : public ::testing::Test {
 protected:
  // Runs once before the suite's first test, not before each one, so each test writes file names
  // of its own.
  static void SetUpTestSuite() { ASSERT_TRUE(StartTestMedia()); }
};

TEST_F(FileTest, GamePathsMapOntoTheDataFolder) {
  char out[1024];
  ASSERT_TRUE(ResolveDataPath("dat/list/rank.lst", out, sizeof out));
  EXPECT_EQ(std::string(out), TestDataDir() + "/list/rank.lst");
  ASSERT_TRUE(ResolveDataPath("dat\\img\\title.dat", out, sizeof out));
  EXPECT_EQ(std::string(out), TestDataDir() + "/img/title.dat");
}

TEST_F(FileTest, PathsOutsideTheDataFolderAreRejected) {
  char out[1024];
  // The cases climb out with "..", give an absolute path, name the bare "dat" root with or without
  // a slash, lack the "dat/" prefix, hold empty or "." segments, or are empty; every one must fail
  // in all three calls.
  for (const char* path : {"dat/../secret", "dat/list/../../x", "/etc/passwd", "dat", "dat/", "img/a.png",
                           "dat//a", "dat/./a", "dat/a/..", "..\\dat\\a", ""}) {
    SCOPED_TRACE(path);
    EXPECT_FALSE(ResolveDataPath(path, out, sizeof out));
    EXPECT_EQ(FileOpen(path), 0);
    EXPECT_EQ(WriteDataFile(path, "x", 1), -1);
  }
  char tiny[8];
  // The resolved path needs more than 8 bytes, so the call must fail rather than return a cut
  // path.
  EXPECT_FALSE(ResolveDataPath("dat/list/rank.lst", tiny, sizeof tiny));  // does not fit
}

TEST_F(FileTest, GetcGivesBytesThen255AtTheEnd) {
  WriteTestFile("bytes.bin", {0x00, 0x41, 0xFE, 0xFF});
  const int f = FileOpen("dat/bytes.bin");
  ASSERT_GT(f, 0);
  EXPECT_EQ(FileEof(f), 0);
  EXPECT_EQ(FileGetc(f), 0x00);
  EXPECT_EQ(FileGetc(f), 0x41);
  EXPECT_EQ(FileGetc(f), 0xFE);
  // Only FileEof tells a stored 0xFF from the end, since FileGetc gives 255 for both.
  EXPECT_EQ(FileGetc(f), 0xFF);  // a real 0xFF byte reads like the end
  EXPECT_NE(FileEof(f), 0);      // the end is known as soon as the last byte is read
  EXPECT_EQ(FileGetc(f), 255);
  EXPECT_EQ(FileGetc(f), 255);
  EXPECT_EQ(FileClose(f), 0);
  // Once closed, the handle gives -1 rather than the end-of-file 255.
  EXPECT_EQ(FileGetc(f), -1);  // closed
  EXPECT_EQ(FileClose(f), -1);
}

TEST_F(FileTest, GetsReadsLinesWithoutTheirEnds) {
  WriteTestFile("lines.txt", Bytes("first\r\nsecond\n\r\nlast"));
  const int f = FileOpen("dat/lines.txt");
  ASSERT_GT(f, 0);
  char line[64];
  // Counts leave out the line end: "first\r\n" gives 5, and "\n\r\n" gives "second" and then an
  // empty line with 0, which is not the end. Only "last", with no line end after it, sets FileEof,
  // and the next call gives -1.
  EXPECT_EQ(FileGets(line, sizeof line, f), 5);
  EXPECT_STREQ(line, "first");
  EXPECT_EQ(FileGets(line, sizeof line, f), 6);
  EXPECT_STREQ(line, "second");
  EXPECT_EQ(FileGets(line, sizeof line, f), 0);
  EXPECT_STREQ(line, "");
  EXPECT_EQ(FileEof(f), 0);
  EXPECT_EQ(FileGets(line, sizeof line, f), 4);
  EXPECT_STREQ(line, "last");
  EXPECT_NE(FileEof(f), 0);
  EXPECT_EQ(FileGets(line, sizeof line, f), -1);
  FileClose(f);
}

TEST_F(FileTest, GetsNeverOverrunsItsBuffer) {
  WriteTestFile("long.txt", Bytes("abcdefghij\nnext\n"));
  const int f = FileOpen("dat/long.txt");
  ASSERT_GT(f, 0);
  char line[8];
  std::memset(line, '#', sizeof line);
  // A size of 5 stores at most 4 characters and the terminator; line[5] keeping its '#' shows
  // nothing is written past that size.
  EXPECT_EQ(FileGets(line, 5, f), 4);
  EXPECT_STREQ(line, "abcd");
  EXPECT_EQ(line[5], '#');
  // The rest of the long line is dropped; the next call reads the next line.
  EXPECT_EQ(FileGets(line, sizeof line, f), 4);
  EXPECT_STREQ(line, "next");
  EXPECT_NE(FileEof(f), 0);
  EXPECT_EQ(FileGets(line, 0, f), -1);
  FileClose(f);
}

TEST_F(FileTest, OpeningFailsCleanly) {
  EXPECT_EQ(FileOpen("dat/none.txt"), 0);
  std::filesystem::create_directories(TestDataDir() + "/folder");
  EXPECT_EQ(FileOpen("dat/folder"), 0);  // a folder is not a file
  // 0 is what a failed open returns, so it is refused like -1 and an unused number, and FileEof
  // counts each as at the end.
  for (int handle : {0, -1, 999}) {
    EXPECT_EQ(FileGetc(handle), -1);
    char line[4];
    EXPECT_EQ(FileGets(line, sizeof line, handle), -1);
    EXPECT_NE(FileEof(handle), 0);
    EXPECT_EQ(FileClose(handle), -1);
  }
}

TEST_F(FileTest, OpenFilesAreLimitedButReusable) {
  WriteTestFile("one.txt", Bytes("1"));
  std::vector<int> handles;
  // Opens without closing until FileOpen gives 0; the limit must be at least 8 and below 100.
  for (int i = 0; i < 100; ++i) {
    const int f = FileOpen("dat/one.txt");
    if (f == 0) break;
    handles.push_back(f);
  }
  EXPECT_GE(handles.size(), 8u);
  EXPECT_LT(handles.size(), 100u);
  for (int f : handles) FileClose(f);
  const int again = FileOpen("dat/one.txt");
  EXPECT_GT(again, 0);
  FileClose(again);
}

TEST_F(FileTest, WriteReplacesTheFileWholeAndMakesFolders) {
  ASSERT_EQ(WriteDataFile("dat/new/deeper/file.cfg", "abc\r\n", 5), 0);
  EXPECT_EQ(ReadTestFile("new/deeper/file.cfg"), Bytes("abc\r\n"));
  ASSERT_EQ(WriteDataFile("dat/new/deeper/file.cfg", "xy", 2), 0);
  EXPECT_EQ(ReadTestFile("new/deeper/file.cfg"), Bytes("xy"));
  // The temporary file is named after the target plus ".tmp." and the process id.
  EXPECT_FALSE(
      std::filesystem::exists(TestDataDir() + "/new/deeper/file.cfg.tmp." + std::to_string(getpid())));
}

TEST_F(FileTest, AFailedWriteKeepsTheOldFile) {
  WriteTestFile("keep/old.cfg", Bytes("old contents"));
  // The temporary file cannot be made: a folder stands where it would go.
  std::filesystem::create_directories(TestDataDir() + "/keep/old.cfg.tmp." + std::to_string(getpid()) + "/x");
  EXPECT_EQ(WriteDataFile("dat/keep/old.cfg", "new", 3), -1);
  EXPECT_EQ(ReadTestFile("keep/old.cfg"), Bytes("old contents"));
  // A parent that is a file cannot become a folder.
  WriteTestFile("plain", Bytes("p"));
  EXPECT_EQ(WriteDataFile("dat/plain/child.cfg", "new", 3), -1);
  EXPECT_EQ(ReadTestFile("plain"), Bytes("p"));
}

}  // namespace
