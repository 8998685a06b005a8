// Music state machine and the per-frame sound-effect requests.
#pragma once

constexpr int kSoundSlots = 80;

extern int BgmHandle;
extern int MusicState;
extern int SeHandle[kSoundSlots];
struct SoundRequest {
  int requested;  // 1 = play at the end of this frame
  int playType;   // 1 background, 3 loop
};
extern SoundRequest SeRequest[kSoundSlots];

struct LoopPoints {
  int title, storyA, storyB, stageA, stageB, timeLimit, boss, ending;
};
extern LoopPoints MusicLoop;

// Volume for a level 0..4: 10, 40, 91, 163, 255.
int VolumeForLevel(int level);

void LoadSounds();
void SetEffectVolume(int level);
// Puts the player's music and effect mutes on the loaded sounds (after loading, and when they change).
void ApplySoundMutes();
void ClearSoundRequests();
void RequestSound(int slot, int playType = 1);
void PlayRequestedSounds();
void LoadMusic(const char* name, int number);
void UpdateMusic();
void SetMusicLoopDefaults();

// Named slots used across the game.
enum SoundSlot {
  kSeBeam = 0,
  kSeJump = 1,
  kSeDamage = 2,
  kSeDeath = 3,
  kSeCursor = 5,
  kSeDecide = 6,
  kSeFly = 7,
  kSeKick = 8,
  kSeEnemyDamage = 11,
  kSeNoDamage = 12,
  kSeBalloon = 14,
  kSePush = 15,
  kSeFreeze = 16,
  kSeBigIce = 17,
  kSeSled = 20,
  kSeLaunch = 21,
  kSeBossDamage = 25,
  kSeBurst = 26,
  kSeTimeBonus = 30,
  kSeFire01 = 40,
  kSeFire02 = 41,
  kSeBossShot = 42,
  kSeCharge = 43,
};
