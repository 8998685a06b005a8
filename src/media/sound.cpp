// Sound handles. WAV files become a Mix_Chunk (converted to the output format) played on a voice of its
// own (effect_voices.cpp), so playing one restarts only that sound. Ogg Vorbis files stay compressed in
// memory and are decoded as they play (music_stream.cpp), which keeps loading cheap and lets a loop resume
// at its loop point without a gap.
#include <SDL_mixer.h>

#include <cstdio>
#include <cstring>

#include "media/media_internal.h"
#include "media/media_testing.h"

namespace media_detail {
namespace {

constexpr int kMaxSounds = kMaxEffectVoices;  // one voice each

struct SoundSlot {
  bool used = false;
  Mix_Chunk* chunk = nullptr;
  MusicStream* stream = nullptr;
  int volume128 = MIX_MAX_VOLUME;
  bool muted = false;
  int Heard() const { return muted ? 0 : volume128; }
};

SoundSlot sounds[kMaxSounds];
bool audioOpen = false;

// The mix capture of replays: the mixing done here, in step with the frames, so the output is the same
// on every run whatever the audio thread's timing.
constexpr int kCaptureFrames = 44100 / 60;
struct MixCapture {
  FILE* file = nullptr;
  uint32_t bytesWritten = 0;
};
MixCapture capture;

bool Capturing() { return capture.file != nullptr; }

void WriteWavHeader(FILE* f, uint32_t dataBytes) {
  auto u32 = [f](uint32_t v) {
    const uint8_t b[4] = {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)};
    std::fwrite(b, 1, 4, f);
  };
  auto u16 = [f](uint16_t v) {
    const uint8_t b[2] = {uint8_t(v), uint8_t(v >> 8)};
    std::fwrite(b, 1, 2, f);
  };
  std::fwrite("RIFF", 1, 4, f);
  u32(36 + dataBytes);
  std::fwrite("WAVEfmt ", 1, 8, f);
  u32(16);
  u16(1);  // PCM
  u16(2);
  u32(44100);
  u32(44100 * 4);
  u16(4);
  u16(16);
  std::fwrite("data", 1, 4, f);
  u32(dataBytes);
}

void OpenCapture() {
  const char* path = Config().mixCapturePath;
  if (path == nullptr) return;
  capture = MixCapture{};
  ResetMix();
  capture.file = std::fopen(path, "wb");
  if (capture.file == nullptr) {
    std::fprintf(stderr, "polarim: cannot write the mix capture %s\n", path);
    return;
  }
  WriteWavHeader(capture.file, 0);
}

void CloseCapture() {
  if (!Capturing()) return;
  std::fseek(capture.file, 0, SEEK_SET);
  WriteWavHeader(capture.file, capture.bytesWritten);
  std::fclose(capture.file);
  capture.file = nullptr;
}

// Handles count from 1: 0 is what an empty sound slot of the game holds.
SoundSlot* FindSound(int handle) {
  if (!audioOpen || handle < 1 || handle > kMaxSounds || !sounds[handle - 1].used) return nullptr;
  return &sounds[handle - 1];
}

bool IsOggVorbis(const std::vector<uint8_t>& bytes) {
  return bytes.size() >= 4 && std::memcmp(bytes.data(), "OggS", 4) == 0;
}

}  // namespace

void InitSound() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
  // A fixed output format: the music decoder then always writes 16-bit stereo at 44.1 kHz.
  if (Mix_OpenAudioDevice(44100, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  Mix_AllocateChannels(0);  // the effects are mixed by our own voices, inside the hook
  audioOpen = true;
  ResetMix();
  OpenCapture();
  if (!Capturing()) InstallMixHook();  // a capture mixes everything itself
}

void ShutdownSound() {
  if (!audioOpen) return;
  RemoveMusicHook();
  CloseCapture();
  for (int i = 0; i < kMaxSounds; ++i)
    if (sounds[i].used) DeleteSoundHandle(i + 1);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  audioOpen = false;
}

}  // namespace media_detail

using namespace media_detail;

int LoadSoundFile(const char* path, int, int) {
  if (!audioOpen) return -1;
  int index = -1;
  for (int i = 0; i < kMaxSounds && index < 0; ++i)
    if (!sounds[i].used) index = i;
  if (index < 0) return -1;
  std::vector<uint8_t> bytes;
  if (!ReadWholeFile(path, bytes) || bytes.empty()) return -1;
  SoundSlot slot;
  if (IsOggVorbis(bytes)) {
    slot.stream = OpenMusicStream(std::move(bytes));
    if (slot.stream == nullptr) return -1;
  } else {
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (source == nullptr) return -1;
    slot.chunk = Mix_LoadWAV_RW(source, 1);
    if (slot.chunk == nullptr) return -1;
  }
  slot.used = true;
  sounds[index] = slot;
  return index + 1;
}

