#include <gtest/gtest.h>

#include "audio/sound.h"
#include "core/stage_run.h"
#include "media/media.h"
#include "shell/scene.h"

namespace {

TEST(Sound, VolumeScaleByLevel) {
  const int expected[] = {10, 40, 91, 163, 255};
  for (int level = 0; level <= 4; ++level) EXPECT_EQ(VolumeForLevel(level), expected[level]) << level;
}

TEST(Sound, RequestsAreFlagsClearedEachFrame) {
  ClearSoundRequests();
  RequestSound(kSeDecide);
  RequestSound(kSeDecide);
  RequestSound(kSeBeam, kPlayLoop);
  EXPECT_EQ(SeRequest[kSeDecide].requested, 1);
  EXPECT_EQ(SeRequest[kSeBeam].playType, kPlayLoop);
  RequestSound(-1);
  RequestSound(kSoundSlots);  // out of range: ignored
  ClearSoundRequests();
  for (const SoundRequest& r : SeRequest) EXPECT_EQ(r.requested, 0);
}

TEST(Music, StateMachineFollowsTheScenes) {
  SetMusicLoopDefaults();
  MusicState = 0;
  StageRun = StageRunRecord{};
  StageRun.TimeLimit = StageRun.TimeLeft = 150;
  struct Step {
    int gameState;
    int musicAfter;
  };
  // splash loads the title track, the title starts it, stage start swaps in the stage track, play starts it.
  const Step steps[] = {{4, 1}, {4, 1}, {6, 2}, {8, 2}, {9, 2}, {19, 5}, {21, 6}, {41, 6}, {22, 6}, {37, 6}};
  for (const Step& s : steps) {
    GameState = s.gameState;
    UpdateMusic();
    EXPECT_EQ(MusicState, s.musicAfter) << "state " << s.gameState;
  }
}

TEST(Music, TimeLimitTrackTakesOverAtAQuarterOfTheTime) {
  MusicState = 6;
  GameState = 21;
  StageRun.TimeLimit = 200;
  StageRun.TimeLeft = 51;
  UpdateMusic();
  EXPECT_EQ(MusicState, 6);
  StageRun.TimeLeft = 50;
  UpdateMusic();
  EXPECT_EQ(MusicState, 2);  // replaced and started in the same frame
}

TEST(Music, RestartAfterAMissReplacesTheStageTrack) {
  MusicState = 4;  // set by the death sequence
  GameState = 20;
  UpdateMusic();
  EXPECT_EQ(MusicState, 5);
  GameState = 39;
  UpdateMusic();
  EXPECT_EQ(MusicState, 0);  // game over stops the music
}

}  // namespace
