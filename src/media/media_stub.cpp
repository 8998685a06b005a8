// Minimal bodies so that everything links while the real media layer lands.
#include <cstdarg>
#include <cstring>

#include "media/media.h"

// Gives each media entry point a body that opens no window, device or file. Set-up and frame calls
// report success with 0, while loading, querying and drawing images, fonts and sounds fail with
// -1, and file reads behave as if already at their end. Time is a counter that only SleepMillis
// moves, so NowMillis advances by exactly what callers slept. Keyboard and pad reads return
// whatever SetScriptedInput last stored.
void ConfigureMedia(const MediaConfig&) {}
int ChangeWindowMode(int) { return 0; }
int SetWindowTitle(const char*) { return 0; }
int SetScreenMode(int, int, int, int) { return 0; }
int MediaInit() { return 0; }
int MediaEnd() { return 0; }
bool MediaIsHeadless() { return true; }
int AskYesNo(const char*, const char*) { return -1; }
void ShowMessageBox(const char*, const char*) {}
int PumpMessages() { return 0; }
int SetDrawTarget(int) { return 0; }
int SetClearColor(int, int, int) { return 0; }
int ClearScreen() { return 0; }
int PresentFrame() { return 0; }
int SaveBackBufferPng(const char*) { return -1; }
// Starts at 0 and changes only through SleepMillis, so two NowMillis calls with no sleep between
// them return the same value.
static int64_t virtualNow = 0;
int64_t NowMillis() { return virtualNow; }
void SleepMillis(int64_t ms) { virtualNow += ms; }
int RandInt(int) { return 0; }
void SeedRandom(uint32_t) {}
int LoadImageFile(const char*, int) { return -1; }
int LoadImageFrames(const char*, int, int, int, int, int, int*) { return -1; }
int GetImageSize(int, int*, int*) { return -1; }
int DeleteImage(int) { return -1; }
int DrawImage(int, int, int, int) { return -1; }
int DrawImageF(float, float, int, int) { return -1; }
int DrawImageRotated(int, int, double, double, int, int, int) { return -1; }
int DrawImageRotatedF(float, float, double, double, int, int, int) { return -1; }
int DrawImageRegion(int, int, int, int, int, int, int, int, int) { return -1; }
int DrawImageQuad(int, int, int, int, int, int, int, int, int, int) { return -1; }
int DrawImageQuadF(float, float, float, float, float, float, float, float, int, int) { return -1; }
int DrawRect(int, int, int, int, unsigned, int) { return 0; }
// Packs 0xRRGGBB, keeping the low 8 bits of each channel: MakeColor(255, 128, 0) gives 0xFF8000,
// and 256 for red wraps to 0.
unsigned MakeColor(int r, int g, int b) {
  return (unsigned(r & 255) << 16) | (unsigned(g & 255) << 8) | unsigned(b & 255);
}
int SetBlendMode(int, int) { return 0; }
int SetDrawTint(int, int, int) { return 0; }
int SetFilterMode(int) { return 0; }
int MakeScreenImage(int, int, int) { return -1; }
int CaptureScreen(int, int, int, int, int, int) { return -1; }
int CreateFontToHandle(const char*, int, int, int, int, int, int, int) { return -1; }
int DrawFormatText(int, int, unsigned, int, const char*, ...) { return -1; }
int MeasureFormatText(int, const char*, ...) { return 0; }
int DebugPrint(const char*, ...) { return 0; }
int LoadSoundFile(const char*, int, int) { return -1; }
int PlaySoundHandle(int, int, int) { return -1; }
int StopSoundHandle(int) { return -1; }
int DeleteSoundHandle(int) { return -1; }
int IsSoundPlaying(int) { return -1; }
int SetSoundVolume(int, int) { return -1; }
int SetSoundLoopPoint(int, int) { return -1; }
// All zero, meaning no key down, until the first SetScriptedInput; pad bits and pad count start at
// 0 as well.
static unsigned char scriptedKeys[256];
static int scriptedPad = 0, scriptedPadCount = 0;
int ReadKeyboard(unsigned char out[256]) {
  std::memcpy(out, scriptedKeys, 256);
  return 0;
}
int GetPadCount() { return scriptedPadCount; }
int ReadPad(int) { return scriptedPad; }
// Replaces the whole scripted state at once: all 256 key bytes, the pad bits and the pad count.
void SetScriptedInput(const unsigned char keys[256], int padBits, int padCount) {
  std::memcpy(scriptedKeys, keys, 256);
  scriptedPad = padBits;
  scriptedPadCount = padCount;
}
// Reports no key and no pad bits and succeeds, whatever is scripted.
int LiveInputSnapshot(unsigned char keys[256], int* padBits) {
  std::memset(keys, 0, 256);
  *padBits = 0;
  return 0;
}
int FileOpen(const char*, int) { return 0; }
int FileGetc(int) { return -1; }
int FileGets(char*, int, int) { return -1; }
int FileEof(int) { return 1; }
int FileClose(int) { return -1; }
int WriteDataFile(const char*, const void*, size_t) { return -1; }
bool ResolveDataPath(const char*, char*, size_t) { return false; }
