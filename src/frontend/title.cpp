// The title menu: fade in, wait for a choice, fade out, then go where the item leads.
#include "frontend/title.h"

#include "audio/sound.h"
#include "core/input.h"
#include "core/scene.h"
#include "core/stage_run.h"
#include "core/words.h"
#include "effects/effects.h"
#include "media/media.h"

// Kept between visits. Up and Down wrap it within 0..3, and TakeItem reads it when the fade-out
// ends.
int TitleCursor;
// 0 fades in, 1 waits for Attack, and 2 fades out and then acts on the cursor.
int TitlePhase;

namespace {

int Background = -1;
int CursorBar = -1;
int Labels[4] = {-1, -1, -1, -1};
constexpr int kItemY[4] = {250, 310, 370, 430};

void TakeItem() {
  switch (TitleCursor) {
    case 0:
      if (CampaignRoute) {  // the story of stage 1 comes first
        StageRun.StageIndex = 0;
        GameState = 12;
      } else {
        GameState = 19;
      }
      break;
    case 1:
      GameState = 8;
      break;
    case 2:
      GameState = 9;
      break;
    case 3:
      StageRun.FrameCount = 0;
      GameState = 40;
      break;
    default:
      // Reached only for a cursor outside 0..3, which Up and Down never produce. The scene does
      // not change.
      DebugPrint("%s\n", Words(Word::kUnknownMenu));
      break;
  }
}

}  // namespace

// Returns -1 until LoadTitleImages has run.
int TitleCursorBarImage() { return CursorBar; }

void LoadTitleImages() {
  Background = LoadImageFile("dat/img/title/t01.dat");
  CursorBar = LoadImageFile("dat/img/title/t02.dat");
  Labels[0] = LoadImageFile("dat/img/title/t03.dat");
  Labels[1] = LoadImageFile("dat/img/title/t04.dat");
  Labels[2] = LoadImageFile("dat/img/title/t05.dat");
  Labels[3] = LoadImageFile("dat/img/title/t06.dat");
}

void RunTitle() {
  // Taken every frame before drawing, so the title uses one number per frame from the shared
  // generator.
  const int r = RandInt(10);
  SetDrawTint(Brightness, Brightness, Brightness);
  DrawImage(0, 0, Background, 1);
  // FrameCount rises once per call at the end, so a particle spawns every tenth frame.
  if (StageRun.FrameCount % 10 == 0) SpawnTitleParticle();
  DrawEffects(6);

  // The bar flickers: additive strength 230..240.
  SetBlendMode(kBlendAdd, 230 + r);
  // The mask keeps the index inside kItemY, and the bar sits 10 pixels above its label.
  DrawImage(0, kItemY[TitleCursor & 3] - 10, CursorBar, 1);
  SetBlendMode(kBlendNone, 0);

  for (int i = 0; i < 4; ++i) {
    int w = 0, h = 0;
    GetImageSize(Labels[i], &w, &h);
    // Labels are centred on x 530, so a 100-pixel label starts at 480.
    DrawImage(530 - w / 2, kItemY[i], Labels[i], 1);
  }

  // The cursor still moves during the fade-out, so the item taken is the one under it when the
  // timer reaches 64.
  if (Pressed(kUp)) {
    TitleCursor = TitleCursor == 0 ? 3 : TitleCursor - 1;
    RequestSound(kSeCursor);
  }
  if (Pressed(kDown)) {
    TitleCursor = TitleCursor == 3 ? 0 : TitleCursor + 1;
    RequestSound(kSeCursor);
  }

  switch (TitlePhase) {
    case 0:
      // From timer 1, frames 1 to 63 add 4 each. The frame the timer reads 64 sets the brightness
      // to 255 and starts the wait.
      if (SceneTimer <= 63) {
        Brightness += 4;
        SceneTimer += 1;
      } else if (SceneTimer == 64) {
        TitlePhase = 1;
        Brightness = 255;
        SceneTimer = 1;
      } else {
        SceneTimer += 1;
      }
      break;
    case 1:
      if (Pressed(kAttack)) {
        TitlePhase = 2;
        RequestSound(kSeDecide);
        SceneTimer = 1;
      } else {
        SceneTimer += 1;
      }
      break;
    case 2:
      // 63 frames of -4, from timer 1 to 63, take 252 off the brightness before the item is taken
      // at 64.
      if (SceneTimer > 0 && SceneTimer < 64) {
        Brightness -= 4;
        SceneTimer += 1;
      } else if (SceneTimer == 64) {
        TakeItem();
        TitlePhase = 0;
        Brightness = 255;
        SceneTimer = 1;
      }
      break;
  }
  StageRun.FrameCount += 1;
}
