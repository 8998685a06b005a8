// Turned, flipped and smoothly scaled sprites from a cache. The software renderer turns a sprite by
// making a scratch picture, turning it pixel by pixel into a second one and blending that onto the
// screen, every draw; bullets and sparks keep their angle and size from frame to frame, so the turned
// picture is kept in an atlas the second time a draw is seen and later draws of it are plain blits.
//
// The atlas holds exactly what the renderer's own turning makes (turned there by the media layer with
// the renderer's arithmetic, or drawn there by the renderer, copying without blending), placed in a
// margin of transparent pixels, which add nothing to the screen under the blend modes used here. So a
// picture from the cache is the picture the renderer would draw.
#include <cmath>
#include <cstring>

#include "media/media_internal.h"
#include "media/media_testing.h"
#include "media/pixel_blend.h"
#include "media/sprite_turn.h"

namespace media_detail {
namespace {

constexpr int kAtlasSide = 2048;
// The atlas is filled band by band; when the last is full the oldest band starts afresh, so a full atlas
// drops a quarter of its entries, not all of them at once (which made the next frame turn every sprite
// in view again).
constexpr int kAtlasBands = 4;
constexpr int kBandHeight = kAtlasSide / kAtlasBands;
constexpr int kMaxEntrySide = 384;  // bigger pictures are drawn the ordinary way
static_assert(kMaxEntrySide <= kBandHeight, "an entry fits in a band");
constexpr int kEntrySlots = 8192;  // power of two
constexpr int kSeenSlots = 4096;   // power of two
// Smooth stretches too big for the atlas (a charge ring eight times its size) are stretched into this
// picture, kept for the whole run, instead of a scratch picture SDL makes and zeroes on every draw.
constexpr int kScratchSide = 1024;

struct SpriteKey {
  uint32_t serial;  // the texture's; never reused
  SDL_Rect source;
  float w, h;  // the size drawn, before any turn (its half is the centre of the turn)
  double degrees;
  uint8_t mirror, filter, turned;
  uint8_t r, g, b;  // the tint the picture is kept dimmed by; 255 when it is kept as it is

