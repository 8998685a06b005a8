// The renderer's steps, copied arithmetic for arithmetic: a smooth stretch samples two rows and two
// columns with 7-bit weights, summed before a single shift (its SSE2 form, the one it runs on x86);
// a turn walks the turned picture's pixels and samples the source at 16.16 fixed-point coordinates,
// bilinearly with 16-bit weights or at the nearest pixel; turns by whole quarters copy pixels in order.
// The turned picture's size and corner come from turning the source's corner pixels' centres in doubles.
#include "media/sprite_turn.h"

#include <cmath>
#include <cstring>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>  // SSE2: __m128 and __m128i
#endif

namespace media_detail {
namespace {

#if defined(__SSE2__)
constexpr bool kSameArithmetic = true;
#else
constexpr bool kSameArithmetic = false;  // the renderer's plain C or NEON stretch rounds differently
#endif

// A stretched picture's sides (a charge ring eight times its size), and a turned one's (a 512-pixel
// square turned by 45 degrees: 726; bigger ones go to the renderer).
constexpr int kMostStretched = 1024;
constexpr int kMostTurned = 768;
constexpr int kMostSide = 16384;  // the sides of a stretch whose part in view is made

// The pictures made, kept for the whole run (none where the renderer's arithmetic is another).
uint32_t stretched[kSameArithmetic ? kMostStretched * kMostStretched : 1];
uint32_t turned[kSameArithmetic ? kMostTurned * kMostTurned : 1];

uint32_t At(const PixelArea& p, int x, int y) {
  return *reinterpret_cast<const uint32_t*>(reinterpret_cast<const uint8_t*>(p.pixels) +
                                            static_cast<ptrdiff_t>(y) * p.pitch +
                                            static_cast<ptrdiff_t>(x) * 4);
}

// One axis of a smooth stretch, in 16.16 fixed point: the first sample, the step, and how many
// destination pixels fall before the first source pixel's centre or past the last but one.
void ScaleSteps(int srcN, int dstN, int* start, int* step, int* leftPad, int* rightPad) {
  *step = static_cast<int>((static_cast<uint32_t>(srcN) << 16) / static_cast<uint32_t>(dstN));
  int x0 = 1 << 15;
  const int64_t whole = static_cast<int64_t>(*step) * (x0 >> 16);
  const int64_t part = static_cast<int64_t>(*step) * (x0 & 0xffff);
  x0 = static_cast<int>(whole + ((part + 0x8000) >> 16));
  x0 -= 1 << 15;
  *start = x0;
  *leftPad = *rightPad = 0;
  int sum = x0;
  for (int i = 0; i < dstN; ++i) {
    if (sum < 0)
      ++*leftPad;
    else if (static_cast<int>(static_cast<uint32_t>(sum) >> 16) > srcN - 2)
      ++*rightPad;
    sum += *step;
  }
}

int Fraction(int fixed) { return static_cast<int>(static_cast<uint32_t>(fixed >> 9) & 127); }

// Source pixel `index` and the one right of it, in rows `row0` and `row1`, weighted: the rows by
// 7-bit weights in 16 bits, then the columns, summed in 32 bits and shifted once.
#if defined(__SSE2__)
uint32_t Bilinear(const uint32_t* row0, const uint32_t* row1, int index, int fracW, int fracH0) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i top =
      _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(row0 + index)), zero);
  const __m128i bottom =
      _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(row1 + index)), zero);
  // Lanes 0-3: the left pixel's channels, 4-7: the right one's.
  const __m128i rows = _mm_add_epi16(_mm_mullo_epi16(top, _mm_set1_epi16(static_cast<short>(128 - fracH0))),
                                     _mm_mullo_epi16(bottom, _mm_set1_epi16(static_cast<short>(fracH0))));
  // Each channel of the left pixel beside the same of the right one.
  const __m128i pairs = _mm_unpackhi_epi16(_mm_unpacklo_epi64(rows, rows), rows);
  const short left = static_cast<short>(128 - fracW), right = static_cast<short>(fracW);
  __m128i sum = _mm_madd_epi16(pairs, _mm_set_epi16(right, left, right, left, right, left, right, left));
  sum = _mm_srli_epi32(sum, 14);
  sum = _mm_packs_epi32(sum, sum);
  return static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(sum, sum)));
}
#else
uint32_t Bilinear(const uint32_t* row0, const uint32_t* row1, int index, int fracW, int fracH0) {
  const int fracH1 = 128 - fracH0;
  const uint32_t a0 = row0[index], a1 = row0[index + 1], b0 = row1[index], b1 = row1[index + 1];
  uint32_t out = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    const int k0 =
        static_cast<int>((a0 >> shift) & 255) * fracH1 + static_cast<int>((b0 >> shift) & 255) * fracH0;
    const int k1 =
        static_cast<int>((a1 >> shift) & 255) * fracH1 + static_cast<int>((b1 >> shift) & 255) * fracH0;
    out |= static_cast<uint32_t>((k0 * (128 - fracW) + k1 * fracW) >> 14) << shift;
  }
  return out;
}
#endif

