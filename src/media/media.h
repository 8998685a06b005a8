// The media layer: window, drawing, fonts, sound, input, files, clock and random numbers.
// This is the only part of the game that knows SDL; everything else calls these operations.
// Handles are ints counted from 1; -1 means failure, and an invalid handle (0 included) draws or plays
// nothing. Blend mode, tint and filter mode are persistent states: they hold until changed.
#pragma once

#include <cstddef>
#include <cstdint>

// ---- Set-up (called by the entry point or the replay runner before MediaInit) ----

enum class VideoSource { Window, Headless };
enum class ClockSource { Real, Virtual };
enum class InputSource { Live, Scripted };
// Who draws a window's frames. Automatic: the graphics card's renderer, or SDL's own software renderer
// where OpenGL itself draws in software (a virtual machine, a remote desktop), which is far cheaper there.
// SDL_RENDER_DRIVER, when set, chooses instead.
enum class RendererChoice { Automatic, Software, Accelerated };

struct MediaConfig {
  VideoSource video = VideoSource::Window;
  ClockSource clock = ClockSource::Real;
  InputSource input = InputSource::Live;
  bool seedFromClock = true;  // false: use `seed`
  uint32_t seed = 1;
  const char* dataDir = nullptr;  // the dat/ tree; nullptr: searched for (see DataFolder)
  // Where the files the game writes live, at the same paths below it as below dat/ (the player's save
  // folder); nullptr: in the data tree itself.
  const char* saveDir = nullptr;
  // Replays: the sound is mixed here a frame's share at a time (CaptureMixedFrame) and written to this
  // WAV file (16-bit stereo at 44.1 kHz, the mixer's own output format) instead of being played.
  const char* mixCapturePath = nullptr;
  // Automatic also reads POLARIM_RENDERER ("software" or "accelerated") from the environment.
  RendererChoice renderer = RendererChoice::Automatic;
};

void ConfigureMedia(const MediaConfig& config);  // before MediaInit
int ChangeWindowMode(int windowed);              // 1: run in a window (before MediaInit)
int SetWindowTitle(const char* utf8);
// The window's icon, from a picture of the data tree ("dat/img/icon.png"); kept for a window opened
// later. 0 when the picture was read, -1 when it cannot be (the window then keeps the desktop's icon).
int SetWindowIcon(const char* gamePath);
int SetScreenMode(int w, int h, int bits, int hz);
int MediaInit();  // -1 on failure, with the reason in MediaError
int MediaEnd();
bool MediaIsHeadless();
// Why MediaInit last failed (empty when it did not).
const char* MediaError();
// The renderer drawing the window's frames (SDL's name: "software", "opengl", ...); "" before MediaInit.
const char* RendererName();

// Full screen after start-up (the settings screen); nothing happens without a window.
void SetFullScreen(bool on);
bool IsFullScreen();
// True once after the player switched between full screen and a window with Alt+Enter.
bool TakeFullScreenSwitch();
// True once after the window lost the keyboard focus (checked once a frame).
bool TakeFocusLoss();

// Yes/No question before start-up: 1 yes, 0 no, -1 when no box can be shown. The buttons read はい and
// いいえ unless other words are given.
int AskYesNo(const char* utf8Text, const char* utf8Caption, const char* utf8Yes = nullptr,
             const char* utf8No = nullptr);
// Error box, and the same line on stderr (headless or without a display: only on stderr).
void ShowMessageBox(const char* utf8Text, const char* utf8Caption);

// ---- Frame ----

int PumpMessages();  // 0 while the window lives
// kBackBuffer, or an image made by MakeScreenImage; 0 on success.
int SetDrawTarget(int target);
constexpr int kBackBuffer = -2;
int SetClearColor(int r, int g, int b);
int ClearScreen();  // 0 on success
int PresentFrame();
// Writes the back buffer as it stands to a PNG file (screenshots); 0 on success.
int SaveBackBufferPng(const char* path);
// Reads a rectangle of the back buffer as 0xAARRGGBB pixels, row by row (tests, tools); 0 on success.
int ReadBackBufferPixels(int x, int y, int w, int h, uint32_t* argb);

// ---- Clock and random numbers ----

int64_t NowMillis();           // steady milliseconds (virtual in a replay)
void SleepMillis(int64_t ms);  // real sleep, or the virtual clock advances
int RandInt(int n);            // uniform 0..n inclusive
void SeedRandom(uint32_t seed);

// ---- Images ----

int LoadImageFile(const char* path, int hint = 0);  // format found from content
// Cuts `count` frames of w x h, row by row, from a sheet of `columns` x `rows`; 0 or -1.
int LoadImageFrames(const char* path, int count, int columns, int rows, int w, int h, int* out);
int GetImageSize(int handle, int* w, int* h);
int DeleteImage(int handle);
int DrawImage(int x, int y, int handle, int trans);
int DrawImageF(float x, float y, int handle, int trans);
int DrawImageRotated(int cx, int cy, double scale, double angle, int handle, int trans, int mirror = 0);
int DrawImageRotatedF(float cx, float cy, double scale, double angle, int handle, int trans, int mirror = 0);
int DrawImageRegion(int x, int y, int sx, int sy, int w, int h, int handle, int trans, int mirror = 0);
int DrawImageQuad(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4, int handle, int trans);
int DrawImageQuadF(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4, int handle,
                   int trans);
