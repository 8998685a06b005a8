// Test support for the stage world: a headless media layer over a temporary data tree, a clean stage
// run, and maps written from text.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "core/input.h"
#include "core/stage_run.h"
#include "enemies/enemy.h"
#include "player/player.h"
#include "shell/scene.h"
#include "stage/block.h"
#include "stage/block_map.h"
#include "stage/ice_blocks.h"
#include "support/headless.h"
#include "support/replay_run.h"

class StageWorld : public ::testing::Test {
 protected:
  testing_support::TempDataDir data{"stage"};

  void SetUp() override {
    testing_support::StartHeadlessMedia(data);
    ResetInputCounts();
    for (int b = 0; b < kButtonCount; ++b) KeyConfig.entry[b] = kDefaultEntry[b];
    StageRun = StageRunRecord{};
    GameState = 21;
    SceneTimer = 0;
    Brightness = 255;
    ResetHeroForRun();
    ClearBlockGrid();
    ClearSleds();
    ClearDriftPlatforms();
    ClearIceBlocks();
    ClearEnemyTable();
    ClearEnemyShotGroups();
  }
  void TearDown() override { MediaEnd(); }

  // Writes the map of (stage, area) and loads it.
  int LoadMap(const std::string& text, int stage = 0, int area = 0) {
    WriteMap(text, stage, area);
    StageRun.StageIndex = stage;
    StageRun.AreaIndex = area;
    return LoadBlockMap();
  }
  // Loads the map of (stage, area) that the game ships, as LoadMap does.
  int LoadShippedMap(int stage, int area) {
    const std::string path =
        "dat/blockmat/b-st" + std::to_string(stage) + "-" + std::to_string(area) + ".map";
    const std::string text = testing_support::ReadSourceFile(path);
    EXPECT_FALSE(text.empty()) << path;
    return LoadMap(text, stage, area);
  }
  void WriteMap(const std::string& text, int stage = 0, int area = 0) {
    data.Write("blockmat/b-st" + std::to_string(stage) + "-" + std::to_string(area) + ".map", text);
  }

  // One frame of input: every button counts up while held and drops to 0 when released.
  void Input(std::initializer_list<Button> held) {
    for (int b = 0; b < kButtonCount; ++b) {
      bool on = false;
      for (Button h : held) on = on || h == b;
      int& count = PadCount[KeyConfig.entry[b]];
      count = on ? count + 1 : 0;
    }
  }

  // Puts the heroine at (x, y), at rest, with her shapes rebuilt.
  static void PlaceHeroine(double x, double y) {
    Player.x = x;
    Player.y = y;
    Player.vx = Player.vy = 0;
    RefreshHitShapes();
  }

  static Block& Cell(int row, int column) { return BlockGrid[row][column]; }
};
