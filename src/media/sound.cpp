// Sound handles. WAV files become a Mix_Chunk with a channel of their own, so playing one restarts only
// that sound. Ogg Vorbis files stay compressed in memory and are decoded as they play (music_stream.cpp),
// which keeps loading cheap and lets a loop resume at its loop point without a gap.
#include <SDL_mixer.h>

#include <cstring>

#include "media/media_internal.h"
#include "media/media_testing.h"

namespace media_detail {
namespace {

constexpr int kMaxSounds = 256;  // one mixer channel each

struct SoundSlot {
  bool used = false;
  Mix_Chunk* chunk = nullptr;
  MusicStream* stream = nullptr;
  int volume128 = MIX_MAX_VOLUME;
};

SoundSlot sounds[kMaxSounds];
bool audioOpen = false;

// Handles count from 1: 0 is what an empty sound slot of the game holds.
SoundSlot* FindSound(int handle) {
  if (!audioOpen || handle < 1 || handle > kMaxSounds || !sounds[handle - 1].used) return nullptr;
  return &sounds[handle - 1];
}

int ChannelOf(int handle) { return handle - 1; }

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
  Mix_AllocateChannels(kMaxSounds);
  audioOpen = true;
  InstallMusicHook();
}

void ShutdownSound() {
  if (!audioOpen) return;
  Mix_HaltChannel(-1);
  RemoveMusicHook();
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
  const int channel = ChannelOf(handle);
  if (fromStart == 0 && Mix_Playing(channel) != 0 && Mix_GetChunk(channel) == slot->chunk) return 0;
  Mix_VolumeChunk(slot->chunk, slot->volume128);
  return Mix_PlayChannel(channel, slot->chunk, loop ? -1 : 0) >= 0 ? 0 : -1;
}

int StopSoundHandle(int handle) {
  SoundSlot* slot = FindSound(handle);
  if (slot == nullptr) return -1;
  if (slot->stream != nullptr)
    StopMusicStream(slot->stream);
  else
    Mix_HaltChannel(ChannelOf(handle));
  return 0;
}

int DeleteSoundHandle(int handle) {
  SoundSlot* slot = FindSound(handle);
  if (slot == nullptr) return -1;
  if (slot->stream != nullptr) {
    CloseMusicStream(slot->stream);  // stops it first
  } else {
    Mix_HaltChannel(ChannelOf(handle));
    Mix_FreeChunk(slot->chunk);
  }
  *slot = SoundSlot{};
  return 0;
}

int IsSoundPlaying(int handle) {
  SoundSlot* slot = FindSound(handle);
  if (slot == nullptr) return -1;
  if (slot->stream != nullptr) return MusicStreamPlaying(slot->stream) ? 1 : 0;
  const int channel = ChannelOf(handle);
  return Mix_Playing(channel) != 0 && Mix_GetChunk(channel) == slot->chunk ? 1 : 0;
}

int SetSoundVolume(int volume, int handle) {
  SoundSlot* slot = FindSound(handle);
  if (slot == nullptr) return -1;
  slot->volume128 = SDL_clamp(volume, 0, 255) * MIX_MAX_VOLUME / 255;
  if (slot->stream != nullptr)
    SetMusicStreamVolume(slot->stream, slot->volume128);
  else
    Mix_VolumeChunk(slot->chunk, slot->volume128);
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
