// The music manager: one track at a time, replaced and started at the scene changes it knows.
#include <cstdio>

#include "audio/sound.h"
#include "core/input.h"
#include "core/player_settings.h"
#include "core/scene.h"
#include "core/stage_run.h"
#include "media/media.h"

// The handle of the one current track. LoadMusic replaces it; ReplaceMusic, state 43 in row 4 and
// GameState 39 stop and delete it first.
int BgmHandle;
// The row of StepMusic's table. 0 waits for the title state (4), and the machine returns to 0
// after the ending starts or on GameState 39.
int MusicState;
LoopPoints MusicLoop;

namespace {

enum Track { kTitle, kStoryA, kStoryB, kStageA, kStageB, kTimeLimit, kBoss, kEnding };

// Stops and deletes the old track before loading, so only one music handle is live. The new track
// is only loaded and given its loop point; a later row's StartMusic plays it.
void ReplaceMusic(Track track) {
  StopSoundHandle(BgmHandle);
  DeleteSoundHandle(BgmHandle);
  int loop = 0;
  switch (track) {
    case kTitle:
      LoadMusic("ttl", 0), loop = MusicLoop.title;
      break;
    case kStoryA:
      LoadMusic("adv", 0), loop = MusicLoop.storyA;
      break;
    case kStoryB:
      LoadMusic("adv", 1), loop = MusicLoop.storyB;
      break;
    case kStageA:
      LoadMusic("stg", 0), loop = MusicLoop.stageA;
      break;
    case kStageB:
      LoadMusic("stg", 1), loop = MusicLoop.stageB;
      break;
    case kTimeLimit:
      LoadMusic("lmt", 0), loop = MusicLoop.timeLimit;
      break;
    case kBoss:
      // The boss track is numbered by stage: stage 2 loads dat/bgm/boss_2.ogg.
      LoadMusic("boss", StageRun.StageIndex), loop = MusicLoop.boss;
      break;
    case kEnding:
      LoadMusic("end", 0), loop = MusicLoop.ending;
      break;
  }
  SetSoundLoopPoint(loop, BgmHandle);
}

void StartMusic() { PlaySoundHandle(BgmHandle, kPlayLoop, 1); }

// Stages 0 to 2 play stage track A; stage 3 and later play B.
Track StageTrack() { return StageRun.StageIndex < 3 ? kStageA : kStageB; }

// True once a quarter or less of the limit is left: a limit of 300 gives true at TimeLeft 75 or
// less.
bool TimeRunningOut() { return static_cast<double>(StageRun.TimeLeft) <= StageRun.TimeLimit * 0.25; }

// One row of the manager's table: returns true when the new state is to be examined in the same frame.
bool StepMusic() {
  const int s = GameState;
  const int stage = StageRun.StageIndex;
  switch (MusicState) {
    case 0:
      if (s == 4) return ReplaceMusic(kTitle), MusicState = 1, true;
      return false;
    case 1:
      if (s == 6) return StartMusic(), MusicState = 2, true;
      return false;
    case 2:
      if (s == 12) return ReplaceMusic(kStoryA), MusicState = 3, true;
      if (s == 14) return ReplaceMusic(stage < 3 ? kStoryA : kStoryB), MusicState = 3, true;
      if (s == 16) return ReplaceMusic(stage < 2 ? kStoryA : kStoryB), MusicState = 3, true;
      if (s == 19) return ReplaceMusic(StageTrack()), MusicState = 5, true;
      return false;
    case 3:
      if (s == 13) return StartMusic(), MusicState = 4, true;
      if (s == 15) return StartMusic(), MusicState = 8, true;
      if (s == 17) {
        StartMusic();
        // Row 17 leads to the ending track at state 35. Stage 5 always goes there; stage 4 goes
        // there only with fewer than 3 lives left. Any other case returns to row 4 to wait for a
        // stage start.
        MusicState = ((stage == 4 && HeroLivesLeft() < 3) || stage == 5) ? 17 : 4;
        return true;
      }
      return false;
    case 4:
      if (s == 19 || s == 20) return ReplaceMusic(StageTrack()), MusicState = 5, true;
      // The track stops but the row stays 4, so the next state 19 or 20 loads the stage track
      // anew.
      if (s == 43) {
        StopSoundHandle(BgmHandle);
        DeleteSoundHandle(BgmHandle);
      }
      return false;
    case 5:
      if (s == 21) return StartMusic(), MusicState = 6, true;
      return false;
    case 6:
      if (s == 21 && TimeRunningOut()) return ReplaceMusic(kTimeLimit), MusicState = 7, true;
      // Returns false, so the loop in UpdateMusic stops here. Row 3 is first examined on the next
      // frame.
      if (s == 14) return ReplaceMusic(stage < 3 ? kStoryA : kStoryB), MusicState = 3, false;
      return false;
    case 7:
      // Starts the time-limit track only while time is still short, then goes back to row 2.
      if (s == 21 && TimeRunningOut()) StartMusic(), MusicState = 2;
      return false;
    case 8:
      if (s == 24) return ReplaceMusic(kBoss), MusicState = 9, true;
      return false;
    case 9:
      if (s == 25) StartMusic(), MusicState = 2;
      return false;
    case 17:
      if (s == 35) return ReplaceMusic(kEnding), MusicState = 18, true;
      return false;
    case 18:
      if (s == 36) StartMusic(), MusicState = 0;
      return false;
    default:
      return false;
  }
}

}  // namespace

// Builds a path such as dat/bgm/stg_1.ogg. Each new handle is given the volume for musicLevel and
// the player's music mute here.
void LoadMusic(const char* name, int number) {
  char path[64];
  snprintf(path, sizeof path, "dat/bgm/%s_%d.ogg", name, number);
  BgmHandle = LoadSoundFile(path, 3, -1);
  SetSoundVolume(VolumeForLevel(KeyConfig.musicLevel), BgmHandle);
  SetSoundMute(BgmHandle, PlayerSettings.musicMuted);
}

// At most 8 rows are stepped in a frame.
void UpdateMusic() {
  // Each state is examined at most once a frame; the table has no cycle, so this always ends.
  for (int guard = 0; guard < 8 && StepMusic(); ++guard) {
  }
  // Runs after the table steps and resets the machine from any row.
  if (GameState == 39) {
    StopSoundHandle(BgmHandle);
    DeleteSoundHandle(BgmHandle);
    MusicState = 0;
  }
}

// Values follow LoopPoints' field order: storyA 6857, stageA 6159, stageB 14400, ending 16609; the
// others loop from 0.
void SetMusicLoopDefaults() { MusicLoop = LoopPoints{0, 6857, 0, 6159, 14400, 0, 0, 16609}; }
