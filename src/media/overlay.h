// Drawing over a finished scene without disturbing the blend, tint and filter states it left set (they
// persist from frame to frame).
#pragma once

// Runs `draw` with plain states (no blend, full tint, nearest filter), then puts back the states found.
void DrawWithPlainStates(void (*draw)());
