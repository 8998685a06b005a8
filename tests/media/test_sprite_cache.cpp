// The software renderer's shortcuts draw the very pixels its own paths draw: turned, flipped and
// smoothly scaled sprites from the sprite cache (under every blend the game turns sprites with, with
// tint, at fractional and clipped positions, from a frame of a sheet), and tinted opaque pictures copied
// and darkened by one fill. Each draw is compared with the shortcuts off, pixel for pixel.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "media/media.h"
#include "media/media_testing.h"
#include "media_fixture.h"

namespace {

constexpr int kW = 800, kH = 600;

// Colours and opacities that change from pixel to pixel, so that any shift or rounding shows.
uint32_t Pattern(int x, int y, bool opaque) {
  const uint32_t a = opaque ? 255u : static_cast<uint32_t>((x * 37 + y * 11) % 256);
  const uint32_t r = (x * 53 + y * 7) % 256, g = (x * 5 + y * 61) % 256, b = (x * 29 + y * 31 + 90) % 256;
  return a << 24 | r << 16 | g << 8 | b;
}

std::vector<uint32_t> PatternPixels(int w, int h, bool opaque) {
  std::vector<uint32_t> pixels(static_cast<size_t>(w) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) pixels[static_cast<size_t>(y) * w + x] = Pattern(x, y, opaque);
  return pixels;
}

class DrawShortcutsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ASSERT_TRUE(StartTestMedia());
    WriteTestFile("img/backdrop.png", EncodePng(kW, kH, PatternPixels(kW, kH, true)));
    WriteTestFile("img/sprite.png", EncodePng(27, 18, PatternPixels(27, 18, false)));
    WriteTestFile("img/sheet.png", EncodePng(64, 32, PatternPixels(64, 32, false)));
    WriteTestFile("img/picture.png", EncodePng(300, 200, PatternPixels(300, 200, true)));
    // A frame around a transparent middle, like the head-up display's: shown tiles and hidden ones.
    std::vector<uint32_t> border = PatternPixels(400, 300, false);
    for (int y = 40; y < 230; ++y)
      for (int x = 70; x < 333; ++x) border[static_cast<size_t>(y) * 400 + x] = 0;
    WriteTestFile("img/frame.png", EncodePng(400, 300, border));
    // The same with opaque parts, some edged with half-transparent pixels: tiles copied whole.
    std::vector<uint32_t> hudPixels = PatternPixels(400, 300, true);
    for (int y = 0; y < 300; ++y)
      for (int x = 0; x < 400; ++x) {
        uint32_t& p = hudPixels[static_cast<size_t>(y) * 400 + x];
        if (y >= 40 && y < 230 && x >= 70 && x < 333) p = 0;
        if ((y >= 5 && y < 9) || x == 200) p = (p & 0xffffff) | 0x80000000u;
      }
    WriteTestFile("img/hud.png", EncodePng(400, 300, hudPixels));
    backdrop = LoadImageFile("dat/img/backdrop.png");
    sprite = LoadImageFile("dat/img/sprite.png");
    picture = LoadImageFile("dat/img/picture.png");
    frame = LoadImageFile("dat/img/frame.png");
    hud = LoadImageFile("dat/img/hud.png");
    ASSERT_EQ(LoadImageFrames("dat/img/sheet.png", 8, 4, 2, 16, 16, sheet), 0);
    ASSERT_GT(backdrop, 0);
    ASSERT_GT(sprite, 0);
    ASSERT_GT(picture, 0);
  }
  static void TearDownTestSuite() { SetDrawShortcuts(true); }

  // The back buffer after `draw` over the backdrop.
  template <typename Draw>
  static std::vector<uint32_t> Picture(Draw draw) {
    return PictureOver(backdrop, draw);
  }

  static long Differences(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
    long n = 0;
    for (size_t i = 0; i < a.size(); ++i) n += a[i] != b[i] ? 1 : 0;
    return n;
  }

  static int backdrop, sprite, picture, frame, hud;
  static int sheet[8];
};
int DrawShortcutsTest::backdrop = -1;
int DrawShortcutsTest::sprite = -1;
int DrawShortcutsTest::picture = -1;
int DrawShortcutsTest::frame = -1;
int DrawShortcutsTest::hud = -1;
int DrawShortcutsTest::sheet[8] = {};

struct SpriteDraw {
  const char* what;
  float cx, cy;
  double scale, angle;
  int mirror, filter, mode, param, tint;
  bool fromSheet;
};

