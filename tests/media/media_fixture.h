// Starts the media layer once per test program, headless, with a virtual clock, scripted input, a fixed
// seed and a temporary data folder that is removed when the program ends.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "media/media.h"

// The temporary folder standing for "dat/".
const std::string& TestDataDir();
// Points the media layer's files at the temporary data folder without starting it: file tests that fork
// stay a process of one thread.
void ConfigureTestMedia();
// Starts the media layer if it is not running yet; false if it cannot start.
bool StartTestMedia();
// Writes `bytes` to "dat/<relative>" in the temporary data folder.
void WriteTestFile(const std::string& relative, const std::vector<uint8_t>& bytes);
std::vector<uint8_t> ReadTestFile(const std::string& relative);
// One back-buffer pixel as 0xAARRGGBB.
uint32_t BackBufferPixel(int x, int y);
// The whole 800 x 600 back buffer, row by row, as 0xAARRGGBB.
std::vector<uint32_t> BackBufferPicture();
// Plain blending, no tint, no smoothing: the draw states a comparison starts from.
void ResetDrawStates();
// The back buffer after `draw` over the picture `backdrop`, from and back to the plain draw states.
template <typename Draw>
std::vector<uint32_t> PictureOver(int backdrop, Draw draw) {
  ResetDrawStates();
  ClearScreen();
  DrawImage(0, 0, backdrop, 0);
  draw();
  ResetDrawStates();
  return BackBufferPicture();
}
// The largest difference of any colour channel of any pixel of two pictures of one size, in levels.
int MostLevels(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b);

// An RGBA image encoded as PNG (stored, uncompressed), for image fixtures. `rgba` holds w x h pixels
// as 0xAARRGGBB.
std::vector<uint8_t> EncodePng(int w, int h, const std::vector<uint32_t>& argb);
