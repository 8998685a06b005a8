// The scene dispatcher: one step of the current state, then the fixed tail (effects, music, pause).
#include "shell/scene.h"

#include "audio/sound.h"
#include "core/input.h"
#include "core/stage_run.h"
#include "draw/draw_stage.h"
#include "effects/effects.h"
#include "effects/emitters.h"
#include "enemies/enemy_images.h"
#include "frontend/clear_record.h"
#include "frontend/gallery.h"
#include "frontend/options.h"
#include "frontend/pause.h"
#include "frontend/ranking.h"
#include "frontend/save_notice.h"
#include "frontend/settings_screen.h"
#include "frontend/stage_select.h"
#include "frontend/title.h"
#include "media/media.h"
#include "player/player.h"
#include "player/player_images.h"
#include "scenes/stage_scene.h"
#include "shell/start_point.h"
#include "stage/ice_blocks.h"
#include "stage/stage_tables.h"
#include "story/story.h"

namespace {

// Screen pictures loaded at boot.
int SplashImage = -1;
// These stay -1 until LoadBootAssets, state 0's step, loads them; every scene that draws one runs
// in a later state.
int EndingImage = -1;
int SecondEndingImage = -1;  // shown only by the gallery
int GameOverImage = -1;

// Tints by the shared Brightness, so the ramps that FadeHold and EndingPicture write fade the
// whole-screen picture; `trans` goes to DrawImage unchanged.
void DrawPicture(int image, int trans) {
  SetDrawTint(Brightness, Brightness, Brightness);
  DrawImage(0, 0, image, trans);
}

// State 22: the object pools still update and the stage is still drawn under the clear sequence,
// and FrameCount still advances one per frame.
void RunClearScene() {
  UpdateObjectPools();
  DrawStageScene();
  RunClearSequence();
  StageRun.FrameCount += 1;
}

// States 41 and 42 redraw the capture the pause took, keeping the frozen scene on screen.
void DrawPauseCapture() { DrawImage(0, 0, PauseCapture, 0); }

using SceneStep = void (*)();
struct SceneRow {
  SceneStep step;
};

// One row per state number; states without a step only run the tail.
const SceneRow kScenes[] = {
    /* 0 */ {LoadBootAssets},
    /* 1 */ {[] {
      ResetRun();
      ApplyStartPoint();  // after boot: a chosen start instead of the splash
    }},
    /* 2 */ {nullptr},
    /* 3 */ {nullptr},
    /* 4 */ {[] {
      // Splash: after the fade, or at once on the attack key, the title state 6 follows.
      FadeHold(6);
      DrawPicture(SplashImage, 0);
    }},
    /* 5 */ {nullptr},
    /* 6 */ {[] {
      UpdateEffects();
      RunTitle();
    }},
    /* 7 */ {nullptr},
    /* 8 */ {[] {
      RunOptions();
      RunOptionsExtras();
    }},
    /* 9 */ {RunStageSelect},
    /* 10 */ {nullptr},
    /* 11 */ {nullptr},
    /* 12 */ {[] {
      // Each load state runs for one frame: it loads the part for the current stage, then hands
      // over to the next state, which plays it.
      LoadStory(StageRun.StageIndex, 1);
      GameState = 13;
    }},
    /* 13 */ {[] { PlayStory(19); }},
    /* 14 */ {[] {
      LoadStory(StageRun.StageIndex, 2);
      GameState = 15;
    }},
    /* 15 */ {[] { PlayStory(24); }},
    /* 16 */ {[] {
      LoadStory(StageRun.StageIndex, 3);
      GameState = 17;
    }},
    /* 17 */ {[] { PlayStory(30); }},
    /* 18 */ {nullptr},
    /* 19 */ {[] {
      StartStage();
      GameState = 21;
    }},
    /* 20 */ {[] {
      RestartStage();
      GameState = 21;
    }},
    /* 21 */ {UpdateStagePlay},
    /* 22 */ {RunClearScene},
    /* 23 */ {nullptr},
    /* 24 */ {[] {
      StartBossArea();
      GameState = 25;
    }},
    /* 25 */ {UpdateBossFight},
    /* 26 */ {nullptr},
    /* 27 */ {nullptr},
    /* 28 */ {UpdateBossDefeated},
    /* 29 */ {nullptr},
    /* 30 */ {AdvanceStage},
    /* 31 */ {nullptr},
    /* 32 */ {nullptr},
    /* 33 */ {nullptr},
    /* 34 */ {nullptr},
    /* 35 */ {[] {
      // Part 4, the ending, is loaded for StageRun.StageIndex, which AdvanceStage has already
      // moved past the last stage cleared.
      LoadStory(StageRun.StageIndex, 4);
      GameState = 36;
    }},
    /* 36 */ {[] { PlayStory(37); }},
    /* 37 */ {EndingPicture},
    /* 38 */ {nullptr},
    /* 39 */ {[] {
      FadeHold(1);
      DrawPicture(GameOverImage, 0);
    }},
    /* 40 */ {ExitCountdown},
    /* 41 */ {DrawPauseCapture},
    /* 42 */ {DrawPauseCapture},  // the boss pause shows the frozen fight behind its menu too
    /* 43 */ {RunGallery},
    /* 44 */ {RunSettingsScreen},
};
static_assert(sizeof(kScenes) / sizeof(kScenes[0]) == 45, "one row per scene state 0..44");

}  // namespace

