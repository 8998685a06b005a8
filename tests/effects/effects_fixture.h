// Shared set-up of the effect tests: an empty pool, a still camera, a heroine at rest, no requests.
#pragma once
#include <gtest/gtest.h>

#include <cstring>

#include "audio/sound.h"
#include "bosses/boss.h"
#include "core/stage_run.h"
#include "effects/effects.h"
#include "effects/emitters.h"
#include "media/media.h"
#include "player/player.h"
#include "stage/block.h"

class EffectsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::memset(Effects, 0, sizeof Effects);
    std::memset(Emitters, 0, sizeof Emitters);
    std::memset(DeathBursts, 0, sizeof DeathBursts);
    std::memset(&ScreenShake, 0, sizeof ScreenShake);
    std::memset(&StageRun, 0, sizeof StageRun);
    std::memset(&Player, 0, sizeof Player);
    Boss = BossRecord{};
    std::memset(SeRequest, 0, sizeof SeRequest);
    ClearBlockGrid();
    SeedRandom(7);
  }

  // Number of live objects, of one kind or (kind -1) of any.
  static int Live(int kind = -1) {
    int n = 0;
    for (const EffectObject& e : Effects) n += e.active != 0 && (kind < 0 || e.kind == kind);
    return n;
  }

  // Fills every slot but the last `free` ones with objects of a kind without a rule.
  static void FillPool(int free = 0) {
    for (int i = 0; i < kEffectCapacity - free; ++i) {
      Effects[i].active = 1;
      Effects[i].kind = 9;
    }
  }
};
