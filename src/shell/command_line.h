// The game's command line: what the player asked for before the screen opens.
#pragma once

#include <string>

#include "shell/start_point.h"

struct GameOptions {
  enum Screen { kAsk, kWindow, kFullScreen };
  Screen screen = kAsk;  // kAsk: the start-up question decides
  bool campaign = false;
  StartPoint start;
  const char* language = nullptr;  // "ja" or "en" from --lang; nullptr: the setting or the locale decides
};

enum class CommandLine { kRun, kHelp, kVersion, kError };

// Reads the options; kError leaves a message naming the faulty option in `error`.
CommandLine ParseCommandLine(int argc, const char* const* argv, GameOptions* options, std::string* error);

// The usage text printed by --help (on stdout) and after a faulty option (on stderr).
std::string GameUsage();
// "polarim VERSION".
const char* GameVersionText();
