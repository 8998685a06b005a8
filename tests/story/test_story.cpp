/*
 * Tests the story loader and player on small scripts written into a temporary data tree. LoadStory
 * fills the Script table and marks its end with a line whose text is "X". PlayStoryFrame then
 * moves the shared Story state on by one frame with the keys given. Each test starts from fresh
 * media, input counts, default keys, an empty Story and GameState 13. A script that runs out
 * leaves GameState at 19.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "core/input.h"
#include "core/scene.h"
#include "story/shift_jis.h"
#include "story/story.h"
#include "story/story_frame.h"
#include "support/headless.h"

namespace {

using testing_support::TempDataDir;

// "あい" and "う" in Shift-JIS.
const std::string kAI = "\x82\xa0\x82\xa2";
const std::string kU = "\x82\xa4";

// One CSV row: the label, thirteen number columns, the text and CR LF;
// ReadsColumnsAndSkipsComments checks which number lands in which field.
std::string Line(const std::string& label, const std::string& text) {
  return label + ",1,2,1,1,3,100,200,4,1,0,5,600,210," + text + "\r\n";
}

class StoryTest : public ::testing::Test {
 protected:
  TempDataDir data{"story"};
  void SetUp() override {
    testing_support::StartHeadlessMedia(data);
    ResetInputCounts();
    RestoreKeys();
    Story = StoryPlayerState{};
    GameState = 13;
  }
  void TearDown() override { MediaEnd(); }
  // The tests press kKeyZ and kKeyC, so each button gets its default binding back in case an
  // earlier test changed it.
  static void RestoreKeys() {
    for (int b = 0; b < kButtonCount; ++b) KeyConfig.entry[b] = kDefaultEntry[b];
  }
  void Frame(std::initializer_list<int> keys = {}) { PlayStoryFrame(keys); }
};

TEST_F(StoryTest, ReadsColumnsAndSkipsComments) {
  data.Write("adv/2_3.csv",
             "/ a comment line\r\n" + Line("first", kAI) + "/ between\r\n" + Line("second", kU + "C"));
  LoadStory(2, 3);
  EXPECT_STREQ(Script[0].label, "first");
  EXPECT_EQ(Script[0].background, 1);
  EXPECT_EQ(Script[0].leftCharacter, 2);
  EXPECT_EQ(Script[0].leftExpression, 3);
  EXPECT_EQ(Script[0].leftX, 100);
  EXPECT_EQ(Script[0].leftY, 200);
  EXPECT_EQ(Script[0].rightCharacter, 4);
  EXPECT_EQ(Script[0].rightSpeaking, 0);
  EXPECT_EQ(Script[0].rightX, 600);
  EXPECT_EQ(std::string(Script[0].text), kAI);
  EXPECT_STREQ(Script[1].label, "second");
  EXPECT_EQ(std::string(Script[1].text), kU + "C");
  EXPECT_STREQ(Script[2].text, "X");
}

TEST_F(StoryTest, PageTypesLineByLineWaitsAndTurns) {
  data.Write("adv/0_1.csv", Line("a", kAI) + Line("b", kU) + Line("c", kU + "C") + Line("d", kAI + "C"));
  LoadStory(0, 1);
  for (int i = 0; i < 20; ++i) Frame();
  EXPECT_EQ(Story.screenLine, 2);
  EXPECT_EQ(std::string(Story.screen[0]), kAI);
  EXPECT_EQ(std::string(Story.screen[2]), kU);
  // Twenty frames type out all three lines; the player then stays on "c", the line that holds the
  // "C".
  EXPECT_EQ(Story.line, 2);  // waiting at the "C"
  Frame({kKeyZ});
  EXPECT_EQ(Story.line, 3);
  EXPECT_EQ(Story.screenLine, 0);
}

TEST_F(StoryTest, AttackWhileTypingShowsTheWholePage) {
  data.Write("adv/0_1.csv", Line("a", kAI) + Line("b", kU + "C") + Line("c", kAI + "C"));
  LoadStory(0, 1);
  Frame();
  // One frame has typed only part of the page; Z fills in both lines at once and stops at the "C"
  // without turning.
  Frame({kKeyZ});
  EXPECT_EQ(Story.line, 1);
  EXPECT_EQ(std::string(Story.screen[0]), kAI);
  EXPECT_EQ(std::string(Story.screen[1]), kU);
}

TEST_F(StoryTest, ScriptEndGoesToTheNextState) {
  data.Write("adv/0_1.csv", Line("a", kU));
  LoadStory(0, 1);
  for (int i = 0; i < 5 && GameState == 13; ++i) Frame();
  EXPECT_EQ(GameState, 19);
  EXPECT_EQ(Story.line, 0);
}

TEST_F(StoryTest, OddScriptsStayInsideTheTables) {
  // Over 127 lines, a page of many lines without "C", an empty text, a "C" at the very start.
  std::string big;
  // Every seventh line is empty and every other fifth line is a bare "C"; all the rest are "あい"
  // with no page end.
  for (int i = 0; i < 200; ++i) big += Line("l", i % 7 == 0 ? "" : (i % 5 == 0 ? "C" : kAI));
  data.Write("adv/1_1.csv", big);
  LoadStory(1, 1);
  // The table keeps 127 lines; the 200 written are cut there and index 127 holds the end mark.
  EXPECT_STREQ(Script[127].text, "X");
  for (int i = 0; i < 2000 && GameState == 13; ++i)
    Frame(i % 3 == 0 ? std::initializer_list<int>{kKeyC} : std::initializer_list<int>{});
  EXPECT_EQ(GameState, 19);
}

TEST(ShiftJis, ConvertsAndMarksBadBytes) {
  char out[32];
  ShiftJisToUtf8(
      "\x82\xa0"
      "A",
      out, sizeof out);
  EXPECT_STREQ(out, "あA");
  // A lead byte with no trail byte after it becomes "?".
  ShiftJisToUtf8("\x82", out, sizeof out);  // cut off
  EXPECT_STREQ(out, "?");
}

}  // namespace
