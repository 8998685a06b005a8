// Program entry: ask for full screen or a window, open the screen and run the game.
#include "media/media.h"
#include "shell/main_loop.h"

int main() {
  MediaConfig config;
  ConfigureMedia(config);
  // Where no box can be shown (-1), play in a window.
  if (AskYesNo("フルスクリーンモードで起動しますか?", "スクリーン設定") != 1) ChangeWindowMode(1);
  if (StartGameScreen() == -1) return -1;
  return RunMainLoop(MainLoopHooks{});
}