// Sound requests are cleared before the step so that the tail plays just those made by this
// frame's step; a state outside 0..44 runs only the tail.
void RunScene() {
  ClearSoundRequests();
  if (GameState >= 0 && GameState < 45 && kScenes[GameState].step) kScenes[GameState].step();
  if (ExitRequested) return;  // the exit countdown ended the game: no tail
  PlayRequestedSounds();
  UpdateMusic();
  UpdatePause();
  PauseOnFocusLoss();
  DrawSaveNotice();  // over everything, after the pause has taken its capture
}

// State 0, run once: fonts, colours and images, then the saved config, sounds, ranking and
// unlocks; state 1, the run reset, follows next frame.
void LoadBootAssets() {
  FontSmall = CreateFontToHandle("ＭＳ Ｐゴシック", 20, 3, 3, -1, -1, 0, -1);
  FontMedium = CreateFontToHandle("ＭＳ Ｐゴシック", 25, 3, 3, -1, -1, 0, -1);
  FontLarge = CreateFontToHandle("ＭＳ Ｐゴシック", 50, 3, 3, -1, -1, 0, -1);
  ColorWhite = MakeColor(255, 255, 255);
  ColorRed = MakeColor(255, 0, 0);
  ColorGreen = MakeColor(0, 255, 0);
  ColorNearBlack = MakeColor(10, 10, 10);

  LoadBootStageImages();

  SplashImage = LoadImageFile("dat/img/title/zl00.dat");
  EndingImage = LoadImageFile("dat/img/back/ed_a.img");
  SecondEndingImage = LoadImageFile("dat/img/back/ab8.dat");
  GameOverImage = LoadImageFile("dat/img/back/gameover.png");
  ClearTimeLabelImage = LoadImageFile("dat/img/inter_face/cleartime.dat");
  SecondsSignImage = LoadImageFile("dat/img/inter_face/f_num/byou.dat");
  LoadIceBlockImages();  // "stage1/ice.dat" and "eff/ib.dat", shared by every stage

  LoadPlayerImages();
  LoadEnemyImages();
  LoadEffectImages();
  LoadOptionImages();
  LoadTitleImages();
  LoadConfig();
  LoadSounds();
  LoadRankImages();
  FinishPendingClear();  // a clear saved in the unlock list but killed before its ranking
  LoadRanking();
  LoadSelectImages();
  LoadUnlocks();
  GameState = 1;
}

// Starts every run with a fresh run record, default keys, hero and music; the splash is next
// unless ApplyStartPoint in state 1 replaces it.
void ResetRun() {
  StageRun = StageRunRecord{};
  RestoreDefaultKeys();
  ResetHeroForRun();
  MusicState = 0;
  SetMusicLoopDefaults();
  StageRun.StageIndex = 0;
  GameState = 4;
}

// SceneTimer counts frames: 1..127 add 2 each (up to 254), 128..277 hold 255, 278..405 fade down 2
// each; at 500 or on the attack key `nextState` follows, the timer back at 0 for the next scene.
void FadeHold(int nextState) {
  const int t = SceneTimer;
  if (t == 0) {
    Brightness = 0;
  } else if (t <= 127) {
    Brightness += 2;
  } else if (t <= 277) {
    Brightness = 255;
  } else if (t <= 405) {
    Brightness -= 2;
  }
  SceneTimer = t + 1;
  if (Pressed(kAttack) || SceneTimer >= 500) {
    GameState = nextState;
    SceneTimer = 0;
  }
}

// Starts at full brightness with no fade-in, fades from frame 278 and, with no key to skip it,
// returns to the run reset at frame 500.
void EndingPicture() {
  const int t = SceneTimer;
  if (t <= 277) {
    Brightness = 255;
  } else if (t <= 405) {
    Brightness -= 2;
  }
  SceneTimer = t + 1;
  if (SceneTimer >= 500) {
    GameState = 1;
    SceneTimer = 0;
  }
  DrawPicture(EndingImage, 1);
}

// `s` is the stage just cleared. Example: s = 4 moves the index to 5; with 3 lives or more state
// 19 starts the next stage, otherwise state 35 loads the ending.
void AdvanceStage() {
  const int s = StageRun.StageIndex;
  StageRun.StageIndex = s + 1;
  if (s <= 3) {
    GameState = 19;
  } else if (s == 4) {
    GameState = HeroLivesLeft() >= 3 ? 19 : 35;  // stage 6 only with 3 lives or more
  } else {
    GameState = 35;
  }
}

// Counts 60 frames on FrameCount, then ends the media and sets ExitRequested, which stops RunScene
// before its tail.
void ExitCountdown() {
  StageRun.FrameCount += 1;
  if (StageRun.FrameCount >= 60) {
    MediaEnd();
    ExitRequested = true;
  }
}
