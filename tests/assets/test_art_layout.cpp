// Art that must fit the game's drawing: the head-up-display frames leave the play area clear and let it
// show through their panels, the gauge cover leaves its window open, and the stage backgrounds join
// seamlessly at their scroll period.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "asset_fixture.h"
#include "media/media.h"

namespace {

constexpr uint32_t kClear = 0xFF123456;

// Clears the back buffer to kClear, draws the image at (x, y) with transparency, returns the pixels of
// the rectangle (rx, ry, rw, rh).
std::vector<uint32_t> DrawAndRead(const char* path, int x, int y, int rx, int ry, int rw, int rh) {
  const int handle = LoadImageFile(path);
  EXPECT_GE(handle, 0) << path;
  SetDrawTarget(kBackBuffer);
  SetClearColor(0x12, 0x34, 0x56);
  ClearScreen();
  SetBlendMode(kBlendNone, 0);
  SetDrawTint(255, 255, 255);
  DrawImage(x, y, handle, 1);
  std::vector<uint32_t> px(size_t(rw) * rh);
  EXPECT_EQ(ReadBackBufferPixels(rx, ry, rw, rh, px.data()), 0);
  DeleteImage(handle);
  return px;
}

int ChannelDistance(uint32_t a, uint32_t b) {
  int d = 0;
  for (int shift : {0, 8, 16}) d += std::abs(int((a >> shift) & 255) - int((b >> shift) & 255));
  return d;
}

TEST(ArtLayout, HudFramesKeepThePlayAreaClearAndCoverThePanels) {
  ASSERT_TRUE(StartAssetMedia());
  for (const char* frame : {"dat/img/inter_face/gb0.dat", "dat/img/inter_face/bb0.dat"}) {
    SCOPED_TRACE(frame);
    for (auto [x, y] : {std::pair{10, 10}, {300, 300}, {600, 500}, {640, 300}}) {
      EXPECT_EQ(DrawAndRead(frame, 0, 0, x, y, 1, 1)[0], kClear) << x << "," << y;
    }
    for (auto [x, y] : {std::pair{790, 300}, {700, 590}, {20, 590}, {720, 450}}) {
      EXPECT_NE(DrawAndRead(frame, 0, 0, x, y, 1, 1)[0], kClear) << x << "," << y;
    }
  }
}

// The alpha of the frame's pixel at (x, y), from the frame drawn over black and over white.
int FrameAlphaAt(const char* path, int x, int y) {
  const int handle = LoadImageFile(path);
  EXPECT_GE(handle, 0) << path;
  int green[2] = {0, 0};
  for (int pass = 0; pass < 2; ++pass) {
    SetDrawTarget(kBackBuffer);
    SetClearColor(pass * 255, pass * 255, pass * 255);
    ClearScreen();
    SetBlendMode(kBlendNone, 0);
    SetDrawTint(255, 255, 255);
    DrawImage(0, 0, handle, 1);
    uint32_t px = 0;
    EXPECT_EQ(ReadBackBufferPixels(x, y, 1, 1, &px), 0);
    green[pass] = int((px >> 8) & 255);
  }
  DeleteImage(handle);
  return 255 - (green[1] - green[0]);
}

// Over the playfield the panels are tinted glass: what walks behind them shows through.
TEST(ArtLayout, HudFramePanelsAreSeeThrough) {
  ASSERT_TRUE(StartAssetMedia());
  for (const char* frame : {"dat/img/inter_face/gb0.dat", "dat/img/inter_face/bb0.dat"}) {
    SCOPED_TRACE(frame);
    for (auto [x, y] : {std::pair{790, 300}, {700, 590}, {20, 590}, {720, 450}, {300, 570}, {760, 500}}) {
      const int alpha = FrameAlphaAt(frame, x, y);
      EXPECT_GT(alpha, 0) << x << "," << y;
      EXPECT_LT(alpha, 128) << x << "," << y;
    }
  }
}

TEST(ArtLayout, GaugeCoversShowTheFillWindow) {
  ASSERT_TRUE(StartAssetMedia());
  for (const char* cover : {"dat/img/inter_face/time/t0.dat", "dat/img/inter_face/hp/boss/t0.dat"}) {
    SCOPED_TRACE(cover);
    // Drawn at (675, 118): the fill occupies x 683..777, y 126..399.
    for (auto [x, y] : {std::pair{700, 130}, {760, 260}, {730, 395}}) {
      EXPECT_EQ(DrawAndRead(cover, 675, 118, x, y, 1, 1)[0], kClear) << x << "," << y;
    }
    EXPECT_NE(DrawAndRead(cover, 675, 118, 678, 260, 1, 1)[0], kClear);
  }
}

TEST(ArtLayout, StageBackgroundsTileAtTheScrollPeriod) {
  ASSERT_TRUE(StartAssetMedia());
  for (int stage = 1; stage <= 6; ++stage) {
    const std::string path =
        "dat/img/stage" + std::to_string(stage) + "/stage" + std::to_string(stage) + ".dat";
    SCOPED_TRACE(path);
    // Columns 0 and 1 of the picture, and its last column 1099 (drawn at screen x 0).
    const std::vector<uint32_t> first = DrawAndRead(path.c_str(), 0, 0, 0, 0, 2, 600);
    const std::vector<uint32_t> last = DrawAndRead(path.c_str(), -1099, 0, 0, 0, 1, 600);
    long seam = 0, inside = 0;
    for (int y = 0; y < 600; ++y) {
      seam += ChannelDistance(last[size_t(y)], first[size_t(y) * 2]);
      inside += ChannelDistance(first[size_t(y) * 2], first[size_t(y) * 2 + 1]);
    }
    EXPECT_LE(seam, 2 * inside + 600 * 6) << "the wrap from column 1099 to column 0 shows a seam";
  }
}

}  // namespace
