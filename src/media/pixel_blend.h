// The frame's own blending, for the software renderer's frame surface: the same pixels SDL's blitters
// give, several times faster.
#pragma once

#include <SDL.h>

#include <cstdint>

namespace media_detail {

// A picture of ARGB8888 pixels, `pitch` bytes a row.
struct PixelArea {
  const uint32_t* pixels = nullptr;
  int pitch = 0;
  int w = 0, h = 0;
};

// How a picture's pixels go onto the frame, as the renderer would blend them: plain blending untinted
// at full opacity (its fast blitter: each channel (src x a >> 8) + (dst x (255 - a) >> 8), a fully
// transparent pixel leaving the frame alone and an opaque one replacing it), or, with a tint or part
// opacity or as added light, its general blitter (the colour and alpha scaled by the tint and opacity,
// the colour by the alpha, then added, or blended with dst x (255 - a) / 255).
struct FrameBlend {
  bool plain = true;
  bool add = false;
  int r = 255, g = 255, b = 255, a = 255;
};
// False when the renderer's blending is not one of these (no blending, multiply).
bool FrameBlendFor(SDL_BlendMode blend, int alpha, int r, int g, int b, FrameBlend* how);

void BlendRow(const uint32_t* src, uint32_t* dst, int n, const FrameBlend& how);

// Darkens pixels of the frame as the renderer's multiplying fill does: each channel times the tint's,
// divided by 255 (the spare byte left 0).
void DarkenRow(uint32_t* row, int n, int r, int g, int b);
// The same over an area of the frame, clipped to it.
void DarkenFrameArea(SDL_Rect area, int r, int g, int b);
// Copies `from` into `row` darkened so: a copy followed by the fill, in one pass.
void DarkenCopyRow(const uint32_t* from, uint32_t* row, int n, int r, int g, int b);
// Copies `part` of a picture's pixels (`pitch` bytes a row; its spare or alpha byte ignored) onto the
// frame with its corner at `dest`'s, clipped to it, darkened so: what a tinted opaque copy gives.
void DarkenCopyOntoFrame(const uint32_t* pixels, int pitch, SDL_Rect part, SDL_Rect dest, int r, int g,
                         int b);

// Blends `part` of ARGB8888 pixels (`pitch` bytes a row) onto the frame with its corner at `dest`'s,
// clipped to the frame.
void BlendOntoFrame(const uint32_t* pixels, int pitch, SDL_Rect part, SDL_Rect dest, const FrameBlend& how);

}  // namespace media_detail