  bool operator==(const SpriteKey& o) const {
    return serial == o.serial && source.x == o.source.x && source.y == o.source.y && source.w == o.source.w &&
           source.h == o.source.h && std::memcmp(&w, &o.w, sizeof w) == 0 &&
           std::memcmp(&h, &o.h, sizeof h) == 0 && std::memcmp(&degrees, &o.degrees, sizeof degrees) == 0 &&
           mirror == o.mirror && filter == o.filter && turned == o.turned && r == o.r && g == o.g && b == o.b;
  }
};

struct SpriteEntry {
  uint32_t generation = 0;  // live when equal to its band's generation
  int band = 0;
  uint64_t hash = 0;
  SpriteKey key{};
  SDL_Rect area{};         // in the atlas
  int padX = 0, padY = 0;  // the area's left and top edge, this far before the draw's whole-pixel corner
};

struct Atlas {
  TextureSlot slot;                            // the atlas texture and its render states
  uint32_t bandGeneration[kAtlasBands] = {1};  // a band's entries are live while it keeps its number
  uint32_t lastGeneration = 1;                 // numbers are never given twice
  int band = 0;                                // the band being filled, shelf by shelf
  int shelfX = 0, shelfY = 0, shelfH = 0;      // shelfY within the band
  SpriteEntry entries[kEntrySlots];
  uint64_t seen[kSeenSlots] = {};
  Uint32 readBack[kMaxEntrySide * kMaxEntrySide];  // an entry's pixels, read to trim it
  // With the software frame: the atlas's pixels where entries are (kAtlasSide a row), which the media
  // layer blends onto the frame itself; null otherwise.
  Uint32* mirror = nullptr;
};

Atlas* atlas = nullptr;
TextureSlot scratch;  // see kScratchSide
long hits = 0;
long entriesMade = 0;

uint64_t Mix(uint64_t h, uint64_t v) {
  h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
  return h;
}

uint64_t HashKey(const SpriteKey& k) {
  uint32_t w, h;
  uint64_t d;
  std::memcpy(&w, &k.w, sizeof w);
  std::memcpy(&h, &k.h, sizeof h);
  std::memcpy(&d, &k.degrees, sizeof d);
  uint64_t hash = Mix(k.serial, static_cast<uint64_t>(k.source.x) << 32 | static_cast<uint32_t>(k.source.y));
  hash = Mix(hash, static_cast<uint64_t>(k.source.w) << 32 | static_cast<uint32_t>(k.source.h));
  hash = Mix(hash, static_cast<uint64_t>(w) << 32 | h);
  hash = Mix(hash, d);
  hash = Mix(hash, static_cast<uint64_t>(k.mirror) | k.filter << 8 | k.turned << 16 | k.r << 24 |
                       static_cast<uint64_t>(k.g) << 32 | static_cast<uint64_t>(k.b) << 40);
  // Every bit stirred into the low ones the tables are indexed by: turns twice as big share all their
  // low bits (6, 12, 24 and 48 degrees) and would otherwise push each other out of the table of draws seen.
  hash ^= hash >> 33;
  hash *= 0xff51afd7ed558ccdULL;
  hash ^= hash >> 33;
  hash *= 0xc4ceb9fe1a85ec53ULL;
  hash ^= hash >> 33;
  return hash == 0 ? 1 : hash;
}

bool Live(const SpriteEntry& e) { return e.generation != 0 && e.generation == atlas->bandGeneration[e.band]; }

// Goes on to the next band and starts it afresh: its entries are dropped at once by the change of number.
void NextBand() {
  atlas->band = (atlas->band + 1) % kAtlasBands;
  atlas->bandGeneration[atlas->band] = ++atlas->lastGeneration;
  atlas->shelfX = atlas->shelfY = atlas->shelfH = 0;
}

// A free area of w x h (at most kBandHeight high) in the atlas, on the current shelf or a new one, in the
// next band when this one is full.
SDL_Rect PlaceArea(int w, int h) {
  if (atlas->shelfX + w > kAtlasSide) {
    atlas->shelfY += atlas->shelfH;
    atlas->shelfX = atlas->shelfH = 0;
  }
  if (atlas->shelfY + h > kBandHeight) NextBand();
  const SDL_Rect area{atlas->shelfX, atlas->band * kBandHeight + atlas->shelfY, w, h};
  atlas->shelfX += w;
  atlas->shelfH = SDL_max(atlas->shelfH, h);
  return area;
}

// Trims an entry whose pixels are in `readBack` (and copies them to the atlas's own copy).
void TrimReadBack(SpriteEntry& entry) {
  SDL_Rect& area = entry.area;
  int left = area.w, right = -1, top = area.h, bottom = -1;
  for (int y = 0; y < area.h; ++y) {
    const Uint32* row = atlas->readBack + static_cast<size_t>(y) * area.w;
    int x = 0;
    while (x < area.w && (row[x] >> 24) == 0) ++x;
    if (x == area.w) continue;
    int last = area.w - 1;
    while ((row[last] >> 24) == 0) --last;
    left = SDL_min(left, x);
    right = SDL_max(right, last);
    top = SDL_min(top, y);
    bottom = y;
  }
  if (right < 0) {
    area.w = area.h = 0;
    return;
  }
  const SDL_Rect whole = area;
  area = SDL_Rect{area.x + left, area.y + top, right - left + 1, bottom - top + 1};
  entry.padX -= left;
  entry.padY -= top;
  if (atlas->mirror != nullptr) {
    for (int y = 0; y < area.h; ++y)
      std::memcpy(atlas->mirror + static_cast<size_t>(area.y + y) * kAtlasSide + area.x,
                  atlas->readBack + static_cast<size_t>(top + y) * whole.w + left, area.w * sizeof(Uint32));
  }
}

// Shrinks an entry's area, just drawn in the atlas (the render target), to the smallest rectangle holding
// every pixel that is not fully transparent; the pixels left out add nothing to the screen. A turned
// sprite's area is a square around the circle it turns in, and a glow fades out well inside its picture:
// the trimmed area is often much smaller, and every later draw blends only that. An entry with nothing
// to show keeps an empty area. False when the pixels could not be read: the entry is still right kept
// whole, only dearer, except where the media layer blends from its own copy of the atlas, which then
// lacks them.
bool TrimEntry(SpriteEntry& entry) {
  if (SDL_RenderReadPixels(video.renderer, &entry.area, SDL_PIXELFORMAT_ARGB8888, atlas->readBack,
                           entry.area.w * static_cast<int>(sizeof(Uint32))) != 0)
    return false;
  TrimReadBack(entry);
  return true;
}

// Turns or stretches the sprite into its cleared area of the atlas as the renderer would, when the
// media layer can make the very pixels: a picture whose pixels it can read, untinted (a copy without
// blending tints before it turns), the picture inside the area. False when the renderer must do it.
bool TurnIntoAtlas(TextureSlot& slot, const SpriteKey& key, SpriteEntry& entry) {
  if (atlas->mirror == nullptr || key.r != 255 || key.g != 255 || key.b != 255) return false;
  PicturePixels picture(slot);
  TurnedPicture turn;
  const SDL_Rect& area = entry.area;
  const SDL_FRect dest{static_cast<float>(area.x + entry.padX), static_cast<float>(area.y + entry.padY),
                       key.w, key.h};
  const bool made = key.turned != 0 ? TurnLikeRenderer(picture.area(), key.source, dest, key.degrees,
                                                       key.mirror != 0, key.filter != 0, &turn)
                                    : StretchLikeRenderer(picture.area(), key.source, dest, key.filter != 0,
                                                          nullptr, &turn);
  if (!made) return false;
  const SDL_Rect& at = turn.at;
  if (at.x < area.x || at.y < area.y || at.x + at.w > area.x + area.w || at.y + at.h > area.y + area.h)
    return false;
  std::memset(atlas->readBack, 0, sizeof(Uint32) * area.w * area.h);
  for (int y = 0; y < at.h; ++y)
    std::memcpy(atlas->readBack + static_cast<size_t>(at.y - area.y + y) * area.w + (at.x - area.x),
                reinterpret_cast<const uint8_t*>(turn.area.pixels) + static_cast<size_t>(y) * turn.area.pitch,
                sizeof(Uint32) * at.w);
  // The atlas picture gets the pixels too, for the draws the renderer blends from it.
  if (SDL_UpdateTexture(atlas->slot.texture, &area, atlas->readBack,
                        area.w * static_cast<int>(sizeof(Uint32))) != 0)
    return false;
  TrimReadBack(entry);
  return true;
}

// A draw seen for the first time, onto the frame: turned or stretched as the renderer does it and
// blended with the frame's own blending; false when the renderer must draw it.
bool DrawOnce(TextureSlot& slot, const SDL_Rect& source, const SDL_FRect& dest, double degrees, int mirror,
              bool turned, int filter, const SpriteStates& states) {
  FrameBlend how;
  if (atlas->mirror == nullptr || video.drawTarget != nullptr ||
      !FrameBlendFor(states.blend, states.alpha, states.r, states.g, states.b, &how))
    return false;
  PicturePixels picture(slot);
  TurnedPicture turn;
  const SDL_Rect frameArea{0, 0, video.frame->w, video.frame->h};
  const bool made =
      turned ? TurnLikeRenderer(picture.area(), source, dest, degrees, mirror != 0, filter != 0, &turn)
             : StretchLikeRenderer(picture.area(), source, dest, filter != 0, &frameArea, &turn);
  if (!made) return false;
  SDL_RenderFlush(video.renderer);
  BlendOntoFrame(turn.area.pixels, turn.area.pitch, SDL_Rect{0, 0, turn.at.w, turn.at.h}, turn.at, how);
  return true;
}

// Has the renderer draw the sprite into a cleared area of the atlas, copying without blending (and
// darkening its colours by the key's tint, as a tinted draw does before it blends).
bool Render(TextureSlot& slot, const SpriteKey& key, SpriteEntry& entry) {
  if (TurnIntoAtlas(slot, key, entry)) return true;
  SDL_Renderer* renderer = video.renderer;
  if (SDL_SetRenderTarget(renderer, atlas->slot.texture) != 0) return false;
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
  SDL_RenderFillRect(renderer, &entry.area);
  SetTextureStates(slot, SDL_BLENDMODE_NONE, 255, key.r, key.g, key.b, key.filter);
  const SDL_FRect dest{static_cast<float>(entry.area.x + entry.padX),
                       static_cast<float>(entry.area.y + entry.padY), key.w, key.h};
  const int result = key.turned != 0
                         ? SDL_RenderCopyExF(renderer, slot.texture, &key.source, &dest, key.degrees, nullptr,
                                             key.mirror != 0 ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE)
                         : SDL_RenderCopyF(renderer, slot.texture, &key.source, &dest);
  const bool kept = result == 0 && (TrimEntry(entry) || atlas->mirror == nullptr);
  SDL_SetRenderTarget(renderer, video.drawTarget);
  return kept;
}

}  // namespace

void StartSpriteCache() {
  SDL_RendererInfo info;
  if (video.renderer == nullptr || SDL_GetRendererInfo(video.renderer, &info) != 0 ||
      (info.flags & SDL_RENDERER_SOFTWARE) == 0)
    return;  // a graphics card turns sprites as cheaply as it copies them
  SDL_Texture* texture = SDL_CreateTexture(video.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                           kAtlasSide, kAtlasSide);
  if (texture == nullptr) return;
  atlas = new Atlas;
  if (video.frame != nullptr) {
    // Touched now, so that the entries of the first busy frames do not stop to have it mapped.
    atlas->mirror = new Uint32[static_cast<size_t>(kAtlasSide) * kAtlasSide];
    std::memset(atlas->mirror, 0, sizeof(Uint32) * kAtlasSide * kAtlasSide);
    PrepareTurning();
  }
  atlas->slot.texture = texture;
  atlas->slot.w = atlas->slot.h = kAtlasSide;
  scratch = TextureSlot{};
  scratch.texture = SDL_CreateTexture(video.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                      kScratchSide, kScratchSide);
  scratch.w = scratch.h = kScratchSide;
}

void ShutdownSpriteCache() {
  if (atlas == nullptr) return;
  SDL_DestroyTexture(atlas->slot.texture);
  delete[] atlas->mirror;
  delete atlas;
  atlas = nullptr;
  if (scratch.texture != nullptr) SDL_DestroyTexture(scratch.texture);
  scratch = TextureSlot{};
}

bool DrawStretchedSprite(TextureSlot& slot, const SDL_Rect& source, const SDL_FRect& dest, int filter,
                         const SpriteStates& states) {
  if (scratch.texture == nullptr || !drawShortcuts || slot.opaque || slot.target) return false;
  const int w = static_cast<int>(dest.w), h = static_cast<int>(dest.h);
  if (w <= 0 || h <= 0) return false;
  // Stretched by the media layer and blended onto the frame, where it can make the very pixels.
  FrameBlend how;
  TurnedPicture stretch;
  if (filter != 0 && video.frame != nullptr && video.drawTarget == nullptr &&
      FrameBlendFor(states.blend, states.alpha, states.r, states.g, states.b, &how)) {
    PicturePixels picture(slot);
    const SDL_Rect frameArea{0, 0, video.frame->w, video.frame->h};
    if (StretchLikeRenderer(picture.area(), source, dest, true, &frameArea, &stretch)) {
      SDL_RenderFlush(video.renderer);
      BlendOntoFrame(stretch.area.pixels, stretch.area.pitch, SDL_Rect{0, 0, stretch.at.w, stretch.at.h},
                     stretch.at, how);
      ++hits;
      return true;
    }
  }
  // Otherwise the renderer's own steps for a smooth stretch under blending, or one reaching past the
  // target's edge: a plain stretch into a picture of the drawn size, then that picture blitted at the
  // truncated corner with the draw's blending, opacity and tint.
  if (w > kScratchSide || h > kScratchSide) return false;
  SDL_Renderer* renderer = video.renderer;
  if (SDL_SetRenderTarget(renderer, scratch.texture) != 0) return false;
  SetTextureStates(slot, SDL_BLENDMODE_NONE, 255, 255, 255, 255, filter);
  const SDL_Rect area{0, 0, w, h};
  const int result = SDL_RenderCopy(renderer, slot.texture, &source, &area);
  SDL_SetRenderTarget(renderer, video.drawTarget);
  if (result != 0) return false;
  SetTextureStates(scratch, states.blend, states.alpha, states.r, states.g, states.b, 0);
  const SDL_Rect to{static_cast<int>(dest.x), static_cast<int>(dest.y), w, h};
  SDL_RenderCopy(renderer, scratch.texture, &area, &to);
  ++hits;
  return true;
}

bool DrawCachedSprite(TextureSlot& slot, const SDL_Rect& source, const SDL_FRect& dest, double degrees,
                      int mirror, bool turned, int filter, const SpriteStates& states) {
  if (atlas == nullptr || !drawShortcuts || slot.opaque || slot.target) return false;
  // Blending that leaves the screen alone where the atlas is transparent.
  if (states.blend != SDL_BLENDMODE_BLEND && states.blend != SDL_BLENDMODE_ADD) return false;
  const int w = static_cast<int>(dest.w), h = static_cast<int>(dest.h);
  if (w <= 0 || h <= 0) return false;
  int padX = 0, padY = 0, areaW = w, areaH = h;
  if (turned) {
    // The turned picture stays within the circle through the corners, a pixel or two of rounding aside.
    const int radius = static_cast<int>(std::ceil(std::hypot(dest.w, dest.h) / 2)) + 2;
    padX = radius - w / 2;
    padY = radius - h / 2;
    areaW = areaH = 2 * radius + 2;
  }
  // Too big for the atlas: turned or stretched for this draw alone.
  if (areaW > kMaxEntrySide || areaH > kMaxEntrySide) {
    if (!DrawOnce(slot, source, dest, degrees, mirror, turned, filter, states)) return false;
    ++hits;  // served without a scratch picture, as a stretch through the kept one is
    return true;
  }
  // Dimmed under plain blending (the stage behind the ranking) and blended by the renderer, the atlas
  // keeps the picture dimmed, so its draws blend untinted colours: the renderer blends those several
  // times faster than it blends with a tint, within a level of rounding where a pixel is partly
  // transparent. Added light keeps its tint: the renderer adds either way at the same cost, so the
  // picture stays exact there. The frame's own blending takes a tint exactly at no extra cost.
  const bool ownBlending = atlas->mirror != nullptr && video.drawTarget == nullptr;
  const bool dimmed = states.blend == SDL_BLENDMODE_BLEND &&
                      (states.r != 255 || states.g != 255 || states.b != 255) && !ownBlending;
  const uint8_t keepR = static_cast<uint8_t>(dimmed ? states.r : 255);
  const uint8_t keepG = static_cast<uint8_t>(dimmed ? states.g : 255);
  const uint8_t keepB = static_cast<uint8_t>(dimmed ? states.b : 255);

  const SpriteKey key{slot.serial,
                      source,
                      dest.w,
                      dest.h,
                      turned ? degrees : 0.0,
                      static_cast<uint8_t>(mirror != 0),
                      static_cast<uint8_t>(filter),
                      static_cast<uint8_t>(turned),
                      keepR,
                      keepG,
                      keepB};
  const uint64_t hash = HashKey(key);
  SpriteEntry* entry = nullptr;
  for (int probe = 0; probe < 8; ++probe) {
    SpriteEntry& e = atlas->entries[(hash + probe) & (kEntrySlots - 1)];
    if (Live(e) && e.hash == hash && e.key == key) {
      entry = &e;
      break;
    }
  }
  if (entry == nullptr) {
    // A draw seen once is not kept (a sprite that turns every frame never comes back): it is turned and
    // blended for this draw alone.
    uint64_t& seen = atlas->seen[hash & (kSeenSlots - 1)];
    if (seen != hash) {
      seen = hash;
      return DrawOnce(slot, source, dest, degrees, mirror, turned, filter, states);
    }
    for (int probe = 0; probe < 8 && entry == nullptr; ++probe) {
      SpriteEntry& e = atlas->entries[(hash + probe) & (kEntrySlots - 1)];
      if (!Live(e)) entry = &e;
    }
    if (entry == nullptr) entry = &atlas->entries[hash & (kEntrySlots - 1)];
    const SDL_Rect area = PlaceArea(areaW, areaH);
    *entry = SpriteEntry{atlas->bandGeneration[atlas->band], atlas->band, hash, key, area, padX, padY};
    if (!Render(slot, key, *entry)) {
      entry->generation = 0;
      return false;
    }
    ++entriesMade;
  }
  const int r = dimmed ? 255 : states.r, g = dimmed ? 255 : states.g, b = dimmed ? 255 : states.b;
  // The renderer places a sprite at the whole pixel its corner's coordinates truncate to.
  const SDL_Rect to{static_cast<int>(dest.x) - entry->padX, static_cast<int>(dest.y) - entry->padY,
                    entry->area.w, entry->area.h};
  FrameBlend how;
  if (entry->area.w <= 0) {
    // nothing shows
  } else if (atlas->mirror != nullptr && video.drawTarget == nullptr &&
             FrameBlendFor(states.blend, states.alpha, r, g, b, &how)) {
    SDL_RenderFlush(video.renderer);
    BlendOntoFrame(atlas->mirror, kAtlasSide * static_cast<int>(sizeof(Uint32)), entry->area, to, how);
  } else {
    SetTextureStates(atlas->slot, states.blend, states.alpha, r, g, b, 0);
    SDL_RenderCopy(video.renderer, atlas->slot.texture, &entry->area, &to);
  }
  ++hits;
  return true;
}

bool DrawDimmedCopy(TextureSlot& slot, const SDL_Rect& source, float x, float y, const SpriteStates& states) {
  if (states.blend != SDL_BLENDMODE_BLEND || (states.r == 255 && states.g == 255 && states.b == 255))
    return false;
  // The frame's own blending takes a tinted copy of a picture whose pixels it can read as it is.
  if (video.frame != nullptr && video.drawTarget == nullptr && (slot.lockable || slot.pixels != nullptr))
    return false;
  const SDL_FRect dest{x, y, static_cast<float>(source.w), static_cast<float>(source.h)};
  return DrawCachedSprite(slot, source, dest, 0.0, 0, false, 0, states);
}

bool drawShortcuts = true;

}  // namespace media_detail