// `part` of a smooth stretch of `src` (at least 2 x 2) to dstW x dstH, rows packed. Each pixel of the
// stretch depends only on its own row and column, so a part is the whole stretch cropped.
void StretchSmooth(const PixelArea& src, uint32_t* dst, int dstW, int dstH, const SDL_Rect& part) {
  int startH, stepH, leftH, rightH, startW, stepW, leftW, rightW;
  ScaleSteps(src.h, dstH, &startH, &stepH, &leftH, &rightH);
  ScaleSteps(src.w, dstW, &startW, &stepW, &leftW, &rightW);
  const int middleEnd = dstW - rightW;
  for (int i = part.y; i < part.y + part.h; ++i) {
    const int sumH = startH + i * stepH;
    const bool inside = !(i < leftH || i > dstH - 1 - rightH);
    int indexH = static_cast<int>(static_cast<uint32_t>(sumH) >> 16);
    int fracH0 = Fraction(sumH);
    if (!inside) {
      indexH = i < leftH ? 0 : src.h - 1;
      fracH0 = 0;
    }
    const auto* row0 = reinterpret_cast<const uint32_t*>(reinterpret_cast<const uint8_t*>(src.pixels) +
                                                         static_cast<ptrdiff_t>(indexH) * src.pitch);
    const auto* row1 =
        inside ? reinterpret_cast<const uint32_t*>(reinterpret_cast<const uint8_t*>(row0) + src.pitch) : row0;
    uint32_t* out = dst + static_cast<size_t>(i - part.y) * part.w;
    int j = part.x;
    const int end = part.x + part.w;
    for (; j < end && j < leftW; ++j) *out++ = Bilinear(row0, row1, 0, 0, fracH0);
    for (int sumW = startW + j * stepW; j < end && j < middleEnd; ++j, sumW += stepW)
      *out++ =
          Bilinear(row0, row1, static_cast<int>(static_cast<uint32_t>(sumW) >> 16), Fraction(sumW), fracH0);
    for (; j < end; ++j) *out++ = Bilinear(row0, row1, src.w - 2, 128, fracH0);
  }
}

// `part` of a sharp stretch of `src` to dstW x dstH, rows packed: each pixel from the source pixel its
// centre's 16.16 position falls in.
void StretchSharp(const PixelArea& src, uint32_t* dst, int dstW, int dstH, const SDL_Rect& part) {
  const auto incy = static_cast<uint32_t>((src.h << 16) / dstH),
             incx = static_cast<uint32_t>((src.w << 16) / dstW);
  for (int i = part.y; i < part.y + part.h; ++i) {
    const uint32_t posy = incy / 2 + static_cast<uint32_t>(i) * incy;
    const auto* row = reinterpret_cast<const uint32_t*>(reinterpret_cast<const uint8_t*>(src.pixels) +
                                                        static_cast<ptrdiff_t>(posy >> 16) * src.pitch);
    uint32_t posx = incx / 2 + static_cast<uint32_t>(part.x) * incx;
    for (int j = 0; j < part.w; ++j, posx += incx) *dst++ = row[posx >> 16];
  }
}

// (sx, sy) turned about `center`.
void Rotate(double sx, double sy, double sine, double cosine, const SDL_FPoint& center, double* dx,
            double* dy) {
  sx -= center.x;
  sy -= center.y;
  *dx = cosine * sx - sine * sy;
  *dy = sine * sx + cosine * sy;
  *dx += center.x;
  *dy += center.y;
}