int DrawRect(int x1, int y1, int x2, int y2, unsigned colour, int filled);
unsigned MakeColor(int r, int g, int b);

enum BlendMode { kBlendNone = 0, kBlendAlpha = 1, kBlendAdd = 2, kBlendMul = 11 };
int SetBlendMode(int mode, int param);  // param clamped to 0..255
int SetDrawTint(int r, int g, int b);   // each clamped to 0..255
int SetFilterMode(int mode);            // 0 nearest, 1 bilinear
int MakeScreenImage(int w, int h, int alpha);
// An image of `count` copies of image `handle` side by side, made once: a bar of equal steps drawn as one
// copy of its part instead of a copy per step. -1 when it cannot be made.
int MakeRepeatedImage(int handle, int count);
int CaptureScreen(int x1, int y1, int x2, int y2, int handle, int unused = 1);

// ---- Fonts and text (UTF-8) ----

int CreateFontToHandle(const char* face, int size, int thickness, int type, int charset = -1, int edge = -1,
                       int italic = 0, int handle = -1);
int DrawFormatText(int x, int y, unsigned colour, int font, const char* format, ...)
    __attribute__((format(printf, 5, 6)));
int MeasureFormatText(int font, const char* format, ...) __attribute__((format(printf, 2, 3)));
// Text over the screen (and on stderr), drawn at the end of the frame.
int DebugPrint(const char* format, ...) __attribute__((format(printf, 1, 2)));

// ---- Sound ----

int LoadSoundFile(const char* path, int bufferCount = 3, int unused = -1);  // WAV or Ogg Vorbis
enum PlayType { kPlayBackground = 1, kPlayLoop = 3 };
int PlaySoundHandle(int handle, int type, int fromStart = 1);
int StopSoundHandle(int handle);
int DeleteSoundHandle(int handle);
int IsSoundPlaying(int handle);              // 1 playing, 0 not, -1 invalid
int SetSoundVolume(int volume, int handle);  // 0..255, 0 silent
int SetSoundLoopPoint(int ms, int handle);   // a loop resumes there (Ogg Vorbis; a WAV loops whole)
// A muted handle plays silent at any volume until unmuted; its volume is kept.
int SetSoundMute(int handle, bool muted);
int SoundLengthMillis(int handle);  // -1 invalid
// With a mix capture configured: mixes the next 1/60 s (735 frames) of everything playing, as the mixer
// would, into the capture file. 0, or -1 when there is no capture.
int CaptureMixedFrame();
// Samples of the capture so far whose mix went past full scale (and were clipped).
long CapturedClippedSamples();

// ---- Input ----

// Key codes the game uses (index into the ReadKeyboard snapshot).
enum KeyCode {
  kKeyEscape = 1,
  kKeyLShift = 42,
  kKeyZ = 44,
  kKeyC = 46,
  kKeyUp = 200,
  kKeyLeft = 203,
  kKeyRight = 205,
  kKeyDown = 208,
};
int ReadKeyboard(unsigned char out[256]);  // 1 = down
int GetPadCount();
int ReadPad(int pad);  // bits 0-3 down, left, right, up; bit 4+k: button k+1
// Scripted input (replays): the snapshot the next ReadKeyboard/ReadPad report.
void SetScriptedInput(const unsigned char keys[256], int padBits, int padCount);
// Live input as this frame saw it, for recording (keys snapshot + pad bits).
int LiveInputSnapshot(unsigned char keys[256], int* padBits);

// ---- Files (paths are game paths such as "dat/list/rank.lst") ----

int FileOpen(const char* path, int unused = 0);    // handle, 0 on failure
int FileGetc(int handle);                          // byte, 255 at end of file (and -1 on a bad handle)
int FileGets(char* buffer, int size, int handle);  // one line, CR LF dropped; -1 at end
int FileEof(int handle);                           // non-zero at end
int FileClose(int handle);
// Replaces a data file whole: written to a temporary file beside it, then renamed over it, so a crash
// mid-write leaves the old file intact. It goes to the save folder when one is configured, and a file
// there is read in place of the data tree's. 0 on success, -1 on failure.
int WriteDataFile(const char* path, const void* bytes, size_t length);
// The player's own save folder (made if missing), without a trailing slash; false when it cannot be
// made, with the reason in `out`.
bool UserSaveFolder(char* out, size_t outSize);
// Copies the data tree's file to the save folder unless the save folder has it already (the shipped
// defaults on a first start). 0 when the save folder holds the file afterwards, -1 otherwise.
int CopyDefaultToSaves(const char* path);
// The real file-system path of a game path (for tools and tests). Returns false when it does not fit.
bool ResolveDataPath(const char* path, char* out, size_t outSize);
// The same in the save folder (the data tree when none is configured).
bool ResolveSavePath(const char* path, char* out, size_t outSize);
// The data folder in use: the configured one, or else the first that exists of "dat" beside the
// executable and the installed data folder (found from the executable, then from the install prefix).
const char* DataFolder();
// Every folder DataFolder looks at, one a line (for the message when none holds the game's data).
void DescribeDataSearch(char* out, size_t outSize);
// Reads data files from dat/lang/CODE/ first where a copy is there (the same path below dat/), for a
// language other than the game's own; nullptr or "" reads the data tree alone. A code that is not a short
// plain name is taken as "".
void SetLanguageFolder(const char* code);
// True when the game path names a plain file that exists in the data folder.
bool DataFileExists(const char* path);
