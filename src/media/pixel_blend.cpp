// The frame's own blending (see pixel_blend.h). Four pixels at a time in 16-bit lanes where SSE2 is
// there (every x86-64 processor), one at a time elsewhere, with the same arithmetic.
#include "media/pixel_blend.h"

#include "media/media_internal.h"
#include "media/media_testing.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace media_detail {
namespace {

// Returns `d` untouched for alpha 0 and `s` itself for alpha 255, so an opaque source keeps its
// 0xFF top byte. Otherwise each half of a channel is truncated on its own and the top byte comes
// out 0. For example, src red 200 and dst red 100 at a = 128 give (200·128 >> 8) + (100·127 >> 8)
// = 100 + 49 = 149.
inline uint32_t PlainOne(uint32_t s, uint32_t d) {
  const uint32_t a = s >> 24;
  if (a == 0) return d;
  if (a == 255) return s;
  const uint32_t na = 255 - a;
  const uint32_t r = ((((s >> 16) & 255) * a) >> 8) + ((((d >> 16) & 255) * na) >> 8);
  const uint32_t g = ((((s >> 8) & 255) * a) >> 8) + ((((d >> 8) & 255) * na) >> 8);
  const uint32_t b = (((s & 255) * a) >> 8) + (((d & 255) * na) >> 8);
  return r << 16 | g << 8 | b;
}

// Scales the alpha by the opacity and each colour by its tint channel, then the colour by that
// alpha, each step truncating a division by 255. Blending with src red 255, a = 128, full tint and
// opacity over dst red 100 gives r = 128, then 128 + 127·100/255 = 128 + 49 = 177. Adding clamps
// each channel at 255.
inline uint32_t GeneralOne(uint32_t s, uint32_t d, const FrameBlend& how) {
  uint32_t a = (s >> 24) * how.a / 255;
  uint32_t r = ((s >> 16) & 255) * how.r / 255, g = ((s >> 8) & 255) * how.g / 255,
           b = (s & 255) * how.b / 255;
  r = r * a / 255;  // at full alpha this changes nothing
  g = g * a / 255;
  b = b * a / 255;
  uint32_t dr = (d >> 16) & 255, dg = (d >> 8) & 255, db = d & 255;
  if (how.add) {
    dr = SDL_min(dr + r, 255u);
    dg = SDL_min(dg + g, 255u);
    db = SDL_min(db + b, 255u);
  } else {
    dr = r + (255 - a) * dr / 255;
    dg = g + (255 - a) * dg / 255;
    db = b + (255 - a) * db / 255;
  }
  return dr << 16 | dg << 8 | db;
}

#if defined(__SSE2__)
// A widened ARGB8888 pixel sits in four 16-bit lanes in the order B, G, R, A. Both shuffles copy
// lane 3 of each half into all four lanes, so every lane of a pixel holds that pixel's alpha.
inline __m128i EachAlpha(__m128i twoPixels) {
  return _mm_shufflehi_epi16(_mm_shufflelo_epi16(twoPixels, 0xFF), 0xFF);
}

// x / 255 for x up to 65535, exactly.
inline __m128i Div255(__m128i x) { return _mm_srli_epi16(_mm_mulhi_epu16(x, _mm_set1_epi16(-32639)), 7); }

// Two pixels widened to 16-bit lanes.
inline __m128i PlainTwo(__m128i s, __m128i d) {
  // Each lane holds at most 255, so the xor with 0xFF equals 255 − a. The sum mirrors PlainOne,
  // with each product shifted separately before the add.
  const __m128i a = EachAlpha(s);
  const __m128i na = _mm_xor_si128(a, _mm_set1_epi16(0xFF));
  return _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(s, a), 8), _mm_srli_epi16(_mm_mullo_epi16(d, na), 8));
}

