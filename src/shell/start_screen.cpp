/*
 * Decides window or full screen at start-up: a command-line choice rules this run alone; otherwise
 * the saved answer is used, or the question is asked and its answer saved, unless no box could be
 * shown.
 */
#include "shell/start_screen.h"

#include "core/player_settings.h"
#include "core/words.h"
#include "media/media.h"

int AskFullScreen() {
  return AskYesNo(Words(Word::kStartupQuestion), Words(Word::kStartupCaption), Words(Word::kYes),
                  Words(Word::kNo));
}

bool StartsWindowed(GameOptions::Screen choice, ScreenQuestion ask) {
  switch (choice) {
    case GameOptions::kWindow:
      return true;
    case GameOptions::kFullScreen:
      return false;
    case GameOptions::kAsk:
      break;
  }
  if (PlayerSettings.fullScreen >= 0) return PlayerSettings.fullScreen == 0;
  const int answer = ask();
  if (answer < 0) return true;
  PlayerSettings.fullScreen = answer;
  SavePlayerSettings();
  return answer == 0;
}
