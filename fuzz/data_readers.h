// Every reader of a data file, by name, with the file it reads: shared by the fuzz target and the tests
// that replay the inputs the fuzzer ever found failing.
#pragma once

#include "core/player_settings.h"
#include "core/stage_run.h"
#include "enemies/placements.h"
#include "frontend/options.h"
#include "frontend/ranking.h"
#include "frontend/stage_select.h"
#include "stage/block_map.h"
#include "story/story.h"

struct DataReader {
  const char* name;  // also the folder of its seeds and regression cases
  const char* file;  // below the data tree
  void (*read)();
};

inline const DataReader kDataReaders[] = {
    {"maps", "blockmat/b-st0-0.map",
     [] {
       StageRun.StageIndex = 0;
       StageRun.AreaIndex = 0;
       LoadBlockMap();
     }},
    {"placements", "enemy/e-st0-0.str",
     [] {
       StageRun.StageIndex = 0;
       StageRun.AreaIndex = 0;
       ResetEnemyPlacements();
       LoadEnemyPlacements();
     }},
    {"settings", "config/config.cfg", [] { LoadConfig(); }},
    {"ranking", "list/rank.lst", [] { LoadRanking(); }},
    {"unlocks", "list/select.lst", [] { LoadUnlocks(); }},
    {"scripts", "adv/0_1.csv", [] { LoadStory(0, 1); }},
    {"extras", "settings.ini",
     [] {
       ResetPlayerSettings();
       LoadPlayerSettings();
     }},
};
constexpr int kDataReaderCount = sizeof(kDataReaders) / sizeof(kDataReaders[0]);
static_assert(kDataReaderCount == 7, "maps, placements, settings, ranking, unlocks, story scripts, extras");
