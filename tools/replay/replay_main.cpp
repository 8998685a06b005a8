// polarim-replay: runs the game headless from a scripted input file (see the README).
#include <cstdio>

#include "replay/replay.h"

int main(int argc, char** argv) {
  ReplayOptions options;
  std::string error;
  if (!ParseReplayArgs(argc, argv, &options, &error)) {
    fprintf(stderr,
            "polarim-replay: %s\nusage: polarim-replay --frames N [--input FILE] [--seed S] [--data DIR]\n"
            "         [--trace FILE] [--shot F:FILE.png]... [--realtime] [--record FILE]\n",
            error.c_str());
    return 2;
  }
  return RunReplay(options);
}
