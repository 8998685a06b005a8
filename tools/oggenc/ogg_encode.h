// Ogg Vorbis encoding of float samples, used by the asset generator and by the sound tests.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

// Encodes `frames` frames of interleaved samples (-1..1) with `channels` channels at `rate` Hz and VBR
// `quality`. A fixed stream `serial` and an empty comment keep the bytes the same run after run.
bool EncodeOggVorbis(const float* samples, size_t frames, int channels, int rate, float quality, int serial,
                     std::vector<uint8_t>& out);
