// Drawing read back from the back buffer: blend modes with their parameter, tint, clamping, mirrored,
// region, quad and rectangle draws, screen capture.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "media/media.h"
#include "media_fixture.h"

namespace {

struct Rgb {
  int r, g, b;
};

Rgb RgbAt(int x, int y) {
  const uint32_t p = BackBufferPixel(x, y);
  return Rgb{static_cast<int>((p >> 16) & 255), static_cast<int>((p >> 8) & 255), static_cast<int>(p & 255)};
}

::testing::AssertionResult Near(const Rgb& got, const Rgb& want, int tolerance = 2) {
  if (std::abs(got.r - want.r) <= tolerance && std::abs(got.g - want.g) <= tolerance &&
      std::abs(got.b - want.b) <= tolerance)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "got (" << got.r << ", " << got.g << ", " << got.b << "), want ("
                                       << want.r << ", " << want.g << ", " << want.b << ")";
}

constexpr uint32_t kImageColour = 0xFFC83214;  // (200, 50, 20), opaque

class DrawTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ASSERT_TRUE(StartTestMedia());
    // 4 x 4: opaque (200, 50, 20) except a fully transparent top-left pixel and a half-transparent
    // top-right one.
    std::vector<uint32_t> pixels(16, kImageColour);
    pixels[0] = 0x00FFFFFF;
    pixels[3] = 0x80C83214;
    WriteTestFile("img/solid.png", EncodePng(4, 4, pixels));
    // 4 x 2: left half red, right half blue, to see mirroring and regions.
    const uint32_t red = 0xFFFF0000, blue = 0xFF0000FF;
    WriteTestFile("img/halves.png", EncodePng(4, 2, {red, red, blue, blue, red, red, blue, blue}));
    solid = LoadImageFile("dat/img/solid.png");
    halves = LoadImageFile("dat/img/halves.png");
  }
  void SetUp() override {
    SetBlendMode(kBlendNone, 0);
    SetDrawTint(255, 255, 255);
    SetFilterMode(0);
    SetClearColor(100, 100, 100);
    ClearScreen();
  }
  static int solid, halves;
};
int DrawTest::solid = -1;
int DrawTest::halves = -1;

TEST_F(DrawTest, FixturesLoad) {
  ASSERT_GT(solid, 0);
  ASSERT_GT(halves, 0);
  int w = 0, h = 0;
  EXPECT_EQ(GetImageSize(solid, &w, &h), 0);
  EXPECT_EQ(w, 4);
  EXPECT_EQ(h, 4);
}

struct BlendCase {
  const char* name;
  int mode, param;
  Rgb want;
};

// Background (100, 100, 100), image (200, 50, 20).
const BlendCase kBlendCases[] = {
    {"none", kBlendNone, 0, {200, 50, 20}},
    {"alpha 128", kBlendAlpha, 128, {150, 75, 60}},
    {"alpha 0 leaves the background", kBlendAlpha, 0, {100, 100, 100}},
    {"alpha clamped above 255", kBlendAlpha, 999, {200, 50, 20}},
    {"alpha clamped below 0", kBlendAlpha, -40, {100, 100, 100}},
    {"add 128", kBlendAdd, 128, {200, 125, 110}},
    {"add 255 saturates", kBlendAdd, 255, {255, 150, 120}},
    {"multiply 255", kBlendMul, 255, {78, 20, 8}},
    {"multiply 128 is half way", kBlendMul, 128, {89, 60, 54}},
    {"multiply 0 leaves the background", kBlendMul, 0, {100, 100, 100}},
};

TEST_F(DrawTest, BlendModesWithTheirParameter) {
  for (const BlendCase& c : kBlendCases) {
    SCOPED_TRACE(c.name);
    ClearScreen();
    ASSERT_EQ(SetBlendMode(c.mode, c.param), 0);
    DrawImage(10, 10, solid, 1);
    EXPECT_TRUE(Near(RgbAt(11, 11), c.want));
    EXPECT_TRUE(Near(RgbAt(10, 10), {100, 100, 100}));  // the transparent pixel leaves the screen alone
  }
}

TEST_F(DrawTest, TransparencyOnlyWhenAsked) {
  DrawImage(10, 10, solid, 1);
  EXPECT_TRUE(Near(RgbAt(10, 10), {100, 100, 100}));  // transparent pixel keeps the background
  EXPECT_TRUE(Near(RgbAt(13, 10), {150, 75, 60}));    // half-transparent pixel mixes
  ClearScreen();
  DrawImage(10, 10, solid, 0);
  EXPECT_TRUE(Near(RgbAt(13, 10), {200, 50, 20}));  // opaque copy
  EXPECT_TRUE(Near(RgbAt(11, 11), {200, 50, 20}));
}

