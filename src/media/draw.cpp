// Drawing: the persistent blend, tint and filter states, image draws of every shape, rectangles.
#include <cmath>

#include "media/media_internal.h"
#include "media/overlay.h"
#include "media/pixel_blend.h"
#include "media/sprite_turn.h"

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

}  // namespace

void SetTextureStates(TextureSlot& slot, SDL_BlendMode blend, int alpha, int r, int g, int b, int filter) {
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
  if (slot.scale != filter) {
    SDL_SetTextureScaleMode(slot.texture, filter != 0 ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    slot.scale = filter;
  }
}

namespace {

SpriteStates StatesFor(const TextureSlot& slot, int trans) {
  return SpriteStates{SdlBlend(trans, slot.opaque), SdlAlpha(), Channel(255, tintR), Channel(255, tintG),
                      Channel(255, tintB)};
}

// True when nothing of a sprite turned about (cx, cy) can reach the draw target.
bool OutsideTarget(float cx, float cy, float w, float h) {
  int tw = video.width, th = video.height;
  if (video.drawTarget != nullptr) SDL_QueryTexture(video.drawTarget, nullptr, nullptr, &tw, &th);
  const float reach = std::hypot(w, h) / 2 + 2;
  return cx + reach < 0 || cy + reach < 0 || cx - reach > static_cast<float>(tw) ||
         cy - reach > static_cast<float>(th);
}

// A picture drawn with the same tint for a few frames running (the stage's background, blocks and
// frame behind the ranking) is kept dimmed in a picture of its own, dimmed by the renderer's own tinted
// copy, so that its later draws copy or blend plain colours. A fade, whose tint changes every frame or
// two, never makes one. Null when the draw must go the ordinary way.
constexpr uint32_t kDimmedAfterFrames = 2;

TextureSlot* DimmedPicture(TextureSlot& slot, const SpriteStates& s) {
  if (!drawShortcuts || slot.target || !SoftwareRenderer()) return nullptr;
  const int tint = s.r << 16 | s.g << 8 | s.b;
  if (slot.dimmed != nullptr && slot.dimmedTint == tint) return slot.dimmed;
  const bool held = slot.lastTint == tint && video.clears - slot.lastTintFrame >= kDimmedAfterFrames;
  if (slot.lastTint != tint) {
    slot.lastTint = tint;
    slot.lastTintFrame = video.clears;
  }
  // One made a frame, so that a stage's pictures dimmed together do not all cost the same frame.
  static uint32_t madeInFrame = 0;
  if (!held || madeInFrame == video.clears) return nullptr;
  madeInFrame = video.clears;
  if (slot.dimmed == nullptr) {
    Uint32 format = 0;
    if (SDL_QueryTexture(slot.texture, &format, nullptr, nullptr, nullptr) != 0) return nullptr;
    SDL_Texture* texture =
        SDL_CreateTexture(video.renderer, format, SDL_TEXTUREACCESS_TARGET, slot.w, slot.h);
    if (texture == nullptr) return nullptr;
    slot.dimmed = new TextureSlot;
    slot.dimmed->texture = texture;
    slot.dimmed->w = slot.w;
    slot.dimmed->h = slot.h;
    slot.dimmed->opaque = slot.opaque;
  }
  slot.dimmedTint = -1;
  if (SDL_SetRenderTarget(video.renderer, slot.dimmed->texture) != 0) return nullptr;
  SetTextureStates(slot, SDL_BLENDMODE_NONE, 255, s.r, s.g, s.b, 0);
  const int result = SDL_RenderCopy(video.renderer, slot.texture, nullptr, nullptr);
  SDL_SetRenderTarget(video.renderer, video.drawTarget);
  if (result != 0) return nullptr;
  slot.dimmedTint = tint;
  return slot.dimmed;
}

// Darkens an area of the target by a multiplying fill: the frame darkened by the media layer itself,
// with the fill's own arithmetic, or the renderer's fill.
void DarkenArea(const SDL_Rect& area, int r, int g, int b) {
  if (video.frame != nullptr && video.drawTarget == nullptr) {
    SDL_RenderFlush(video.renderer);
    DarkenFrameArea(area, r, g, b);
    return;
  }
  SDL_SetRenderDrawBlendMode(video.renderer, SDL_BLENDMODE_MOD);
  SDL_SetRenderDrawColor(video.renderer, static_cast<Uint8>(r), static_cast<Uint8>(g), static_cast<Uint8>(b),
                         255);
  SDL_RenderFillRect(video.renderer, &area);
}

// A tinted opaque picture (a fading or dimmed background) onto the back buffer: copied as it is and
// darkened by one multiplying fill, which gives the software renderer's tinted copy pixel for pixel at
// a fraction of the cost of its generic tinting blitter; or, dimmed by the same tint frame after frame,
// copied from its dimmed picture, which holds the same pixels.
bool DrawDarkenedCopy(TextureSlot& slot, const SDL_Rect& source, const SDL_Rect& dest, int trans) {
  if (!drawShortcuts || video.drawTarget != video.backBuffer || !slot.opaque || blendMode == kBlendMul)
    return false;
  if (tintR == 255 && tintG == 255 && tintB == 255) return false;
  const SpriteStates s = StatesFor(slot, trans);
  if (s.blend != SDL_BLENDMODE_NONE || s.alpha != 255 || !SoftwareRenderer()) return false;
  // Into the software frame the media layer copies it darkened itself, in one pass.
  if (video.frame != nullptr && video.drawTarget == nullptr) {
    const PicturePixels picture(slot, true);
    if (picture.area().pixels != nullptr) {
      SDL_RenderFlush(video.renderer);
      DarkenCopyOntoFrame(picture.area().pixels, picture.area().pitch, source, dest, s.r, s.g, s.b);
      return true;
    }
  }
  if (TextureSlot* dimmed = DimmedPicture(slot, s)) {
    SetTextureStates(*dimmed, SDL_BLENDMODE_NONE, 255, 255, 255, 255, filterMode);
    return SDL_RenderCopy(video.renderer, dimmed->texture, &source, &dest) == 0;
  }
  SetTextureStates(slot, SDL_BLENDMODE_NONE, 255, 255, 255, 255, filterMode);
  if (SDL_RenderCopy(video.renderer, slot.texture, &source, &dest) != 0) return false;
  DarkenArea(dest, s.r, s.g, s.b);
  return true;
}

// Calls `copy(part, dest)` for every run of tiles of `source` (a picture placed with its corner at x, y)
// whose kind `wanted` accepts.
template <typename Wanted, typename Copy>
void ForTileRuns(const TextureSlot& slot, const SDL_Rect& source, int x, int y, Wanted wanted, Copy copy) {
  const int columns = (slot.w + kShownTile - 1) / kShownTile;
  const int right = source.x + source.w, bottom = source.y + source.h;
  for (int top = source.y; top < bottom;) {
    const int rowEnd = SDL_min((top / kShownTile + 1) * kShownTile, bottom);
    const uint8_t* tiles = &slot.shownTiles[static_cast<size_t>(top / kShownTile) * columns];
    for (int left = source.x; left < right;) {
      const int tile = left / kShownTile;
      if (!wanted(tiles[tile])) {
        left = (tile + 1) * kShownTile;
        continue;
      }
      int end = tile + 1;
      while (end * kShownTile < right && wanted(tiles[end])) ++end;
      const int runEnd = SDL_min(end * kShownTile, right);
      const SDL_Rect part{left, top, runEnd - left, rowEnd - top};
      copy(part, SDL_Rect{x + left - source.x, y + top - source.y, part.w, part.h});
      left = runEnd;
    }
    top = rowEnd;
  }
}

// A big picture with transparent parts, blended: only its runs of tiles that show anything are copied,
// since a fully transparent pixel leaves the screen as it is under these blend modes. `x` and `y` are
// where the renderer puts the picture's corner. Dimmed onto the back buffer under plain blending at full
// opacity (the stage behind the ranking), the fully opaque tiles are copied and darkened by a fill, which
// is what the renderer's tinted blending does with an opaque pixel, at a fraction of the cost.
bool DrawShownTiles(TextureSlot& slot, const SDL_Rect& source, int x, int y, SDL_BlendMode blend) {
  if (!drawShortcuts || slot.shownTiles.empty()) return false;
  if (blend != SDL_BLENDMODE_BLEND && blend != SDL_BLENDMODE_ADD && blend != SDL_BLENDMODE_MUL) return false;
  const int r = slot.r, g = slot.g, b = slot.b;
  // Into the software frame the media layer draws it itself, from its kept pixels, exactly.
  const bool ownBlending = slot.pixels != nullptr && video.frame != nullptr && video.drawTarget == nullptr;
  FrameBlend how;
  if (ownBlending && FrameBlendFor(blend, slot.alpha, r, g, b, &how)) {
    // Under plain blending at full opacity an opaque pixel lands as it is, darkened by the tint.
    const bool copyOpaque = blend == SDL_BLENDMODE_BLEND && slot.alpha == 255;
    SDL_RenderFlush(video.renderer);
    const auto* pixels = static_cast<const uint32_t*>(slot.pixels->pixels);
    const int pitch = slot.pixels->pitch;
    if (copyOpaque)
      ForTileRuns(
          slot, source, x, y, [](uint8_t t) { return t == kTileOpaque; },
          [&](const SDL_Rect& part, const SDL_Rect& dest) {
            DarkenCopyOntoFrame(pixels, pitch, part, dest, r, g, b);
          });
    ForTileRuns(
        slot, source, x, y,
        [copyOpaque](uint8_t t) { return t == kTileShown || (t == kTileOpaque && !copyOpaque); },
        [&](const SDL_Rect& part, const SDL_Rect& dest) { BlendOntoFrame(pixels, pitch, part, dest, how); });
    return true;
  }
  // Elsewhere, dimmed frame after frame under plain blending, the picture is kept dimmed and its parts
  // are copied or blended from there untinted, within a level of rounding where a pixel is partly
  // transparent.
  TextureSlot* dimmed = nullptr;
  if (blend == SDL_BLENDMODE_BLEND && (r != 255 || g != 255 || b != 255))
    dimmed = DimmedPicture(slot, SpriteStates{blend, slot.alpha, r, g, b});
  if (dimmed != nullptr) {
    const int alpha = slot.alpha;
    if (alpha == 255) {
      SetTextureStates(*dimmed, SDL_BLENDMODE_NONE, 255, 255, 255, 255, slot.scale);
      ForTileRuns(
          slot, source, x, y, [](uint8_t t) { return t == kTileOpaque; },
          [&](const SDL_Rect& part, const SDL_Rect& dest) {
            SDL_RenderCopy(video.renderer, dimmed->texture, &part, &dest);
          });
    }
    SetTextureStates(*dimmed, SDL_BLENDMODE_BLEND, alpha, 255, 255, 255, slot.scale);
    ForTileRuns(
        slot, source, x, y,
        [alpha](uint8_t t) { return t == kTileShown || (t == kTileOpaque && alpha != 255); },
        [&](const SDL_Rect& part, const SDL_Rect& dest) {
          SDL_RenderCopy(video.renderer, dimmed->texture, &part, &dest);
        });
    return true;
  }
  // Under plain blending at full opacity an opaque pixel lands as it is (or darkened by the tint), so
  // the opaque tiles are plain copies, darkened by a fill when tinted.
  const bool tinted = r != 255 || g != 255 || b != 255;
  const bool copyOpaque = blend == SDL_BLENDMODE_BLEND && slot.alpha == 255 &&
                          video.drawTarget == video.backBuffer && SoftwareRenderer();
  if (copyOpaque) {
    SetTextureStates(slot, SDL_BLENDMODE_NONE, 255, 255, 255, 255, slot.scale);
    ForTileRuns(
        slot, source, x, y, [](uint8_t t) { return t == kTileOpaque; },
        [&](const SDL_Rect& part, const SDL_Rect& dest) {
          SDL_RenderCopy(video.renderer, slot.texture, &part, &dest);
          if (tinted) DarkenArea(dest, r, g, b);
        });
    SetTextureStates(slot, blend, 255, r, g, b, slot.scale);
  }
  ForTileRuns(
      slot, source, x, y,
      [copyOpaque](uint8_t t) { return t == kTileShown || (t == kTileOpaque && !copyOpaque); },
      [&](const SDL_Rect& part, const SDL_Rect& dest) {
        SDL_RenderCopy(video.renderer, slot.texture, &part, &dest);
      });
  return true;
}

// Draws `source` of a picture, unscaled, with its corner at (x, y), by the frame's own blending under
// the render states last given to the picture; false when the draw must go to the renderer.
bool BlendPictureOntoFrame(TextureSlot& slot, const SDL_Rect& source, int x, int y) {
  if (!drawShortcuts || video.frame == nullptr || video.drawTarget != nullptr) return false;
  FrameBlend how;
  if (!FrameBlendFor(slot.blend, slot.alpha, slot.r, slot.g, slot.b, &how)) return false;
  SDL_RenderFlush(video.renderer);
  const PicturePixels picture(slot);
  if (picture.area().pixels == nullptr) return false;
  BlendOntoFrame(picture.area().pixels, picture.area().pitch, source, SDL_Rect{x, y, source.w, source.h},
                 how);
  return true;
}

// Draws `source` of a picture sharply stretched to `dest` by the frame's own stretching and blending
// under the render states last given to the picture; false when the draw must go to the renderer.
bool StretchPictureOntoFrame(TextureSlot& slot, const SDL_Rect& source, const SDL_FRect& dest) {
  if (!drawShortcuts || video.frame == nullptr || video.drawTarget != nullptr) return false;
  FrameBlend how;
  if (!FrameBlendFor(slot.blend, slot.alpha, slot.r, slot.g, slot.b, &how)) return false;
  // A stretch inside the frame the renderer blends as it samples, with its general arithmetic even
  // untinted at full opacity; one reaching past an edge it stretches into a scratch picture first and
  // blends that as it blends a copy.
  const SDL_Rect to{static_cast<int>(dest.x), static_cast<int>(dest.y), static_cast<int>(dest.w),
                    static_cast<int>(dest.h)};
  if (to.x >= 0 && to.y >= 0 && to.x + to.w <= video.frame->w && to.y + to.h <= video.frame->h)
    how.plain = false;
  SDL_RenderFlush(video.renderer);
  const PicturePixels picture(slot);
  TurnedPicture stretch;
  const SDL_Rect frameArea{0, 0, video.frame->w, video.frame->h};
  if (!StretchLikeRenderer(picture.area(), source, dest, false, &frameArea, &stretch)) return false;
  BlendOntoFrame(stretch.area.pixels, stretch.area.pitch, SDL_Rect{0, 0, stretch.at.w, stretch.at.h},
                 stretch.at, how);
  return true;
}

bool Begin(int handle, int trans, ImageView* view) {
  if (!video.initialised || !FindImage(handle, view)) return false;
  PrepareTexture(*view->slot, trans);
  return true;
}

int DrawRotated(float cx, float cy, double scale, double angle, int handle, int trans, int mirror) {
  ImageView view;
  if (!video.initialised || !FindImage(handle, &view)) return -1;
  SettleClear();
  TextureSlot& slot = *view.slot;
  const float w = static_cast<float>(view.rect.w * scale);
  const float h = static_cast<float>(view.rect.h * scale);
  if (OutsideTarget(cx, cy, w, h)) return 0;
  const SDL_FRect dest{cx - w / 2, cy - h / 2, w, h};
  const double degrees = angle * kDegreesPerRadian;
  // Unturned, unflipped and unscaled is a plain copy. The software renderer's turning and smooth
  // stretching make scratch pictures on every call, which the cache spares.
  const bool turned = angle != 0.0 || mirror != 0;
  const bool scaled = static_cast<int>(w) != view.rect.w || static_cast<int>(h) != view.rect.h;
  const bool smooth = filterMode != 0 && scaled;
  // A sharp stretch (a glow growing frame by frame, the same sizes for each of a burst) samples and
  // blends the whole square, corners and all, and makes a scratch picture where it reaches past the
  // target's edge. It is kept too where the renderer blends it with the arithmetic it uses for a copy:
  // added light, or untinted blending at part opacity. (Untinted blending at full opacity copies through
  // a faster blender of the renderer's that rounds differently, and a dimmed one would be kept dimmed.)
  const SpriteStates states = StatesFor(slot, trans);
  const bool untinted = states.r == 255 && states.g == 255 && states.b == 255;
  const bool sharpKept = scaled && !smooth &&
                         (states.blend == SDL_BLENDMODE_ADD ||
                          (states.blend == SDL_BLENDMODE_BLEND && states.alpha != 255 && untinted));
  if ((turned || smooth || sharpKept) &&
      DrawCachedSprite(slot, view.rect, dest, degrees, mirror, turned, filterMode, states))
    return 0;
  if (smooth && !turned && DrawStretchedSprite(slot, view.rect, dest, filterMode, states)) return 0;
  if (!turned && !smooth && scale == 1.0 && DrawDimmedCopy(slot, view.rect, dest.x, dest.y, states)) return 0;
  PrepareTexture(slot, trans);
  // The renderer truncates the corner and the size (towards zero).
  if (!turned && !scaled &&
      BlendPictureOntoFrame(slot, view.rect, static_cast<int>(dest.x), static_cast<int>(dest.y)))
    return 0;
  if (!turned && scaled && !smooth && StretchPictureOntoFrame(slot, view.rect, dest)) return 0;
  const int result = turned ? SDL_RenderCopyExF(video.renderer, slot.texture, &view.rect, &dest, degrees,
                                                nullptr, Flip(mirror))
                            : SDL_RenderCopyF(video.renderer, slot.texture, &view.rect, &dest);
  return result == 0 ? 0 : -1;
}

}  // namespace

bool SoftwareRenderer() {
  SDL_RendererInfo info;
  return SDL_GetRendererInfo(video.renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

void PrepareTexture(TextureSlot& slot, int trans) {
  const SpriteStates s = StatesFor(slot, trans);
  SetTextureStates(slot, s.blend, s.alpha, s.r, s.g, s.b, filterMode);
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

PicturePixels::PicturePixels(TextureSlot& slot, bool opaqueToo) : slot_(slot) {
  if (slot.pixels != nullptr) {
    area_ = PixelArea{static_cast<const uint32_t*>(slot.pixels->pixels), slot.pixels->pitch, slot.pixels->w,
                      slot.pixels->h};
    return;
  }
  void* pixels = nullptr;
  int pitch = 0;
  if (!(slot.lockable || (opaqueToo && slot.readable)) ||
      SDL_LockTexture(slot.texture, nullptr, &pixels, &pitch) != 0)
    return;
  locked_ = true;
  area_ = PixelArea{static_cast<const uint32_t*>(pixels), pitch, slot.w, slot.h};
}

PicturePixels::~PicturePixels() {
  if (locked_) SDL_UnlockTexture(slot_.texture);
}

void DropDimmedPicture(TextureSlot& slot) {
  if (slot.dimmed == nullptr) return;
  SDL_DestroyTexture(slot.dimmed->texture);
  delete slot.dimmed;
  slot.dimmed = nullptr;
  slot.dimmedTint = slot.lastTint = -1;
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
  if (!video.initialised || !FindImage(handle, &view)) return -1;
  const SDL_Rect dest{x, y, view.rect.w, view.rect.h};
  // Copied without blending, the picture replaces what it covers, the colour a clear would paint too.
  if (video.drawTarget == video.backBuffer && StatesFor(*view.slot, trans).blend == SDL_BLENDMODE_NONE)
    SettleClearUnder(dest);
  else
    SettleClear();
  if (DrawDarkenedCopy(*view.slot, view.rect, dest, trans)) return 0;
  if (DrawDimmedCopy(*view.slot, view.rect, static_cast<float>(x), static_cast<float>(y),
                     StatesFor(*view.slot, trans)))
    return 0;
  PrepareTexture(*view.slot, trans);
  if (DrawShownTiles(*view.slot, view.rect, x, y, view.slot->blend)) return 0;
  if (BlendPictureOntoFrame(*view.slot, view.rect, x, y)) return 0;
  if (DrawRowBands(*view.slot, view.rect, x, y)) return 0;
  return SDL_RenderCopy(video.renderer, view.slot->texture, &view.rect, &dest) == 0 ? 0 : -1;
}

int DrawImageF(float x, float y, int handle, int trans) {
  ImageView view;
  if (!video.initialised || !FindImage(handle, &view)) return -1;
  SettleClear();
  if (DrawDimmedCopy(*view.slot, view.rect, x, y, StatesFor(*view.slot, trans))) return 0;
  PrepareTexture(*view.slot, trans);
  // The renderer truncates the corner; whole tiles after it land where they would have.
  if (x >= 0 && y >= 0 &&
      (DrawShownTiles(*view.slot, view.rect, static_cast<int>(x), static_cast<int>(y), view.slot->blend) ||
       BlendPictureOntoFrame(*view.slot, view.rect, static_cast<int>(x), static_cast<int>(y)) ||
       DrawRowBands(*view.slot, view.rect, static_cast<int>(x), static_cast<int>(y))))
    return 0;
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
  SettleClear();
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
  SettleClear();
  // Corners clockwise from the top-left; tint and opacity ride on the vertex colours.
  TextureSlot& slot = *view.slot;
  SetTextureStates(slot, SdlBlend(trans), 255, 255, 255, 255, filterMode);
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
  SettleClear();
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
