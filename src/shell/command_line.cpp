/*
 * Turns argv into GameOptions, read left to right, and builds the --help text and the version
 * string. Each option either sets a field, takes the next argument as its value, or ends the
 * parse. --help and --version return at once, even when later options are faulty, and the first
 * faulty option returns kError with a message. An option given twice keeps its last value, and no
 * argument is positional, so any stray word is an error. The usage text is made of two halves with
 * the start-point help between them.
 */
#include "shell/command_line.h"

#include <cstring>

#include "core/language.h"

#ifndef POLARIM_VERSION
// A build without a defined version reports this one.
#define POLARIM_VERSION "0.0.0"
#endif

namespace {

const char kUsage[] =
    "usage: polarim [--window | --fullscreen] [--campaign] [--lang ja|en] [--start WHERE]\n"
    "  --window            play in a window (no start-up question)\n"
    "  --fullscreen        play full screen (no start-up question)\n"
    "  --campaign          the whole journey: story scenes and a boss after every stage\n"
    "  --lang ja|en        play in Japanese or English this time (otherwise the setting, then the\n"
    "                      system locale decides)\n";
const char kTail[] =
    "  --help              this text\n"
    "  --version           the game's version\n"
    "\n"
    "Controls (keyboard keys can be changed: options screen, Tab, settings):\n"
    "  arrow keys          walk, menu cursor         joypad: d-pad or left stick\n"
    "  Up arrow            jump and flap             joypad: X (button 3)\n"
    "  Z                   ice beam, confirm, skip   joypad: A (button 1)\n"
    "  C                   fast-forward story text   joypad: B (button 2)\n"
    "  Escape              pause                     joypad: Start (button 7)\n"
    "  Left Shift          hold the camera           joypad: Y (button 4)\n"
    "  Enter, Space        confirm in menus\n"
    "  Escape, Backspace   back out of options, stage select and settings\n"
    "  Alt+Enter           full screen on/off (kept for the next start)\n"
    "\n"
    "Saves: $XDG_DATA_HOME/polarim/ (~/.local/share/polarim/ when XDG_DATA_HOME is unset):\n"
    "  config/config.cfg (options screen), settings.ini (settings screen, start-up answer),\n"
    "  list/rank.lst (rankings), list/select.lst (unlocked stages), gamecontrollerdb.txt (pad mappings).\n"
    "\n"
    "Environment:\n"
    "  XDG_DATA_HOME             where the save folder is made\n"
    "  SDL_GAMECONTROLLERCONFIG  extra joypad mappings\n"
    "  SDL_VIDEODRIVER           the video driver (\"dummy\" runs without a display)\n"
    "  SDL_AUDIODRIVER           the audio driver\n"
    "  SDL_RENDER_DRIVER         the renderer (\"software\" avoids the GPU)\n";

}  // namespace

// kStartOptionHelp sits between the two halves, so its lines follow --lang and come before --help.
std::string GameUsage() { return std::string(kUsage) + kStartOptionHelp + kTail; }

const char* GameVersionText() { return "polarim " POLARIM_VERSION; }

CommandLine ParseCommandLine(int argc, const char* const* argv, GameOptions* options, std::string* error) {
  for (int i = 1; i < argc; ++i) {
    const char* arg = argv[i];
    // An earlier faulty option wins over a later --help, since parsing stops at the first faulty
    // one.
    if (!std::strcmp(arg, "--help") || !std::strcmp(arg, "-h")) return CommandLine::kHelp;
    if (!std::strcmp(arg, "--version")) return CommandLine::kVersion;
    if (!std::strcmp(arg, "--window")) {
      options->screen = GameOptions::kWindow;
    } else if (!std::strcmp(arg, "--fullscreen")) {
      options->screen = GameOptions::kFullScreen;
    } else if (!std::strcmp(arg, "--campaign")) {
      options->campaign = true;
    } else if (!std::strcmp(arg, "--lang")) {
      Language language;
      // A missing value and an unreadable one get different messages.
      if (i + 1 >= argc || !ParseLanguage(argv[i + 1], &language)) {
        *error = i + 1 >= argc ? "--lang needs a value (ja or en)"
                               : std::string("cannot read --lang ") + argv[i + 1] + " (ja or en)";
        return CommandLine::kError;
      }
      // The stored pointer is argv's own string, so it lives as long as argv does.
      options->language = argv[++i];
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
      // Skips the value read above.
      ++i;
    } else {
      *error = std::string("unknown option ") + arg;
      return CommandLine::kError;
    }
  }
  return CommandLine::kRun;
}
