// The frame's own blending gives the very pixels the renderer's blitter gives, for every alpha, source
// and destination level in every channel, in whole blocks of four and in the pixels after them.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "media/media_testing.h"

namespace {

TEST(PixelBlend, MatchesTheRendererForEveryLevel) {
  std::vector<uint32_t> src(256), before(256), sdl(256), ours(256);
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
      ASSERT_EQ(BlendRowWithRenderer(src.data(), sdl.data(), 256), 0);
      // Rows of odd lengths at odd starts: the pixels after the last block of four take the other road.
      const int start = static_cast<int>(s % 3), n = 256 - start - static_cast<int>(s % 5);
      BlendRowOwn(src.data() + start, ours.data() + start, n);
      for (int x = start; x < start + n; ++x) {
        if ((ours[x] & 0xFFFFFF) == (sdl[x] & 0xFFFFFF)) continue;
        if (differing++ < 5)
          ADD_FAILURE() << std::hex << "source " << src[x] << " over " << before[x] << ": renderer "
                        << (sdl[x] & 0xFFFFFF) << ", ours " << (ours[x] & 0xFFFFFF);
      }
    }
  }
  EXPECT_EQ(differing, 0);
}

}  // namespace
