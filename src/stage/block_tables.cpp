// The block tables: the map grid and the sled and drifting-platform lists the map places.
#include <cstring>

#include "stage/block.h"

Block BlockGrid[kGridRows][kGridColumns];
Block Sleds[kSledCapacity];
Block DriftPlatforms[kDriftPlatformCapacity];

void MoveBlock(Block& b, double dx, double dy) {
  b.x += dx;
  b.y += dy;
  b.left += dx;
  b.right += dx;
  b.top += dy;
  b.bottom += dy;
  for (Segment& s : b.segments) {
    s.x0 += dx;
    s.x1 += dx;
    s.y0 += dy;
    s.y1 += dy;
  }
}

void ClearBlockGrid() { std::memset(BlockGrid, 0, sizeof BlockGrid); }
void ClearSleds() { std::memset(Sleds, 0, sizeof Sleds); }
void ClearDriftPlatforms() { std::memset(DriftPlatforms, 0, sizeof DriftPlatforms); }
