// Image handles: loading from memory with the format found from content, frame sheets, screen images
// and screen capture. Frames cut from one sheet share its texture.
#include <SDL_image.h>

#include "media/media_internal.h"
#include "media/media_testing.h"

namespace media_detail {
namespace {

constexpr int kMaxTextures = 2048;
constexpr int kMaxImages = 8192;

struct ImageSlot {
  int texture = -1;  // index into `textures`; -1: free
  SDL_Rect rect{};
};

TextureSlot textures[kMaxTextures];
ImageSlot images[kMaxImages];

// A stage frees its pictures and reads the same files again at every restart and boss-area start, and
// decoding is nearly all of that cost. So a picture read from a file whose last image is deleted stays
// parked, up to this many pixels in all (the oldest go first), and a load of the same bytes takes it back.
constexpr long long kParkedPixelBudget = 12LL * 1024 * 1024;

long long parkedPixels = 0;
uint64_t parkClock = 0;
uint32_t textureSerial = 0;

void DestroyTexture(int index) {
  TextureSlot& slot = textures[index];
  if (slot.parked) parkedPixels -= static_cast<long long>(slot.w) * slot.h;
  DropDimmedPicture(slot);
  SDL_DestroyTexture(slot.texture);
  if (slot.pixels != nullptr) SDL_FreeSurface(slot.pixels);
  slot = TextureSlot{};
}

int OldestParked() {
  int oldest = -1;
  for (int i = 0; i < kMaxTextures; ++i) {
    if (textures[i].parked && (oldest < 0 || textures[i].parkedAt < textures[oldest].parkedAt)) oldest = i;
  }
  return oldest;
}

int FreeTextureIndex() {
  for (int i = 0; i < kMaxTextures; ++i)
    if (textures[i].texture == nullptr) return i;
  const int oldest = OldestParked();
  if (oldest >= 0) DestroyTexture(oldest);
  return oldest;
}

uint64_t HashBytes(const std::vector<uint8_t>& bytes) {
  uint64_t hash = 1469598103934665603ULL;  // FNV-1a
  for (uint8_t b : bytes) hash = (hash ^ b) * 1099511628211ULL;
  return hash;
}

int TakeParked(const std::vector<uint8_t>& bytes, uint64_t hash) {
  for (int i = 0; i < kMaxTextures; ++i) {
    TextureSlot& slot = textures[i];
    if (slot.parked && slot.fileSize == bytes.size() && slot.fileHash == hash) {
      slot.parked = false;
      parkedPixels -= static_cast<long long>(slot.w) * slot.h;
      return i;
    }
  }
  return -1;
}

int FreeImageIndex(int from) {
  for (int i = from; i < kMaxImages; ++i)
    if (images[i].texture < 0) return i;
  return -1;
}

int CountFreeImages() {
  int n = 0;
  for (const ImageSlot& image : images) n += image.texture < 0 ? 1 : 0;
  return n;
}

// Handles count from 1, so a zero-filled handle table never names a live image.
int HandleOf(int index) { return index + 1; }

void ReleaseTexture(int index) {
  TextureSlot& slot = textures[index];
  if (--slot.refs > 0) return;
  if (slot.fileSize == 0 || slot.target) {
    DestroyTexture(index);
    return;
  }
  DropDimmedPicture(slot);
  slot.parked = true;
  slot.parkedAt = ++parkClock;
  parkedPixels += static_cast<long long>(slot.w) * slot.h;
  while (parkedPixels > kParkedPixelBudget) DestroyTexture(OldestParked());
}

int AddTexture(SDL_Texture* texture, int w, int h, bool target) {
  const int index = FreeTextureIndex();
  if (index < 0) {
    SDL_DestroyTexture(texture);
    return -1;
  }
  textures[index] = TextureSlot{};
  textures[index].texture = texture;
  textures[index].w = w;
  textures[index].h = h;
  textures[index].target = target;
  textures[index].serial = ++textureSerial;
  return index;
}

// Adds an image showing `rect` of texture `index`; -1 when the table is full.
int AddImage(int textureIndex, const SDL_Rect& rect) {
  const int index = FreeImageIndex(0);
  if (index < 0) return -1;
  images[index].texture = textureIndex;
  images[index].rect = rect;
  ++textures[textureIndex].refs;
  return HandleOf(index);
}

// Fully transparent pixels get colour 0, so that under multiply blending they leave the screen alone
// (SDL does not scale the source colour by its alpha there). True when no pixel is transparent at all.
bool ClearTransparentColour(SDL_Surface* surface) {
  bool opaque = true;
  for (int y = 0; y < surface->h; ++y) {
    Uint32* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
    for (int x = 0; x < surface->w; ++x) {
      const Uint32 alpha = row[x] >> 24;
      if (alpha == 0) row[x] = 0;
      opaque = opaque && alpha == 255;
    }
  }
  return opaque;
}

// Marks the tiles of a big picture in which some pixel is not fully transparent (kTileShown), and among
// them those whose every pixel is fully opaque (kTileOpaque); a blended draw skips the others, which would
// leave the screen as it is, and may copy the opaque ones.
std::vector<uint8_t> ShownTiles(const SDL_Surface* surface) {
  if (surface->w * surface->h < 256 * 256) return {};
  const int columns = (surface->w + kShownTile - 1) / kShownTile;
  const int rows = (surface->h + kShownTile - 1) / kShownTile;
  std::vector<uint8_t> tiles(static_cast<size_t>(columns) * rows, kTileOpaque);
  std::vector<uint8_t> shown(tiles.size(), 0);
  for (int y = 0; y < surface->h; ++y) {
    const Uint32* row =
        reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
    const size_t first = static_cast<size_t>(y / kShownTile) * columns;
    for (int x = 0; x < surface->w; ++x) {
      const Uint32 alpha = row[x] >> 24;
      if (alpha != 0) shown[first + x / kShownTile] = 1;
      if (alpha != 255) tiles[first + x / kShownTile] = kTileShown;
    }
  }
  for (size_t i = 0; i < tiles.size(); ++i)
    if (shown[i] == 0) tiles[i] = kTileHidden;
  return tiles;
}

// Decodes a game file whatever its name ends in; the texture index or -1.
int LoadTexture(const char* path) {
  if (!video.initialised) return -1;
  std::vector<uint8_t> bytes;
  if (!ReadWholeFile(path, bytes) || bytes.empty()) return -1;
  const uint64_t hash = HashBytes(bytes);
  const int parked = TakeParked(bytes, hash);
  if (parked >= 0) return parked;
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (stream == nullptr) return -1;
  SDL_Surface* surface = IMG_Load_RW(stream, 1);
  if (surface == nullptr) return -1;
  SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(surface);
  if (converted == nullptr) return -1;
  const bool opaque = ClearTransparentColour(converted);
  std::vector<uint8_t> tiles = opaque ? std::vector<uint8_t>{} : ShownTiles(converted);
  const RowBands bands = opaque ? RowBands{} : FindRowBands(converted);
  if (opaque) {
    // An opaque picture in the back buffer's own format is copied without converting each pixel.
    SDL_Surface* plain = SDL_ConvertSurfaceFormat(converted, SDL_PIXELFORMAT_RGB888, 0);
    if (plain != nullptr) {
      SDL_FreeSurface(converted);
      converted = plain;
    }
  }
  const int w = converted->w, h = converted->h;
  // Into the software frame a picture with transparent parts is blended by the media layer itself.
  // An opaque one is kept where the media layer can read it too, for copies it darkens itself.
  SDL_Texture* texture = nullptr;
  bool lockable = false, readable = false;
  if (video.frame != nullptr && (opaque || tiles.empty())) {
    texture = SDL_CreateTexture(video.renderer, opaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888,
                                SDL_TEXTUREACCESS_STREAMING, w, h);
    if (texture != nullptr && SDL_UpdateTexture(texture, nullptr, converted->pixels, converted->pitch) != 0) {
      SDL_DestroyTexture(texture);
      texture = nullptr;
    }
    lockable = texture != nullptr && !opaque;
    readable = texture != nullptr && opaque;
  }
  if (texture == nullptr) texture = SDL_CreateTextureFromSurface(video.renderer, converted);
  // A big picture with transparent parts drawn into the software frame is blended by the media layer
  // itself, from its own copy of the pixels.
  const bool keepPixels = !tiles.empty() && video.frame != nullptr;
  if (!keepPixels) SDL_FreeSurface(converted);
  if (texture == nullptr) {
    if (keepPixels) SDL_FreeSurface(converted);
    return -1;
  }
  const int index = AddTexture(texture, w, h, false);
  if (index < 0) {
    if (keepPixels) SDL_FreeSurface(converted);
    return -1;
  }
  if (keepPixels) textures[index].pixels = converted;
  textures[index].lockable = lockable;
  textures[index].readable = readable;
  textures[index].opaque = opaque;
  if (!opaque && tiles.empty()) textures[index].rowBands = bands;
  textures[index].shownTiles = std::move(tiles);
  textures[index].fileSize = bytes.size();
  textures[index].fileHash = hash;
  return index;
}

}  // namespace

bool FindImage(int handle, ImageView* view) {
  const int index = handle - 1;
  if (index < 0 || index >= kMaxImages || images[index].texture < 0) return false;
  view->slot = &textures[images[index].texture];
  view->rect = images[index].rect;
  return true;
}

void ShutdownImages() {
  for (ImageSlot& image : images) image = ImageSlot{};
  for (TextureSlot& slot : textures) {
    DropDimmedPicture(slot);
    if (slot.texture != nullptr) SDL_DestroyTexture(slot.texture);
    if (slot.pixels != nullptr) SDL_FreeSurface(slot.pixels);
    slot = TextureSlot{};
  }
  parkedPixels = 0;
}

}  // namespace media_detail

