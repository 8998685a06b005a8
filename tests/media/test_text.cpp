// Fonts resolved to an installed Japanese-capable face; UTF-8 text measured and drawn; DebugPrint.
#include <gtest/gtest.h>

#include "media/media.h"
#include "media_fixture.h"

namespace {

// Every test in the suite shares one font handle, created once. Each test starts with no blending,
// a white tint and a screen cleared to black.
class TextTest : public ::testing::Test {
 protected:
  // Runs once, before the first test. If the media start fails, ASSERT_TRUE returns early, so no
  // font is created and the handle keeps its initial -1.
  static void SetUpTestSuite() {
    ASSERT_TRUE(StartTestMedia());
    font = CreateFontToHandle("ＭＳ Ｐゴシック", 20, 3, 3, -1, -1, 0, -1);
  }
  // Resets the blend, tint and clear colour, because an earlier test may have changed them; the
  // edge test, for example, clears to blue.
  void SetUp() override {
    SetBlendMode(kBlendNone, 0);
    SetDrawTint(255, 255, 255);
    SetClearColor(0, 0, 0);
    ClearScreen();
  }
  // Static, so the handle outlives each fixture instance; it holds -1 until the suite setup
  // assigns it.
  static int font;
};
int TextTest::font = -1;

TEST_F(TextTest, JapaneseTextHasWidth) {
  ASSERT_GT(font, 0);
  // Seven glyphs must measure between 70 and 210 pixels, which is 10 to 30 pixels per glyph at
  // size 20.
  const int kana = MeasureFormatText(font, "%s", "ポラリム体験版");
  EXPECT_GT(kana, 7 * 10);  // seven full-width glyphs, not empty boxes of nothing
  EXPECT_LT(kana, 7 * 30);
  EXPECT_GT(MeasureFormatText(font, "%d", 12345), 0);
  EXPECT_EQ(MeasureFormatText(font, "%s", ""), 0);
  // Several lines measure as the widest.
  EXPECT_EQ(MeasureFormatText(font, "ab\n%s", "ポラリム体験版"), kana);
  // A handle of -1 is rejected, and the function returns -1 as its error value.
  EXPECT_EQ(MeasureFormatText(-1, "x"), -1);
}

TEST_F(TextTest, ProportionalFaceGivesProportionalLatin) {
  EXPECT_LT(MeasureFormatText(font, "iiii"), MeasureFormatText(font, "MMMM"));
}

TEST_F(TextTest, BiggerFontsAreWider) {
  const int large = CreateFontToHandle("ＭＳ Ｐゴシック", 50, 3, 3, -1, -1, 0, -1);
  ASSERT_GT(large, 0);
  // The large font is 2.5 times the size of the shared one, but the check only asks for more than
  // twice the width.
  EXPECT_GT(MeasureFormatText(large, "はい"), 2 * MeasureFormatText(font, "はい"));
}

// Counts the pixels in the rectangle whose low 24 bits equal rgb exactly, ignoring the top byte.
// If the read-back fails, the failure is recorded and the count runs over the zero-filled buffer.
int LitPixels(int x, int y, int w, int h, uint32_t rgb) {
  std::vector<uint32_t> pixels(static_cast<size_t>(w * h));
  EXPECT_EQ(ReadBackBufferPixels(x, y, w, h, pixels.data()), 0);
  int n = 0;
  for (uint32_t p : pixels) n += (p & 0xFFFFFF) == rgb ? 1 : 0;
  return n;
}

// Pixels darkened from the blue background: the anti-aliased black edge.
int EdgePixels(int x, int y, int w, int h) {
  std::vector<uint32_t> pixels(static_cast<size_t>(w * h));
  EXPECT_EQ(ReadBackBufferPixels(x, y, w, h, pixels.data()), 0);
  int n = 0;
  // The blue background 0x0000FF fails the test because its blue byte is at least 160. White text
  // fails because its red byte is at least 64. Black 0x000000 passes.
  for (uint32_t p : pixels) n += ((p >> 16) & 255) < 64 && (p & 255) < 160 ? 1 : 0;
  return n;
}

TEST_F(TextTest, TextIsDrawnInItsColourWithABlackEdge) {
  SetClearColor(0, 0, 255);
  ClearScreen();
  ASSERT_EQ(DrawFormatText(100, 100, MakeColor(255, 255, 255), font, "%s%d", "ステージ", 1), 0);
  // The region starting at (95, 95) encloses text drawn at (100, 100). The 90 by 90 corner above
  // and to the left must stay unlit.
  EXPECT_GT(LitPixels(95, 95, 150, 35, 0xFFFFFF), 20);
  EXPECT_GT(EdgePixels(95, 95, 150, 35), 20);
  EXPECT_EQ(LitPixels(0, 0, 90, 90, 0xFFFFFF), 0);
  // Drawing the same string again (from the cache) gives the same pixels.
  std::vector<uint32_t> first(150 * 35), second(150 * 35);
  ReadBackBufferPixels(95, 95, 150, 35, first.data());
  ClearScreen();
  DrawFormatText(100, 100, MakeColor(255, 255, 255), font, "%s%d", "ステージ", 1);
  ReadBackBufferPixels(95, 95, 150, 35, second.data());
  EXPECT_EQ(first, second);
  EXPECT_EQ(DrawFormatText(0, 0, 0xFFFFFF, -1, "x"), -1);
  // Handle 0 is rejected as well as -1.
  EXPECT_EQ(DrawFormatText(0, 0, 0xFFFFFF, 0, "x"), -1);
}

TEST_F(TextTest, ManyDistinctStringsStayWithinTheCache) {
  // Draws 1000 different strings, "TIME 0" through "TIME 999". Afterwards, one of them drawn in a
  // new colour must still come out right.
  for (int i = 0; i < 1000; ++i) DrawFormatText(0, 0, MakeColor(255, 255, 255), font, "TIME %d", i);
  ClearScreen();
  EXPECT_EQ(DrawFormatText(0, 0, MakeColor(255, 0, 0), font, "TIME %d", 3), 0);
  EXPECT_GT(LitPixels(0, 0, 100, 30, 0xFF0000), 5);
}

TEST_F(TextTest, DebugPrintIsDrawnOverTheFrameOnce) {
  DebugPrint("CheckStatePadに渡した値が不正です\n");
  ASSERT_EQ(PresentFrame(), 0);
  EXPECT_GT(LitPixels(0, 0, 300, 30, 0xFFFFFF), 10);
  ClearScreen();
  // The second present follows a clear, and it must show no white, so the debug text is not drawn
  // again.
  PresentFrame();  // the lines belong to one frame only
  EXPECT_EQ(LitPixels(0, 0, 300, 30, 0xFFFFFF), 0);
}

}  // namespace
