// Hooks into the media layer for its own tests; the game never calls these.
#pragma once

#include <cstdint>

// Runs the decoder of an Ogg Vorbis sound handle as the mixer would, into `frames` stereo 16-bit frames
// at 44.1 kHz (volume applied), from its start and looping at its loop point if `loop`. The handle must
// not be playing. Returns the frames produced (fewer once a non-looping sound ends), -1 if the handle is
// not a decoded-as-played sound.
int PullSoundFrames(int handle, bool loop, int16_t* out, int frames);
