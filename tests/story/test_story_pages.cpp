// The story player on the shipped scripts and pictures: page turns, Anchor held fast-forwarding, and a
// page with two portraits (the silent one dimmed) and the speaker's name plate.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "core/input.h"
#include "core/scene.h"
#include "media/media.h"
#include "story/story.h"
#include "story/story_frame.h"
#include "support/headless.h"

namespace {

const std::string kBuiltData = std::string(POLARIM_BINARY_DIR) + "/dat";

// The pages of the loaded script: the script lines that end one ("C").
int PagesOfScript() {
  int pages = 0;
  for (int line = 0; line < kScriptLines && strcmp(Script[line].text, "X") != 0; ++line) {
    const size_t n = strlen(Script[line].text);
    if (n > 0 && Script[line].text[n - 1] == 'C') ++pages;
  }
  return pages;
}

class StoryPages : public ::testing::Test {
 protected:
  void SetUp() override {
    testing_support::StartHeadlessMedia(kBuiltData);  // read only: the story player writes nothing
    ResetInputCounts();
    for (int b = 0; b < kButtonCount; ++b) KeyConfig.entry[b] = kDefaultEntry[b];
    Story = StoryPlayerState{};
    GameState = 13;
    FontMedium = CreateFontToHandle("ＭＳ Ｐゴシック", 25, 3, 3, -1, -1, 0, -1);
    ColorWhite = MakeColor(255, 255, 255);
  }
  void TearDown() override { MediaEnd(); }
  void Frame(std::initializer_list<int> keys = {}) {
    ClearScreen();
    PlayStoryFrame(keys);
  }
  // Frames without input until the page waits at its "C".
  void TypeOutPage() {
    for (int i = 0; i < 200 && Script[Story.line].text[Story.offset] != 'C'; ++i) Frame();
  }
};

TEST_F(StoryPages, AttackCompletesAndTurnsEveryPageOfTheOpening) {
  LoadStory(0, 1);
  const int pages = PagesOfScript();
  ASSERT_GT(pages, 5);
  // The opening page types its three lines one after another, then waits.
  TypeOutPage();
  EXPECT_EQ(Story.line, 2);
  EXPECT_EQ(Story.screenLine, 2);
  EXPECT_STRNE(Story.screen[2], "");
  Frame({kKeyZ});  // turns to the next page, whose first character types at once
  EXPECT_EQ(Story.line, 3);
  EXPECT_EQ(Story.screenLine, 0);
  EXPECT_EQ(Story.offset, 2);
  EXPECT_STREQ(Story.screen[1], "");
  // From here Attack completes a page while it types and turns it when it waits.
  int turns = 1;
  for (int i = 0; i < 4 * pages && GameState == 13; ++i) {
    const bool waiting = Script[Story.line].text[Story.offset] == 'C';
    Frame({kKeyZ});
    if (waiting) ++turns;
    Frame();
  }
  EXPECT_EQ(GameState, 19);
  EXPECT_EQ(turns, pages);
  EXPECT_EQ(Story.line, 0);  // ready for the next script
}

TEST_F(StoryPages, AnchorHeldRunsThroughAScriptTwoFramesAPage) {
  struct Case {
    int stage, part;
  };
  for (const Case c : {Case{0, 2}, Case{4, 3}, Case{6, 4}}) {
    SCOPED_TRACE(std::to_string(c.stage) + "_" + std::to_string(c.part));
    Story = StoryPlayerState{};
    GameState = 13;
    LoadStory(c.stage, c.part);
    const int pages = PagesOfScript();
    int frames = 0;
    while (GameState == 13 && frames < 10 * pages) {
      Frame({kKeyC});
      ++frames;
      if (GameState == 13 && frames % 2 == 1) {
        // Completed: the page waits at its "C" with every line shown.
        EXPECT_EQ(Script[Story.line].text[Story.offset], 'C') << "frame " << frames;
      }
    }
    EXPECT_EQ(GameState, 19);
    EXPECT_EQ(frames, 2 * pages);
  }
}

// Pixels of the back buffer as drawn; the portrait and plate references are drawn alone first.
std::vector<uint32_t> Read(int x, int y, int w, int h) {
  std::vector<uint32_t> px(static_cast<size_t>(w) * h);
  EXPECT_EQ(ReadBackBufferPixels(x, y, w, h, px.data()), 0);
  return px;
}

int Channel(uint32_t argb, int shift) { return static_cast<int>((argb >> shift) & 0xFF); }

TEST_F(StoryPages, TwoPortraitsTheSilentOneDimmedAndTheSpeakersNamePlate) {
  // The opening's third page: the heroine (left) speaks to the lamp keeper (right, silent).
  LoadStory(0, 1);
  for (int turn = 0; turn < 2; ++turn) {
    TypeOutPage();
    Frame({kKeyZ});
  }
  TypeOutPage();
  const ScriptLine& s = Script[Story.line];
  ASSERT_EQ(s.leftShown + s.rightShown, 2);
  ASSERT_EQ(s.leftSpeaking, 1);
  ASSERT_EQ(s.rightSpeaking, 0);
  const std::string shot = testing::TempDir() + "story_two_portraits.png";
  EXPECT_EQ(SaveBackBufferPng(shot.c_str()), 0);
  // Sample a band across each portrait's face, below the name plate's reach.
  const int bandY = s.leftY - 40, bandW = 120;
  const auto left = Read(s.leftX - bandW / 2, bandY, bandW, 1);
  const auto right = Read(s.rightX - bandW / 2, bandY, bandW, 1);
  const auto plate = Read(10, 350, 220, 48);

  // References: the speaker over the background at full brightness, with no name plate, and the silent
  // portrait alone over black and over white (a pixel alike on both is opaque).
  ClearScreen();
  SetDrawTint(255, 255, 255);
  DrawImage(0, 0, StoryBackgrounds[s.background], 1);
  DrawImageRotated(s.leftX, s.leftY, 1.0, 0.0, StoryPortraits[s.leftCharacter * 10 + s.leftExpression], 1);
  const auto leftFull = Read(s.leftX - bandW / 2, bandY, bandW, 1);
  const auto noPlate = Read(10, 350, 220, 48);
  auto silentAlone = [&](unsigned under) {
    ClearScreen();
    DrawRect(0, 0, 800, 600, under, 1);
    DrawImageRotated(s.rightX, s.rightY, 1.0, 0.0, StoryPortraits[s.rightCharacter * 10 + s.rightExpression],
                     1);
    return Read(s.rightX - bandW / 2, bandY, bandW, 1);
  };
  const auto onBlack = silentAlone(MakeColor(0, 0, 0));
  const auto onWhite = silentAlone(MakeColor(255, 255, 255));

  int opaque = 0;
  for (int i = 0; i < bandW; ++i) {
    EXPECT_EQ(left[i] & 0xFFFFFF, leftFull[i] & 0xFFFFFF) << "the speaker is drawn at full brightness";
    if ((onBlack[i] & 0xFFFFFF) != (onWhite[i] & 0xFFFFFF)) continue;
    ++opaque;
    for (int shift : {0, 8, 16}) {
      EXPECT_NEAR(Channel(right[i], shift), Channel(onBlack[i], shift) * 123 / 255, 2) << "pixel " << i;
    }
  }
  EXPECT_GT(opaque, bandW / 2) << "the band crosses the silent portrait's face";
  int plateDiffers = 0;
  for (size_t i = 0; i < plate.size(); ++i) plateDiffers += (plate[i] & 0xFFFFFF) != (noPlate[i] & 0xFFFFFF);
  EXPECT_GT(plateDiffers, 220 * 48 / 2) << "the name plate covers its box";
}

TEST_F(StoryPages, TheFrameThatEndsAScriptStillShowsItsLastPagesPictureAndPortraits) {
  // 0_3 ends with two portraits (one speaking, with its name plate) over the forest, 5_4 with narration
  // over its own storm, 6_4 with narration over the village at night.
  struct Case {
    int stage, part;
  };
  for (const Case c : {Case{0, 3}, Case{5, 4}, Case{6, 4}}) {
    SCOPED_TRACE(std::to_string(c.stage) + "_" + std::to_string(c.part));
    Story = StoryPlayerState{};
    GameState = 13;
    LoadStory(c.stage, c.part);
    const int pages = PagesOfScript();
    for (int page = 1; page < pages; ++page) {
      TypeOutPage();
      Frame({kKeyZ});
    }
    TypeOutPage();
    ASSERT_EQ(GameState, 13);
    // Everything above the text box: the last page as it waits, then the frame that turns it and ends.
    const auto last = Read(0, 0, 800, 410);
    Frame({kKeyZ});
    ASSERT_EQ(GameState, 19);
    const auto end = Read(0, 0, 800, 410);
    int differ = 0;
    for (size_t i = 0; i < last.size(); ++i) differ += (last[i] & 0xFFFFFF) != (end[i] & 0xFFFFFF);
    EXPECT_EQ(differ, 0);
  }
}

TEST_F(StoryPages, EveryPortraitOfEveryScriptEndsAboveTheTextBoxFrame) {
  // The frame line round the text box is drawn 2 px wide along y 420.
  constexpr int kFrameTop = 419;
  std::set<std::vector<int>> drawn;  // character, expression, x, y
  for (const auto& entry : std::filesystem::directory_iterator(kBuiltData + "/adv")) {
    const std::string name = entry.path().stem().string();  // "S_P"
    ASSERT_EQ(name.size(), 3u);
    LoadStory(name[0] - '0', name[2] - '0');
    for (int line = 0; line < kScriptLines && strcmp(Script[line].text, "X") != 0; ++line) {
      const ScriptLine& s = Script[line];
      if (s.leftShown == 1) drawn.insert({s.leftCharacter, s.leftExpression, s.leftX, s.leftY});
      if (s.rightShown == 1) drawn.insert({s.rightCharacter, s.rightExpression, s.rightX, s.rightY});
    }
  }
  ASSERT_GT(drawn.size(), 10u);
  for (const auto& p : drawn) {
    SCOPED_TRACE("portrait " + std::to_string(p[0]) + "_" + std::to_string(p[1]) + " at y " +
                 std::to_string(p[3]));
    ASSERT_NE(StoryPortraits[p[0] * 10 + p[1]], -1);
    for (const unsigned under : {0x000000u, 0xFFFFFFu}) {
      ClearScreen();
      DrawRect(0, 0, 800, 600, MakeColor(under >> 16, (under >> 8) & 0xFF, under & 0xFF), 1);
      DrawImageRotated(p[2], p[3], 1.0, 0.0, StoryPortraits[p[0] * 10 + p[1]], 1);
      const auto below = Read(0, kFrameTop, 800, 600 - kFrameTop);
      int touched = 0;
      for (uint32_t px : below) touched += (px & 0xFFFFFF) != under;
      EXPECT_EQ(touched, 0);
    }
  }
}

}  // namespace
