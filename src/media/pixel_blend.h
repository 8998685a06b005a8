// The frame's own blending, for the software renderer's frame surface: the same pixels SDL's blitter
// gives, several times faster.
#pragma once

#include <cstdint>

namespace media_detail {

// Blends `n` ARGB8888 pixels over `n` RGB888 ones as the renderer's plain blending does for an untinted
// copy at full opacity: each channel becomes (src x a >> 8) + (dst x (255 - a) >> 8); a fully
// transparent pixel leaves the destination alone and an opaque one replaces it.
void BlendRowOver(const uint32_t* src, uint32_t* dst, int n);

}  // namespace media_detail
