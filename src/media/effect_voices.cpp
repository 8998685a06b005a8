// The sound effects' own mixer, and the last stage of every mix. Each WAV handle plays on a voice of its
// own; a voice that is stopped or restarted while it sounds hands what it was playing to a tail that fades
// to silence over a few milliseconds, so no effect is ever cut with a step. The music and the voices are
// summed with room to spare, lifted by the mix's gain and held under full scale by a limiter that only
// acts on the loud moments a pile of effects makes; quiet passages come out as they were summed.
// The same code makes what the player hears (the mixer's hook, on the audio thread) and the replays'
// capture (in step with the frames), so the capture is the sound as played.
#include <SDL_mixer.h>

#include <cmath>
#include <mutex>

#include "media/media_internal.h"

namespace media_detail {
namespace {

constexpr int kFadeFrames = 256;      // 5.8 ms: as long as the music's fades, too short to hear as a fade
constexpr float kMixGain = 1.4125f;   // +3 dB over the summed parts
constexpr float kLimit = 29000.0f;    // about -1 dBFS: nothing above it leaves the mix
constexpr float kRelease = 0.00028f;  // the limiter's gain comes back over about 80 ms
constexpr int kPieceFrames = 1024;

struct Voice {
  const Sint16* samples = nullptr;  // interleaved stereo
  Uint32 count = 0;                 // samples, both channels
  Uint32 position = 0;
  bool loop = false;
  bool active = false;
  int fadeLeft = 0;  // tails only: frames until silence
};

struct HandleVoices {
  Voice now;
  Voice tail;
  int volume128 = MIX_MAX_VOLUME;
};

std::mutex voiceLock;  // the voices against the audio thread
HandleVoices voices[kMaxEffectVoices];
float limiterGain = 1.0f;  // only the thread that mixes touches it
long clipped = 0;

// Adds one voice's next `frames` to `mix`; a tail fades as it goes and ends at silence.
void MixVoice(Voice& v, int volume, int32_t* mix, int frames) {
  for (int i = 0; i < frames && v.active; ++i) {
    if (v.position >= v.count) {
      if (!v.loop) {
        v.active = false;
        break;
      }
      v.position = 0;
    }
    for (int c = 0; c < 2; ++c) {
      int s = v.samples[v.position + c] * volume / MIX_MAX_VOLUME;
      if (v.fadeLeft > 0) s = s * (v.fadeLeft - 1) / kFadeFrames;  // reaches 0 on its last frame
      mix[2 * i + c] += s;
    }
    v.position += 2;
    if (v.fadeLeft > 0 && --v.fadeLeft == 0) v.active = false;
  }
  if (v.active && !v.loop && v.position >= v.count) v.active = false;
}

// The gain and the limiter: the loudest of the two sides sets one gain for both, so the image holds.
void Finish(const int32_t* mix, Sint16* out, int frames) {
  for (int i = 0; i < frames; ++i) {
    const float l = static_cast<float>(mix[2 * i]) * kMixGain;
    const float r = static_cast<float>(mix[2 * i + 1]) * kMixGain;
    const float peak = std::fmax(std::fabs(l), std::fabs(r));
    limiterGain += (1.0f - limiterGain) * kRelease;
    if (limiterGain > 0.9999f) limiterGain = 1.0f;
    if (peak * limiterGain > kLimit) limiterGain = kLimit / peak;
    const float side[2] = {l * limiterGain, r * limiterGain};
    for (int c = 0; c < 2; ++c) {
      const long v = std::lround(side[c]);
      if (v > 32767 || v < -32768) ++clipped;
      out[2 * i + c] = static_cast<Sint16>(SDL_clamp(v, -32768L, 32767L));
    }
  }
}

void MixPiece(Sint16* out, int frames) {
  Sint16 music[kPieceFrames * 2] = {};
  MixMusicStreams(reinterpret_cast<Uint8*>(music), frames * 4);
  int32_t mix[kPieceFrames * 2];
  for (int i = 0; i < frames * 2; ++i) {
    mix[i] = music[i];
    if (music[i] == 32767 || music[i] == -32768) ++clipped;  // the music's own mix went over
  }
  {
    std::lock_guard<std::mutex> guard(voiceLock);
    for (HandleVoices& h : voices) {
      MixVoice(h.now, h.volume128, mix, frames);
      MixVoice(h.tail, h.volume128, mix, frames);
    }
  }
  Finish(mix, out, frames);
}

void MixHook(void*, Uint8* out, int bytes) { MixOutput(reinterpret_cast<Sint16*>(out), bytes / 4); }

}  // namespace

void MixOutput(int16_t* out, int frames) {
  for (int done = 0; done < frames; done += kPieceFrames)
    MixPiece(out + 2 * done, SDL_min(kPieceFrames, frames - done));
}

void InstallMixHook() { InstallMusicHook(MixHook); }

void ResetMix() {
  std::lock_guard<std::mutex> guard(voiceLock);
  for (HandleVoices& h : voices) h = HandleVoices{};
  limiterGain = 1.0f;
  clipped = 0;
}

long MixClippedSamples() { return clipped; }

void StartVoice(int index, const int16_t* samples, uint32_t count, bool loop, bool fromStart) {
  std::lock_guard<std::mutex> guard(voiceLock);
  HandleVoices& h = voices[index];
  if (!fromStart && h.now.active) return;
  if (h.now.active) {
    h.tail = h.now;
    h.tail.fadeLeft = kFadeFrames;
  }
  h.now = Voice{samples, count & ~1u, 0, loop, count >= 2, 0};
}

void StopVoice(int index) {
  std::lock_guard<std::mutex> guard(voiceLock);
  HandleVoices& h = voices[index];
  if (!h.now.active) return;
  h.tail = h.now;
  h.tail.fadeLeft = kFadeFrames;
  h.now.active = false;
}

void ReleaseVoice(int index) {
  std::lock_guard<std::mutex> guard(voiceLock);
  voices[index] = HandleVoices{};  // its samples are about to go: no tail
}

bool VoicePlaying(int index) {
  std::lock_guard<std::mutex> guard(voiceLock);
  return voices[index].now.active;
}

void SetVoiceVolume(int index, int volume128) {
  std::lock_guard<std::mutex> guard(voiceLock);
  voices[index].volume128 = volume128;
}

}  // namespace media_detail
