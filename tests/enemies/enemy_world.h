// Test support for the enemies and the ice blocks: a headless media layer, a clean stage, maps written
// from text, enemies placed through the placement table, beam particles made by hand, and one frame of
// the enemy steps.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <string>

#include "audio/sound.h"
#include "core/input.h"
#include "core/stage_run.h"
#include "effects/effects.h"
#include "effects/emitters.h"
#include "enemies/enemy.h"
#include "player/player.h"
#include "stage/block.h"
#include "stage/block_map.h"
#include "stage/ice_blocks.h"
#include "support/beam_particle.h"
#include "support/headless.h"

class EnemyWorld : public ::testing::Test {
 protected:
  testing_support::TempDataDir data{"enemies"};

  void SetUp() override {
    testing_support::StartHeadlessMedia(data);
    ResetInputCounts();
    for (int b = 0; b < kButtonCount; ++b) KeyConfig.entry[b] = kDefaultEntry[b];
    StageRun = StageRunRecord{};
    Player = PlayerRecord{};
    Player.state = kPlayerNormal;
    std::memset(Effects, 0, sizeof Effects);
    std::memset(Emitters, 0, sizeof Emitters);
    std::memset(SeRequest, 0, sizeof SeRequest);
    ClearBlockGrid();
    ClearIceBlocks();
    ClearEnemyTable();
    ClearEnemyShotGroups();
    ResetEnemyPlacements();
    PlaceHeroine(0, 0);
  }
  void TearDown() override { MediaEnd(); }

  // Loads a map given as text (the last line decides the width).
  void LoadMap(const std::string& text) {
    data.Write("blockmat/b-st0-0.map", text);
    StageRun.StageIndex = 0;
    StageRun.AreaIndex = 0;
    ASSERT_EQ(LoadBlockMap(), 0);
  }
  // An empty map of `columns` x `rows` cells (no segments anywhere).
  void LoadEmptyMap(int columns = 60, int rows = 20) {
    std::string text;
    for (int r = 0; r < rows; ++r) text += std::string(columns, '.') + (r + 1 < rows ? "\n" : "");
    LoadMap(text);
  }

  static void PlaceHeroine(double x, double y) {
    Player.x = x;
    Player.y = y;
    Player.vx = Player.vy = 0;
    RefreshHitShapes();
  }

  // Placement `index` for `slot` at the given pixel centre (which must be a cell centre).
  static EnemyPlacement& Place(int index, int slot, double x, double y, int motion = 1, int ice = 0,
                               int hp = 20, double width = 40, double height = 40) {
    EnemyPlacement& p = EnemyPlacementTable[index];
    p = EnemyPlacement{slot, 0, motion, 0, 0, x, y, hp, height, width, ice};
    return p;
  }

  // An enemy live in `slot` at (x, y), as activation makes it, without moving the heroine.
  static Enemy& Spawn(int slot, double x, double y, int motion = 1, int ice = 0, int hp = 20,
                      double width = 40, double height = 40) {
    Enemy& e = EnemyTable[slot];
    e = Enemy{};
    e.state = kEnemyActive;
    e.slot = slot;
    e.x = x;
    e.y = y;
    e.motionKind = motion;
    e.iceResponse = ice;
    e.hp = hp;
    e.width = width;
    e.height = height;
    PlaceEnemyShapes(e);
    return e;
  }

  // A live beam particle: a 10 x 10 rectangle centred on (x, y).
  static EffectObject& Particle(int index, double x, double y, int facing = 1) {
    return testing_support::MakeBeamParticle(index, x, y, facing);
  }

  // The enemy steps of one frame of stage play, in the stage flow's order.
  static void EnemyFrame() {
    ActivateEnemies();
    HitEnemies();
    UpdateEnemies();
    RefreshEnemyBoxes();
    CheckEnemyDeaths();
    UpdateEnemyShotGroups();
  }

  // Holds exactly these buttons for one frame (counts go up while held, back to 0 when released).
  static void Input(std::initializer_list<Button> held) {
    for (int b = 0; b < kButtonCount; ++b) {
      bool on = false;
      for (Button h : held) on = on || h == b;
      int& count = PadCount[KeyConfig.entry[b]];
      count = on ? count + 1 : 0;
    }
  }

  static int LiveEffects(int kind) {
    int n = 0;
    for (const EffectObject& e : Effects) n += e.active != 0 && e.kind == kind;
    return n;
  }
};
