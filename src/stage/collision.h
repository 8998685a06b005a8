// Contact queries: circles tested against the segments of blocks, answering at most one floor, one wall
// and one ceiling segment each (the first in scan order).
#pragma once
#include "core/geometry.h"
#include "stage/block.h"

using Probe = Circle;

// A window of whole cells around a centre: columns [col0, col1), rows [row0, row1).
struct CellWindow {
  int col0, col1, row0, row1;
};
// The query window: rows clamped to MapRows + 1 (all lines).
CellWindow ScanWindow(double cx, double cy, int hx, int hy);
// The heroine's window (1500 px around her): the last line is included only when the end passes MapRows.
CellWindow HeroScanWindow(double x, double y);

// "Steep": within about 20 degrees of vertical.
bool IsSteep(double angle);

// Over the grid window (cells with both `solid` and `solidSegments`), columns left to right, rows top to
// bottom, segments 0..3. Each output may be null.
bool MapContacts(const Probe feet[2], const Probe* others, int otherCount, const Segment** floorOut,
                 const Segment** wallOut, const Segment** ceilingOut, int hx, int hy, const Probe& body,
                 double cx, double cy);
// Over every solid big ice block (iceKind 0), in array order.
bool IceBlockContacts(const Probe feet[2], const Probe heads[2], const Segment** floorOut,
                      const Segment** wallOut, const Segment** ceilingOut, const Probe& body);
// Over the solid sleds / drifting platforms, with the heroine's foot circles and body circle.
bool SledContacts(const Segment** floorOut, const Segment** wallOut, const Segment** thirdOut);
bool DriftPlatformContacts(const Segment** floorOut, const Segment** wallOut, const Segment** thirdOut);
// 0: the probe touches no segment of a cell with `solidSegments` in the window of half sizes 500 x 400
// around (wx, wy); else 1 when the first touched segment is steep, 2 when not.
int TouchesMap(double wx, double wy, const Probe& probe);
