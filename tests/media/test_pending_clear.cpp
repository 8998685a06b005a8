// A clear of the back buffer waits for the frame's first draws: whatever is drawn after it, into it or
// read from it, the picture is the one an immediate clear gives (the shortcuts off), pixel for pixel.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "media/media.h"
#include "media/media_testing.h"
#include "media_fixture.h"

namespace {

// Fixture whose suite set-up makes the pictures every sequence draws; the handles are shared by
// all tests of the suite.
class PendingClearTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Media starts once for the whole suite, before any picture can be made.
    ASSERT_TRUE(StartTestMedia());
    // Opaque pictures of a stage background's shape (full height, part of the width) and a small one.
    tall = OpaqueImage(500, 600, 30, 60, 90);
    // 800 wide and 150 high, so it spans the full 800-pixel screen width but only a strip of rows.
    wide = OpaqueImage(800, 150, 90, 60, 30);
    small = OpaqueImage(40, 40, 200, 10, 10);
    // 4 x 4 with a transparent pixel: drawn with transparency, it blends.
    std::vector<uint32_t> pixels(16, 0xFF20C040u);
    // The one pixel with zero alpha; the other fifteen are opaque, so only a draw with
    // transparency on blends this picture.
    pixels[0] = 0x00000000u;
    WriteTestFile("img/pending_spotted.png", EncodePng(4, 4, pixels));
    spotted = LoadImageFile("dat/img/pending_spotted.png");
  }
  // Tests switch the shortcuts off and on, so the suite leaves them on for whatever runs next.
  static void TearDownTestSuite() { SetDrawShortcuts(true); }
  // Paints a w by h picture in one colour with a centred half-size rectangle of the channels
  // rotated. It returns with the back buffer as the target, so later draws reach the screen.
  static int OpaqueImage(int w, int h, int r, int g, int b) {
    const int image = MakeScreenImage(w, h, 0);
    SetDrawTarget(image);
    DrawRect(0, 0, w, h, MakeColor(r, g, b), 1);
    DrawRect(w / 4, h / 4, w / 2, h / 2, MakeColor(b, r, g), 1);  // a mark, so misplaced copies show
    SetDrawTarget(kBackBuffer);
    return image;
  }
  // Handles stay -1 until set-up loads them, which the test's guards catch.
  static int tall, wide, small, spotted;
};
int PendingClearTest::tall = -1;
int PendingClearTest::wide = -1;
int PendingClearTest::small = -1;
int PendingClearTest::spotted = -1;

// A named draw order; the name labels failures through SCOPED_TRACE.
struct Sequence {
  const char* name;
  std::function<void()> draw;
};

TEST_F(PendingClearTest, EveryOrderOfDrawsGivesTheClearedPicture) {
  // A failed set-up leaves the handles at -1, so the suite stops here instead of drawing with
  // them.
  ASSERT_GT(tall, 0);
  ASSERT_GT(spotted, 0);
  const Sequence sequences[] = {
      {"nothing drawn", [] {}},
      {"a background in two copies",
       [] {
         DrawImage(-200, 0, tall, 0);
         DrawImage(300, 0, tall, 0);
       }},
      {"the right copy first",
       [] {
         DrawImage(300, 0, tall, 0);
         DrawImage(-200, 0, tall, 0);
       }},
      {"one copy leaving a band on the right", [] { DrawImage(-100, 0, tall, 0); }},
      {"one copy leaving bands on both sides", [] { DrawImage(150, 0, tall, 0); }},
      {"bands from the top and the bottom",
       [] {
         DrawImage(0, -50, wide, 0);
         DrawImage(0, 500, wide, 0);
         DrawImage(0, 200, wide, 0);
       }},
      {"a copy in the middle", [] { DrawImage(380, 280, small, 0); }},
      {"a copy off the screen, then a band",
       [] {
         // At x 900 the picture lies past the 800-pixel width and covers nothing.
         DrawImage(900, 0, small, 0);
         DrawImage(-100, 0, tall, 0);
       }},
      {"a band, then a blended picture over what waits",
       [] {
         DrawImage(-100, 0, tall, 0);
         DrawImage(600, 300, spotted, 1);
       }},
      {"a band, then light added over the rest",
       [] {
         DrawImage(-100, 0, tall, 0);
         SetBlendMode(kBlendAdd, 128);
         DrawImage(450, 0, tall, 0);
         SetBlendMode(kBlendNone, 0);
       }},
      {"a band under part opacity",
       [] {
         SetBlendMode(kBlendAlpha, 100);
         DrawImage(-100, 0, tall, 0);
         SetBlendMode(kBlendNone, 0);
       }},
      {"a band, then a rectangle and a turned picture",
       [] {
         DrawImage(0, 0, wide, 0);
         DrawRect(10, 300, 200, 400, MakeColor(1, 2, 3), 0);
         DrawImageRotated(500, 400, 2.0, 0.5, small, 1);
       }},
      {"a band, then a picture drawn into and copied back",
       [] {
         DrawImage(-100, 0, tall, 0);
         const int screen = MakeScreenImage(100, 100, 0);
         SetDrawTarget(screen);
         DrawImage(0, 0, small, 0);
         SetDrawTarget(kBackBuffer);
         DrawImage(700, 500, screen, 0);
         DeleteImage(screen);
       }},
      {"a band, then the screen captured and drawn back",
       [] {
         DrawImage(-100, 0, tall, 0);
         const int screen = MakeScreenImage(800, 600, 0);
         // Reads the whole back buffer while the clear may still be waiting, so the capture must
         // already hold the cleared pixels.
         CaptureScreen(0, 0, 800, 600, screen);
         DrawImage(0, 300, screen, 0);
         DeleteImage(screen);
       }},
      {"a second clear in another colour after a band",
       [] {
         DrawImage(-100, 0, tall, 0);
         SetClearColor(5, 250, 5);
         ClearScreen();
         DrawImage(0, 200, wide, 0);
         // Returns the clear colour to the one each pass sets before clearing.
         SetClearColor(120, 40, 160);
       }},
  };
  for (const Sequence& s : sequences) {
    SCOPED_TRACE(s.name);
    std::vector<uint32_t> pictures[2];
    // Pass 0 (shortcuts off) gives the reference picture in pictures[0]; pass 1 gives the picture
    // to check against it.
    for (int shortcuts = 0; shortcuts < 2; ++shortcuts) {
      SetDrawShortcuts(shortcuts != 0);
      // Blend mode and other state left by the previous sequence would otherwise change this one's
      // picture.
      ResetDrawStates();
      // Fills with near-white first, so any pixel the clear fails to cover shows up as a
      // difference.
      DrawRect(0, 0, 800, 600, MakeColor(250, 250, 250), 1);  // last frame's picture
      SetClearColor(120, 40, 160);
      ClearScreen();
      s.draw();
      pictures[shortcuts] = BackBufferPicture();
    }
    // Restored after every sequence, so a failure still leaves the shortcuts on.
    SetDrawShortcuts(true);
    EXPECT_EQ(MostLevels(pictures[0], pictures[1]), 0);
  }
}

}  // namespace
