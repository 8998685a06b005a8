// The pause menu over a captured, darkened copy of the frame.
#include "frontend/pause.h"

#include "audio/sound.h"
#include "bosses/boss.h"
#include "core/input.h"
#include "core/player_settings.h"
#include "core/scene.h"
#include "core/stage_run.h"
#include "core/words.h"
#include "media/media.h"
#include "player/player.h"

// -1 until the first pause makes the capture image; CaptureFrame deletes and remakes it whenever
// the size asked for differs from the last one.
int PauseCapture = -1;
int StagePauseCursor, BossPauseCursor;

namespace {

// The three items in the language in force, ended by a null entry.
const char* const* PauseItems() {
  // Both tables are built on the first call and reused after that; only the choice between them
  // follows the language in force. The null entry is how PauseMenu counts the items.
  static const char* const kJapanese[] = {Words(Word::kPauseResume, Language::kJapanese),
                                          Words(Word::kPauseToTitle, Language::kJapanese),
                                          Words(Word::kPauseQuit, Language::kJapanese), nullptr};
  static const char* const kEnglish[] = {Words(Word::kPauseResume, Language::kEnglish),
                                         Words(Word::kPauseToTitle, Language::kEnglish),
                                         Words(Word::kPauseQuit, Language::kEnglish), nullptr};
  return CurrentLanguage() == Language::kEnglish ? kEnglish : kJapanese;
}

// One capture image serves every pause: made on the first pause (or when the size changes) and reused.
void CaptureFrame(int w, int h) {
  static int capturedW, capturedH;
  if (PauseCapture == -1 || capturedW != w || capturedH != h) {
    if (PauseCapture != -1) DeleteImage(PauseCapture);
    PauseCapture = MakeScreenImage(w, h, 0);
    capturedW = w;
    capturedH = h;
  }
  // The capture is taken again on every pause, so the reused image always holds the frame that was
  // paused.
  CaptureScreen(0, 0, w, h, PauseCapture, 1);
}

void RunPauseItems(int* cursor, int resumeState) {
  PauseMenu(PauseItems(), cursor);
  // Only Attack acts on the item under the cursor. The cursor goes back to 0 after any choice, so
  // the next pause opens on the first item.
  if (!Pressed(kAttack)) return;
  switch (*cursor) {
    case 0:
      GameState = resumeState;
      break;
    case 1:
      if (resumeState == 25) ClearBossShotGroup(0);  // leaving a boss fight clears its first bullet group
      MusicState = 0;
      GameState = 1;
      break;
    case 2:
      StageRun.FrameCount = 0;
      GameState = 40;
      break;
    default:
      DebugPrint("%s\n", Words(Word::kUnknownMenu));
      break;
  }
  *cursor = 0;
}

}  // namespace

void PauseMenu(const char* const* items, int* cursor) {
  // An alpha 80 rectangle over the whole 800 by 600 area darkens the captured frame beneath the
  // menu.
  SetBlendMode(kBlendAlpha, 80);
  DrawRect(0, 0, 800, 600, ColorNearBlack, 1);
  SetBlendMode(kBlendNone, 0);
  const char* title = Words(Word::kPauseTitle);
  const int titleWidth = MeasureFormatText(FontMedium, "%s", title);
  DrawFormatText(400 - titleWidth / 2, 200, ColorWhite, FontMedium, "%s", title);

  int n = 0;
  int widest = 0;
  for (; items[n]; ++n) {
    const int w = MeasureFormatText(FontSmall, "%s", items[n]);
    if (w > widest) widest = w;
  }
  // The highlight is as wide as the widest item, centred on x 400, while each item is centred on
  // its own.
  const int left = 400 - widest / 2;

  // Both moves wrap around: with three items, Up from 0 gives 2 and Down from 2 gives 0.
  if (Pressed(kUp)) *cursor = *cursor == 0 ? n - 1 : *cursor - 1;
  if (Pressed(kDown)) *cursor = *cursor == n - 1 ? 0 : *cursor + 1;

  SetBlendMode(kBlendAlpha, 100);
  // Rows are 30 pixels apart from y 250, so cursor 1 lights the band from 280 to 310.
  DrawRect(left - 10, 250 + 30 * *cursor, left + widest + 10, 280 + 30 * *cursor, ColorRed, 1);
  SetBlendMode(kBlendNone, 0);
  for (int i = 0; i < n; ++i) {
    const int w = MeasureFormatText(FontSmall, "%s", items[i]);
    DrawFormatText(400 - w / 2, 250 + 30 * i, ColorWhite, FontSmall, "%s", items[i]);
  }
}

void PauseOnFocusLoss() {
  // Taken every frame, so a loss outside play does not pause a later stage.
  if (!TakeFocusLoss() || !PlayerSettings.pauseOnFocusLoss) return;
  // Stage play is captured at 800 by 600 and a boss fight at 1000 by 750. A boss fight is not
  // paused while the player is dying.
  if (GameState == 21) {
    CaptureFrame(800, 600);
    GameState = 41;
  } else if (GameState == 25 && Player.state != kPlayerDying) {
    CaptureFrame(1000, 750);
    GameState = 42;
  }
}

void UpdatePause() {
  switch (GameState) {
    case 21:
      if (Pressed(kStart)) {
        CaptureFrame(800, 600);
        GameState = 41;
      }
      break;
    case 41:
      RunPauseItems(&StagePauseCursor, 21);
      // Start closes the menu as well, giving back the state that was paused.
      if (Pressed(kStart)) GameState = 21;
      break;
    case 25:
      if (Player.state != kPlayerDying && Pressed(kStart)) {
        CaptureFrame(1000, 750);
        GameState = 42;
      }
      break;
    case 42:
      RunPauseItems(&BossPauseCursor, 25);
      if (Pressed(kStart)) GameState = 25;
      break;
    default:
      break;
  }
}