void SetDrawShortcuts(bool on) { media_detail::drawShortcuts = on; }

namespace {

SDL_malloc_func sdlMalloc = nullptr;
SDL_calloc_func sdlCalloc = nullptr;
SDL_realloc_func sdlRealloc = nullptr;
SDL_free_func sdlFree = nullptr;
long sdlAllocations = 0;

void* CountedMalloc(size_t size) {
  ++sdlAllocations;
  return sdlMalloc(size);
}
void* CountedCalloc(size_t count, size_t size) {
  ++sdlAllocations;
  return sdlCalloc(count, size);
}
void* CountedRealloc(void* p, size_t size) {
  ++sdlAllocations;
  return sdlRealloc(p, size);
}

}  // namespace

void CountSdlAllocations(bool on) {
  // The counting functions hand every call on to SDL's own, so memory crosses between them freely.
  if (on && sdlMalloc == nullptr) {
    SDL_GetMemoryFunctions(&sdlMalloc, &sdlCalloc, &sdlRealloc, &sdlFree);
    SDL_SetMemoryFunctions(CountedMalloc, CountedCalloc, CountedRealloc, sdlFree);
    sdlAllocations = 0;
  } else if (!on && sdlMalloc != nullptr) {
    SDL_SetMemoryFunctions(sdlMalloc, sdlCalloc, sdlRealloc, sdlFree);
    sdlMalloc = nullptr;
  }
}

long SdlAllocationCount() { return sdlAllocations; }

long SpriteCacheHits() { return media_detail::hits; }
long SpriteCacheEntriesMade() { return media_detail::entriesMade; }
