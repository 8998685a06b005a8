// Drawing: the persistent blend, tint and filter states, image draws of every shape, rectangles.
#include <cmath>

#include "media/media_internal.h"
#include "media/overlay.h"

namespace media_detail {
namespace {

int blendMode = kBlendNone;
int blendParam = 255;
int tintR = 255, tintG = 255, tintB = 255;
int filterMode = 0;

constexpr double kDegreesPerRadian = 180.0 / 3.14159265358979323846;

SDL_BlendMode SdlBlend(int trans, bool opaque = false) {
  switch (blendMode) {
    case kBlendAlpha:
      // At full opacity an image without transparent pixels is a plain copy, which is much faster.
      return opaque && blendParam == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    case kBlendAdd:
      return SDL_BLENDMODE_ADD;
    case kBlendMul:
      return SDL_BLENDMODE_MUL;
    default:
      // No blending: an opaque copy, except that a transparent image keeps its transparent parts.
      return trans != 0 && !opaque ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE;
  }
}

int SdlAlpha() { return blendMode == kBlendNone ? 255 : blendParam; }

// SDL's multiply adds src x dst to dst x (1 - srcA); scaling the source colour by the weight as well
// makes it dst x (1 - w) + dst x src x w, so weight 0 leaves the screen alone.
int Channel(int value, int tint) {
  const int tinted = value * tint / 255;
  return blendMode == kBlendMul ? tinted * blendParam / 255 : tinted;
}

SDL_RendererFlip Flip(int mirror) { return mirror != 0 ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE; }

// Sets the texture's states from the layer's, touching only those that changed since its last draw.
void SetTextureStates(TextureSlot& slot, SDL_BlendMode blend, int alpha, int r, int g, int b) {
  if (slot.blend != blend) {
    SDL_SetTextureBlendMode(slot.texture, blend);
    slot.blend = blend;
  }
  if (slot.alpha != alpha) {
    SDL_SetTextureAlphaMod(slot.texture, static_cast<Uint8>(alpha));
    slot.alpha = alpha;
  }
  if (slot.r != r || slot.g != g || slot.b != b) {
    SDL_SetTextureColorMod(slot.texture, static_cast<Uint8>(r), static_cast<Uint8>(g), static_cast<Uint8>(b));
    slot.r = r;
    slot.g = g;
    slot.b = b;
  }
  if (slot.scale != filterMode) {
    SDL_SetTextureScaleMode(slot.texture, filterMode != 0 ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    slot.scale = filterMode;
  }
}

bool Begin(int handle, int trans, ImageView* view) {
  if (!video.initialised || !FindImage(handle, view)) return false;
  PrepareTexture(*view->slot, trans);
  return true;
}

int DrawRotated(float cx, float cy, double scale, double angle, int handle, int trans, int mirror) {
  ImageView view;
  if (!Begin(handle, trans, &view)) return -1;
  const float w = static_cast<float>(view.rect.w * scale);
  const float h = static_cast<float>(view.rect.h * scale);
  const SDL_FRect dest{cx - w / 2, cy - h / 2, w, h};
  // Unturned and unflipped is a plain copy: the software renderer's turning path makes a scratch
  // image on every call.
  const int result = angle == 0.0 && mirror == 0
                         ? SDL_RenderCopyF(video.renderer, view.slot->texture, &view.rect, &dest)
                         : SDL_RenderCopyExF(video.renderer, view.slot->texture, &view.rect, &dest,
                                             angle * kDegreesPerRadian, nullptr, Flip(mirror));
  return result == 0 ? 0 : -1;
}

}  // namespace

void PrepareTexture(TextureSlot& slot, int trans) {
  SetTextureStates(slot, SdlBlend(trans, slot.opaque), SdlAlpha(), Channel(255, tintR), Channel(255, tintG),
                   Channel(255, tintB));
}

void PrepareDrawColour(int r, int g, int b) {
  SDL_SetRenderDrawBlendMode(video.renderer, SdlBlend(0));
  SDL_SetRenderDrawColor(video.renderer, static_cast<Uint8>(r * tintR / 255),
                         static_cast<Uint8>(g * tintG / 255), static_cast<Uint8>(b * tintB / 255),
                         static_cast<Uint8>(SdlAlpha()));
}

void ResetDrawState() {
  blendMode = kBlendNone;
  blendParam = 255;
  tintR = tintG = tintB = 255;
  filterMode = 0;
}

DrawState SaveDrawState() { return DrawState{blendMode, blendParam, tintR, tintG, tintB, filterMode}; }

void RestoreDrawState(const DrawState& state) {
  blendMode = state.mode;
  blendParam = state.param;
  tintR = state.r;
  tintG = state.g;
  tintB = state.b;
  filterMode = state.filter;
}

}  // namespace media_detail

using namespace media_detail;

int SetBlendMode(int mode, int param) {
  if (mode != kBlendNone && mode != kBlendAlpha && mode != kBlendAdd && mode != kBlendMul) return -1;
  blendMode = mode;
  blendParam = SDL_clamp(param, 0, 255);
  return 0;
}

int SetDrawTint(int r, int g, int b) {
  tintR = SDL_clamp(r, 0, 255);
  tintG = SDL_clamp(g, 0, 255);
  tintB = SDL_clamp(b, 0, 255);
  return 0;
}

int SetFilterMode(int mode) {
  filterMode = mode != 0 ? 1 : 0;
  return 0;
}

int DrawImage(int x, int y, int handle, int trans) {
  ImageView view;
  if (!Begin(handle, trans, &view)) return -1;
  const SDL_Rect dest{x, y, view.rect.w, view.rect.h};
  return SDL_RenderCopy(video.renderer, view.slot->texture, &view.rect, &dest) == 0 ? 0 : -1;
}

int DrawImageF(float x, float y, int handle, int trans) {
  ImageView view;
  if (!Begin(handle, trans, &view)) return -1;
  const SDL_FRect dest{x, y, static_cast<float>(view.rect.w), static_cast<float>(view.rect.h)};
  return SDL_RenderCopyF(video.renderer, view.slot->texture, &view.rect, &dest) == 0 ? 0 : -1;
}

int DrawImageRotated(int cx, int cy, double scale, double angle, int handle, int trans, int mirror) {
  return DrawRotated(static_cast<float>(cx), static_cast<float>(cy), scale, angle, handle, trans, mirror);
}

int DrawImageRotatedF(float cx, float cy, double scale, double angle, int handle, int trans, int mirror) {
  return DrawRotated(cx, cy, scale, angle, handle, trans, mirror);
}

int DrawImageRegion(int x, int y, int sx, int sy, int w, int h, int handle, int trans, int mirror) {
  ImageView view;
  if (w <= 0 || h <= 0 || !Begin(handle, trans, &view)) return -1;
  // The region is clipped to the image; the part that remains keeps its place on the screen.
  int left = sx, top = sy, right = sx + w, bottom = sy + h;
  left = SDL_max(left, 0);
  top = SDL_max(top, 0);
  right = SDL_min(right, view.rect.w);
  bottom = SDL_min(bottom, view.rect.h);
  if (right <= left || bottom <= top) return 0;
  const SDL_Rect source{view.rect.x + left, view.rect.y + top, right - left, bottom - top};
  // Mirrored, the region's left edge lands on the right.
  const int destX = mirror != 0 ? x + (sx + w - right) : x + (left - sx);
  const SDL_Rect dest{destX, y + (top - sy), right - left, bottom - top};
  return SDL_RenderCopyEx(video.renderer, view.slot->texture, &source, &dest, 0.0, nullptr, Flip(mirror)) == 0
             ? 0
             : -1;
}

int DrawImageQuadF(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4, int handle,
                   int trans) {
  ImageView view;
  if (!video.initialised || !FindImage(handle, &view)) return -1;
  // Corners clockwise from the top-left; tint and opacity ride on the vertex colours.
  TextureSlot& slot = *view.slot;
  SetTextureStates(slot, SdlBlend(trans), 255, 255, 255, 255);
  const float u0 = static_cast<float>(view.rect.x) / slot.w, v0 = static_cast<float>(view.rect.y) / slot.h;
  const float u1 = static_cast<float>(view.rect.x + view.rect.w) / slot.w;
  const float v1 = static_cast<float>(view.rect.y + view.rect.h) / slot.h;
  const SDL_Color colour{static_cast<Uint8>(Channel(255, tintR)), static_cast<Uint8>(Channel(255, tintG)),
                         static_cast<Uint8>(Channel(255, tintB)), static_cast<Uint8>(SdlAlpha())};
  const SDL_Vertex vertices[4] = {
      {{x1, y1}, colour, {u0, v0}},
      {{x2, y2}, colour, {u1, v0}},
      {{x3, y3}, colour, {u1, v1}},
      {{x4, y4}, colour, {u0, v1}},
  };
  static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
  const int result = SDL_RenderGeometry(video.renderer, slot.texture, vertices, 4, kIndices, 6);
  // The software renderer leaves the vertex colour on the texture; the next draw sets its own again.
  slot.alpha = slot.r = slot.g = slot.b = -1;
  return result == 0 ? 0 : -1;
}

int DrawImageQuad(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4, int handle, int trans) {
  return DrawImageQuadF(static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2),
                        static_cast<float>(y2), static_cast<float>(x3), static_cast<float>(y3),
                        static_cast<float>(x4), static_cast<float>(y4), handle, trans);
}

unsigned MakeColor(int r, int g, int b) {
  return (static_cast<unsigned>(SDL_clamp(r, 0, 255)) << 16) |
         (static_cast<unsigned>(SDL_clamp(g, 0, 255)) << 8) | static_cast<unsigned>(SDL_clamp(b, 0, 255));
}

int DrawRect(int x1, int y1, int x2, int y2, unsigned colour, int filled) {
  if (!video.initialised) return -1;
  if (x2 <= x1 || y2 <= y1) return 0;
  PrepareDrawColour((colour >> 16) & 255, (colour >> 8) & 255, colour & 255);
  const SDL_Rect rect{x1, y1, x2 - x1, y2 - y1};  // x2 and y2 are just outside
  const int result =
      filled != 0 ? SDL_RenderFillRect(video.renderer, &rect) : SDL_RenderDrawRect(video.renderer, &rect);
  return result == 0 ? 0 : -1;
}

void DrawWithPlainStates(void (*draw)()) {
  if (draw == nullptr) return;
  const DrawState saved = SaveDrawState();
  ResetDrawState();
  draw();
  RestoreDrawState(saved);
}
