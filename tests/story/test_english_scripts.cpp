// The English story: one script per Japanese script with the same lines, pictures and pages; UTF-8 text
// wrapped at word boundaries so every page fits the text box; typed one character a frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "core/input.h"
#include "core/language.h"
#include "core/scene.h"
#include "media/media.h"
#include "story/story.h"
#include "story/story_frame.h"
#include "story/story_wrap.h"
#include "support/headless.h"

namespace {

namespace fs = std::filesystem;
using testing_support::TempDataDir;

// Both script trees are read straight from the source directory, and the English tree mirrors the
// Japanese file names under lang/en/adv, which every test below relies on to pair the files.
const fs::path kJapanese = fs::path(POLARIM_SOURCE_DIR) / "dat" / "adv";
const fs::path kEnglish = fs::path(POLARIM_SOURCE_DIR) / "dat" / "lang" / "en" / "adv";

// The rows of a script file (comments and empty lines left out), split at their first 14 commas.
std::vector<std::vector<std::string>> Rows(const fs::path& path) {
  const std::string bytes = TempDataDir::ReadPath(path);
  std::vector<std::vector<std::string>> rows;
  size_t start = 0;
  while (start < bytes.size()) {
    size_t end = bytes.find('\n', start);
    if (end == std::string::npos) end = bytes.size();
    std::string line = bytes.substr(start, end - start);
    start = end + 1;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Trailing '\r' is dropped first so CRLF and LF files give equal cells; lines starting with
    // '/' are comments and are skipped like blank ones.
    if (line.empty() || line[0] == '/') continue;
    std::vector<std::string> cells;
    size_t from = 0;
    // Only the first 14 commas split, so the fifteenth cell keeps any commas inside the story
    // text; a line with fewer commas yields fewer than 15 cells, which the size check in the first
    // test reports.
    for (int c = 0; c < 14; ++c) {
      const size_t comma = line.find(',', from);
      if (comma == std::string::npos) break;
      cells.push_back(line.substr(from, comma - from));
      from = comma + 1;
    }
    cells.push_back(line.substr(from));
    rows.push_back(cells);
  }
  return rows;
}

// Decodes UTF-8; false on a malformed sequence. Collects the code points.
bool DecodeUtf8(const std::string& s, std::vector<unsigned>* out) {
  for (size_t i = 0; i < s.size();) {
    const unsigned char b = s[i];
    // The lead byte sets the length and keeps 5, 4 or 3 payload bits; each continuation adds 6.
    // For "é" (C3 A9): n is 2, cp starts at 0xC3 & 0x1F = 3, then (3 << 6) | 0x29 = 233, U+00E9.
    const int n = Utf8Length(b);
    if (n == 1 && b >= 0x80) return false;
    // A sequence cut off by the end of the string fails here instead of reading past it.
    if (i + n > s.size()) return false;
    unsigned cp = n == 1 ? b : n == 2 ? b & 0x1F : n == 3 ? b & 0x0F : b & 0x07;
    for (int k = 1; k < n; ++k) {
      const unsigned char c = s[i + k];
      if ((c & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (c & 0x3F);
    }
    out->push_back(cp);
    i += n;
  }
  return true;
}

// The text cell's final character marks a page end; an empty cell never does.
bool EndsPage(const std::string& text) { return !text.empty() && text.back() == 'C'; }

// Each Japanese script must have an English twin with the same row count, identical first 14 cells
// and page ends on the same rows, and there must be exactly 15 scripts.
TEST(EnglishScriptFiles, OnePerJapaneseScriptWithTheSameLinesPicturesAndPages) {
  int scripts = 0;
  for (const auto& entry : fs::directory_iterator(kJapanese)) {
    const std::string name = entry.path().filename().string();
    SCOPED_TRACE(name);
    ++scripts;
    ASSERT_TRUE(fs::exists(kEnglish / name)) << "no English script";
    const auto ja = Rows(entry.path());
    const auto en = Rows(kEnglish / name);
    ASSERT_EQ(en.size(), ja.size());
    int jaPages = 0, enPages = 0;
    for (size_t r = 0; r < ja.size(); ++r) {
      ASSERT_EQ(en[r].size(), 15u) << "row " << r + 1;
      for (int c = 0; c < 14; ++c) EXPECT_EQ(en[r][c], ja[r][c]) << "row " << r + 1 << " column " << c + 1;
      jaPages += EndsPage(ja[r][14]);
      enPages += EndsPage(en[r][14]);
      EXPECT_EQ(EndsPage(en[r][14]), EndsPage(ja[r][14])) << "row " << r + 1;
    }
    EXPECT_EQ(enPages, jaPages);
  }
  EXPECT_EQ(scripts, 15);
  int english = 0;
  // Every Japanese name was already found in the English tree, so a larger English count can only
  // mean an extra file.
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(kEnglish)) ++english;
  EXPECT_EQ(english, scripts) << "an English script without a Japanese one";
}

TEST(EnglishScriptFiles, PlainUtf8WithoutJapanese) {
  for (const auto& entry : fs::directory_iterator(kEnglish)) {
    SCOPED_TRACE(entry.path().filename().string());
    const std::string bytes = TempDataDir::ReadPath(entry.path());
    EXPECT_NE(bytes.substr(0, 3), "\xEF\xBB\xBF") << "a byte-order mark";
    std::vector<unsigned> points;
    ASSERT_TRUE(DecodeUtf8(bytes, &points)) << "not UTF-8";
    for (unsigned cp : points) {
      // These ranges cover CJK punctuation, kana and ideographs, then the half-width and
      // full-width forms.
      EXPECT_FALSE(cp >= 0x3000 && cp <= 0x9FFF) << "Japanese left: U+" << std::hex << cp;
      EXPECT_FALSE(cp >= 0xFF00 && cp <= 0xFFEF) << "full-width form: U+" << std::hex << cp;
      EXPECT_NE(cp, '\t');
    }
  }
}

// Ten pixels a byte, for wrapping cases that are easy to read.
int TenPerByte(const char* text) { return static_cast<int>(std::strlen(text)) * 10; }

// With TenPerByte a width of 100 holds 10 bytes: "one two" measures 70, and adding " three" would
// make 130, so the line breaks there. A two-byte "é" measures 20, so at width 30 only one fits a
// line and characters are never split.
TEST(StoryWrap, BreaksAtSpacesWithinTheWidth) {
  struct Case {
    const char* text;
    int width;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"", 100, {""}},
      {"   ", 100, {""}},
      {"short", 100, {"short"}},
      {"ten chars!", 100, {"ten chars!"}},  // exactly the width
      {"one two three four", 100, {"one two", "three four"}},
      {"one two  three", 70, {"one two", "three"}},  // spaces at a break are dropped
      {"  lead", 100, {"lead"}},
      {"abcdefghijklmno", 50, {"abcde", "fghij", "klmno"}},  // a word wider than a line
      {"a abcdefghijkl b", 50, {"a", "abcde", "fghij", "kl b"}},
      {"caf\xC3\xA9 \xC3\xA9t\xC3\xA9", 50, {"caf\xC3\xA9", "\xC3\xA9t\xC3\xA9"}},  // whole characters
      {"\xC3\xA9\xC3\xA9\xC3\xA9", 30, {"\xC3\xA9", "\xC3\xA9", "\xC3\xA9"}},
  };
  for (const Case& c : cases) {
    char lines[8][256];
    // The line buffers are consecutive 256-byte rows reached from the first; the return value is
    // the number of lines.
    const int n = WrapStoryText(c.text, c.width, TenPerByte, lines[0], sizeof lines[0], 8);
    ASSERT_EQ(n, static_cast<int>(c.lines.size())) << c.text;
    for (int i = 0; i < n; ++i) EXPECT_EQ(lines[i], c.lines[i]) << c.text;
  }
}

TEST(StoryWrap, CountsLinesBeyondItsRoomAndNeverWritesPast) {
  char lines[2][16];
  // The '#' fill makes an unterminated line fail the string comparisons below.
  memset(lines, '#', sizeof lines);
  // At width 20 each two-letter word takes a line, so the count is 5 although only 2 rows are
  // written.
  const int n = WrapStoryText("aa bb cc dd ee", 20, TenPerByte, lines[0], sizeof lines[0], 2);
  EXPECT_EQ(n, 5);
  EXPECT_STREQ(lines[0], "aa");
  EXPECT_STREQ(lines[1], "bb");
  // A line is also held to its buffer, whatever the measure says.
  char small[4][4];
  // With no measure and width 1000 the 4-byte rows limit each line to 3 bytes plus the terminator:
  // "abc", "def", "gh".
  const int m = WrapStoryText("abcdefgh", 1000, nullptr, small[0], sizeof small[0], 4);
  EXPECT_EQ(m, 3);
  EXPECT_STREQ(small[0], "abc");
  EXPECT_STREQ(small[2], "gh");
}

class EnglishStory : public ::testing::Test {
 protected:
  TempDataDir data{"english-story"};
  // Both script trees are copied into the temporary data tree, input counts and key bindings are
  // reset to their defaults, and the story state is cleared before the font is made and English is
  // chosen; TearDown switches back to Japanese and ends the media.
  void SetUp() override {
    for (const auto& [from, to] :
         {std::pair{kJapanese, fs::path("adv")}, {kEnglish, fs::path("lang/en/adv")}}) {
      fs::create_directories(data.path() / to);
      for (const auto& entry : fs::directory_iterator(from)) {
        fs::copy_file(entry.path(), data.path() / to / entry.path().filename());
      }
    }
    testing_support::StartHeadlessMedia(data);
    ResetInputCounts();
    for (int b = 0; b < kButtonCount; ++b) KeyConfig.entry[b] = kDefaultEntry[b];
    Story = StoryPlayerState{};
    FontMedium = CreateFontToHandle("ＭＳ Ｐゴシック", 25, 3, 3, -1, -1, 0, -1);
    ColorWhite = MakeColor(255, 255, 255);
    SetLanguage(Language::kEnglish);
  }
  void TearDown() override {
    SetLanguage(Language::kJapanese);
    MediaEnd();
  }
  // Pages of the loaded script and the most screen lines one of them has.
  static void Measure(bool utf8, int* pages, int* tallest) {
    *pages = 0;
    *tallest = 0;
    int lines = 0;
    const char end = utf8 ? kUtf8PageEnd : 'C';
    // Counts script lines up to an "X" line or the table's end; a page closes at the marker ('C'
    // in Japanese, kUtf8PageEnd in UTF-8). For example, lines A, B-end and C-end give 2 pages with
    // a tallest of 2. Lines after the last marker count toward neither.
    for (int line = 0; line < kScriptLines && strcmp(Script[line].text, "X") != 0; ++line) {
      ++lines;
      const size_t n = strlen(Script[line].text);
      if (n > 0 && Script[line].text[n - 1] == end) {
        ++*pages;
        *tallest = std::max(*tallest, lines);
        lines = 0;
      }
    }
  }
};

TEST_F(EnglishStory, EveryScriptLoadsAndEveryPageFitsTheBox) {
  ASSERT_GT(FontMedium, 0);
  for (const auto& entry : fs::directory_iterator(kJapanese)) {
    const std::string name = entry.path().filename().string();
    SCOPED_TRACE(name);
    // Names take the form "<stage>_<part>.csv", so the digits sit at indexes 0 and 2.
    const int stage = name[0] - '0', part = name[2] - '0';
    SetLanguage(Language::kJapanese);
    LoadStory(stage, part);
    ASSERT_FALSE(ScriptIsUtf8);
    int jaPages, jaTallest;
    Measure(false, &jaPages, &jaTallest);

    SetLanguage(Language::kEnglish);
    // Stderr is captured so a logged "adv read error" from the English load fails the test.
    testing::internal::CaptureStderr();
    LoadStory(stage, part);
    EXPECT_EQ(testing::internal::GetCapturedStderr().find("adv read error"), std::string::npos);
    ASSERT_TRUE(ScriptIsUtf8);
    int pages, tallest;
    Measure(true, &pages, &tallest);
    EXPECT_EQ(pages, jaPages);
    EXPECT_LE(tallest, kScreenLines) << "a page overflows the box";
    int line = 0;
    for (; line < kScriptLines && strcmp(Script[line].text, "X") != 0; ++line) {
      std::string text = Script[line].text;
      // The page-end marker is removed before measuring so it adds no width; any other occurrence
      // inside a line is reported just below.
      if (!text.empty() && text.back() == kUtf8PageEnd) text.pop_back();
      EXPECT_LE(60 + MeasureFormatText(FontMedium, "%s", text.c_str()), 770) << text;
      EXPECT_EQ(text.find(kUtf8PageEnd), std::string::npos) << text;
    }
    // The "X" line must come before the table's last slot.
    EXPECT_LT(line, kScriptLines - 1) << "more lines than the table holds";
  }
}

TEST_F(EnglishStory, TypesOneCharacterAFrameAndACIsOnlyALetter) {
  // The string literal is split so that "C" is not read as more hex digits of the \xA9 escape; the
  // trailing "C" ends each page, while the C that opens "Closing" is a letter.
  data.Write("lang/en/adv/0_1.csv",
             "/ a test page\n"
             "p01,0,0,1,1,0,170,230,1,1,0,0,630,230,Cold caf\xC3\xA9"
             "C\n"
             "p02,0,0,1,1,0,170,230,1,1,0,0,630,230,Closing C\n");
  LoadStory(0, 1);
  ASSERT_TRUE(ScriptIsUtf8);
  // The state is set to 13 so the end of the script can be seen switching it to the 19 that
  // PlayStoryFrame passes by default.
  GameState = 13;
  // One step per frame, and the two-byte "é" appears in a single step.
  const char* expected[] = {
      "C", "Co", "Col", "Cold", "Cold ", "Cold c", "Cold ca", "Cold caf", "Cold caf\xC3\xA9"};
  for (const char* shown : expected) {
    PlayStoryFrame({});
    EXPECT_STREQ(Story.screen[0], shown);
  }
  for (int i = 0; i < 5; ++i) PlayStoryFrame({});
  EXPECT_STREQ(Story.screen[0], "Cold caf\xC3\xA9") << "waits at the page end";
  EXPECT_EQ(Story.line, 0);
  PlayStoryFrame({kKeyZ});  // Attack turns the page; the next begins with a C, typed as a letter
  EXPECT_EQ(Story.line, 1);
  EXPECT_STREQ(Story.screen[0], "C");
  PlayStoryFrame({});
  PlayStoryFrame({kKeyZ});  // Attack completes the page
  EXPECT_STREQ(Story.screen[0], "Closing");
  PlayStoryFrame({});
  // After the last page is complete the state holds until Attack is pressed.
  EXPECT_EQ(GameState, 13);
  PlayStoryFrame({kKeyZ});
  EXPECT_EQ(GameState, 19) << "the script is over";
}

TEST_F(EnglishStory, WithoutAnEnglishScriptTheJapaneseOnePlays) {
  // With the English file gone, LoadStory falls back to the Japanese script of the same stage and
  // part.
  fs::remove(data.path() / "lang/en/adv/0_2.csv");
  LoadStory(0, 2);
  EXPECT_FALSE(ScriptIsUtf8);
  EXPECT_GE(static_cast<unsigned char>(Script[0].text[0]), 0x81u) << "Shift-JIS text";
}

}  // namespace