const SpriteDraw kSpriteDraws[] = {
    {"bullet: turned, smooth, alpha", 200.5f, 150.25f, 1.0, 0.7, 0, 1, kBlendNone, 0, 255, false},
    {"spark: turned, additive", 311.75f, 97.5f, 1.0, 2.3, 0, 1, kBlendAdd, 120, 255, false},
    {"shard: scaled and turned, additive", 402.2f, 333.9f, 0.6, -1.1, 1, 1, kBlendAdd, 200, 255, false},
    {"flipped only", 100.0f, 500.0f, 1.0, 0.0, 1, 0, kBlendNone, 0, 255, false},
    {"smoothly stretched, half opaque", 640.4f, 420.6f, 1.37, 0.0, 0, 1, kBlendAlpha, 180, 255, false},
    {"turned nearest, dimmed", 555.0f, 222.0f, 1.9, 4.0, 0, 0, kBlendNone, 0, 127, false},
    {"clipped at the top-left corner", -3.5f, 4.25f, 2.2, 0.9, 0, 1, kBlendAdd, 255, 255, false},
    {"clipped at the right edge", 798.6f, 300.0f, 1.0, 1.2, 1, 1, kBlendNone, 0, 255, false},
    {"frame of a sheet, turned", 250.0f, 450.0f, 1.0, 3.14159263, 0, 1, kBlendAdd, 90, 255, true},
    {"frame of a sheet, stretched", 700.0f, 80.0f, 0.45, 0.0, 0, 1, kBlendNone, 0, 255, true},
    // Scaled without smoothing or a turn (a glow growing frame by frame).
    {"grown glow, additive", 333.3f, 222.7f, 2.35, 0.0, 0, 0, kBlendAdd, 200, 255, false},
    {"shrunk glow, tinted additive", 150.6f, 410.2f, 0.7, 0.0, 0, 0, kBlendAdd, 255, 180, false},
    {"grown, half opaque", 520.0f, 140.5f, 3.1, 0.0, 0, 0, kBlendAlpha, 150, 255, false},
    {"grown past the left edge", 6.0f, 300.0f, 2.8, 0.0, 0, 0, kBlendAdd, 255, 255, false},
    {"shrunk past the bottom-right corner", 795.5f, 597.0f, 0.9, 0.0, 0, 0, kBlendAdd, 99, 255, false},
    {"grown frame of a sheet", 90.0f, 90.0f, 2.5, 0.0, 0, 0, kBlendAdd, 160, 255, true},
    // Too big for the atlas (a charge ring at eight times its size): stretched through the kept picture.
    {"big stretch, additive", 400.3f, 300.6f, 20.0, 0.0, 0, 1, kBlendAdd, 255, 255, false},
    {"big stretch past every edge, dimmed", 380.0f, 310.0f, 37.5, 0.0, 0, 1, kBlendAdd, 140, 127, false},
    {"big stretch of a frame, alpha", 120.0f, 500.0f, 30.0, 0.0, 0, 1, kBlendAlpha, 200, 255, true},
};

TEST_F(DrawShortcutsTest, TurnedAndScaledSpritesFromTheCacheMatchTheRenderer) {
  for (const SpriteDraw& d : kSpriteDraws) {
    SCOPED_TRACE(d.what);
    const int image = d.fromSheet ? sheet[5] : sprite;
    const auto draw = [&] {
      SetBlendMode(d.mode, d.param);
      SetFilterMode(d.filter);
      SetDrawTint(d.tint, d.tint, d.tint);
      DrawImageRotatedF(d.cx, d.cy, d.scale, d.angle, image, 1, d.mirror);
    };
    SetDrawShortcuts(false);
    const std::vector<uint32_t> want = Picture(draw);
    SetDrawShortcuts(true);
    // The first sight of a draw is not kept (a turned one is turned by the media layer and blended, as
    // the renderer would); the second fills the cache; the third is a hit.
    EXPECT_EQ(Differences(Picture(draw), want), 0);
    const std::vector<uint32_t> second = Picture(draw);
    const long hitsBefore = SpriteCacheHits();
    const std::vector<uint32_t> got = Picture(draw);
    EXPECT_EQ(SpriteCacheHits(), hitsBefore + 1);
    // Dimmed ones too: the frame blends the kept picture with the tint, as the renderer would.
    EXPECT_EQ(Differences(second, want), 0);
    EXPECT_EQ(Differences(got, want), 0);
    EXPECT_NE(Differences(got, Picture([] {})), 0);  // the sprite did show
  }
}

