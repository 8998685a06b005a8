// polarim-replay: runs the game headless from a scripted input file (see the README).
#include <cstdio>
#include <cstring>

#include "replay/replay.h"

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (!strcmp(argv[i], "--help") || !strcmp(argv[i], "-h")) {
      printf("%s%s", kReplayUsage, kStartOptionHelp);
      return 0;
    }
  }
  ReplayOptions options;
  std::string error;
  if (!ParseReplayArgs(argc, argv, &options, &error)) {
    fprintf(stderr, "polarim-replay: %s\n%s", error.c_str(), kReplayUsage);
    return 2;
  }
  return RunReplay(options);
}
