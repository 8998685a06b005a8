// The block record and the tables built from it: the map grid, the ice blocks, the sleds and the
// drifting platforms all share one layout.
//
// The grid, the sleds and the drifting platforms are defined in stage/block_tables.cpp (the map loader
// fills all three); the ice-block list lives in stage/ice_blocks.h.
#pragma once
#include <cstdint>

#include "core/geometry.h"

// Cell kinds (the `kind` field).
enum BlockKind {
  kKindGround = 0,     // ground, platforms, springs, spikes
  kKindWater = 3,      // '~', drawn only
  kKindHard = 6,       // '#': shatters a thrown small ice block
  kKindSlope = 8,      // sleds follow its segment
  kKindBreakable = 9,  // '+' (and every ice block)
  kKindEmpty = 11,     // empty cells and decorations
};

// Behaviours other code names (index into BlockBehaviours).
enum BlockBehaviourId {
  kBehaviourStill = 0,
  kBehaviourBigIce = 3,
  kBehaviourSmallIce = 4,
  kBehaviourFallingPlatform = 32,
  kBehaviourDriftPlatform = 33,
  kBehaviourSpikes = 34,
  kBehaviourGoalLauncher = 36,
};
constexpr int kBlockBehaviourCount = 37;

struct Block {
  double x, y;                      // grid cells: top-left corner; objects: their reference point
  double vx, vy;                    // velocity, applied after the behaviour
  double left, top, right, bottom;  // collision rectangle
  double width, height;             // rectangle size
  Segment segments[4];
  uint8_t solid;          // the cell exists: drawn, rectangle-tested, behaviour runs
  uint8_t carrier;        // in motion: `counter` advances and it carries what stands on it
  uint8_t breakable;      // a moving small ice block destroys it
  uint8_t solidSegments;  // its segments take part in segment collision
  int kind;               // BlockKind
  int behaviour;          // 0..36
  int counter;            // frames counted while `carrier` is 1 (ice blocks: age)
  int image;              // cells: -1 none, 0..29 block image, 30 water; ice blocks: 0 or 1
  double travelAngle;     // direction along a slope (sleds, small ice blocks)
  double speed;           // speed along travelAngle
  double scale;           // drawing scale
  double homeX, homeY;    // where a sled returns to
  int blendAdd;           // 1 for ice blocks
  int blendParam;         // 0..255 blend strength
  int column, row;        // grid cells: own column and row
  int iceKind;            // ice blocks: 0 big, 1 small, 2 carried
  int enemySlot;          // ice blocks: the enemy it encases (128: none)
};

// The rectangle of a block as a Rect (for RectsOverlap).
inline Rect RectOf(const Block& b) { return Rect{b.left, b.top, b.right, b.bottom, b.width, b.height}; }

// A solid cell that bodies meet: it pushes, holds up, pins and crushes. Water is only drawn, so she,
// the platforms and the ice pass through a pool.
inline bool CellHasBody(const Block& b) { return b.solid == 1 && b.kind != kKindWater; }

constexpr int kGridRows = 100;
constexpr int kGridColumns = 300;
constexpr int kCellSize = 80;
constexpr int kSledCapacity = 16;
constexpr int kDriftPlatformCapacity = 16;

extern Block BlockGrid[kGridRows][kGridColumns];
extern Block Sleds[kSledCapacity];
extern Block DriftPlatforms[kDriftPlatformCapacity];

// One routine per behaviour number; each takes the block it moves.
using BlockBehaviour = void (*)(Block&);
extern const BlockBehaviour BlockBehaviours[kBlockBehaviourCount];

// The block pass: every solid cell of rows 0..MapRows-1 runs its behaviour, moves, and counts.
void UpdateBlocks();
// Moves a block's position, rectangle and segment end points by (dx, dy).
void MoveBlock(Block& b, double dx, double dy);
// Clears a table to zero.
void ClearBlockGrid();
void ClearSleds();
void ClearDriftPlatforms();
