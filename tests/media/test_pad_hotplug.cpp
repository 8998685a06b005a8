// A joypad plugged in or pulled out while the game runs is picked up or dropped at once, through SDL's
// game-controller hot-plug events (shown with SDL's virtual joystick in the standard layout).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "media/media.h"
#include "media/media_testing.h"
#include "support/headless.h"

namespace {

// SDL's standard controller numbering.
enum { kButtonA = 0, kButtonB = 1, kButtonStart = 6, kDpadLeft = 13 };
enum { kAxisLeftX = 0, kAxisTriggerRight = 5 };

// Runs in a process of its own (the media layer is started live, not as the other media tests run it);
// prints what went wrong and exits non-zero on the first surprise. The "threadsafe" death-test style
// starts that process afresh rather than forking this one, so SDL state left behind by tests that ran
// earlier in the same binary cannot leak in.
void PlugAndPull(const std::string& dataDir) {
  int line = 0;
  auto check = [&](bool ok, int at) {
    if (!ok && line == 0) line = at;
  };
  MediaConfig config;
  config.video = VideoSource::Headless;
  config.clock = ClockSource::Virtual;
  config.input = InputSource::Live;
  config.dataDir = dataDir.c_str();
  ConfigureMedia(config);
  check(MediaInit() == 0, __LINE__);
  check(GetPadCount() == 0 && ReadPad(1) == 0, __LINE__);

  for (int round = 0; round < 2; ++round) {  // plugged in, out, and in again
    check(PlugVirtualPad() == 0, __LINE__);
    PumpMessages();
    check(GetPadCount() == 1, __LINE__);
    check(SetVirtualPadButton(kButtonA, true) == 0, __LINE__);
    PumpMessages();
    check(ReadPad(1) == 1 << 4, __LINE__);
    SetVirtualPadButton(kButtonA, false);
    SetVirtualPadButton(kButtonB, true);
    SetVirtualPadButton(kButtonStart, true);
    SetVirtualPadButton(kDpadLeft, true);
    PumpMessages();
    check(ReadPad(1) == (1 << 5 | 1 << 10 | 1 << 1), __LINE__);
    SetVirtualPadButton(kButtonB, false);
    SetVirtualPadButton(kButtonStart, false);
    SetVirtualPadButton(kDpadLeft, false);
    SetVirtualPadAxis(kAxisLeftX, 30000);
    SetVirtualPadAxis(kAxisTriggerRight, 30000);
    PumpMessages();
    check(ReadPad(1) == (1 << 2 | 1 << 15), __LINE__);
    // Pulled out while held: nothing stays pressed.
    check(UnplugVirtualPad() == 0, __LINE__);
    PumpMessages();
    check(GetPadCount() == 0 && ReadPad(1) == 0, __LINE__);
  }
  MediaEnd();
  if (line != 0) std::fprintf(stderr, "failed at line %d\n", line);
  std::exit(line == 0 ? 0 : 1);
}

TEST(PadHotPlug, APadPluggedInOrPulledOutWhilePlayingIsPickedUpOrDroppedAtOnce) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  testing_support::TempDataDir data("pad");
  EXPECT_EXIT(PlugAndPull(data.path().string()), ::testing::ExitedWithCode(0), "");
}

// A mapping database in the data folder (or the save folder) adds to what SDL knows. (A virtual pad
// always keeps SDL's own layout, so the count of known mappings shows the file was read.)
void MappedFromTheDatabase(const std::string& dataDir) {
  MediaConfig config;
  config.video = VideoSource::Headless;
  config.clock = ClockSource::Virtual;
  config.input = InputSource::Live;
  config.dataDir = dataDir.c_str();
  ConfigureMedia(config);
  if (MediaInit() != 0) std::exit(2);
  const int known = PadMappingCount();
  MediaEnd();
  FILE* db = std::fopen((dataDir + "/gamecontrollerdb.txt").c_str(), "w");
  if (db == nullptr) std::exit(3);
  std::fputs(
      "# a pad nobody else knows\n"
      "03000000aaaa0000bbbb000000000000,Polarim made-up pad,a:b1,b:b0,x:b2,y:b3,start:b7,"
      "platform:Linux,\n",
      db);
  std::fclose(db);
  if (MediaInit() != 0) std::exit(4);
  const int withFile = PadMappingCount();
  MediaEnd();
  if (withFile != known + 1) std::fprintf(stderr, "mappings %d then %d\n", known, withFile);
  std::exit(known > 0 && withFile == known + 1 ? 0 : 1);
}

TEST(PadHotPlug, TheControllerMappingDatabaseIsRead) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  testing_support::TempDataDir data("pad-db");
  EXPECT_EXIT(MappedFromTheDatabase(data.path().string()), ::testing::ExitedWithCode(0), "");
}

}  // namespace