// `mod` carries the opacity in the alpha lane, so the first product scales the alpha by the
// opacity and the colours by the tint, as GeneralOne does. EachAlpha then spreads that scaled
// alpha. Added lanes may exceed 255 and are saturated only when the caller packs them.
inline __m128i GeneralTwo(__m128i s, __m128i d, __m128i mod, bool add) {
  s = Div255(_mm_mullo_epi16(s, mod));  // tint and opacity
  const __m128i a = EachAlpha(s);
  s = Div255(_mm_mullo_epi16(s, a));    // the colour by its alpha
  if (add) return _mm_add_epi16(d, s);  // packing saturates at 255
  const __m128i na = _mm_xor_si128(a, _mm_set1_epi16(0xFF));
  return _mm_add_epi16(s, Div255(_mm_mullo_epi16(d, na)));
}

// Works in groups of four and leaves `*done` at n rounded down to a multiple of 4, so the scalar
// loop finishes the rest. The masks reproduce PlainOne's early returns: an opaque pixel is taken
// from `s` whole and a transparent one is left as `d`.
void PlainRow(const uint32_t* src, uint32_t* dst, int n, int* done) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i alpha = _mm_set1_epi32(static_cast<int>(0xFF000000u));
  int i = 0;
  for (; i + 4 <= n; i += 4) {
    const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
    const __m128i a = _mm_and_si128(s, alpha);
    const __m128i hidden = _mm_cmpeq_epi32(a, zero);
    // All 16 mask bits set means all four pixels are fully transparent, so the frame is not even
    // loaded.
    if (_mm_movemask_epi8(hidden) == 0xFFFF) continue;
    const __m128i opaque = _mm_cmpeq_epi32(a, alpha);
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
    const __m128i lo = PlainTwo(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero));
    const __m128i hi = PlainTwo(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero));
    __m128i out = _mm_packus_epi16(lo, hi);
    out = _mm_or_si128(_mm_and_si128(opaque, s), _mm_andnot_si128(opaque, out));
    out = _mm_or_si128(_mm_and_si128(hidden, d), _mm_andnot_si128(hidden, out));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), out);
  }
  *done = i;
}

// The tint has 0 in each alpha lane, so every output pixel's top byte comes out 0, as in the
// scalar loop. Each group is loaded before it is stored, so `from` may equal `row`.
void DarkenRowFast(const uint32_t* from, uint32_t* row, int n, int r, int g, int b, int* done) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i tint = _mm_set_epi16(0, static_cast<short>(r), static_cast<short>(g), static_cast<short>(b),
                                     0, static_cast<short>(r), static_cast<short>(g), static_cast<short>(b));
  int i = 0;
  for (; i + 4 <= n; i += 4) {
    const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i));
    const __m128i lo = Div255(_mm_mullo_epi16(_mm_unpacklo_epi8(p, zero), tint));
    const __m128i hi = Div255(_mm_mullo_epi16(_mm_unpackhi_epi8(p, zero), tint));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(row + i), _mm_packus_epi16(lo, hi));
  }
  *done = i;
}

void GeneralRow(const uint32_t* src, uint32_t* dst, int n, const FrameBlend& how, int* done) {
  const __m128i zero = _mm_setzero_si128();
  const auto r = static_cast<short>(how.r), g = static_cast<short>(how.g), b = static_cast<short>(how.b),
             a = static_cast<short>(how.a);
  const __m128i mod = _mm_set_epi16(a, r, g, b, a, r, g, b);
  const __m128i alpha = _mm_set1_epi32(static_cast<int>(0xFF000000u));
  // Added light keeps the frame's colour beneath, and part opacity keeps some of it, so the
  // copy-only shortcut is limited to blending at full opacity.
  const bool cover = !how.add && how.a == 255;
  int i = 0;
  for (; i + 4 <= n; i += 4) {
    const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
    // Four fully transparent pixels leave the frame as it is, blended or added.
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(s, alpha), zero)) == 0xFFFF) continue;
    // Four opaque pixels blended at full opacity replace the frame's, tinted: the same sums with the
    // alpha and the frame's share left out (times 255 over 255, plus nothing).
    if (cover && _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(s, alpha), alpha)) == 0xFFFF) {
      const __m128i lo = Div255(_mm_mullo_epi16(_mm_unpacklo_epi8(s, zero), mod));
      const __m128i hi = Div255(_mm_mullo_epi16(_mm_unpackhi_epi8(s, zero), mod));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_packus_epi16(lo, hi));
      continue;
    }
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
    const __m128i lo = GeneralTwo(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero), mod, how.add);
    const __m128i hi = GeneralTwo(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero), mod, how.add);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_packus_epi16(lo, hi));
  }
  *done = i;
}
#endif

}  // namespace

