// Fonts found through fontconfig, UTF-8 text drawn from a small cache of rendered strings, and the
// DebugPrint lines shown over the frame.
#include <SDL_ttf.h>
#ifndef __EMSCRIPTEN__
#include <fontconfig/fontconfig.h>
#endif

#if !defined(__EMSCRIPTEN__) && __has_include(<sys/mman.h>)
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#define POLARIM_MAP_FONTS 1
#endif

#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "media/media_internal.h"

namespace media_detail {
namespace {

constexpr int kMaxFonts = 32;
constexpr int kCacheEntries = 128;
constexpr int kCachedTextMax = 256;
constexpr int kFormatMax = 1024;

struct FontSlot {
  TTF_Font* font = nullptr;
  TTF_Font* outline = nullptr;  // the same face widened by `edge`, drawn in black under the text
  int edge = 0;
  bool antialiased = true;
};

// A font file mapped into memory, shared by every font opened from it, so that a glyph met for the
// first time (the first frame of a menu draws many) is read from memory instead of by a seek and a
// read of the file each time. Kept until the text system shuts down.
struct FontFile {
  char path[1024] = "";
  const void* bytes = nullptr;
  size_t size = 0;
};

struct CachedText {
  int font = 0;
  unsigned colour = 0;
  char text[kCachedTextMax] = "";
  SDL_Texture* texture = nullptr;
  TextureSlot slot;
  int w = 0, h = 0;
  uint64_t lastUse = 0;
};

FontSlot fonts[kMaxFonts];
FontFile fontFiles[kMaxFonts];
CachedText cache[kCacheEntries];
uint64_t useCounter = 0;

// Copies as much of `src` as fits, cut at a character boundary so the copy stays valid UTF-8.
void CopyTruncated(char* dst, size_t size, const char* src) {
  size_t n = strnlen(src, size);
  if (n >= size) {
    n = size - 1;
    while (n > 0 && (static_cast<unsigned char>(src[n]) & 0xC0) == 0x80) --n;
  }
  std::memcpy(dst, src, n);
  dst[n] = '\0';
}

FontSlot* FindFont(int handle) {
  if (handle < 1 || handle > kMaxFonts || fonts[handle - 1].font == nullptr) return nullptr;
  return &fonts[handle - 1];
}

#ifdef __EMSCRIPTEN__
// The browser has no font catalogue: the page's data holds the one face the game draws with (the one
// fontconfig picks for it on the desktop), at a fixed path.
bool FindFontFile(const char*, char* path, size_t pathSize, int* index) {
  std::snprintf(path, pathSize, "%s", "/fonts/VL-PGothic-Regular.ttf");
  *index = 0;
  return true;
}
#else
struct FaceAlias {
  const char* windowsFace;
  const char* freeFace;
};
constexpr FaceAlias kFaceAliases[] = {
    {"ＭＳ Ｐゴシック", "VL PGothic"},
    {"MS PGothic", "VL PGothic"},
    {"ＭＳ ゴシック", "VL Gothic"},
    {"MS Gothic", "VL Gothic"},
};

// The installed font file that best serves `face` for Japanese text. Windows face names are matched
// to a font that has kana only when the pattern also asks for the language.
bool FindFontFile(const char* face, char* path, size_t pathSize, int* index) {
  if (FcInit() == FcFalse) return false;
  FcPattern* pattern = FcPatternCreate();
  if (face != nullptr && face[0] != '\0') {
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(face));
    // Where the face itself is not installed, its free counterpart is the next best.
    for (const FaceAlias& alias : kFaceAliases)
      if (std::strcmp(face, alias.windowsFace) == 0)
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(alias.freeFace));
  }
  FcLangSet* languages = FcLangSetCreate();
  FcLangSetAdd(languages, reinterpret_cast<const FcChar8*>("ja"));
  FcPatternAddLangSet(pattern, FC_LANG, languages);
  FcLangSetDestroy(languages);
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  bool found = false;
  if (match != nullptr) {
    FcChar8* file = nullptr;
    if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
      std::snprintf(path, pathSize, "%s", reinterpret_cast<const char*>(file));
      if (FcPatternGetInteger(match, FC_INDEX, 0, index) != FcResultMatch) *index = 0;
      found = true;
    }
    FcPatternDestroy(match);
  }
  FcPatternDestroy(pattern);
  return found;
}
#endif

