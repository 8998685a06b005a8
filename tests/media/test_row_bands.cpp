// Pictures drawn band by band (opaque rows copied, transparent rows skipped, the rest blended) show the
// very pixels the renderer's own blended copy shows: blocks, platforms and frames of a sheet, under every
// blend and tint, clipped at each edge and at fractional positions, compared with the shortcuts off.
#include <gtest/gtest.h>

#include <vector>

#include "media/media.h"
#include "media/media_testing.h"
#include "media_fixture.h"

namespace {

constexpr int kW = 800, kH = 600;

// Colours that change from pixel to pixel, so that a shifted row shows; `alpha` gives each row's opacity.
template <typename Alpha>
std::vector<uint32_t> Picture(int w, int h, Alpha alpha) {
  std::vector<uint32_t> pixels(static_cast<size_t>(w) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const uint32_t r = (x * 53 + y * 7) % 256, g = (x * 5 + y * 61) % 256, b = (x * 29 + y * 31 + 90) % 256;
      pixels[static_cast<size_t>(y) * w + x] =
          static_cast<uint32_t>(alpha(x, y)) << 24 | r << 16 | g << 8 | b;
    }
  return pixels;
}

class RowBandsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ASSERT_TRUE(StartTestMedia());
    WriteTestFile("img/bands_backdrop.png", EncodePng(kW, kH, Picture(kW, kH, [](int, int) { return 255; })));
    // Ground: a grass edge of mixed rows over solid earth.
    WriteTestFile("img/ground.png", EncodePng(80, 80, Picture(80, 80, [](int x, int y) {
                                                return y >= 7 ? 255 : (x * 37 + y * 11) % 2 == 0 ? 0 : 255;
                                              })));
    // A platform: transparent above and below, a half-transparent rim around an opaque middle.
    WriteTestFile("img/platform.png", EncodePng(80, 80, Picture(80, 80, [](int x, int y) {
                                                  if (y < 20 || y >= 60) return 0;
                                                  if (y < 30 || y >= 50) return (x * 13 + y) % 256;
                                                  return 255;
                                                })));
    // Opaque and transparent runs too short to be bands of their own.
    WriteTestFile("img/stripes.png", EncodePng(48, 40, Picture(48, 40, [](int x, int y) {
                                                 return y % 10 < 5 ? 255 : y % 10 < 8 ? 0 : (x * 7) % 256;
                                               })));
    // A sheet of 4 x 2 frames, each a band of opaque rows under transparent ones.
    WriteTestFile("img/band_sheet.png",
                  EncodePng(128, 64, Picture(128, 64, [](int x, int y) {
                              return y % 32 < 12 ? 0 : y % 32 < 14 ? (x * 11) % 256 : 255;
                            })));
    backdrop = LoadImageFile("dat/img/bands_backdrop.png");
    pictures[0] = LoadImageFile("dat/img/ground.png");
    pictures[1] = LoadImageFile("dat/img/platform.png");
    pictures[2] = LoadImageFile("dat/img/stripes.png");
    ASSERT_EQ(LoadImageFrames("dat/img/band_sheet.png", 8, 4, 2, 32, 32, &pictures[3]), 0);
    ASSERT_GT(backdrop, 0);
    for (int i = 0; i < 3; ++i) ASSERT_GT(pictures[i], 0);
  }
  static void TearDownTestSuite() { SetDrawShortcuts(true); }

  // The back buffer after `draw` over the backdrop.
  template <typename Draw>
  static std::vector<uint32_t> Screen(Draw draw) {
    return PictureOver(backdrop, draw);
  }

  static int backdrop;
  static int pictures[3 + 8];
};
int RowBandsTest::backdrop = -1;
int RowBandsTest::pictures[3 + 8] = {};

TEST_F(RowBandsTest, BandedPicturesMatchTheRenderer) {
  const struct {
    const char* what;
    int mode, param, tint;
  } kStates[] = {
      {"plain, as the block layer draws", kBlendNone, 0, 255},
      {"alpha at full strength", kBlendAlpha, 255, 255},
      {"half transparent", kBlendAlpha, 128, 255},
      {"additive, as after an ice block's cell", kBlendAdd, 200, 255},
      {"dimmed", kBlendNone, 0, 127},
      {"multiplied", kBlendMul, 180, 255},
  };
  // Whole, and clipped at each edge of the screen.
  const struct {
    int x, y;
  } kPlaces[] = {{100, 120}, {-30, 200}, {300, -45}, {770, 250}, {400, 575}, {-50, -70}};
  for (const auto& s : kStates) {
    SCOPED_TRACE(s.what);
    const auto draw = [&] {
      SetBlendMode(s.mode, s.param);
      SetDrawTint(s.tint, s.tint, s.tint);
      for (int i = 0; i < 3 + 8; ++i) {
        for (const auto& p : kPlaces) DrawImage(p.x + i * 9, p.y + i * 5, pictures[i], 1);
        DrawImageF(200.5f + i * 41, 400.75f - i * 3, pictures[i], 1);
        DrawImageF(-10.25f + i * 41, 30.5f, pictures[i], 1);
      }
    };
    SetDrawShortcuts(false);
    const std::vector<uint32_t> want = Screen(draw);
    SetDrawShortcuts(true);
    const std::vector<uint32_t> got = Screen(draw);
    EXPECT_EQ(MostLevels(got, want), 0);
  }
}

}  // namespace
