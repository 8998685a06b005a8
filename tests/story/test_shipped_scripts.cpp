// Every shipped story script: it loads, its pages end in "C" and hold at most five lines, its text is
// whole full-width characters that fit the text box, and the pictures it names are made.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <set>
#include <string>

#include "media/media.h"
#include "story/shift_jis.h"
#include "story/story.h"
#include "support/headless.h"
#include "support/replay_run.h"

namespace {

namespace fs = std::filesystem;
using testing_support::TempDataDir;

// The scripts the campaign reaches: the opening of stage 1, the meeting before and the talk after
// every boss, and the two endings (after stage 5 with fewer than 3 lives, where the stage index has
// already moved on to 5, and after stage 6, where it is 6).
const char* const kRouteScripts[] = {"0_1", "0_2", "0_3", "1_2", "1_3", "2_2", "2_3", "3_2",
                                     "3_3", "4_2", "4_3", "5_2", "5_3", "5_4", "6_4"};

// Text is drawn at x 60; the text box the story backgrounds frame ends at x 770.
constexpr int kTextX = 60;
constexpr int kTextBoxRight = 770;

const fs::path kShipped = fs::path(POLARIM_SOURCE_DIR) / "dat" / "adv";
const fs::path kBuiltPictures = fs::path(POLARIM_BINARY_DIR) / "dat" / "img" / "adv";

bool IsLeadByte(unsigned char b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }
bool IsTrailByte(unsigned char b) { return b >= 0x40 && b <= 0xFC && b != 0x7F; }

// The text without its page end; false if it is not whole two-byte characters (and an optional "C").
bool SplitText(const char* text, std::string* body, bool* endsPage) {
  const size_t n = strlen(text);
  *endsPage = n > 0 && text[n - 1] == 'C' && n % 2 == 1;
  const size_t chars = *endsPage ? n - 1 : n;
  if (chars % 2 != 0 || chars == 0) return false;
  for (size_t i = 0; i < chars; i += 2) {
    if (!IsLeadByte(text[i]) || !IsTrailByte(text[i + 1])) return false;
  }
  body->assign(text, chars);
  return true;
}

class ShippedScripts : public ::testing::Test {
 protected:
  TempDataDir data{"shipped-story"};
  int font = -1;
  void SetUp() override {
    fs::create_directories(data.path() / "adv");
    for (const auto& entry : fs::directory_iterator(kShipped)) {
      fs::copy_file(entry.path(), data.path() / "adv" / entry.path().filename(),
                    fs::copy_options::overwrite_existing);
    }
    testing_support::StartHeadlessMedia(data);
    font = CreateFontToHandle("ＭＳ Ｐゴシック", 25, 3, 3, -1, -1, 0, -1);
  }
  void TearDown() override { MediaEnd(); }
};

TEST(ShippedScriptFiles, EveryRouteScriptIsShippedAndNothingElse) {
  std::set<std::string> shipped;
  for (const auto& entry : fs::directory_iterator(kShipped)) shipped.insert(entry.path().filename().string());
  std::set<std::string> route;
  for (const char* name : kRouteScripts) route.insert(std::string(name) + ".csv");
  EXPECT_EQ(shipped, route);
  for (const std::string& name : shipped) {
    const std::string bytes = testing_support::ReadWholeFile((kShipped / name).string());
    size_t lf = 0;
    for (size_t i = 0; i < bytes.size(); ++i) {
      if (bytes[i] != '\n') continue;
      ++lf;
      EXPECT_TRUE(i > 0 && bytes[i - 1] == '\r') << name << ": a line ends without CR LF at byte " << i;
    }
    EXPECT_GT(lf, 0u) << name;
    EXPECT_EQ(bytes.back(), '\n') << name << ": the last line has no line end";
  }
}

TEST_F(ShippedScripts, LoadAndFitTheScreen) {
  ASSERT_GT(font, 0);
  for (const char* name : kRouteScripts) {
    SCOPED_TRACE(name);
    const int stage = name[0] - '0', part = name[2] - '0';
    strcpy(Script[0].text, "X");
    testing::internal::CaptureStderr();
    LoadStory(stage, part);
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_EQ(errors.find("adv read error"), std::string::npos);

    int line = 0, pageLines = 0, pages = 0;
    bool endsPage = false;
    for (; line < kScriptLines && strcmp(Script[line].text, "X") != 0; ++line) {
      const ScriptLine& s = Script[line];
      std::string body;
      ASSERT_TRUE(SplitText(s.text, &body, &endsPage)) << "line " << line + 1 << " is not whole characters";
      ++pageLines;
      EXPECT_LE(pageLines, kScreenLines) << "page ending at line " << line + 1;
      if (endsPage) pageLines = 0, ++pages;

      char utf8[768];
      ShiftJisToUtf8(body.c_str(), utf8, sizeof utf8);
      EXPECT_EQ(strchr(utf8, '?'), nullptr) << utf8;
      const int width = MeasureFormatText(font, "%s", utf8);
      EXPECT_GT(width, 0);
      EXPECT_LE(kTextX + width, kTextBoxRight) << utf8;

      // One speaker at most (one name plate), and only a shown portrait speaks.
      EXPECT_LE(s.leftSpeaking + s.rightSpeaking, 1) << "line " << line + 1;
      EXPECT_TRUE(s.leftSpeaking != 1 || s.leftShown == 1) << "line " << line + 1;
      EXPECT_TRUE(s.rightSpeaking != 1 || s.rightShown == 1) << "line " << line + 1;
    }
    EXPECT_GT(line, 0) << "an empty script";
    EXPECT_LT(line, kScriptLines - 1) << "more lines than the table holds";
    EXPECT_TRUE(endsPage) << "the last page has no \"C\"";
    EXPECT_GT(pages, 2);
  }
}

TEST_F(ShippedScripts, NameOnlyPicturesTheGeneratorMakes) {
  if (!fs::exists(kBuiltPictures)) GTEST_SKIP() << "the generated art is not built";
  auto made = [](const std::string& file) { return fs::exists(kBuiltPictures / file); };
  for (const char* name : kRouteScripts) {
    SCOPED_TRACE(name);
    LoadStory(name[0] - '0', name[2] - '0');
    for (int line = 0; line < kScriptLines && strcmp(Script[line].text, "X") != 0; ++line) {
      const ScriptLine& s = Script[line];
      EXPECT_TRUE(made("bg" + std::to_string(s.background) + ".png")) << "line " << line + 1;
      const int portraits[2][3] = {{s.leftShown, s.leftCharacter, s.leftExpression},
                                   {s.rightShown, s.rightCharacter, s.rightExpression}};
      const int speaking[2] = {s.leftSpeaking, s.rightSpeaking};
      for (int side = 0; side < 2; ++side) {
        const auto [shown, character, expression] = portraits[side];
        if (shown != 1) continue;
        EXPECT_TRUE(made("ch" + std::to_string(character) + "_" + std::to_string(expression) + ".png"))
            << "line " << line + 1;
        if (speaking[side] == 1) {
          EXPECT_TRUE(made("name" + std::to_string(character) + ".png")) << "line " << line + 1;
        }
      }
    }
  }
}

}  // namespace
