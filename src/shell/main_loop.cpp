// The main loop: one pass is one frame (input, scene step, wait, present).
#include "shell/main_loop.h"

#include "core/input.h"
#include "core/menu_keys.h"
#include "core/player_settings.h"
#include "core/words.h"
#include "media/media.h"
#include "shell/frame_pacer.h"
#include "shell/scene.h"

namespace {
long FramesRun;

// Alt+Enter is the player's answer to the start-up question too: kept for the next start.
void KeepScreenSwitch() {
  if (!TakeFullScreenSwitch()) return;
  PlayerSettings.fullScreen = IsFullScreen() ? 1 : 0;
  SavePlayerSettings();
}
}  // namespace

long LoopFrames() { return FramesRun; }

int StartGameScreen() {
  SetWindowTitle(Words(Word::kWindowTitle));
  SetScreenMode(800, 600, 32, 60);
  if (MediaInit() == -1) return -1;
  SetWindowIcon("dat/img/icon.png");  // without it the desktop shows its own
  if (SetDrawTarget(kBackBuffer) != 0) return -1;
  SetClearColor(234, 122, 98);
  return 0;
}

FrameEnd RunFrame(const MainLoopHooks& hooks, long frame) {
  if (hooks.beforeFrame && !hooks.beforeFrame(hooks.user, frame)) return FrameEnd::kStop;
  if (PumpMessages() != 0 || ClearScreen() != 0) return FrameEnd::kStop;
  UpdateKeyCounts();
  UpdatePadCounts();
  UpdateMenuKeys();
  KeepScreenSwitch();
  RunScene();
  FramesRun = frame + 1;
  if (hooks.afterScene) hooks.afterScene(hooks.user, frame);
  if (ExitRequested) return FrameEnd::kExited;  // the exit countdown has already shut the media layer down
  return FrameEnd::kShow;
}

int RunMainLoop(const MainLoopHooks& hooks) {
  for (long frame = 0;; ++frame) {
    const FrameEnd end = RunFrame(hooks, frame);
    if (end == FrameEnd::kExited) return 0;
    if (end == FrameEnd::kStop) break;
    WaitFrame();
    PresentFrame();
  }
  MediaEnd();
  return 0;
}
