// Sound effects: 80 slots loaded at boot; requests made during a frame are played by the frame's tail.
#include "audio/sound.h"

#include <cstdio>

#include "core/input.h"
#include "core/player_settings.h"
#include "media/media.h"

// Indexed by slot. Slots with no row in kSlotFiles keep handle 0.
int SeHandle[kSoundSlots];
SoundRequest SeRequest[kSoundSlots];

namespace {

// One file may fill several slots (balloon.wav at 4 and 14), and each slot loads its own handle.
struct SlotFile {
  int slot;
  const char* file;
};
// Slots without a row stay empty (handle 0, which plays nothing).
constexpr SlotFile kSlotFiles[] = {
    {0, "c_at.wav"},     {1, "cjump.wav"},   {2, "cdamage.wav"},  {3, "cdeath.wav"},   {4, "balloon.wav"},
    {5, "cursor.wav"},   {6, "decide.wav"},  {7, "fly.wav"},      {8, "kick.wav"},     {10, "e_shot.wav"},
    {11, "damage3.wav"}, {12, "nodam.wav"},  {14, "balloon.wav"}, {15, "zuru.wav"},    {16, "frb.wav"},
    {17, "fr00b.wav"},   {20, "boad.wav"},   {21, "huttobi.wav"}, {25, "bdamage.wav"}, {26, "b_death.wav"},
    {30, "time_ex.wav"}, {31, "fun.wav"},    {32, "fr00.wav"},    {33, "fr01.wav"},    {34, "fr02.wav"},
    {35, "fr03.wav"},    {36, "fr04.wav"},   {37, "fr05.wav"},    {38, "fr06.wav"},    {39, "fr07.wav"},
    {40, "fire01.wav"},  {41, "fire02.wav"}, {42, "b_shot.wav"},  {43, "btame.wav"},   {45, "b2s.wav"},
    {46, "b2l.wav"},     {47, "b2j.wav"},    {48, "b2k.wav"},     {50, "b3s.wav"},     {51, "b3z.wav"},
    {52, "b3c.wav"},     {53, "fr00.wav"},   {55, "don.wav"},     {56, "b2s.wav"},     {60, "adon.wav"},
    {61, "don.wav"},     {65, "b6l.wav"},    {66, "b2s.wav"},     {67, "b6fs.wav"},
};

}  // namespace

int VolumeForLevel(int level) {
  // Level 2: 3 * 3 * 255 = 2295, times 0.04 = 91.8, cut to 91.
  const int square = (level + 1) * (level + 1) * 255;
  return static_cast<int>(square * 0.04);
}

// Volume and mutes are set after the loop because they act on the handles just loaded.
void LoadSounds() {
  for (const SlotFile& f : kSlotFiles) {
    char path[64];
    snprintf(path, sizeof path, "dat/se/%s", f.file);
    SeHandle[f.slot] = LoadSoundFile(path, 3, -1);
  }
  SetEffectVolume(KeyConfig.soundLevel);
  ApplySoundMutes();
}

// Also covers the current music handle, so one call updates both mutes.
void ApplySoundMutes() {
  for (int handle : SeHandle) SetSoundMute(handle, PlayerSettings.effectsMuted);
  SetSoundMute(BgmHandle, PlayerSettings.musicMuted);
}

void SetEffectVolume(int level) {
  const int volume = VolumeForLevel(level);
  for (int handle : SeHandle) SetSoundVolume(volume, handle);
}

// Only the flag is cleared; the old playType stays until the next request.
void ClearSoundRequests() {
  for (SoundRequest& r : SeRequest) r.requested = 0;
}

void RequestSound(int slot, int playType) {
  // Out-of-range slots are ignored. A second request in one frame overwrites the play type, so a
  // slot plays at most once a frame.
  if (slot < 0 || slot >= kSoundSlots) return;
  SeRequest[slot].requested = 1;
  SeRequest[slot].playType = playType;
}

void PlayRequestedSounds() {
  for (int slot = 0; slot < kSoundSlots; ++slot) {
    if (SeRequest[slot].requested != 1) continue;
    // A slot that is already sounding is cut off and restarted. The flags are not cleared here;
    // ClearSoundRequests does that.
    if (IsSoundPlaying(SeHandle[slot]) == 1) StopSoundHandle(SeHandle[slot]);
    PlaySoundHandle(SeHandle[slot], SeRequest[slot].playType, 1);
  }
}
