// What the media layer's files share among themselves. Nothing outside src/media includes this.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "media/media.h"
#include "media/pixel_blend.h"

namespace media_detail {

// ---- Set-up and video (media_system.cpp) ----

struct VideoState {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  // With the software renderer (headless, or a window without a GPU worth using) every frame is drawn
  // into this surface, the renderer's own target, which the media layer can blend into itself and shows
  // by copying it into the window; backBuffer is then null. With a GPU renderer the frame is drawn into
  // backBuffer, a texture, and `frame` is null.
  SDL_Surface* frame = nullptr;
  SDL_Texture* frameCopy = nullptr;   // software: the frame's pixels as a texture, for screen captures
  SDL_Texture* backBuffer = nullptr;  // GPU: every frame is drawn here
  SDL_Texture* drawTarget = nullptr;  // the back buffer (null with the software renderer) or a screen image
  int width = 800;
  int height = 600;
  bool initialised = false;
  bool headless = false;
  uint32_t clears = 0;  // ClearScreen calls: a frame's count, for what must hold from one frame to the next
  // The part of the back buffer a ClearScreen has still to paint, and its colour (see SettleClear).
  SDL_Rect pendingClear{0, 0, 0, 0};
  SDL_Color pendingColour{0, 0, 0, 255};
};
extern VideoState video;

// A clear of the back buffer waits for the frame's first draws, since a stage's background copies over
// all of it. Everything that draws into the back buffer or reads it calls SettleClear() first, which
// paints what is still waiting; a draw that copies an opaque rectangle over it calls
// SettleClearUnder(rect) instead, which only takes that rectangle's share off the wait when it leaves a
// rectangle (a band along an edge, or everything).
void SettleClear();
void SettleClearUnder(const SDL_Rect& overwritten);

const MediaConfig& Config();

// ---- Images (images.cpp) ----

// Bands of whole rows of a picture that are all transparent (kTileHidden), all opaque (kTileOpaque) or
// mixed (kTileShown), top to bottom; count 0 when the picture is not worth drawing band by band.
constexpr int kMaxRowBands = 4;
struct RowBand {
  int top, bottom;  // texture rows, bottom just outside
  uint8_t kind;
};
struct RowBands {
  int count = 0;
  RowBand band[kMaxRowBands];
};

// A texture with the render states last given to SDL, so that draws only change what differs.
struct TextureSlot {
  SDL_Texture* texture = nullptr;
  int w = 0, h = 0;
  int refs = 0;         // images cut from it
  bool target = false;  // a screen image: can be drawn into and captured into
  bool opaque = false;  // every pixel has full alpha (or the texture has no alpha at all)
  SDL_BlendMode blend = SDL_BLENDMODE_INVALID;
  int alpha = -1, r = -1, g = -1, b = -1;
  int scale = -1;
  uint32_t serial = 0;  // a number of its own, never reused, for the sprite cache's keys
  // For big pictures with transparent parts (a frame around the screen): one byte per tile of
  // kShownTile x kShownTile pixels, kTileHidden, kTileShown or kTileOpaque; empty when not worked out.
  std::vector<uint8_t> shownTiles;
  // Their pixels (ARGB8888), kept for the frame's own blending with the software renderer; or null.
  SDL_Surface* pixels = nullptr;
  // A streaming texture, made so with the software frame: the media layer reads its pixels (the
  // software renderer's own, through SDL_LockTexture) to blend them onto the frame itself.
  bool lockable = false;
  // The same for an opaque picture (RGB888: its spare byte is not alpha, so never blended from), read
  // for copies the media layer darkens itself.
  bool readable = false;
  // For smaller pictures with transparent parts (blocks, platforms): see RowBands.
  RowBands rowBands;
  // Pictures read from a file: the file's length and hash, so a parked texture can be found again.
  size_t fileSize = 0;
  uint64_t fileHash = 0;
  bool parked = false;  // no image uses it; kept for a reload of the same file
  uint64_t parkedAt = 0;
  // Big pictures drawn dimmed frame after frame: the picture dimmed by `dimmedTint` (0xRRGGBB; -1 none),
  // and the tint of the last dimmed draw with the frame it was in (see DimmedPicture in draw.cpp).
  TextureSlot* dimmed = nullptr;
  int dimmedTint = -1, lastTint = -1;
  uint32_t lastTintFrame = 0;
};

struct ImageView {
  TextureSlot* slot;
  SDL_Rect rect;  // the image's part of the texture
};

constexpr int kShownTile = 32;
constexpr uint8_t kTileHidden = 0;  // every pixel fully transparent
constexpr uint8_t kTileShown = 1;   // some pixel shows
constexpr uint8_t kTileOpaque = 2;  // every pixel fully opaque

// A picture's pixels for the frame's own drawing: the kept copy of a big picture's, or a streaming
// texture's own, held locked while this lives; no pixels when the picture has neither. An opaque
// picture's are handed out only when asked for (`opaqueToo`), for copies: their spare byte is no alpha.
class PicturePixels {
 public:
  explicit PicturePixels(TextureSlot& slot, bool opaqueToo = false);
  ~PicturePixels();
  PicturePixels(const PicturePixels&) = delete;
  PicturePixels& operator=(const PicturePixels&) = delete;
  const PixelArea& area() const { return area_; }