TEST_F(DrawTest, TintScalesAndClampsEachChannel) {
  SetDrawTint(128, 300, -7);
  DrawImage(10, 10, solid, 1);
  EXPECT_TRUE(Near(RgbAt(11, 11), {100, 50, 0}));
  // A fade to black draws black; the tint persists until changed.
  SetDrawTint(0, 0, 0);
  DrawImage(20, 20, solid, 1);
  EXPECT_TRUE(Near(RgbAt(21, 21), {0, 0, 0}));
  SetDrawTint(255, 255, 255);
  DrawImage(30, 30, solid, 1);
  EXPECT_TRUE(Near(RgbAt(31, 31), {200, 50, 20}));
}

TEST_F(DrawTest, OpaqueImagesBlendLikeAnyOther) {
  // `halves` has no transparent pixel, which lets the layer copy it instead of blending.
  SetDrawTint(128, 128, 128);
  DrawImage(10, 10, halves, 1);
  EXPECT_TRUE(Near(RgbAt(10, 10), {128, 0, 0}));
  SetDrawTint(255, 255, 255);
  SetBlendMode(kBlendAlpha, 128);
  DrawImageRotated(22, 21, 1.0, 0.0, halves, 1);  // x 20..23, y 20..21
  EXPECT_TRUE(Near(RgbAt(20, 20), {178, 50, 50}));
  SetBlendMode(kBlendAlpha, 255);
  DrawImageF(30.0f, 30.0f, halves, 1);
  EXPECT_TRUE(Near(RgbAt(33, 30), {0, 0, 255}));
}

TEST_F(DrawTest, MirroredAndRotatedDraws) {
  DrawImageRotated(12, 10, 1.0, 0.0, halves, 1, 1);  // covers x 10..13, flipped: blue then red
  EXPECT_TRUE(Near(RgbAt(10, 10), {0, 0, 255}));
  EXPECT_TRUE(Near(RgbAt(13, 10), {255, 0, 0}));
  // Half a turn flips it too; scale 2 doubles its size around the centre.
  ClearScreen();
  DrawImageRotatedF(104.0f, 100.0f, 2.0, 3.14159265358979, halves, 1);  // x 100..107
  EXPECT_TRUE(Near(RgbAt(100, 100), {0, 0, 255}));
  EXPECT_TRUE(Near(RgbAt(107, 100), {255, 0, 0}));
  EXPECT_TRUE(Near(RgbAt(108, 100), {100, 100, 100}));
}

TEST_F(DrawTest, RegionDrawsOnlyThePartAsked) {
  DrawImageRegion(50, 50, 1, 0, 2, 1, halves, 1);  // one red, one blue pixel
  EXPECT_TRUE(Near(RgbAt(49, 50), {100, 100, 100}));
  EXPECT_TRUE(Near(RgbAt(50, 50), {255, 0, 0}));
  EXPECT_TRUE(Near(RgbAt(51, 50), {0, 0, 255}));
  EXPECT_TRUE(Near(RgbAt(52, 50), {100, 100, 100}));
  ClearScreen();
  DrawImageRegion(50, 50, 1, 0, 2, 1, halves, 1, 1);  // mirrored: blue, red
  EXPECT_TRUE(Near(RgbAt(50, 50), {0, 0, 255}));
  EXPECT_TRUE(Near(RgbAt(51, 50), {255, 0, 0}));
  // A region reaching past the image draws only what exists, in place.
  ClearScreen();
  DrawImageRegion(60, 60, 2, 0, 5, 1, halves, 1);
  EXPECT_TRUE(Near(RgbAt(60, 60), {0, 0, 255}));
  EXPECT_TRUE(Near(RgbAt(62, 60), {100, 100, 100}));
}

TEST_F(DrawTest, QuadStretchesOverItsCorners) {
  // The 4 x 2 image stretched over a 40 x 20 rectangle.
  DrawImageQuad(200, 200, 240, 200, 240, 220, 200, 220, halves, 1);
  EXPECT_TRUE(Near(RgbAt(205, 210), {255, 0, 0}));
  EXPECT_TRUE(Near(RgbAt(235, 210), {0, 0, 255}));
  EXPECT_TRUE(Near(RgbAt(245, 210), {100, 100, 100}));
  // Tint and opacity apply to quads as to other draws.
  ClearScreen();
  SetDrawTint(128, 128, 128);
  SetBlendMode(kBlendAlpha, 255);
  DrawImageQuadF(200, 200, 240, 200, 240, 220, 200, 220, halves, 1);
  EXPECT_TRUE(Near(RgbAt(205, 210), {128, 0, 0}));
}