// The media layer turns and stretches sprites itself, with the renderer's own arithmetic: a sweep of
// draws at every kind of angle (quarter turns exactly, angles just off them, any other), size, corner
// and blending, each seen three times (turned and blended at once; turned into the cache; from it),
// against the renderer's picture.
TEST_F(DrawShortcutsTest, TurnsAndStretchesOfEveryKindMatchTheRenderer) {
  // Angles, in radians, that the media layer turns by exactly a whole number of quarters.
  std::vector<double> quarters;
  for (const double q : {0.5, 1.0, 1.5, 2.0, -0.5}) {
    double a = q * 3.14159265358979323846;
    for (int step = 0; step < 64 && a * (180.0 / 3.14159265358979323846) != q * 180.0; ++step)
      a = std::nextafter(a, step % 2 == 0 ? 10.0 : -10.0);
    if (a * (180.0 / 3.14159265358979323846) == q * 180.0) quarters.push_back(a);
  }
  ASSERT_GE(quarters.size(), 3u);
  uint32_t seed = 12345;
  const auto next = [&seed](int n) {
    seed = seed * 1103515245u + 12345u;
    return static_cast<int>((seed >> 8) % static_cast<uint32_t>(n));
  };
  constexpr int kModes[] = {kBlendNone, kBlendAlpha, kBlendAdd};
  // Then forty stretches only (unturned, unmirrored), sharp and smooth, and twenty draws scaled by a
  // hair, which keep their size.
  for (int i = 0; i < 220; ++i) {
    // Now and then a big picture, whose pixels the media layer keeps rather than reads from its texture.
    const bool big = i % 9 == 4;
    const int image = big ? frame : next(3) == 0 ? sheet[next(8)] : sprite;
    double scale = next(3) == 0 ? 1.0 : 0.15 + next(400) / 100.0;
    double angle = (next(2000) - 1000) / 100.0;
    if (i % 7 == 0) angle = quarters[static_cast<size_t>(next(static_cast<int>(quarters.size())))];
    if (i % 7 == 1) angle = quarters[0] + (next(2) == 0 ? 1e-7 : -1e-7);
    if (i % 11 == 0) angle = 0.0;
    if (i >= 160) angle = 0.0;
    if (i >= 200) scale = 1.0 + next(36) / 1000.0;  // drawn at its own whole-pixel size all the same
    if (big && scale > 1.2) scale = 1.2 - scale / 10;
    const int mirror = i < 160 && next(3) == 0 ? 1 : 0;
    int filter = next(4) == 0 ? 0 : 1;
    int mode = kModes[next(3)];
    const int param = 40 + next(216);
    int tint = next(4) == 0 ? 60 + next(196) : 255;
    float cx = next(8) == 0 ? -10.0f + next(40) : static_cast<float>(next(80000)) / 100.0f;
    const float cy = next(8) == 0 ? 590.0f + next(40) / 3.0f : static_cast<float>(next(60000)) / 100.0f;
    // Half the stretches sharp under plain blending, which the renderer blends with other arithmetic
    // inside the frame than past its edge; every other one of those past the left edge.
    const bool plainSharp = i >= 160 && i < 200 && i % 2 == 0;
    if (plainSharp) {
      filter = 0;
      mode = kBlendNone;
      tint = 255;
      if (i % 4 == 0) cx = static_cast<float>(next(6));
    }
    SCOPED_TRACE(testing::Message() << "draw " << i << ": angle " << angle << " scale " << scale << " mirror "
                                    << mirror << " filter " << filter << " mode " << mode << " tint " << tint
                                    << " at " << cx << ", " << cy);
    const auto draw = [&] {
      SetBlendMode(mode, param);
      SetFilterMode(filter);
      SetDrawTint(tint, tint, tint);
      DrawImageRotatedF(cx, cy, scale, angle, image, 1, mirror);
    };
    SetDrawShortcuts(false);
    const std::vector<uint32_t> want = Picture(draw);
    SetDrawShortcuts(true);
    for (int sight = 0; sight < 3; ++sight) {
      const std::vector<uint32_t> got = Picture(draw);
      EXPECT_EQ(Differences(got, want), 0) << "sight " << sight;
    }
  }
}

