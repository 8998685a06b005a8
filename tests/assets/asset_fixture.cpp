/*
 * Helpers that map game paths onto the build's dat/ tree and start the media layer with headless
 * video, a virtual clock, scripted input and no clock seed. The first result is cached, so later
 * calls return it without starting the layer again.
 */
#include "asset_fixture.h"

#include <stdlib.h>

#include "media/media.h"

std::string BuiltDataDir() { return std::string(POLARIM_BINARY_DIR) + "/dat"; }

std::string BuiltFile(const char* gamePath) { return std::string(POLARIM_BINARY_DIR) + "/" + gamePath; }

bool StartAssetMedia() {
  static const int result = [] {
    // Run without a display or sound card even when started by hand.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // Static so that the c_str pointer handed to the config stays valid after the lambda returns.
    static const std::string dir = BuiltDataDir();
    MediaConfig config;
    config.video = VideoSource::Headless;
    config.clock = ClockSource::Virtual;
    config.input = InputSource::Scripted;
    config.seedFromClock = false;
    config.dataDir = dir.c_str();
    ConfigureMedia(config);
    return MediaInit();
  }();
  return result == 0;
}