// Whether `angle` is a whole number of quarter turns, and which (0 to 3).
bool QuarterTurns(double angle, int* quarters) {
  int q = static_cast<int>(angle / 90);
  if (q != angle / 90) return false;
  q %= 4;
  if (q < 0) q += 4;
  *quarters = q;
  return true;
}

// The turned picture's rectangle about `center` (relative to the unturned picture's corner), and the
// cosine and (reversed: the turn is clockwise) sine it is sampled with.
void TurnedBounds(int w, int h, double angle, const SDL_FPoint& center, SDL_Rect* rect, double* cangle,
                  double* sangle) {
  const double radians = angle * (M_PI / 180.0);
  const double sine = std::sin(radians), cosine = std::cos(radians);
  double x0, x1, x2, x3, y0, y1, y2, y3;
  Rotate(0.5, 0.5, sine, cosine, center, &x0, &y0);
  Rotate(w - 0.5, 0.5, sine, cosine, center, &x1, &y1);
  Rotate(0.5, h - 0.5, sine, cosine, center, &x2, &y2);
  Rotate(w - 0.5, h - 0.5, sine, cosine, center, &x3, &y3);
  const int minx = static_cast<int>(std::floor(SDL_min(SDL_min(x0, x1), SDL_min(x2, x3))));
  const int maxx = static_cast<int>(std::ceil(SDL_max(SDL_max(x0, x1), SDL_max(x2, x3))));
  const int miny = static_cast<int>(std::floor(SDL_min(SDL_min(y0, y1), SDL_min(y2, y3))));
  const int maxy = static_cast<int>(std::ceil(SDL_max(SDL_max(y0, y1), SDL_max(y2, y3))));
  *rect = SDL_Rect{minx, miny, maxx - minx, maxy - miny};
  *sangle = -sine;
  *cangle = cosine;
  int quarters;
  if (QuarterTurns(angle, &quarters)) {
    if (quarters & 1) {
      rect->w = h;
      rect->h = w;
      *cangle = 0;
      *sangle = quarters == 1 ? -1 : 1;
    } else {
      rect->w = w;
      rect->h = h;
      *cangle = quarters == 0 ? 1 : -1;
      *sangle = 0;
    }
  }
}

// A turn by whole quarters: the source's pixels copied in the turned order.
void TurnQuarters(const PixelArea& src, uint32_t* dst, int dstW, int dstH, int quarters, bool flipx) {
  const int flipy = 0;
  const int pitch = flipy ? -src.pitch : src.pitch;
  const int bpp = flipx ? -4 : 4;
  int sincx, sincy, signx, signy;
  switch (quarters) {
    case 0:
      sincx = bpp;
      sincy = pitch - src.w * sincx;
      signx = signy = 1;
      break;
    case 1:
      sincx = -pitch;
      sincy = bpp - sincx * src.h;
      signx = 1;
      signy = -1;
      break;
    case 2:
      sincx = -bpp;
      sincy = -src.w * sincx - pitch;
      signx = signy = -1;
      break;
    default:
      sincx = pitch;
      sincy = -sincx * src.h - bpp;
      signx = -1;
      signy = 1;
      break;
  }
  if (flipx) signx = -signx;
  const auto* sp = reinterpret_cast<const uint8_t*>(src.pixels);
  if (signx < 0) sp += (src.w - 1) * 4;
  if (signy < 0) sp += static_cast<ptrdiff_t>(src.h - 1) * src.pitch;
  for (int y = 0; y < dstH; ++y, sp += sincy)
    for (int x = 0; x < dstW; ++x, sp += sincx) *dst++ = *reinterpret_cast<const uint32_t*>(sp);
}

// A turned pixel between four source pixels, by 16-bit weights: each channel the left pixels' and the
// right ones' in each row weighed ((b - a) x weight >> 16, plus a, the sum cut to 8 bits), then the two
// rows'. On SSE2 the four channels at once in single floats, exact: every product is a whole number
// under 2^24, and the shift is a floor of a division by a power of two.
#if defined(__SSE2__)
inline __m128i FloorOf64k(__m128 product) {
  const __m128 q = _mm_mul_ps(product, _mm_set1_ps(1.0f / 65536.0f));
  const __m128i whole = _mm_cvttps_epi32(q);  // towards zero; one less below zero where not whole
  return _mm_add_epi32(whole, _mm_castps_si128(_mm_cmplt_ps(q, _mm_cvtepi32_ps(whole))));
}

