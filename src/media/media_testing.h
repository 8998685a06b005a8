// Hooks into the media layer for its own tests; the game never calls these.
#pragma once

#include <cstdint>

// Runs the decoder of an Ogg Vorbis sound handle as the mixer would, into `frames` stereo 16-bit frames
// at 44.1 kHz (volume applied), from its start and looping at its loop point if `loop`. The handle must
// not be playing. Returns the frames produced (fewer once a non-looping sound ends), -1 if the handle is
// not a decoded-as-played sound.
int PullSoundFrames(int handle, bool loop, int16_t* out, int frames);

// The steps of replacing a data file (WriteDataFile), in order; Done follows a completed rename.
enum class WriteStep { Create, Write, Sync, Rename, Done };
// Called before each step with the game path ("dat/..."), and after Done with the real path written.
// A non-zero return before a step makes it fail as a refusing disk would (a refused Write leaves half
// the bytes in the temporary file). nullptr removes the hook.
using WriteStepHook = int (*)(WriteStep step, const char* path);
void SetWriteStepHook(WriteStepHook hook);

// A joypad plugged in and out while the game runs, made with SDL's virtual joystick in the standard
// controller layout (buttons and axes numbered as SDL's game-controller API numbers them). The live input
// must be running (InputSource::Live). 0 on success, -1 otherwise.
int PlugVirtualPad();
int SetVirtualPadButton(int button, bool down);
int SetVirtualPadAxis(int axis, int value);  // -32768..32767
int UnplugVirtualPad();
// The controller mappings SDL knows (its own database, SDL_GAMECONTROLLERCONFIG and the file the media
// layer loaded); -1 when the game-controller API is not running.
int PadMappingCount();

// Pictures kept decoded after their last image was deleted, waiting for a reload of the same file.
int ParkedPictureCount();

// The window losing the keyboard focus, as the window system reports it (read by the next PumpMessages).
int PushFocusLossEvent();

// True for the OpenGL renderer names of rasterisers that draw in software (Mesa's llvmpipe and others).
bool SoftwareRasteriserName(const char* glRenderer);

// The software renderer's shortcuts (turned and smoothly scaled sprites from the sprite cache, tinted
// opaque pictures copied and darkened by a fill) on or off, to compare their pictures with the
// renderer's own; on by default.
void SetDrawShortcuts(bool on);
// Draws the sprite cache has served from its atlas since the media layer started.
long SpriteCacheHits();
// Pictures the sprite cache has turned or stretched into its atlas since the media layer started.
long SpriteCacheEntriesMade();
// Counts the allocations SDL makes from now on (on) or stops counting (off); the count restarts at 0.
void CountSdlAllocations(bool on);
long SdlAllocationCount();

// The media layer's own blending of `n` ARGB8888 pixels from `src` onto `n` RGB888 ones in `dst`, and the
// same done by SDL's blitter: blend mode kBlendAlpha (plain blending) or kBlendAdd, with the tint r, g, b
// and the opacity a (0..255 each). 0 on success.
// The frame's own multiplying darkening of a row of RGB888 pixels, and the renderer's fill doing it.
int DarkenRowOwn(uint32_t* row, int n, int r, int g, int b);
int DarkenRowWithRenderer(uint32_t* row, int n, int r, int g, int b);
int BlendRowOwn(const uint32_t* src, uint32_t* dst, int n, int blendMode, int r, int g, int b, int a);
int BlendRowWithRenderer(const uint32_t* src, uint32_t* dst, int n, int blendMode, int r, int g, int b,
                         int a);

// A pixel of what the window shows (0xAARRGGBB), when the frame is copied into the window's own surface
// (SDL's software renderer); 0 otherwise.
uint32_t WindowPixel(int x, int y);