// The file's bytes, mapped on first use; null where it cannot be mapped.
const FontFile* MappedFontFile(const char* path) {
#ifdef POLARIM_MAP_FONTS
  FontFile* free = nullptr;
  for (FontFile& file : fontFiles) {
    if (file.bytes != nullptr && std::strcmp(file.path, path) == 0) return &file;
    if (file.bytes == nullptr && free == nullptr) free = &file;
  }
  if (free == nullptr || std::strlen(path) >= sizeof free->path) return nullptr;
  const int fd = open(path, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return nullptr;
  struct stat info {};
  void* bytes = MAP_FAILED;
  if (fstat(fd, &info) == 0 && info.st_size > 0 && static_cast<unsigned long long>(info.st_size) <= INT32_MAX)
    bytes = mmap(nullptr, static_cast<size_t>(info.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
  close(fd);
  if (bytes == MAP_FAILED) return nullptr;
  std::snprintf(free->path, sizeof free->path, "%s", path);
  free->bytes = bytes;
  free->size = static_cast<size_t>(info.st_size);
  return free;
#else
  (void)path;
  return nullptr;
#endif
}

void UnmapFontFiles() {
#ifdef POLARIM_MAP_FONTS
  for (FontFile& file : fontFiles) {
    if (file.bytes != nullptr) munmap(const_cast<void*>(file.bytes), file.size);
    file = FontFile{};
  }
#endif
}

// Opens a face of a font file, from its mapped bytes where it could be mapped.
TTF_Font* OpenFont(const char* path, int size, int faceIndex) {
  if (const FontFile* file = MappedFontFile(path)) {
    SDL_RWops* stream = SDL_RWFromConstMem(file->bytes, static_cast<int>(file->size));
    if (stream != nullptr) return TTF_OpenFontIndexRW(stream, 1, size, faceIndex);
  }
  return TTF_OpenFontIndex(path, size, faceIndex);
}

void DropCacheEntry(CachedText& entry) {
  if (entry.texture != nullptr) SDL_DestroyTexture(entry.texture);
  entry = CachedText{};
}

// Renders `text` (several lines allowed) with its black edge into one surface.
SDL_Surface* RenderText(const FontSlot& font, unsigned colour, const char* text) {
  const SDL_Color fill{static_cast<Uint8>((colour >> 16) & 255), static_cast<Uint8>((colour >> 8) & 255),
                       static_cast<Uint8>(colour & 255), 255};
  SDL_Surface* inner = font.antialiased ? TTF_RenderUTF8_Blended_Wrapped(font.font, text, fill, 0)
                                        : TTF_RenderUTF8_Solid_Wrapped(font.font, text, fill, 0);
  if (inner == nullptr) return nullptr;
  SDL_Surface* converted = SDL_ConvertSurfaceFormat(inner, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(inner);
  if (converted == nullptr || font.outline == nullptr) return converted;
  SDL_Surface* edge = TTF_RenderUTF8_Blended_Wrapped(font.outline, text, SDL_Color{0, 0, 0, 255}, 0);
  if (edge == nullptr) return converted;
  SDL_Surface* combined = SDL_ConvertSurfaceFormat(edge, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(edge);
  if (combined == nullptr) return converted;
  SDL_SetSurfaceBlendMode(converted, SDL_BLENDMODE_BLEND);
  SDL_Rect at{font.edge, font.edge, converted->w, converted->h};
  SDL_BlitSurface(converted, nullptr, combined, &at);
  SDL_FreeSurface(converted);
  return combined;
}

// The cached rendering of (font, colour, text), made on first use; nullptr if it cannot be rendered.
CachedText* Rendered(int fontHandle, unsigned colour, const char* text) {
  FontSlot* font = FindFont(fontHandle);
  if (font == nullptr || text[0] == '\0' || std::strlen(text) >= kCachedTextMax) return nullptr;
  CachedText* oldest = &cache[0];
  for (CachedText& entry : cache) {
    if (entry.texture != nullptr && entry.font == fontHandle && entry.colour == colour &&
        std::strcmp(entry.text, text) == 0) {
      entry.lastUse = ++useCounter;
      return &entry;
    }
    if (entry.lastUse < oldest->lastUse) oldest = &entry;
  }
  DropCacheEntry(*oldest);
  SDL_Surface* surface = RenderText(*font, colour, text);
  if (surface == nullptr) return nullptr;
  oldest->texture = SDL_CreateTextureFromSurface(video.renderer, surface);
  oldest->w = surface->w;
  oldest->h = surface->h;
  SDL_FreeSurface(surface);
  if (oldest->texture == nullptr) return nullptr;
  oldest->font = fontHandle;
  oldest->colour = colour;
  std::snprintf(oldest->text, sizeof oldest->text, "%s", text);
  oldest->slot.texture = oldest->texture;
  oldest->slot.w = oldest->w;
  oldest->slot.h = oldest->h;
  oldest->lastUse = ++useCounter;
  return oldest;
}

int DrawText(int x, int y, unsigned colour, int fontHandle, const char* text) {
  if (!video.initialised) return -1;
  FontSlot* font = FindFont(fontHandle);
  if (font == nullptr) return -1;
  CachedText* entry = Rendered(fontHandle, colour, text);
  if (entry == nullptr) return text[0] == '\0' ? 0 : -1;
  SettleClear();
  PrepareTexture(entry->slot, 1);
  const SDL_Rect dest{x - font->edge, y - font->edge, entry->w, entry->h};
  return SDL_RenderCopy(video.renderer, entry->texture, nullptr, &dest) == 0 ? 0 : -1;
}

// ---- DebugPrint ----

constexpr int kDebugLines = 24;
constexpr int kDebugLineMax = 160;
constexpr int kRecentMessages = 16;

char debugLines[kDebugLines][kDebugLineMax];
int debugLineCount = 0;
int debugFont = 0;  // made on first need; -1 when no font could be made

struct RecentMessage {
  char text[kDebugLineMax] = "";
  int64_t millis = -1000000;
};
RecentMessage recent[kRecentMessages];

int64_t WallMillis() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// stderr gets each distinct message at most once a second, so a message printed every frame stays readable.
void LogToStderr(const char* text) {
  const int64_t now = WallMillis();
  RecentMessage* oldest = &recent[0];
  for (RecentMessage& message : recent) {
    if (std::strncmp(message.text, text, kDebugLineMax - 1) == 0) {
      if (now - message.millis < 1000) return;
      oldest = &message;
      break;
    }
    if (message.millis < oldest->millis) oldest = &message;
  }
  CopyTruncated(oldest->text, sizeof oldest->text, text);
  oldest->millis = now;
  std::fprintf(stderr, "%s\n", text);
}

}  // namespace

void DrawDebugOverlay() {
  if (debugLineCount == 0) return;
  if (debugFont == 0) {
    debugFont = CreateFontToHandle(nullptr, 16, 3, 3);
    if (debugFont < 0) debugFont = -1;
  }
  if (debugFont > 0) {
    const DrawState saved = SaveDrawState();
    ResetDrawState();
    for (int i = 0; i < debugLineCount; ++i) DrawText(4, 4 + i * 18, 0xFFFFFFu, debugFont, debugLines[i]);
    RestoreDrawState(saved);
  }
  debugLineCount = 0;
}

void ShutdownText() {
  for (CachedText& entry : cache) DropCacheEntry(entry);
  for (FontSlot& font : fonts) {
    if (font.outline != nullptr) TTF_CloseFont(font.outline);
    if (font.font != nullptr) TTF_CloseFont(font.font);
    font = FontSlot{};
  }
  UnmapFontFiles();
  debugFont = 0;
  debugLineCount = 0;
}

}  // namespace media_detail

using namespace media_detail;

int CreateFontToHandle(const char* face, int size, int thickness, int type, int, int edge, int italic, int) {
  if (!video.initialised || size <= 0 || size > 512) return -1;
  int index = -1;
  for (int i = 0; i < kMaxFonts && index < 0; ++i)
    if (fonts[i].font == nullptr) index = i;
  if (index < 0) return -1;
  char path[1024];
  int faceIndex = 0;
  if (!FindFontFile(face, path, sizeof path, &faceIndex)) return -1;
  FontSlot& font = fonts[index];
  font.font = OpenFont(path, size, faceIndex);
  if (font.font == nullptr) return -1;
  int style = TTF_STYLE_NORMAL;
  if (thickness >= 7) style |= TTF_STYLE_BOLD;
  if (italic != 0) style |= TTF_STYLE_ITALIC;
  TTF_SetFontStyle(font.font, style);
  // Type bit 0 asks for a black edge, bit 1 for anti-aliasing.
  font.antialiased = (type & 2) != 0;
  if ((type & 1) != 0) {
    font.edge = edge > 0 ? SDL_min(edge, 8) : 1;
    font.outline = OpenFont(path, size, faceIndex);
    if (font.outline != nullptr) {
      TTF_SetFontStyle(font.outline, style);
      TTF_SetFontOutline(font.outline, font.edge);
    } else {
      font.edge = 0;
    }
  }
  return index + 1;
}

int DrawFormatText(int x, int y, unsigned colour, int font, const char* format, ...) {
  if (format == nullptr) return -1;
  char text[kFormatMax];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  return DrawText(x, y, colour & 0xFFFFFFu, font, text);
}

int MeasureFormatText(int fontHandle, const char* format, ...) {
  FontSlot* font = FindFont(fontHandle);
  if (font == nullptr || format == nullptr) return -1;
  char text[kFormatMax];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  // The widest line.
  int widest = 0;
  char* line = text;
  for (;;) {
    char* end = std::strchr(line, '\n');
    if (end != nullptr) *end = '\0';
    int w = 0, h = 0;
    if (line[0] != '\0' && TTF_SizeUTF8(font->font, line, &w, &h) == 0) widest = SDL_max(widest, w);
    if (end == nullptr) break;
    line = end + 1;
  }
  return widest;
}

int DebugPrint(const char* format, ...) {
  if (format == nullptr) return -1;
  char text[kFormatMax];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  char* line = text;
  for (;;) {
    char* end = std::strchr(line, '\n');
    if (end != nullptr) *end = '\0';
    if (line[0] != '\0') {
      LogToStderr(line);
      if (debugLineCount < kDebugLines) {
        CopyTruncated(debugLines[debugLineCount], kDebugLineMax, line);
        ++debugLineCount;
      }
    }
    if (end == nullptr || end[1] == '\0') break;
    line = end + 1;
  }
  return 0;
}