inline __m128i Channels(uint32_t c) {
  const __m128i zero = _mm_setzero_si128();
  return _mm_unpacklo_epi16(_mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(c)), zero), zero);
}

uint32_t TurnBilinear(uint32_t c00, uint32_t c01, uint32_t c10, uint32_t c11, int ex, int ey) {
  const __m128i p00 = Channels(c00), p01 = Channels(c01), p10 = Channels(c10), p11 = Channels(c11);
  const __m128 wx = _mm_set1_ps(static_cast<float>(ex)), wy = _mm_set1_ps(static_cast<float>(ey));
  const __m128i low = _mm_set1_epi32(0xff);
  const auto weigh = [](__m128i a, __m128i b, __m128 w) {
    return _mm_add_epi32(FloorOf64k(_mm_mul_ps(_mm_cvtepi32_ps(_mm_sub_epi32(b, a)), w)), a);
  };
  const __m128i t1 = _mm_and_si128(weigh(p00, p01, wx), low);
  const __m128i t2 = _mm_and_si128(weigh(p10, p11, wx), low);
  __m128i out = _mm_and_si128(weigh(t1, t2, wy), low);
  out = _mm_packs_epi32(out, out);
  return static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(out, out)));
}
#else
uint32_t TurnBilinear(uint32_t c00, uint32_t c01, uint32_t c10, uint32_t c11, int ex, int ey) {
  uint32_t out = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    const int p00 = static_cast<int>((c00 >> shift) & 255), p01 = static_cast<int>((c01 >> shift) & 255);
    const int p10 = static_cast<int>((c10 >> shift) & 255), p11 = static_cast<int>((c11 >> shift) & 255);
    const int t1 = ((((p01 - p00) * ex) >> 16) + p00) & 0xff;
    const int t2 = ((((p11 - p10) * ex) >> 16) + p10) & 0xff;
    out |= static_cast<uint32_t>(((((t2 - t1) * ey) >> 16) + t1) & 0xff) << shift;
  }
  return out;
}
#endif

// Any other turn, into a cleared picture of `rect`'s size.
void TurnFree(const PixelArea& src, uint32_t* dst, const SDL_Rect& rect, double cangle, double sangle,
              const SDL_FPoint& center, bool smooth, bool flipx) {
  const int isin = static_cast<int>(sangle * 65536.0), icos = static_cast<int>(cangle * 65536.0);
  const int sw = src.w - 1, sh = src.h - 1;
  const int cx = static_cast<int>(center.x * 65536.0), cy = static_cast<int>(center.y * 65536.0);
  constexpr int kHalf = 1 << 15;
  for (int y = 0; y < rect.h; ++y) {
    const double srcX = rect.x + 0 + 0.5 - center.x;
    const double srcY = rect.y + y + 0.5 - center.y;
    int sdx = static_cast<int>((icos * srcX - isin * srcY) + cx - kHalf);
    int sdy = static_cast<int>((isin * srcX + icos * srcY) + cy - kHalf);
    for (int x = 0; x < rect.w; ++x, ++dst, sdx += icos, sdy += isin) {
      int dx = sdx >> 16, dy = sdy >> 16;
      if (!smooth) {
        if (static_cast<unsigned>(dx) < static_cast<unsigned>(src.w) &&
            static_cast<unsigned>(dy) < static_cast<unsigned>(src.h)) {
          if (flipx) dx = sw - dx;
          *dst = At(src, dx, dy);
        }
        continue;
      }
      if (flipx) dx = sw - dx;
      if (dx <= -1 || dy <= -1 || dx >= sw || dy >= sh) continue;
      uint32_t c00 = At(src, dx, dy), c01 = At(src, dx + 1, dy), c10 = At(src, dx, dy + 1),
               c11 = At(src, dx + 1, dy + 1);
      if ((c00 | c01 | c10 | c11) == 0) continue;  // weighs to nothing: the cleared pixel stays
      if (flipx) {
        std::swap(c00, c01);
        std::swap(c10, c11);
      }
      *dst = TurnBilinear(c00, c01, c10, c11, sdx & 0xffff, sdy & 0xffff);
    }
  }
}

