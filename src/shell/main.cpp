// Program entry: read the options, ask for full screen or a window, open the screen and run the game.
#include <cstdio>
#include <cstring>

#include "core/scene.h"
#include "media/media.h"
#include "shell/main_loop.h"
#include "shell/start_point.h"

namespace {

const char kUsage[] = "usage: polarim [--campaign] [--start WHERE]\n";
const char kCampaignHelp[] =
    "  --campaign          the whole journey: story scenes and a boss after every stage\n";

void PrintUsage(FILE* out) { fprintf(out, "%s%s%s", kUsage, kCampaignHelp, kStartOptionHelp); }

}  // namespace

int main(int argc, char** argv) {
  StartPoint start;
  for (int i = 1; i < argc; ++i) {
    if (!strcmp(argv[i], "--help") || !strcmp(argv[i], "-h")) {
      PrintUsage(stdout);
      return 0;
    }
    if (!strcmp(argv[i], "--campaign")) {
      CampaignRoute = true;
      continue;
    }
    if (!strcmp(argv[i], "--start") && i + 1 < argc && ParseStartPoint(argv[i + 1], &start)) {
      ++i;
      continue;
    }
    fprintf(stderr, "polarim: cannot read the option %s%s%s\n", argv[i], i + 1 < argc ? " " : "",
            i + 1 < argc ? argv[i + 1] : "");
    PrintUsage(stderr);
    return 2;
  }
  SetStartPoint(start);

  MediaConfig config;
  ConfigureMedia(config);
  // Where no box can be shown (-1), play in a window.
  if (AskYesNo("フルスクリーンモードで起動しますか?", "スクリーン設定") != 1) ChangeWindowMode(1);
  if (StartGameScreen() == -1) return -1;
  return RunMainLoop(MainLoopHooks{});
}
