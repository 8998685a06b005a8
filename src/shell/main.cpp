// Program entry: read the options, check the data, ask for full screen or a window, open the screen and
// run the game.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/language.h"
#include "core/player_settings.h"
#include "core/scene.h"
#include "core/words.h"
#include "media/media.h"
#include "shell/browser_loop.h"
#include "shell/command_line.h"
#include "shell/data_check.h"
#include "shell/main_loop.h"
#include "shell/save_folder.h"
#include "shell/start_language.h"
#include "shell/start_point.h"
#include "shell/start_screen.h"

namespace {

constexpr const char* kCaption = "Polarim";

}  // namespace

int main(int argc, char** argv) {
  GameOptions options;
  std::string error;
  switch (ParseCommandLine(argc, argv, &options, &error)) {
    case CommandLine::kHelp:
      std::fputs(GameUsage().c_str(), stdout);
      return 0;
    case CommandLine::kVersion:
      std::printf("%s\n", GameVersionText());
      return 0;
    case CommandLine::kError:
      std::fprintf(stderr, "polarim: %s\n%s", error.c_str(), GameUsage().c_str());
      return 2;
    case CommandLine::kRun:
      break;
  }
  SetStartPoint(options.start);
  CampaignRoute = options.campaign;

  MediaConfig config;
  ConfigureMedia(config);
  if (!DataTreeComplete(&error)) {
    ShowMessageBox(error.c_str(), kCaption);
    return 1;
  }
  ChooseSaveFolder(&config);
  ConfigureMedia(config);
  CopySaveDefaults();
  LoadPlayerSettings();
  // The language, before anything is loaded or asked: --lang, else the kept setting, else the locale.
  SetLanguage(
      StartLanguage(options.language, [](const char* name) -> const char* { return std::getenv(name); }));
#ifdef __EMSCRIPTEN__
  // The page is the window: nothing is asked, and full screen is the page's button or Alt+Enter.
  ChangeWindowMode(1);
#else
  if (StartsWindowed(options.screen, AskFullScreen)) ChangeWindowMode(1);
#endif
  if (StartGameScreen() == -1) {
    ShowMessageBox((std::string("The game could not start: ") + MediaError()).c_str(), kCaption);
    return 1;
  }
#ifdef __EMSCRIPTEN__
  RunBrowserLoop();
  return 0;
#else
  return RunMainLoop(MainLoopHooks{});
#endif
}