PixelArea Region(const PixelArea& picture, const SDL_Rect& source) {
  return PixelArea{reinterpret_cast<const uint32_t*>(reinterpret_cast<const uint8_t*>(picture.pixels) +
                                                     static_cast<ptrdiff_t>(source.y) * picture.pitch +
                                                     static_cast<ptrdiff_t>(source.x) * 4),
                   picture.pitch, source.w, source.h};
}

bool Inside(const PixelArea& picture, const SDL_Rect& source) {
  return source.x >= 0 && source.y >= 0 && source.w > 0 && source.h > 0 && source.x + source.w <= picture.w &&
         source.y + source.h <= picture.h;
}

}  // namespace

void PrepareTurning() {
  if (!kSameArithmetic) return;
  std::memset(stretched, 0, sizeof stretched);
  std::memset(turned, 0, sizeof turned);
}

bool StretchLikeRenderer(const PixelArea& picture, const SDL_Rect& source, const SDL_FRect& dest, bool smooth,
                         const SDL_Rect* visible, TurnedPicture* out) {
  if (!kSameArithmetic || picture.pixels == nullptr || !Inside(picture, source)) return false;
  const SDL_Rect whole{static_cast<int>(dest.x), static_cast<int>(dest.y), static_cast<int>(dest.w),
                       static_cast<int>(dest.h)};
  if (whole.w <= 0 || whole.h <= 0 || whole.w > kMostSide || whole.h > kMostSide) return false;
  if (whole.w == source.w && whole.h == source.h) return false;  // a plain copy, not a stretch
  if (smooth && (source.w < 2 || source.h < 2)) return false;
  SDL_Rect shown = whole;
  if (visible != nullptr && !SDL_IntersectRect(&whole, visible, &shown))
    shown = SDL_Rect{whole.x, whole.y, 0, 0};
  if (shown.w > kMostStretched || shown.h > kMostStretched) return false;
  const SDL_Rect part{shown.x - whole.x, shown.y - whole.y, shown.w, shown.h};
  if (smooth)
    StretchSmooth(Region(picture, source), stretched, whole.w, whole.h, part);
  else
    StretchSharp(Region(picture, source), stretched, whole.w, whole.h, part);
  out->area = PixelArea{stretched, shown.w * 4, shown.w, shown.h};
  out->at = shown;
  return true;
}

bool TurnLikeRenderer(const PixelArea& picture, const SDL_Rect& source, const SDL_FRect& dest, double degrees,
                      bool mirror, bool smooth, TurnedPicture* out) {
  if (!kSameArithmetic || picture.pixels == nullptr || !Inside(picture, source)) return false;
  // The renderer copies a draw turned by whole turns and not mirrored without turning it.
  if (!mirror && static_cast<int>(degrees / 360) == degrees / 360) return false;
  const SDL_Rect final{static_cast<int>(dest.x), static_cast<int>(dest.y), static_cast<int>(dest.w),
                       static_cast<int>(dest.h)};
  if (final.w <= 0 || final.h <= 0) return false;
  PixelArea src = Region(picture, source);
  if (final.w != source.w || final.h != source.h) {
    if (!smooth || source.w < 2 || source.h < 2 || final.w > kMostStretched || final.h > kMostStretched)
      return false;
    StretchSmooth(src, stretched, final.w, final.h, SDL_Rect{0, 0, final.w, final.h});
    src = PixelArea{stretched, final.w * 4, final.w, final.h};
  }
  const SDL_FPoint center{dest.w / 2.0f, dest.h / 2.0f};
  SDL_Rect rect;
  double cangle, sangle;
  TurnedBounds(final.w, final.h, degrees, center, &rect, &cangle, &sangle);
  if (rect.w <= 0 || rect.h <= 0 || rect.w > kMostTurned || rect.h > kMostTurned) return false;
  int quarters;
  if (QuarterTurns(degrees, &quarters)) {
    TurnQuarters(src, turned, rect.w, rect.h, quarters, mirror);
  } else {
    std::memset(turned, 0, sizeof(uint32_t) * rect.w * rect.h);
    TurnFree(src, turned, rect, cangle, sangle, center, smooth, mirror);
  }
  out->area = PixelArea{turned, rect.w * 4, rect.w, rect.h};
  out->at = SDL_Rect{final.x + rect.x, final.y + rect.y, rect.w, rect.h};
  return true;
}

}  // namespace media_detail