// Sharp stretches the renderer blends through its own faster blender (untinted, full opacity), or that
// would be kept dimmed, are left to it: exact, and never from the cache.
TEST_F(DrawShortcutsTest, SharpStretchesUnderPlainBlendingStayWithTheRenderer) {
  for (const int tint : {255, 127}) {
    SCOPED_TRACE(tint);
    const auto draw = [&] {
      SetBlendMode(kBlendNone, 0);
      SetFilterMode(0);
      SetDrawTint(tint, tint, tint);
      DrawImageRotatedF(545.0f, 545.0f, 0.9, 0.0, sprite, 1, 0);  // a life icon of the display
      DrawImageRotatedF(300.5f, 200.25f, 2.2, 0.0, sprite, 1, 0);
    };
    SetDrawShortcuts(false);
    const std::vector<uint32_t> want = Picture(draw);
    SetDrawShortcuts(true);
    const long hitsBefore = SpriteCacheHits();
    for (int pass = 0; pass < 3; ++pass) EXPECT_EQ(Differences(Picture(draw), want), 0) << pass;
    EXPECT_EQ(SpriteCacheHits(), hitsBefore);
  }
}

TEST_F(DrawShortcutsTest, ManySpritesAtOnceStayExact) {
  // More kinds of draw than fit the cache's atlas at once: it starts afresh and stays exact.
  const auto draw = [&] {
    SetFilterMode(1);
    SetBlendMode(kBlendAdd, 150);
    for (int i = 0; i < 400; ++i)
      DrawImageRotatedF(static_cast<float>(i * 7 % 800), static_cast<float>(i * 13 % 600), 1.0 + i % 9 * 0.5,
                        0.01 * i, sprite, 1, i & 1);
  };
  SetDrawShortcuts(false);
  const std::vector<uint32_t> want = Picture(draw);
  SetDrawShortcuts(true);
  for (int pass = 0; pass < 3; ++pass) EXPECT_EQ(Differences(Picture(draw), want), 0) << pass;
}

TEST_F(DrawShortcutsTest, AFullAtlasDropsOnlyItsOldestPictures) {
  // Turned four times as big, the sprite takes a square of 136 pixels: 180 fit the atlas. Each of 260
  // turns is drawn twice, so it is kept; drawn again, the latest hundred are still there (had the full
  // atlas dropped all its pictures at once, only the last 80 would be).
  const auto draw = [&](int i) { DrawImageRotatedF(400, 300, 4.0, 0.5 + 0.25 * i, sprite, 1, 0); };
  SetDrawShortcuts(true);
  SetFilterMode(1);
  SetBlendMode(kBlendAlpha, 255);
  constexpr int kTurns = 260;
  for (int i = 0; i < kTurns; ++i) {
    draw(i);
    draw(i);
  }
  const long made = SpriteCacheEntriesMade();
  for (int i = kTurns - 100; i < kTurns; ++i) draw(i);
  EXPECT_EQ(SpriteCacheEntriesMade(), made);
}

TEST_F(DrawShortcutsTest, CachedAndBigStretchedDrawsMakeNoScratchPictures) {
  // What a frame of play draws again and again: turned sparks and a charge ring far bigger than the atlas
  // takes. Once the cache has them, drawing them makes no picture of SDL's own (nothing is allocated).
  const auto draw = [&] {
    SetFilterMode(1);
    SetBlendMode(kBlendAdd, 200);
    for (int i = 0; i < 20; ++i)
      DrawImageRotatedF(static_cast<float>(40 * i), 300.0f, 1.5, 0.1 * (i % 5), sprite, 1, 0);
    DrawImageRotatedF(400.0f, 300.0f, 35.0, 0.0, sheet[2], 1, 0);
    DrawImageRotatedF(10.0f, 590.0f, 20.0, 0.0, sheet[3], 1, 0);
  };
  const std::vector<uint32_t> want = Picture(draw);
  Picture(draw);
  const auto counted = [&] {
    CountSdlAllocations(true);
    draw();
    CountSdlAllocations(false);
  };
  EXPECT_EQ(Differences(Picture(counted), want), 0);
  EXPECT_EQ(SdlAllocationCount(), 0);
}

