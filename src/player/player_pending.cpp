// Placeholders for layers the stage drawing calls before their owners land them. Weak, so the real
// definitions replace them as soon as they exist; this file goes once they all do.
#include "enemies/enemy.h"
#include "stage/ice_blocks.h"

__attribute__((weak)) void DrawEnemies() {}
__attribute__((weak)) void DrawEnemyBullets() {}
__attribute__((weak)) void DrawIceBlocks() {}
