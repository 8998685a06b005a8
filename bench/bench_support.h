// Benchmark support: the media layer headless, with a virtual clock.
#pragma once
#include "media/media.h"

// Starts the media layer on the dummy drivers (over `dataDir`, or the default tree when null).
inline void StartHeadless(const char* dataDir = nullptr) {
  MediaConfig config;
  config.video = VideoSource::Headless;
  config.clock = ClockSource::Virtual;
  config.input = InputSource::Scripted;
  config.seedFromClock = false;
  config.dataDir = dataDir;
  ConfigureMedia(config);
  MediaInit();
  SetDrawTarget(kBackBuffer);
}