// Only untinted blending at full opacity takes the plain path; blending at alpha 200, for example,
// takes the general one. For any other mode `*how` is left untouched.
bool FrameBlendFor(SDL_BlendMode blend, int alpha, int r, int g, int b, FrameBlend* how) {
  if (blend != SDL_BLENDMODE_BLEND && blend != SDL_BLENDMODE_ADD) return false;
  *how = FrameBlend{blend == SDL_BLENDMODE_BLEND && alpha == 255 && r == 255 && g == 255 && b == 255,
                    blend == SDL_BLENDMODE_ADD,
                    r,
                    g,
                    b,
                    alpha};
  return true;
}

// The row is both source and destination. Both paths read each pixel, or group of four, before
// writing it back.
void DarkenRow(uint32_t* row, int n, int r, int g, int b) { DarkenCopyRow(row, row, n, r, g, b); }

// Example: red 200 under tint r = 128 gives 200·128/255 = 100, truncated, in either path.
void DarkenCopyRow(const uint32_t* from, uint32_t* row, int n, int r, int g, int b) {
  if (r == 255 && g == 255 && b == 255) {  // each channel as it is; the spare byte still 0
    for (int i = 0; i < n; ++i) row[i] = from[i] & 0x00FFFFFFu;
    return;
  }
  int i = 0;
#if defined(__SSE2__)
  DarkenRowFast(from, row, n, r, g, b, &i);
#endif
  for (; i < n; ++i) {
    const uint32_t p = from[i];
    row[i] = (((p >> 16) & 255) * r / 255) << 16 | (((p >> 8) & 255) * g / 255) << 8 | (p & 255) * b / 255;
  }
}

void DarkenFrameArea(SDL_Rect area, int r, int g, int b) {
  SDL_Surface* frame = video.frame;
  SDL_Rect whole{0, 0, frame->w, frame->h};
  // SDL_IntersectRect writes the clipped rectangle back into `area`; an area wholly off the frame
  // draws nothing.
  if (!SDL_IntersectRect(&area, &whole, &area)) return;
  for (int y = 0; y < area.h; ++y)
    DarkenRow(reinterpret_cast<uint32_t*>(static_cast<Uint8*>(frame->pixels) + (area.y + y) * frame->pitch) +
                  area.x,
              area.w, r, g, b);
}

// Without SSE2, `i` stays 0 and the scalar loops do the whole row.
void BlendRow(const uint32_t* src, uint32_t* dst, int n, const FrameBlend& how) {
  int i = 0;
  if (how.plain) {
#if defined(__SSE2__)
    PlainRow(src, dst, n, &i);
#endif
    for (; i < n; ++i) dst[i] = PlainOne(src[i], dst[i]);
    return;
  }
#if defined(__SSE2__)
  GeneralRow(src, dst, n, how, &i);
#endif
  for (; i < n; ++i) dst[i] = GeneralOne(src[i], dst[i], how);
}

namespace {

// Calls `row(from, to, n)` for each row of `part` of a picture's pixels (`pitch` bytes a row) placed with
// its corner at `dest`'s on the frame, clipped to the frame.
template <typename Row>
void ForFrameRows(const uint32_t* pixels, int pitch, SDL_Rect part, SDL_Rect dest, Row row) {
  SDL_Surface* frame = video.frame;
  // An overhang on the left or top moves the source origin in and narrows it. For example, dest.x
  // = −10 with part.x = 0 and part.w = 50 becomes part.x = 10, part.w = 40 and dest.x = 0. `part`
  // must lie within the picture, which is not checked here.
  if (dest.x < 0) part.x -= dest.x, part.w += dest.x, dest.x = 0;
  if (dest.y < 0) part.y -= dest.y, part.h += dest.y, dest.y = 0;
  // The right and bottom edges clip against the frame's size from the already adjusted corner.
  const int w = SDL_min(part.w, frame->w - dest.x), h = SDL_min(part.h, frame->h - dest.y);
  if (w <= 0 || h <= 0) return;
  for (int y = 0; y < h; ++y) {
    const auto* from =
        reinterpret_cast<const uint32_t*>(reinterpret_cast<const Uint8*>(pixels) + (part.y + y) * pitch) +
        part.x;
    auto* to = reinterpret_cast<uint32_t*>(static_cast<Uint8*>(frame->pixels) + (dest.y + y) * frame->pitch) +
               dest.x;
    row(from, to, w);
  }
}

}  // namespace