TEST_F(DrawTest, RectanglesExcludeTheirFarEdges) {
  DrawRect(10, 10, 20, 15, MakeColor(0, 255, 0), 1);
  EXPECT_TRUE(Near(RgbAt(10, 10), {0, 255, 0}));
  EXPECT_TRUE(Near(RgbAt(19, 14), {0, 255, 0}));
  EXPECT_TRUE(Near(RgbAt(20, 14), {100, 100, 100}));
  EXPECT_TRUE(Near(RgbAt(19, 15), {100, 100, 100}));
  DrawRect(30, 30, 40, 40, MakeColor(255, 0, 0), 0);  // outline only
  EXPECT_TRUE(Near(RgbAt(30, 30), {255, 0, 0}));
  EXPECT_TRUE(Near(RgbAt(39, 39), {255, 0, 0}));
  EXPECT_TRUE(Near(RgbAt(35, 35), {100, 100, 100}));
  EXPECT_TRUE(Near(RgbAt(40, 40), {100, 100, 100}));
  // Under alpha blending a rectangle veils what is below.
  SetBlendMode(kBlendAlpha, 128);
  DrawRect(50, 50, 60, 60, MakeColor(0, 0, 0), 1);
  EXPECT_TRUE(Near(RgbAt(55, 55), {50, 50, 50}));
}

TEST_F(DrawTest, FilterModeSmoothsScaledDraws) {
  DrawImageRotated(400, 300, 8.0, 0.0, halves, 1);  // 32 x 16 around (400, 300): x 384..415
  const Rgb nearest = RgbAt(399, 300);
  ClearScreen();
  SetFilterMode(1);
  DrawImageRotated(400, 300, 8.0, 0.0, halves, 1);
  const Rgb bilinear = RgbAt(399, 300);
  EXPECT_TRUE(Near(nearest, {255, 0, 0}));
  EXPECT_GT(bilinear.b, 20);  // the boundary is blended
  EXPECT_LT(bilinear.r, 235);
}

TEST_F(DrawTest, CaptureCopiesTheBackBufferIntoADrawableImage) {
  DrawRect(0, 0, 10, 10, MakeColor(10, 20, 30), 1);
  const int screen = MakeScreenImage(800, 600, 0);
  ASSERT_GT(screen, 0);
  ASSERT_EQ(CaptureScreen(0, 0, 800, 600, screen), 0);
  ClearScreen();
  DrawImage(100, 100, screen, 0);
  EXPECT_TRUE(Near(RgbAt(105, 105), {10, 20, 30}));
  EXPECT_TRUE(Near(RgbAt(115, 115), {100, 100, 100}));
  // Drawing into it, then back to the back buffer.
  ASSERT_EQ(SetDrawTarget(screen), 0);
  DrawRect(0, 0, 800, 600, MakeColor(1, 2, 3), 1);
  ASSERT_EQ(SetDrawTarget(kBackBuffer), 0);
  DrawImage(0, 0, screen, 0);
  EXPECT_TRUE(Near(RgbAt(400, 300), {1, 2, 3}));
  EXPECT_EQ(DeleteImage(screen), 0);
  EXPECT_EQ(CaptureScreen(0, 0, 800, 600, screen), -1);
}

TEST_F(DrawTest, TheFrameStaysOpaque) {
  // An opaque copy of a transparent pixel leaves no hole in the frame, its capture or its screenshot.
  DrawImage(0, 0, solid, 0);
  EXPECT_EQ(BackBufferPixel(0, 0) >> 24, 255u);
  const int screen = MakeScreenImage(800, 600, 0);
  CaptureScreen(0, 0, 800, 600, screen);
  SetClearColor(0, 255, 0);
  ClearScreen();
  DrawImage(0, 0, screen, 1);
  EXPECT_EQ(BackBufferPixel(0, 0), 0xFF000000u);  // the copied pixel (colour 0), not the green below
  DeleteImage(screen);
}

TEST_F(DrawTest, ScreenshotWritesAPng) {
  const std::string path = TestDataDir() + "/shot.png";
  ASSERT_EQ(SaveBackBufferPng(path.c_str()), 0);
  // It loads back as an image of the screen's size.
  const int shot = LoadImageFile("dat/shot.png");
  int w = 0, h = 0;
  GetImageSize(shot, &w, &h);
  EXPECT_EQ(w, 800);
  EXPECT_EQ(h, 600);
  DeleteImage(shot);
}

}  // namespace
