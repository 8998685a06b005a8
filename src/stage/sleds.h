// Sleds and drifting platforms: ridable objects the map places outside the block grid.
//
// Both live in their 16-entry lists of block records (Sleds, DriftPlatforms in stage/block.h); an entry
// is in use while `solid` is 1. The map loader fills them; these passes move them once per frame of stage
// play, after the ice blocks and before the object pools.
#pragma once
#include "stage/block.h"

// A sled is a 160 x 20 board that slides down slope cells once the heroine stands on it, speeding up
// from 2 to 12 px per frame, and returns home on a wall or after 600 frames.
void UpdateSleds();
// A drifting platform holds the heroine centred on it, lets her push it sideways and, once boarded,
// sinks one pixel per frame for good.
void UpdateDriftPlatforms();

// Entry 33 of the block behaviour table: the drifting platform's reaction to the heroine (boarding,
// pushing, friction, sinking). Also run by UpdateDriftPlatforms.
void DriftPlatformBehaviour(Block& platform);

// Puts a sled back at its home point, at rest, with its rectangle and segments as the loader made them.
void ReturnSledHome(Block& sled);