void BlendOntoFrame(const uint32_t* pixels, int pitch, SDL_Rect part, SDL_Rect dest, const FrameBlend& how) {
  ForFrameRows(pixels, pitch, part, dest,
               [&how](const uint32_t* from, uint32_t* to, int n) { BlendRow(from, to, n, how); });
}

void DarkenCopyOntoFrame(const uint32_t* pixels, int pitch, SDL_Rect part, SDL_Rect dest, int r, int g,
                         int b) {
  ForFrameRows(pixels, pitch, part, dest,
               [=](const uint32_t* from, uint32_t* to, int n) { DarkenCopyRow(from, to, n, r, g, b); });
}

}  // namespace media_detail

// Any mode other than kBlendAdd is taken as plain blending, so FrameBlendFor never refuses here.
int BlendRowOwn(const uint32_t* src, uint32_t* dst, int n, int blendMode, int r, int g, int b, int a) {
  using namespace media_detail;
  FrameBlend how;
  const SDL_BlendMode blend = blendMode == kBlendAdd ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
  if (!FrameBlendFor(blend, a, r, g, b, &how)) return -1;
  BlendRow(src, dst, n, how);
  return 0;
}

int DarkenRowOwn(uint32_t* row, int n, int r, int g, int b) {
  media_detail::DarkenRow(row, n, r, g, b);
  return 0;
}

int DarkenRowWithRenderer(uint32_t* row, int n, int r, int g, int b) {
  // The surface wraps the caller's row without a copy, so the renderer's multiplying fill writes
  // straight into `row`.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(row, n, 1, 32, n * 4, SDL_PIXELFORMAT_RGB888);
  if (surface == nullptr) return -1;
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  int result = -1;
  if (renderer != nullptr) {
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_MOD);
    SDL_SetRenderDrawColor(renderer, static_cast<Uint8>(r), static_cast<Uint8>(g), static_cast<Uint8>(b),
                           255);
    result = SDL_RenderFillRect(renderer, nullptr);
    // Flushing before the renderer is destroyed makes sure the queued fill has reached the pixels.
    SDL_RenderFlush(renderer);
    SDL_DestroyRenderer(renderer);
  }
  SDL_FreeSurface(surface);
  return result;
}

int BlendRowWithRenderer(const uint32_t* src, uint32_t* dst, int n, int blendMode, int r, int g, int b,
                         int a) {
  // Both surfaces wrap caller memory, and the blit writes into `dst`. The tint goes in as the
  // colour mod and the opacity as the alpha mod, matching the FrameBlend fields the own path uses.
  SDL_Surface* from = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(src), n, 1, 32, n * 4,
                                                         SDL_PIXELFORMAT_ARGB8888);
  SDL_Surface* to = SDL_CreateRGBSurfaceWithFormatFrom(dst, n, 1, 32, n * 4, SDL_PIXELFORMAT_RGB888);
  int result = -1;
  if (from != nullptr && to != nullptr) {
    SDL_SetSurfaceBlendMode(from, blendMode == kBlendAdd ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    SDL_SetSurfaceColorMod(from, static_cast<Uint8>(r), static_cast<Uint8>(g), static_cast<Uint8>(b));
    SDL_SetSurfaceAlphaMod(from, static_cast<Uint8>(a));
    result = SDL_BlitSurface(from, nullptr, to, nullptr);
  }
  // SDL_FreeSurface accepts null, so a failed creation is cleaned up on the same path.
  SDL_FreeSurface(from);
  SDL_FreeSurface(to);
  return result;
}
