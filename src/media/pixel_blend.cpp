// The frame's own blending (see pixel_blend.h). Four pixels at a time in 16-bit lanes where SSE2 is
// there (every x86-64 processor), one at a time elsewhere, with the same arithmetic.
#include "media/pixel_blend.h"

#include <SDL.h>

#include "media/media_testing.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace media_detail {
namespace {

inline uint32_t BlendOne(uint32_t s, uint32_t d) {
  const uint32_t a = s >> 24;
  if (a == 0) return d;
  if (a == 255) return s;
  const uint32_t na = 255 - a;
  const uint32_t r = ((((s >> 16) & 255) * a) >> 8) + ((((d >> 16) & 255) * na) >> 8);
  const uint32_t g = ((((s >> 8) & 255) * a) >> 8) + ((((d >> 8) & 255) * na) >> 8);
  const uint32_t b = (((s & 255) * a) >> 8) + (((d & 255) * na) >> 8);
  return r << 16 | g << 8 | b;
}

#if defined(__SSE2__)
// Two pixels widened to 16-bit lanes.
inline __m128i BlendTwo(__m128i s, __m128i d) {
  const __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, 0xFF), 0xFF);  // each pixel's alpha
  const __m128i na = _mm_xor_si128(a, _mm_set1_epi16(0xFF));
  const __m128i x = _mm_srli_epi16(_mm_mullo_epi16(s, a), 8);
  const __m128i y = _mm_srli_epi16(_mm_mullo_epi16(d, na), 8);
  return _mm_add_epi16(x, y);
}
#endif

}  // namespace

void BlendRowOver(const uint32_t* src, uint32_t* dst, int n) {
  int i = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  const __m128i alpha = _mm_set1_epi32(static_cast<int>(0xFF000000u));
  for (; i + 4 <= n; i += 4) {
    const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
    const __m128i a = _mm_and_si128(s, alpha);
    const __m128i hidden = _mm_cmpeq_epi32(a, zero);
    if (_mm_movemask_epi8(hidden) == 0xFFFF) continue;
    const __m128i opaque = _mm_cmpeq_epi32(a, alpha);
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
    const __m128i lo = BlendTwo(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero));
    const __m128i hi = BlendTwo(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero));
    __m128i out = _mm_packus_epi16(lo, hi);
    out = _mm_or_si128(_mm_and_si128(opaque, s), _mm_andnot_si128(opaque, out));
    out = _mm_or_si128(_mm_and_si128(hidden, d), _mm_andnot_si128(hidden, out));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), out);
  }
#endif
  for (; i < n; ++i) dst[i] = BlendOne(src[i], dst[i]);
}

}  // namespace media_detail

void BlendRowOwn(const uint32_t* src, uint32_t* dst, int n) { media_detail::BlendRowOver(src, dst, n); }

int BlendRowWithRenderer(const uint32_t* src, uint32_t* dst, int n) {
  SDL_Surface* from = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(src), n, 1, 32, n * 4,
                                                         SDL_PIXELFORMAT_ARGB8888);
  SDL_Surface* to = SDL_CreateRGBSurfaceWithFormatFrom(dst, n, 1, 32, n * 4, SDL_PIXELFORMAT_RGB888);
  int result = -1;
  if (from != nullptr && to != nullptr) {
    SDL_SetSurfaceBlendMode(from, SDL_BLENDMODE_BLEND);
    result = SDL_BlitSurface(from, nullptr, to, nullptr);
  }
  SDL_FreeSurface(from);
  SDL_FreeSurface(to);
  return result;
}
