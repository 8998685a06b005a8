// Turning, flipping and smooth stretching of sprites as the software renderer does them, pixel for
// pixel, so that the frame's own blending can take the picture instead of the renderer making scratch
// pictures on every draw.
#pragma once

#include <SDL.h>

#include <cstdint>

#include "media/pixel_blend.h"

namespace media_detail {

// What the renderer blends for a draw: its turned (or stretched) picture and where that lands.
struct TurnedPicture {
  PixelArea area;
  SDL_Rect at{};  // the picture's place in the target
};

// Touches the pictures this module makes its pictures in, so that the first draws of play that use
// them do not stop to have their memory mapped.
void PrepareTurning();

// The picture the renderer makes when it draws `source` of `picture` (the whole texture) to `dest`,
// turned by `degrees` clockwise about the middle of `dest` and mirrored left to right, sampling smoothly
// or sharply, before it tints and blends: a stretch to the whole-pixel size of `dest` (smooth only; a
// sharp draw must keep its size) and then the turn. The picture lives until the next call of this or
// StretchLikeRenderer. False where the renderer would not turn the draw (a whole number of turns,
// unmirrored), for sizes past this module's pictures, and on platforms whose renderer samples with other
// arithmetic: the caller leaves those draws to the renderer.
bool TurnLikeRenderer(const PixelArea& picture, const SDL_Rect& source, const SDL_FRect& dest, double degrees,
                      bool mirror, bool smooth, TurnedPicture* out);

// The picture of a smooth or sharp stretch of `source` to `dest`'s whole-pixel size, landing at its
// truncated corner, as the renderer stretches it before it tints and blends; only its part inside
// `visible` (the target's rectangle) when that is given, which is all a draw into the target shows.
// False as above, and for a draw of the source's own size.
bool StretchLikeRenderer(const PixelArea& picture, const SDL_Rect& source, const SDL_FRect& dest, bool smooth,
                         const SDL_Rect* visible, TurnedPicture* out);

}  // namespace media_detail
