// The language folder: a data file's copy under dat/lang/CODE/ is read in its place while that language
// is chosen; without a copy the data tree's own file is read.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "media/media.h"
#include "media_fixture.h"

namespace {

std::vector<uint8_t> Bytes(const char* text) { return std::vector<uint8_t>(text, text + std::strlen(text)); }

std::string FirstLine(const char* path) {
  const int f = FileOpen(path);
  if (f == 0) return "(none)";
  char line[64] = {};
  FileGets(line, sizeof line, f);
  FileClose(f);
  return line;
}

class LanguageFolder : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_TRUE(StartTestMedia()); }
  void SetUp() override {
    WriteTestFile("adv/9_1.csv", Bytes("base script\n"));
    WriteTestFile("lang/en/adv/9_1.csv", Bytes("english script\n"));
    WriteTestFile("adv/9_2.csv", Bytes("only the base\n"));
  }
  void TearDown() override { SetLanguageFolder(nullptr); }
};

TEST_F(LanguageFolder, CopyFirstThenTheBaseFile) {
  struct Case {
    const char* code;
    const char* path;
    const char* expected;
  };
  const Case cases[] = {
      {nullptr, "dat/adv/9_1.csv", "base script"},
      {"", "dat/adv/9_1.csv", "base script"},
      {"en", "dat/adv/9_1.csv", "english script"},
      {"en", "dat\\adv\\9_1.csv", "english script"},
      {"en", "dat/adv/9_2.csv", "only the base"},   // no copy: falls back
      {"en", "dat/adv/9_3.csv", "(none)"},          // neither
      {"fr", "dat/adv/9_1.csv", "base script"},     // a language without a folder
      {"../en", "dat/adv/9_1.csv", "base script"},  // not a plain name: ignored
      {"en/../..", "dat/adv/9_1.csv", "base script"},
      {"en", "dat/lang/en/adv/9_1.csv", "english script"},  // named directly still reads
  };
  for (const Case& c : cases) {
    SetLanguageFolder(c.code);
    EXPECT_EQ(FirstLine(c.path), c.expected) << (c.code ? c.code : "null") << " " << c.path;
  }
}

TEST_F(LanguageFolder, AFolderInPlaceOfTheCopyIsPassedOver) {
  WriteTestFile("lang/en/adv/9_4.csv/inside", Bytes("x"));
  WriteTestFile("adv/9_4.csv", Bytes("base four\n"));
  SetLanguageFolder("en");
  EXPECT_EQ(FirstLine("dat/adv/9_4.csv"), "base four");
}

}  // namespace
