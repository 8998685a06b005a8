// Seeded random play: the input it makes, the invariants it checks, and a short run through the runner.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <set>
#include <string>

#include "core/scene.h"
#include "core/stage_run.h"
#include "media/media_testing.h"
#include "player/player.h"
#include "replay/input_script.h"
#include "replay/monkey.h"
#include "support/replay_run.h"

namespace {

using testing_support::CopyBuiltData;
using testing_support::TempDataDir;

// The held names of `frames` frames as text, one frame a line.
std::string Inputs(unsigned seed, int frames, std::set<int>* seen = nullptr) {
  Monkey m(seed);
  std::string out;
  for (int f = 0; f < frames; ++f) {
    unsigned char keys[256];
    int bits = 0;
    m.Input(keys, &bits);
    for (int i = 0; i < kInputNameCount; ++i) {
      const InputName& n = kInputNames[i];
      const bool down = n.key >= 0 ? keys[n.key] == 1 : ((bits >> n.padBit) & 1) != 0;
      if (!down) continue;
      out += n.name;
      out += ' ';
      if (seen) seen->insert(i);
    }
    out += '\n';
  }
  return out;
}

TEST(Monkey, TheSeedDecidesTheInputAndEveryNameIsHeld) {
  std::set<int> seen;
  EXPECT_EQ(Inputs(5, 20000, &seen), Inputs(5, 20000));
  EXPECT_NE(Inputs(5, 2000), Inputs(6, 2000));
  EXPECT_EQ(seen.size(), static_cast<size_t>(kInputNameCount));
}

TEST(Monkey, EachBrokenRuleIsNamed) {
  struct Case {
    const char* rule;
    std::function<void()> breakIt;
  };
  const Case cases[] = {
      {"GameState is no dispatched state", [] { GameState = 2; }},
      {"heroine 0: position or speed not finite", [] { Player.vx = std::nan(""); }},
      {"heroine's hit points", [] { Player.hp = Player.maxHp + 1; }},
      {"lives outside 0..3", [] { Player.lives = -1; }},
      {"MapColumns beyond the grid", [] { StageRun.MapColumns = 301; }},
      {"heroine outside the map's sides",
       [] {
         GameState = 21;
         Player.x = -0.5;
       }},
      {"heroine outside the map's sides",
       [] {
         // More than one step of her speed past the right side.
         GameState = 21;
         Player.vx = 3.5;
         Player.x = 800 + 3.75;
       }},
      {"StageIndex outside 0..5",
       [] {
         GameState = 21;
         StageRun.StageIndex = 6;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rule);
    GameState = 6;
    StageRun = StageRunRecord{};
    StageRun.MapWidth = 800;
    Player = PlayerRecord{};
    Player.state = kPlayerNormal;
    Player.x = 400;
    Player.maxHp = Player.hp = 294;
    Player.lives = 3;
    Monkey m(1);
    std::string broken;
    ASSERT_TRUE(m.Check(&broken)) << broken;
    c.breakIt();
    EXPECT_FALSE(m.Check(&broken));
    EXPECT_NE(broken.find(c.rule), std::string::npos) << broken;
  }
  GameState = 0;
}

TEST(Monkey, WhatTheGameDoesOnPurposeBreaksNoRule) {
  struct Case {
    const char* what;
    std::function<void()> set;
  };
  const Case cases[] = {
      // The sides are kept before the move, so a walk into the right side ends a frame one step past it.
      {"one walking step past the right side",
       [] {
         GameState = 21;
         Player.vx = 3.5;
         Player.x = 800 + 3.5;
       }},
      {"at the left side", [] { GameState = 21; }},
      // After the last boss the stage index names the ending's script.
      {"the ending's stage index", [] { GameState = 36, StageRun.StageIndex = 6; }},
      {"the reset after the ending", [] { GameState = 1, StageRun.StageIndex = 6; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StageRun = StageRunRecord{};
    StageRun.MapWidth = 800;
    Player = PlayerRecord{};
    Player.state = kPlayerNormal;
    Player.maxHp = Player.hp = 294;
    Player.lives = 3;
    c.set();
    Monkey m(1);
    std::string broken;
    EXPECT_TRUE(m.Check(&broken)) << broken;
  }
  GameState = 0;
}

TEST(Monkey, ARunPlaysOnThroughExitsAndReportsWhatItChecked) {
  TempDataDir data("monkey");
  CopyBuiltData(data);
  const std::string err = data.path().string() + ".err";
  const std::string command = std::string("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ") +
                              POLARIM_BINARY_DIR + "/polarim-replay --frames 1500 --monkey 4 --data '" +
                              data.path().string() + "' > /dev/null 2> '" + err + "'";
  const int status = std::system(command.c_str());
  const std::string said = testing_support::ReadWholeFile(err);
  std::remove(err.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << said;
  EXPECT_NE(said.find("monkey seed 4: 1500 frames, 1500 invariant checks"), std::string::npos) << said;
}

// Staying in a boss area with the pause pressed rarely: the fight takes most of the run, and each new
// run (after a game over or a pause exit) starts there again.
TEST(Monkey, StayingInABossAreaSpendsTheRunInItsFight) {
  TempDataDir data("monkey-stay");
  CopyBuiltData(data);
  const std::string err = data.path().string() + ".err";
  const std::string command =
      std::string("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ") + POLARIM_BINARY_DIR +
      "/polarim-replay --frames 3000 --monkey 4 --data '" + data.path().string() +
      "' --start boss:2 --monkey-stay --monkey-rare-pause > /dev/null 2> '" + err + "'";
  const int status = std::system(command.c_str());
  const std::string said = testing_support::ReadWholeFile(err);
  std::remove(err.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 0) << said;
  long frames = 0, checks = 0, stage = 0, boss = 0;
  const size_t at = said.find("monkey seed 4: ");
  ASSERT_NE(at, std::string::npos) << said;
  ASSERT_EQ(
      std::sscanf(said.c_str() + at,
                  "monkey seed 4: %ld frames, %ld invariant checks, %ld frames of stage play, %ld frames of "
                  "boss fight",
                  &frames, &checks, &stage, &boss),
      4)
      << said;
  EXPECT_EQ(frames, 3000);
  EXPECT_GT(boss, frames * 3 / 4) << said;
}

TEST(Monkey, ItsStayOptionsGoWithMonkeyOnly) {
  for (const char* option : {"--monkey-stay", "--monkey-rare-pause"}) {
    const std::string command =
        std::string(POLARIM_BINARY_DIR) + "/polarim-replay --frames 10 " + option + " > /dev/null 2>&1";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status)) << option;
    EXPECT_EQ(WEXITSTATUS(status), 2) << option;
  }
}

// An option that takes a value, given last with none, is refused before anything runs.
TEST(Monkey, ItsSeedIsRequiredWhenGivenLast) {
  const std::string command =
      std::string(POLARIM_BINARY_DIR) + "/polarim-replay --frames 10 --monkey > /dev/null 2>&1";
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 2);
}

}  // namespace
