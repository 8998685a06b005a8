// One line of game state per frame, read from the game's own tables.
#include <cstdio>

#include "audio/sound.h"
#include "bosses/boss.h"
#include "core/stage_run.h"
#include "effects/effects.h"
#include "enemies/enemy.h"
#include "player/player.h"
#include "replay/replay.h"
#include "shell/scene.h"
#include "stage/block.h"
#include "stage/ice_blocks.h"

// The names follow the order of the values TraceRow prints, so a column added or moved here must
// be added or moved in its format string and argument list as well.
const char* const kTraceColumns[] = {
    "frame",      "GameState",   "SceneTimer", "Brightness", "StageIndex",  "FrameCount",
    "MusicState", "playerState", "x",          "y",          "vx",          "vy",
    "hp",         "lives",       "TimeLeft",   "ClearTime",  "CameraX",     "CameraY",
    "enemies",    "iceBlocks",   "effects",    "iceChain",   "flapCount",   "pose",
    "bossState",  "bossHp",      "bossX",      "bossY",      "bossBullets",
};
// The count comes from the array itself, so it follows any edit to the names; it does not check
// that TraceRow prints the same number of values.
const int kTraceColumnCount = sizeof(kTraceColumns) / sizeof(kTraceColumns[0]);

namespace {

// Counts the table's slots whose state is anything but kEnemyFree, adding each comparison as 0 or
// 1.
int LiveEnemies() {
  int n = 0;
  for (const Enemy& e : EnemyTable) n += e.state != kEnemyFree;
  return n;
}

// Counts the IceBlocks entries whose solid flag is non-zero.
int LiveIceBlocks() {
  int n = 0;
  for (const Block& b : IceBlocks) n += b.solid != 0;
  return n;
}

// Counts effect slots whose active flag is non-zero.
int LiveEffects() {
  int n = 0;
  for (const EffectObject& e : Effects) n += e.active != 0;
  return n;
}

}  // namespace

// Reads the globals at the moment of the call, prints them tab-separated with no trailing newline,
// and shows floats to three decimals; snprintf cuts off any text past 511 characters.
void TraceRow(long frame, std::string* out) {
  char line[512];
  snprintf(line, sizeof line,
           "%ld\t%d\t%d\t%d\t%d\t%d\t%d\t%d\t%.3f\t%.3f\t%.3f\t%.3f\t%d\t%d\t%d\t%d\t%.3f\t%.3f\t%d\t%d\t%"
           "d\t%d\t%d\t%d\t%d\t%d\t%.3f\t%.3f\t%d",
           frame, GameState, SceneTimer, Brightness, StageRun.StageIndex, StageRun.FrameCount, MusicState,
           Player.state, Player.x, Player.y, Player.vx, Player.vy, Player.hp, Player.lives, StageRun.TimeLeft,
           StageRun.ClearTime, StageRun.CameraX, StageRun.CameraY, LiveEnemies(), LiveIceBlocks(),
           LiveEffects(), Player.iceChain, Player.flapCount, Player.pose, Boss.state, Boss.hp, Boss.x, Boss.y,
           LiveBossBulletCount());
  *out = line;
}
