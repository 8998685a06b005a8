// The frame's own blending gives the very pixels the renderer's blitters give: plain blending, blending
// with a tint or part opacity, and added light with either, for every alpha, source and destination level
// in every channel, in whole blocks of four and in the pixels after them.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "media/media.h"
#include "media/media_testing.h"

namespace {

struct BlendCase {
  const char* name;
  int mode, r, g, b, a;
};

const BlendCase kCases[] = {
    {"plain", kBlendAlpha, 255, 255, 255, 255},
    {"part opacity", kBlendAlpha, 255, 255, 255, 230},
    {"dimmed", kBlendAlpha, 127, 127, 127, 255},
    {"tinted at part opacity", kBlendAlpha, 200, 90, 10, 99},
    {"opacity 0", kBlendAlpha, 255, 255, 255, 0},
    {"added", kBlendAdd, 255, 255, 255, 255},
    {"added at part opacity", kBlendAdd, 255, 255, 255, 140},
    {"added, tinted", kBlendAdd, 254, 3, 128, 254},
    {"added, black", kBlendAdd, 0, 0, 0, 255},
};

TEST(PixelBlend, MatchesTheRendererForEveryLevel) {
  std::vector<uint32_t> src(256), before(256), sdl(256), ours(256);
  for (const BlendCase& c : kCases) {
    SCOPED_TRACE(c.name);
    long differing = 0;
    for (uint32_t alpha = 0; alpha < 256; ++alpha) {
      for (uint32_t s = 0; s < 256; ++s) {
        // Every source level against every destination level, each channel holding them in another
        // arrangement so that the channels differ; the destination's unused byte set too.
        for (uint32_t d = 0; d < 256; ++d) {
          src[d] = alpha << 24 | s << 16 | (255 - s) << 8 | (s ^ d);
          before[d] = (d ^ 0x5A) << 24 | d << 16 | (d ^ s) << 8 | (255 - d);
        }
        sdl = before;
        ours = before;
        ASSERT_EQ(BlendRowWithRenderer(src.data(), sdl.data(), 256, c.mode, c.r, c.g, c.b, c.a), 0);
        // Rows of odd lengths at odd starts: the pixels after the last block of four take the other road.
        const int start = static_cast<int>(s % 3), n = 256 - start - static_cast<int>(s % 5);
        ASSERT_EQ(BlendRowOwn(src.data() + start, ours.data() + start, n, c.mode, c.r, c.g, c.b, c.a), 0);
        for (int x = start; x < start + n; ++x) {
          if ((ours[x] & 0xFFFFFF) == (sdl[x] & 0xFFFFFF)) continue;
          if (differing++ < 3)
            ADD_FAILURE() << std::hex << "source " << src[x] << " over " << before[x] << ": renderer "
                          << (sdl[x] & 0xFFFFFF) << ", ours " << (ours[x] & 0xFFFFFF);
        }
      }
    }
    EXPECT_EQ(differing, 0);
  }
}

TEST(PixelBlend, DarkeningMatchesTheRenderersMultiplyingFillForEveryLevel) {
  // Every tint level against every channel level, the three channels holding them in other arrangements,
  // the unused byte set; rows of odd lengths at odd starts.
  std::vector<uint32_t> before(256), sdl(256), ours(256);
  long differing = 0;
  for (int tint = 0; tint < 256; ++tint) {
    for (uint32_t v = 0; v < 256; ++v)
      before[v] = (v ^ 0xA5) << 24 | v << 16 | (255 - v) << 8 | (v * 7 & 255);
    sdl = before;
    ours = before;
    const int r = tint, g = 255 - tint, b = tint ^ 0x3C;
    ASSERT_EQ(DarkenRowWithRenderer(sdl.data(), 256, r, g, b), 0);
    const int start = tint % 3, n = 256 - start - tint % 5;
    ASSERT_EQ(DarkenRowOwn(ours.data() + start, n, r, g, b), 0);
    for (int x = start; x < start + n; ++x) {
      if ((ours[x] & 0xFFFFFF) == (sdl[x] & 0xFFFFFF)) continue;
      if (differing++ < 3)
        ADD_FAILURE() << std::hex << "pixel " << before[x] << " by " << r << "," << g << "," << b
                      << ": renderer " << (sdl[x] & 0xFFFFFF) << ", ours " << (ours[x] & 0xFFFFFF);
    }
  }
  EXPECT_EQ(differing, 0);
}

}  // namespace
