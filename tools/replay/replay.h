// The replay runner: the game's own main loop driven by a script, a virtual clock and a fixed seed.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "core/language.h"
#include "shell/start_point.h"

struct ReplayOptions {
  long frames = 0;
  std::string inputPath;  // empty: nothing held
  unsigned seed = 1;
  std::string dataDir;                              // empty: the dat/ tree beside the runner
  std::string tracePath;                            // empty: no trace
  std::string audioPath;                            // empty: sound not captured
  std::vector<std::pair<long, std::string>> shots;  // frame, PNG path
  bool realtime = false;                            // a real window and clock, still following the script
  std::string recordPath;                           // non-empty: live input in a window, written to this file
  StartPoint start;                                 // where the run begins after boot loading
  bool campaign = false;                            // the full route with story and bosses
  Language language = Language::kJapanese;          // --lang; never the machine's locale
  bool monkey = false;                              // input made from `monkeySeed`, invariants checked
  unsigned monkeySeed = 0;
  bool monkeyStay = false;       // every new run goes back to `start`
  bool monkeyRarePause = false;  // the pause pressed rarely in stage play and boss fights
};

// The usage text (also printed by --help).
extern const char kReplayUsage[];

// Parses the command line; on an error returns false with a message.
bool ParseReplayArgs(int argc, char** argv, ReplayOptions* options, std::string* error);
// Runs the game; returns the process exit code (2 for an unreadable input script).
int RunReplay(const ReplayOptions& options);

// The trace columns, in order: the frame, then values read after the frame's scene step.
extern const char* const kTraceColumns[];
extern const int kTraceColumnCount;
// Writes the values of the current frame into `out` (kTraceColumnCount numbers, as text).
void TraceRow(long frame, std::string* out);
