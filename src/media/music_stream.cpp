// Ogg Vorbis decoded while it plays, from the compressed bytes held in memory. The mixer's music hook
// pulls from every playing stream; at the end of a looping stream the decoder seeks sample-exactly to the
// loop point inside the same buffer, so the loop has no gap. Loading only parses the headers, so
// replacing the music costs the frame next to nothing. A stream never starts or stops with a step: a
// start from the top fades in over a few milliseconds, and a stop keeps the next few milliseconds of the
// stream as a tail that fades out after it, so a switch of tracks is a quick crossfade, not a click.
#include <SDL_mixer.h>
#include <vorbis/vorbisfile.h>

#include <atomic>
#include <cstring>
#include <mutex>

#include "media/media_internal.h"

namespace media_detail {

namespace {
constexpr int kFadeFrames = 256;  // 5.8 ms at 44.1 kHz: too short to hear as a fade, long enough for no click
constexpr int kGainScale = kFadeFrames;  // the gain's fixed-point unit: a full-scale glide takes a fade
}  // namespace

struct MusicStream {
  std::vector<uint8_t> bytes;
  size_t position = 0;  // the memory reader's offset into `bytes`
  OggVorbis_File file{};
  SDL_AudioStream* converter = nullptr;  // file rate and channels -> the mixer's 44.1 kHz stereo
  int64_t totalSamples = 0;
  int rate = 44100;
  // Read by the audio thread.
  std::atomic<int> volume128{MIX_MAX_VOLUME};
  int gain = MIX_MAX_VOLUME * kGainScale;  // the volume applied now, gliding to `volume128` (under `mixLock`)
  int fadeIn = 0;                          // frames of the fade-in still to play (under `mixLock`)
  std::atomic<int64_t> loopSample{0};
  std::atomic<bool> looping{false};
  bool ended = false;  // the decoder has nothing more to give (guarded by `mixLock`)
};

namespace {

constexpr int kMaxPlaying = 8;

// The last moments of a stopped stream, already at its volume, fading to silence.
struct FadeTail {
  Sint16 samples[kFadeFrames * 2];
  int frames = 0;  // how many are left to play
};

std::mutex mixLock;  // guards the playing list, the tails and the decoders against the audio thread
MusicStream* playing[kMaxPlaying];
FadeTail tails[kMaxPlaying];
bool hookInstalled = false;

// ---- vorbisfile's reader over memory ----

size_t ReadMemory(void* out, size_t size, size_t count, void* source) {
  MusicStream* s = static_cast<MusicStream*>(source);
  if (size == 0) return 0;
  const size_t available = s->bytes.size() - s->position;
  const size_t n = SDL_min(count, available / size);
  std::memcpy(out, s->bytes.data() + s->position, n * size);
  s->position += n * size;
  return n;
}

int SeekMemory(void* source, ogg_int64_t offset, int whence) {
  MusicStream* s = static_cast<MusicStream*>(source);
  const int64_t size = static_cast<int64_t>(s->bytes.size());
  int64_t target = offset;
  if (whence == SEEK_CUR) target += static_cast<int64_t>(s->position);
  if (whence == SEEK_END) target += size;
  if (target < 0 || target > size) return -1;
  s->position = static_cast<size_t>(target);
  return 0;
}

long TellMemory(void* source) { return static_cast<long>(static_cast<MusicStream*>(source)->position); }

bool IsPlaying(const MusicStream* stream) {
  for (MusicStream* p : playing)
    if (p == stream) return true;
  return false;
}

void RemoveFromPlaying(const MusicStream* stream) {
  for (MusicStream*& p : playing)
    if (p == stream) p = nullptr;
}

// Decodes until `bytes` of output are ready or the stream ends. Audio thread, under `mixLock`.
void Decode(MusicStream& s, int bytes) {
  char buffer[4096];
  int emptyReads = 0;  // a loop point at the very end must not spin
  while (!s.ended && SDL_AudioStreamAvailable(s.converter) < bytes) {
    int section = 0;
    const long n =
        ov_read(&s.file, buffer, sizeof buffer, SDL_BYTEORDER == SDL_BIG_ENDIAN ? 1 : 0, 2, 1, &section);
    if (n > 0) {
      SDL_AudioStreamPut(s.converter, buffer, static_cast<int>(n));
      emptyReads = 0;
    } else if (n == OV_HOLE) {
      continue;  // a gap in the data: decoding goes on after it
    } else if (n == 0 && s.looping.load() && ++emptyReads < 2 &&
               ov_pcm_seek(&s.file, s.loopSample.load()) == 0) {
      continue;  // from the loop point, sample-exactly
    } else {
      s.ended = true;
      SDL_AudioStreamFlush(s.converter);
    }
  }
}

// Adds up to `bytes` of the stream's output to `out`; the bytes added. Under `mixLock`.
int MixStream(MusicStream& s, Sint16* out, int bytes) {
  Decode(s, bytes);
  Sint16 chunk[2048];
  const int count = bytes / 4 * 2;  // whole stereo frames
  const int target = s.volume128.load() * kGainScale;
  int done = 0;
  while (done < count) {
    const int want = SDL_min(count - done, static_cast<int>(SDL_arraysize(chunk)));
    const int got = SDL_AudioStreamGet(s.converter, chunk, want * 2) / 4 * 2;
    if (got <= 0) break;
    // The mixer's master volume leaves hooked music alone, so the volume is applied here; a change of
    // it glides over a fade's length instead of jumping.
    for (int i = 0; i < got; i += 2) {
      s.gain += SDL_clamp(target - s.gain, -MIX_MAX_VOLUME, MIX_MAX_VOLUME);
      int64_t gain = s.gain;
      if (s.fadeIn > 0) gain = gain * (kFadeFrames - s.fadeIn--) / kFadeFrames;
      for (int c = 0; c < 2; ++c) {
        const int mixed =
            out[done + i + c] + static_cast<int>(chunk[i + c] * gain / (MIX_MAX_VOLUME * kGainScale));
        out[done + i + c] = static_cast<Sint16>(SDL_clamp(mixed, -32768, 32767));
      }
    }
    done += got;
  }
  return done * 2;
}

// Keeps the next moments of a playing stream as a tail that fades out, before it stops or restarts.
// Under `mixLock`.
void LeaveTail(MusicStream& s) {
  if (!IsPlaying(&s)) return;
  FadeTail* tail = &tails[0];
  for (FadeTail& t : tails)
    if (t.frames < tail->frames) tail = &t;  // a free one, or the one nearest its end
  SDL_memset(tail->samples, 0, sizeof tail->samples);
  const int frames = MixStream(s, tail->samples, kFadeFrames * 4) / 4;
  for (int i = 0; i < frames; ++i) {
    const int gain = kFadeFrames - 1 - i;  // down to silence in the tail's last frame
    for (int c = 0; c < 2; ++c)
      tail->samples[2 * i + c] = static_cast<Sint16>(tail->samples[2 * i + c] * gain / kFadeFrames);
  }
  // `frames` counts down to the buffer's end, so a tail cut short by the stream's end sits at its end.
  if (frames < kFadeFrames) {
    SDL_memmove(tail->samples + 2 * (kFadeFrames - frames), tail->samples, static_cast<size_t>(frames) * 4);
  }
  tail->frames = frames;
}

void MixTails(Sint16* out, int frames) {
  for (FadeTail& t : tails) {
    for (int i = 0; i < frames && t.frames > 0; ++i, --t.frames) {
      const int at = kFadeFrames - t.frames;
      for (int c = 0; c < 2; ++c) {
        const int mixed = out[2 * i + c] + t.samples[2 * at + c];
        out[2 * i + c] = static_cast<Sint16>(SDL_clamp(mixed, -32768, 32767));
      }
    }
  }
}

void MixPlaying(void*, Uint8* out, int bytes) {
  std::lock_guard<std::mutex> guard(mixLock);
  for (MusicStream*& s : playing) {
    if (s == nullptr) continue;
    MixStream(*s, reinterpret_cast<Sint16*>(out), bytes);
    if (s->ended && SDL_AudioStreamAvailable(s->converter) == 0) s = nullptr;
  }
  MixTails(reinterpret_cast<Sint16*>(out), bytes / 4);
}

}  // namespace

MusicStream* OpenMusicStream(std::vector<uint8_t>&& bytes) {
  MusicStream* s = new MusicStream;
  s->bytes = std::move(bytes);
  const ov_callbacks callbacks{ReadMemory, SeekMemory, nullptr, TellMemory};
  if (ov_open_callbacks(s, &s->file, nullptr, 0, callbacks) != 0) {
    delete s;
    return nullptr;
  }
  const vorbis_info* info = ov_info(&s->file, -1);
  s->totalSamples = ov_pcm_total(&s->file, -1);
  if (info == nullptr || info->channels < 1 || info->channels > 8 || s->totalSamples <= 0) {
    ov_clear(&s->file);
    delete s;
    return nullptr;
  }
  s->rate = static_cast<int>(info->rate);
  s->converter =
      SDL_NewAudioStream(AUDIO_S16SYS, static_cast<Uint8>(info->channels), s->rate, AUDIO_S16SYS, 2, 44100);
  if (s->converter == nullptr) {
    ov_clear(&s->file);
    delete s;
    return nullptr;
  }
  return s;
}

void CloseMusicStream(MusicStream* s) {
  if (s == nullptr) return;
  {
    std::lock_guard<std::mutex> guard(mixLock);
    LeaveTail(*s);
    RemoveFromPlaying(s);
  }
  SDL_FreeAudioStream(s->converter);
  ov_clear(&s->file);
  delete s;
}

double MusicStreamSeconds(const MusicStream* s) { return static_cast<double>(s->totalSamples) / s->rate; }

void StartMusicStream(MusicStream* s, bool loop, bool fromStart) {
  std::lock_guard<std::mutex> guard(mixLock);
  s->looping = loop;
  const bool wasPlaying = IsPlaying(s);
  if (fromStart || s->ended) {
    LeaveTail(*s);
    s->fadeIn = kFadeFrames;
    ov_pcm_seek(&s->file, 0);
    SDL_AudioStreamClear(s->converter);
    s->ended = false;
  }
  if (wasPlaying) return;
  for (MusicStream*& p : playing) {
    if (p == nullptr) {
      p = s;
      return;
    }
  }
}

void StopMusicStream(MusicStream* s) {
  std::lock_guard<std::mutex> guard(mixLock);
  LeaveTail(*s);
  RemoveFromPlaying(s);
}

bool MusicStreamPlaying(const MusicStream* s) {
  std::lock_guard<std::mutex> guard(mixLock);
  return IsPlaying(s);
}

void SetMusicStreamVolume(MusicStream* s, int volume128) {
  std::lock_guard<std::mutex> guard(mixLock);
  s->volume128 = volume128;
  if (!IsPlaying(s)) s->gain = volume128 * kGainScale;  // a glide only while it is heard
}

void SetMusicStreamLoopMillis(MusicStream* s, int ms) {
  int64_t sample = static_cast<int64_t>(ms) * s->rate / 1000;
  if (sample >= s->totalSamples) sample = 0;  // a loop point past the end loops the whole track
  s->loopSample = sample;
}

int PullMusicFrames(MusicStream* s, bool loop, int16_t* out, int frames) {
  std::lock_guard<std::mutex> guard(mixLock);
  if (IsPlaying(s)) return -1;
  s->looping = loop;
  ov_pcm_seek(&s->file, 0);
  SDL_AudioStreamClear(s->converter);
  s->ended = false;
  s->fadeIn = kFadeFrames;
  s->gain = s->volume128 * kGainScale;
  SDL_memset(out, 0, static_cast<size_t>(frames) * 4);
  int done = 0;
  while (done < frames) {
    const int bytes = MixStream(*s, out + done * 2, SDL_min(frames - done, 1024) * 4);
    if (bytes == 0) break;
    done += bytes / 4;
  }
  return done;
}

void MixMusicStreams(uint8_t* out, int bytes) { MixPlaying(nullptr, out, bytes); }

void InstallMusicHook(void (*mix)(void*, Uint8*, int)) {
  Mix_HookMusic(mix, nullptr);
  hookInstalled = true;
}

void RemoveMusicHook() {
  if (!hookInstalled) return;
  Mix_HookMusic(nullptr, nullptr);  // waits for a running callback to finish
  std::lock_guard<std::mutex> guard(mixLock);
  for (MusicStream*& p : playing) p = nullptr;
  for (FadeTail& t : tails) t.frames = 0;
  hookInstalled = false;
}

}  // namespace media_detail