TEST_F(DrawShortcutsTest, SpritesTurnedOrStretchedAtNewSizesMakeNoScratchPictures) {
  // A beam's particles grow and turn every frame, so every draw is new: turned (first sight) and put in
  // the cache (second) by the media layer, and stretched smoothly, without a picture of SDL's own.
  float grow = 1.0f;
  const auto draw = [&] {
    SetFilterMode(1);
    SetBlendMode(kBlendAdd, 220);
    for (int i = 0; i < 12; ++i) {
      DrawImageRotatedF(60.0f * i + 20.0f, 200.0f, 0.8 + grow + 0.05 * i, 0.3 * i + grow, sprite, 1, i % 2);
      DrawImageRotatedF(60.0f * i + 20.0f, 400.0f, 0.5 + grow + 0.07 * i, 0.0, sheet[i % 8], 1, 0);
    }
  };
  for (int frame = 0; frame < 3; ++frame, grow += 0.013f) {
    SetDrawShortcuts(false);
    const std::vector<uint32_t> want = Picture(draw);
    SetDrawShortcuts(true);
    for (int sight = 0; sight < 2; ++sight) {
      const auto counted = [&] {
        CountSdlAllocations(true);
        draw();
        CountSdlAllocations(false);
      };
      EXPECT_EQ(Differences(Picture(counted), want), 0) << "frame " << frame << ", sight " << sight;
      EXPECT_EQ(SdlAllocationCount(), 0) << "frame " << frame << ", sight " << sight;
    }
  }
}

struct TintedCopy {
  int x, y, r, g, b, trans;
};

TEST_F(DrawShortcutsTest, TintedOpaquePicturesMatchTheRenderer) {
  const TintedCopy kCopies[] = {
      {100, 50, 127, 127, 127, 0},  // the dimmed stage behind the ranking
      {-40, 470, 10, 200, 255, 1},  // clipped, each channel its own tint
      {0, 0, 0, 0, 0, 0},           // faded out entirely
  };
  for (const TintedCopy& c : kCopies) {
    SCOPED_TRACE(c.x);
    const auto draw = [&] {
      SetDrawTint(c.r, c.g, c.b);
      DrawImage(c.x, c.y, picture, c.trans);
    };
    SetDrawShortcuts(false);
    const std::vector<uint32_t> want = Picture(draw);
    SetDrawShortcuts(true);
    // The first frames copy and darken; once the tint has held, the picture is copied from its dimmed
    // picture.
    for (int pass = 0; pass < 4; ++pass) EXPECT_EQ(Differences(Picture(draw), want), 0) << pass;
  }
}

TEST_F(DrawShortcutsTest, BigPicturesWithTransparentPartsMatchTheRenderer) {
  const struct {
    float x, y;
    int mode, param, tint;
  } kDraws[] = {
      {0, 0, kBlendNone, 0, 255},      // the head-up display's frame
      {433, 350, kBlendNone, 0, 127},  // dimmed, clipped at the bottom-right
      {40, 60, kBlendAlpha, 255, 127},
      {30, 20, kBlendNone, 0, 0},
      {50, 30, kBlendNone, 0, 200},
      {17.5f, 3.25f, kBlendAdd, 140, 255},
      {-5, 10, kBlendAlpha, 99, 200},  // clipped at the left
      {120, 90, kBlendMul, 180, 255},
      {433, 350, kBlendNone, 0, 255},   // untinted, clipped at the
                                        // bottom-right
      {-7.5f, -9, kBlendNone, 0, 255},  // and at the top-left
  };
  for (const auto& d : kDraws) {
    SCOPED_TRACE(d.x);
    const auto draw = [&] {
      SetBlendMode(d.mode, d.param);
      SetDrawTint(d.tint, d.tint, d.tint);
      DrawImageF(d.x, d.y, frame, 1);
      DrawImage(static_cast<int>(d.y), static_cast<int>(d.x), frame, 1);
      DrawImage(static_cast<int>(d.x) + 11, static_cast<int>(d.y) - 7, hud, 1);
      DrawImageF(d.y + 0.5f, d.x, hud, 1);
    };
    SetDrawShortcuts(false);
    const std::vector<uint32_t> want = Picture(draw);
    SetDrawShortcuts(true);
    // Over a few frames, while the tint holds (the stage behind the ranking).
    for (int pass = 0; pass < 4; ++pass) EXPECT_EQ(Differences(Picture(draw), want), 0) << pass;
  }
}

TEST(RendererChoice, SoftwareRasterisersAreKnownByName) {
  const struct {
    const char* name;
    bool software;
  } kNames[] = {
      {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
      {"softpipe", true},
      {"Mesa DRI swrast", true},
      {"Software Rasterizer", true},
      {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
      {"NVIDIA GeForce GTX 1060/PCIe/SSE2", false},
      {"AMD Radeon RX 580 Series (polaris10, LLVM 15.0.6, DRM 3.49, 6.1.0-18-amd64)", false},
      {"", false},
      {nullptr, false},
  };
  for (const auto& n : kNames)
    EXPECT_EQ(SoftwareRasteriserName(n.name), n.software) << (n.name ? n.name : "null");
}

}  // namespace
