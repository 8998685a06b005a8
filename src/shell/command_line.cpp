#include "shell/command_line.h"

#include <cstring>

#ifndef POLARIM_VERSION
#define POLARIM_VERSION "0.0.0"
#endif

namespace {

const char kUsage[] =
    "usage: polarim [--window | --fullscreen] [--campaign] [--start WHERE]\n"
    "  --window            play in a window (no start-up question)\n"
    "  --fullscreen        play full screen (no start-up question)\n"
    "  --campaign          the whole journey: story scenes and a boss after every stage\n";
const char kTail[] =
    "  --help              this text\n"
    "  --version           the game's version\n";

}  // namespace

std::string GameUsage() { return std::string(kUsage) + kStartOptionHelp + kTail; }

const char* GameVersionText() { return "polarim " POLARIM_VERSION; }

CommandLine ParseCommandLine(int argc, const char* const* argv, GameOptions* options, std::string* error) {
  for (int i = 1; i < argc; ++i) {
    const char* arg = argv[i];
    if (!std::strcmp(arg, "--help") || !std::strcmp(arg, "-h")) return CommandLine::kHelp;
    if (!std::strcmp(arg, "--version")) return CommandLine::kVersion;
    if (!std::strcmp(arg, "--window")) {
      options->screen = GameOptions::kWindow;
    } else if (!std::strcmp(arg, "--fullscreen")) {
      options->screen = GameOptions::kFullScreen;
    } else if (!std::strcmp(arg, "--campaign")) {
      options->campaign = true;
    } else if (!std::strcmp(arg, "--start")) {
      if (i + 1 >= argc) {
        *error = "--start needs a value";
        return CommandLine::kError;
      }
      std::string why;
      if (!ParseStartPoint(argv[i + 1], &options->start, &why)) {
        *error = std::string("cannot start at ") + argv[i + 1] + ": " + why;
        return CommandLine::kError;
      }
      ++i;
    } else {
      *error = std::string("unknown option ") + arg;
      return CommandLine::kError;
    }
  }
  return CommandLine::kRun;
}