int PlaySoundHandle(int handle, int type, int fromStart) {
  SoundSlot* slot = FindSound(handle);
  if (slot == nullptr) return -1;
  const bool loop = type == kPlayLoop;
  if (slot->stream != nullptr) {
    StartMusicStream(slot->stream, loop, fromStart != 0);
    return 0;
  }
  SetVoiceVolume(handle - 1, slot->Heard());
  StartVoice(handle - 1, reinterpret_cast<const int16_t*>(slot->chunk->abuf), slot->chunk->alen / 2, loop,
             fromStart != 0);
  return 0;
}

int StopSoundHandle(int handle) {
  SoundSlot* slot = FindSound(handle);
  if (slot == nullptr) return -1;
  if (slot->stream != nullptr)
    StopMusicStream(slot->stream);
  else
    StopVoice(handle - 1);
  return 0;
}

int DeleteSoundHandle(int handle) {
  SoundSlot* slot = FindSound(handle);
  if (slot == nullptr) return -1;
  if (slot->stream != nullptr) {
    CloseMusicStream(slot->stream);  // stops it first
  } else {
    ReleaseVoice(handle - 1);
    Mix_FreeChunk(slot->chunk);
  }
  *slot = SoundSlot{};
  return 0;
}

int IsSoundPlaying(int handle) {
  SoundSlot* slot = FindSound(handle);
  if (slot == nullptr) return -1;
  if (slot->stream != nullptr) return MusicStreamPlaying(slot->stream) ? 1 : 0;
  return VoicePlaying(handle - 1) ? 1 : 0;
}

int SetSoundVolume(int volume, int handle) {
  SoundSlot* slot = FindSound(handle);
  if (slot == nullptr) return -1;
  slot->volume128 = SDL_clamp(volume, 0, 255) * MIX_MAX_VOLUME / 255;
  if (slot->stream != nullptr)
    SetMusicStreamVolume(slot->stream, slot->Heard());
  else
    SetVoiceVolume(handle - 1, slot->Heard());
  return 0;
}

int SetSoundMute(int handle, bool muted) {
  SoundSlot* slot = FindSound(handle);
  if (slot == nullptr) return -1;
  slot->muted = muted;
  if (slot->stream != nullptr)
    SetMusicStreamVolume(slot->stream, slot->Heard());
  else
    SetVoiceVolume(handle - 1, slot->Heard());
  return 0;
}

int SetSoundLoopPoint(int ms, int handle) {
  SoundSlot* slot = FindSound(handle);
  if (slot == nullptr) return -1;
  // Only decoded-as-played sounds can resume inside themselves; a WAV loop always restarts whole.
  if (slot->stream == nullptr) return ms == 0 ? 0 : -1;
  SetMusicStreamLoopMillis(slot->stream, SDL_max(ms, 0));
  return 0;
}

int SoundLengthMillis(int handle) {
  SoundSlot* slot = FindSound(handle);
  if (slot == nullptr) return -1;
  if (slot->stream != nullptr) return static_cast<int>(MusicStreamSeconds(slot->stream) * 1000.0);
  // Chunks hold 16-bit stereo frames at 44.1 kHz (the fixed output format).
  return static_cast<int>(static_cast<int64_t>(slot->chunk->alen) * 1000 / (44100 * 4));
}

int PullSoundFrames(int handle, bool loop, int16_t* out, int frames) {
  SoundSlot* slot = FindSound(handle);
  if (slot == nullptr || slot->stream == nullptr || out == nullptr || frames < 0) return -1;
  return PullMusicFrames(slot->stream, loop, out, frames);
}

int CaptureMixedFrame() {
  if (!audioOpen || !Capturing()) return -1;
  Sint16 out[kCaptureFrames * 2];
  MixOutput(out, kCaptureFrames);
  // Little-endian 16-bit, as WAV wants.
  uint8_t bytes[sizeof out];
  for (int i = 0; i < kCaptureFrames * 2; ++i) {
    bytes[2 * i] = static_cast<uint8_t>(static_cast<uint16_t>(out[i]));
    bytes[2 * i + 1] = static_cast<uint8_t>(static_cast<uint16_t>(out[i]) >> 8);
  }
  if (std::fwrite(bytes, 1, sizeof bytes, capture.file) == sizeof bytes) capture.bytesWritten += sizeof bytes;
  return 0;
}

long CapturedClippedSamples() { return MixClippedSamples(); }