using namespace media_detail;

int LoadImageFile(const char* path, int) {
  if (CountFreeImages() == 0) return -1;
  const int texture = LoadTexture(path);
  if (texture < 0) return -1;
  return AddImage(texture, SDL_Rect{0, 0, textures[texture].w, textures[texture].h});
}

int LoadImageFrames(const char* path, int count, int columns, int rows, int w, int h, int* out) {
  if (out == nullptr || count <= 0) return -1;
  for (int i = 0; i < count; ++i) out[i] = -1;
  if (columns <= 0 || rows <= 0 || w <= 0 || h <= 0 || count > columns * rows) return -1;
  if (CountFreeImages() < count) return -1;
  const int texture = LoadTexture(path);
  if (texture < 0) return -1;
  // Every frame must lie inside the sheet; otherwise nothing is cut.
  if (columns * w > textures[texture].w || rows * h > textures[texture].h) {
    DestroyTexture(texture);
    return -1;
  }
  for (int i = 0; i < count; ++i) {
    out[i] = AddImage(texture, SDL_Rect{(i % columns) * w, (i / columns) * h, w, h});
  }
  return 0;
}

int GetImageSize(int handle, int* w, int* h) {
  ImageView view;
  if (!FindImage(handle, &view)) return -1;
  if (w != nullptr) *w = view.rect.w;
  if (h != nullptr) *h = view.rect.h;
  return 0;
}