 private:
  TextureSlot& slot_;
  PixelArea area_;
  bool locked_ = false;
};

// Frees a picture's dimmed copy (when it is deleted or parked).
void DropDimmedPicture(TextureSlot& slot);

// Resolves a handle; false for anything that is not a live image.
bool FindImage(int handle, ImageView* view);
void ShutdownImages();

// ---- Draw state (draw.cpp) ----

// Sets a texture's render states, touching only those that changed since its last draw.
void SetTextureStates(TextureSlot& slot, SDL_BlendMode blend, int alpha, int r, int g, int b, int filter);

// Puts the layer's blend, tint and filter states on a texture for one draw.
void PrepareTexture(TextureSlot& slot, int trans);
// Puts the layer's blend state (with tint) on the renderer's own colour for primitives.
void PrepareDrawColour(int r, int g, int b);
void ResetDrawState();

// Blend, tint and filter as callers left them, for code that must draw its own way and put them back.
struct DrawState {
  int mode, param, r, g, b, filter;
};
DrawState SaveDrawState();
void RestoreDrawState(const DrawState& state);

// True when the renderer in use is SDL's software renderer.
bool SoftwareRenderer();

// ---- Row bands (row_bands.cpp) ----

// The row bands of an ARGB8888 picture with transparent parts.
RowBands FindRowBands(const SDL_Surface* surface);
// Draws `source` of `slot` (its states already prepared) with its corner at x, y band by band when it is
// blended plainly onto the back buffer by the software renderer: opaque bands copied, transparent ones
// skipped, the same pixels at a fraction of the cost; false when the caller must draw it.
bool DrawRowBands(TextureSlot& slot, const SDL_Rect& source, int x, int y);

// ---- Save folder upkeep (save_files.cpp) ----

// Removes the temporary files of the data file at `resolved` that no running process is writing.
void RemoveStaleTemporaries(const char* resolved);

// ---- Turned and scaled sprites (sprite_cache.cpp) ----

// What a draw puts on its texture: blending, opacity and tint.
struct SpriteStates {
  SDL_BlendMode blend;
  int alpha, r, g, b;
};
extern bool drawShortcuts;  // see SetDrawShortcuts
void StartSpriteCache();    // once the renderer exists; only a software renderer uses the cache
void ShutdownSpriteCache();
// Draws `source` of `slot` at `dest` (turned by `degrees` and flipped when `turned`, else stretched with
// `filter`) from the cache; false when the cache cannot take this draw and the caller must draw it.
bool DrawCachedSprite(TextureSlot& slot, const SDL_Rect& source, const SDL_FRect& dest, double degrees,
                      int mirror, bool turned, int filter, const SpriteStates& states);
// Draws `source` of `slot` unturned and unscaled with its corner at x, y (truncated, as the renderer
// places it) from the cache, when the draw is dimmed under plain blending; false when it cannot.
bool DrawDimmedCopy(TextureSlot& slot, const SDL_Rect& source, float x, float y, const SpriteStates& states);
// Draws a smooth stretch of `source` at `dest` through a picture kept for the run, pixel for pixel as
// the renderer draws it but without its scratch picture per draw; false when it cannot take the draw.
bool DrawStretchedSprite(TextureSlot& slot, const SDL_Rect& source, const SDL_FRect& dest, int filter,
                         const SpriteStates& states);

// ---- Text (text.cpp) ----

void DrawDebugOverlay();  // the frame's DebugPrint lines
void ShutdownText();

// ---- Sound (sound.cpp, music_stream.cpp) ----

void InitSound();
void ShutdownSound();

struct MusicStream;
// Opens a decoder over Ogg Vorbis bytes held in memory (the stream keeps them); nullptr if unreadable.
MusicStream* OpenMusicStream(std::vector<uint8_t>&& bytes);
void CloseMusicStream(MusicStream* stream);
double MusicStreamSeconds(const MusicStream* stream);
void StartMusicStream(MusicStream* stream, bool loop, bool fromStart);
void StopMusicStream(MusicStream* stream);
bool MusicStreamPlaying(const MusicStream* stream);
void SetMusicStreamVolume(MusicStream* stream, int volume128);
void SetMusicStreamLoopMillis(MusicStream* stream, int ms);
int PullMusicFrames(MusicStream* stream, bool loop, int16_t* out, int frames);  // see media_testing.h
// Adds every playing stream's next `bytes` to `out` (what the mixing hook does).
void MixMusicStreams(uint8_t* out, int bytes);
// Installs the mixer's hook (`mix` fills the output) once audio is open; removes it before audio closes.
void InstallMusicHook(void (*mix)(void*, Uint8*, int));
void RemoveMusicHook();

// The effects' voices and the last stage of the mix (effect_voices.cpp). A voice per WAV handle, by index.
constexpr int kMaxEffectVoices = 256;
void StartVoice(int index, const int16_t* samples, uint32_t count, bool loop, bool fromStart);
void StopVoice(int index);     // fades out what it plays
void ReleaseVoice(int index);  // silent at once: its samples are about to be freed
bool VoicePlaying(int index);
void SetVoiceVolume(int index, int volume128);
// The music and every voice mixed, lifted and limited: `frames` stereo frames into `out`.
void MixOutput(int16_t* out, int frames);
void InstallMixHook();
void ResetMix();  // silences every voice and clears the limiter and the clip count
long MixClippedSamples();

// ---- Input (input.cpp) ----

void InitInput();
void ShutdownInput();
void HandleInputEvent(const SDL_Event& event);

// ---- Files (files.cpp) ----

// Reads a whole game file (a "dat/..." path) into memory; false when it cannot be read.
bool ReadWholeFile(const char* gamePath, std::vector<uint8_t>& out);
void ShutdownFiles();

// ---- Clock and random numbers (clock_random.cpp) ----

void StartClock();
void SeedFromConfig();

}  // namespace media_detail