int DeleteImage(int handle) {
  ImageView view;
  if (!FindImage(handle, &view)) return -1;
  ImageSlot& image = images[handle - 1];
  if (view.slot->texture == video.drawTarget) SetDrawTarget(kBackBuffer);
  ReleaseTexture(image.texture);
  image = ImageSlot{};
  return 0;
}

int MakeScreenImage(int w, int h, int alpha) {
  if (!video.initialised || w <= 0 || h <= 0 || w > 4096 || h > 4096) return -1;
  if (CountFreeImages() == 0) return -1;
  SDL_Texture* texture =
      SDL_CreateTexture(video.renderer, alpha != 0 ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_RGB888,
                        SDL_TEXTUREACCESS_TARGET, w, h);
  if (texture == nullptr) return -1;
  // Starts cleared: transparent when it has alpha, black otherwise.
  SDL_SetRenderTarget(video.renderer, texture);
  SDL_SetRenderDrawBlendMode(video.renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(video.renderer, 0, 0, 0, alpha != 0 ? 0 : 255);
  SDL_RenderClear(video.renderer);
  SDL_SetRenderTarget(video.renderer, video.drawTarget);
  const int index = AddTexture(texture, w, h, true);
  if (index < 0) return -1;
  textures[index].opaque = alpha == 0;
  return AddImage(index, SDL_Rect{0, 0, w, h});
}

int MakeRepeatedImage(int handle, int count) {
  ImageView view;
  if (!video.initialised || !FindImage(handle, &view) || count <= 0) return -1;
  const long long w = static_cast<long long>(view.rect.w) * count;
  if (w > 4096 || CountFreeImages() == 0) return -1;
  TextureSlot& slot = *view.slot;
  Uint32 format = 0;
  if (SDL_QueryTexture(slot.texture, &format, nullptr, nullptr, nullptr) != 0) return -1;
  SDL_Texture* texture =
      SDL_CreateTexture(video.renderer, format, SDL_TEXTUREACCESS_TARGET, static_cast<int>(w), view.rect.h);
  if (texture == nullptr) return -1;
  // Each copy lands as it is, alpha and all.
  SDL_SetRenderTarget(video.renderer, texture);
  SDL_SetRenderDrawBlendMode(video.renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(video.renderer, 0, 0, 0, 0);
  SDL_RenderClear(video.renderer);
  SetTextureStates(slot, SDL_BLENDMODE_NONE, 255, 255, 255, 255, 0);
  for (int i = 0; i < count; ++i) {
    const SDL_Rect dest{i * view.rect.w, 0, view.rect.w, view.rect.h};
    SDL_RenderCopy(video.renderer, slot.texture, &view.rect, &dest);
  }
  SDL_SetRenderTarget(video.renderer, video.drawTarget);
  const int index = AddTexture(texture, static_cast<int>(w), view.rect.h, false);
  if (index < 0) return -1;
  textures[index].opaque = slot.opaque;
  if (view.rect.y == 0 && view.rect.h == slot.h) textures[index].rowBands = slot.rowBands;  // rows alike
  return AddImage(index, SDL_Rect{0, 0, static_cast<int>(w), view.rect.h});
}

int CaptureScreen(int x1, int y1, int x2, int y2, int handle, int) {
  ImageView view;
  if (!video.initialised || !FindImage(handle, &view) || !view.slot->target) return -1;
  if (view.slot->texture == video.backBuffer) return -1;
  // The region is clipped to the screen and to the image.
  const int left = SDL_max(x1, 0), top = SDL_max(y1, 0);
  const int w = SDL_min(SDL_min(x2, video.width) - left, view.rect.w);
  const int h = SDL_min(SDL_min(y2, video.height) - top, view.rect.h);
  if (w <= 0 || h <= 0) return -1;
  SettleClear();
  const SDL_Rect source{left, top, w, h};
  const SDL_Rect dest{view.rect.x, view.rect.y, w, h};
  SDL_Texture* from = video.backBuffer;
  if (video.frame != nullptr) {  // the software frame is a surface: its pixels go through a texture
    SDL_RenderFlush(video.renderer);
    const auto* pixels = static_cast<const Uint8*>(video.frame->pixels) + top * video.frame->pitch + left * 4;
    SDL_UpdateTexture(video.frameCopy, &source, pixels, video.frame->pitch);
    from = video.frameCopy;
  }
  SDL_SetRenderTarget(video.renderer, view.slot->texture);
  SDL_RenderCopy(video.renderer, from, &source, &dest);
  SDL_SetRenderTarget(video.renderer, video.drawTarget);
  return 0;
}

int ParkedPictureCount() {
  int n = 0;
  for (const TextureSlot& slot : textures) n += slot.parked ? 1 : 0;
  return n;
}
