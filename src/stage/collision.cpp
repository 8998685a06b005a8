// Contact queries against the map, the big ice blocks, the sleds and the drifting platforms.
// Every query scans its whole window or list; the first segment of each class in scan order is kept.
#include "stage/collision.h"

#include <cmath>

#include "core/stage_run.h"
#include "player/player.h"
#include "stage/ice_blocks.h"

namespace {

// Just below pi/4 as well. SledContacts uses it as the strict floor limit for the feet, so a sled
// segment at exactly 45 degrees never carries them.
constexpr double kQuarterTurnLimit = 0.7853981575;  // just below pi/4: 45-degree slopes are no ceiling
// About pi/3 (60 degrees). On a sled the body circle takes a segment this steep or gentler as
// floor, inclusive, while the feet stop short of 45 degrees.
constexpr double kSledBodyLimit = 1.0471975433333334;

// The integer part of a double, held inside the int range (positions far off the map stay far off).
int TruncToInt(double v) {
  // NaN fails this comparison and comes back as the low bound, so a window built from it ends up
  // empty after clamping.
  if (!(v > -1e9)) return -1000000000;
  if (v > 1e9) return 1000000000;
  // The cast truncates toward zero, and so does the later division by kCellSize, so small negative
  // positions fall into cell 0 rather than -1.
  return static_cast<int>(v);
}

int Min(int a, int b) { return a < b ? a : b; }
int Max(int a, int b) { return a > b ? a : b; }

// Columns and rows never leave the grid, whatever the map size says.
CellWindow ClampToGrid(CellWindow w) {
  w.col0 = Max(0, w.col0);
  w.row0 = Max(0, w.row0);
  // An inverted window (col0 >= col1) needs no repair here, because the scan loops then run zero
  // times.
  w.col1 = Min(Min(w.col1, StageRun.MapColumns), kGridColumns);
  w.row1 = Min(w.row1, kGridRows);
  return w;
}

double SideOf(const Segment& s, const Probe& p) {
  // A cross product whose sign gives the probe's side of the directed segment. For (0,0)-(10,0)
  // and a probe at (5,-3) it is 0 - (-3)(10) = 30, which callers count as above; reversing the
  // segment flips the sign.
  return (p.x - s.x0) * (s.y1 - s.y0) - (p.y - s.y0) * (s.x1 - s.x0);
}

// Gathers the answers of one query. touched records any contact, even one whose class has a null
// output or whose answer was already taken.
struct Answers {
  const Segment** floorOut;
  const Segment** wallOut;
  const Segment** ceilingOut;
  bool touched = false;
  void Take(const Segment** out, const Segment& s) {
    touched = true;
    // Only the first segment per class is stored, which is why the outputs must be cleared before
    // each scan.
    if (out && !*out) *out = &s;
  }
};

// A foot-like probe: a steep segment is a wall, any other seen from above a floor.
void TestFoot(Answers& a, const Segment& s, const Probe& p) {
  if (!CircleTouchesSegment(p, s)) return;
  // Steep segments only ever answer as walls, never as floors.
  if (IsSteep(s.angle)) {
    a.Take(a.wallOut, s);
  } else if (SideOf(s, p) >= 0) {
    a.Take(a.floorOut, s);
  }
}

// A head probe: a steep segment is a wall; and, independently, a gentle one seen from below a ceiling.
void TestHead(Answers& a, const Segment& s, const Probe& p) {
  if (!CircleTouchesSegment(p, s)) return;
  if (IsSteep(s.angle)) a.Take(a.wallOut, s);
  // The steep band (about 70 to 110 degrees) and this band (up to about 45 degrees) do not
  // overlap, so one segment never fills both wall and ceiling for a head.
  if (std::fabs(s.angle) <= kQuarterTurnLimit && SideOf(s, p) < 0) a.Take(a.ceilingOut, s);
}

// Order matters for the first-wins rule: foot 0, foot 1, each head, then the body circle, which
// also takes the foot test.
void TestSegment(Answers& a, const Segment& s, const Probe feet[2], const Probe* others, int otherCount,
                 const Probe& body) {
  TestFoot(a, s, feet[0]);
  TestFoot(a, s, feet[1]);
  for (int i = 0; i < otherCount; ++i) TestHead(a, s, others[i]);
  TestFoot(a, s, body);
}

void ClearOutputs(const Segment** a, const Segment** b, const Segment** c) {
  if (a) *a = nullptr;
  if (b) *b = nullptr;
  if (c) *c = nullptr;
}

}  // namespace

// For example, -1.5 rad gives |1.5708 - 1.5| = 0.07, which is steep, while 1.2 rad gives 0.37,
// which is not; 0.349 is about 20 degrees.
bool IsSteep(double angle) { return std::fabs(1.570796315 - std::fabs(angle)) < 0.34906584777777777; }

CellWindow ScanWindow(double cx, double cy, int hx, int hy) {
  CellWindow w;
  w.col0 = TruncToInt(cx - hx) / kCellSize;
  // col1 and row1 are exclusive bounds, so the cell holding the window's far edge is itself not
  // scanned.
  w.col1 = TruncToInt(cx + hx) / kCellSize;
  w.row0 = TruncToInt(cy - hy) / kCellSize;
  w.row1 = Min(StageRun.MapRows + 1, TruncToInt(cy + hy) / kCellSize);
  return ClampToGrid(w);
}

CellWindow HeroScanWindow(double x, double y) {
  CellWindow w;
  w.col0 = TruncToInt(x - 1500) / kCellSize;
  w.col1 = TruncToInt(x + 1500) / kCellSize;
  w.row0 = TruncToInt(y - 1500) / kCellSize;
  const int end = TruncToInt(y + 1500) / kCellSize;
  w.row1 = end <= StageRun.MapRows ? end : StageRun.MapRows + 1;
  return ClampToGrid(w);
}

bool MapContacts(const Probe feet[2], const Probe* others, int otherCount, const Segment** floorOut,
                 const Segment** wallOut, const Segment** ceilingOut, int hx, int hy, const Probe& body,
                 double cx, double cy) {
  ClearOutputs(floorOut, wallOut, ceilingOut);
  Answers a{floorOut, wallOut, ceilingOut};
  const CellWindow w = ScanWindow(cx, cy, hx, hy);
  // Columns are outside and rows inside, so among several touched segments the leftmost column's
  // segment takes each slot.
  for (int c = w.col0; c < w.col1; ++c) {
    for (int r = w.row0; r < w.row1; ++r) {
      const Block& b = BlockGrid[r][c];
      // Cells need both flags at exactly 1, whereas TouchesMap below checks only solidSegments.
      if (b.solid != 1 || b.solidSegments != 1) continue;
      for (const Segment& s : b.segments) TestSegment(a, s, feet, others, otherCount, body);
    }
  }
  return a.touched;
}

bool IceBlockContacts(const Probe feet[2], const Probe heads[2], const Segment** floorOut,
                      const Segment** wallOut, const Segment** ceilingOut, const Probe& body) {
  ClearOutputs(floorOut, wallOut, ceilingOut);
  Answers a{floorOut, wallOut, ceilingOut};
  for (const Block& b : IceBlocks) {
    if (b.solid != 1 || b.iceKind != kIceKindBig) continue;
    // Small and carried blocks are skipped, and their segments are zeroed when made.
    for (const Segment& s : b.segments) TestSegment(a, s, feet, heads, 2, body);
  }
  return a.touched;
}

bool SledContacts(const Segment** floorOut, const Segment** wallOut, const Segment** thirdOut) {
  ClearOutputs(floorOut, wallOut, thirdOut);
  Answers a{floorOut, wallOut, nullptr};
  for (const Block& b : Sleds) {
    if (b.solid != 1) continue;
    for (const Segment& s : b.segments) {
      // Uses the heroine's own circles, not parameters. The feet need a slope strictly under 45
      // degrees to stand, while the body accepts up to about 60 degrees inclusive.
      auto test = [&](const Probe& p, double floorLimit, bool strict) {
        if (!CircleTouchesSegment(p, s)) return;
        if (IsSteep(s.angle)) {
          a.Take(a.wallOut, s);
          return;
        }
        const double slope = std::fabs(s.angle);
        const bool gentle = strict ? slope < floorLimit : slope <= floorLimit;
        if (gentle && SideOf(s, p) >= 0) a.Take(a.floorOut, s);
      };
      test(Player.feetCircles[0], kQuarterTurnLimit, true);
      test(Player.feetCircles[1], kQuarterTurnLimit, true);
      test(Player.bodyCircle, kSledBodyLimit, false);
    }
  }
  return a.touched;
}

bool DriftPlatformContacts(const Segment** floorOut, const Segment** wallOut, const Segment** thirdOut) {
  ClearOutputs(floorOut, wallOut, thirdOut);
  Answers a{floorOut, wallOut, nullptr};
  for (const Block& b : DriftPlatforms) {
    if (b.solid != 1) continue;
    // The same tests as the map but with no head probes, so no ceiling ever comes back.
    for (const Segment& s : b.segments) TestSegment(a, s, Player.feetCircles, nullptr, 0, Player.bodyCircle);
  }
  return a.touched;
}

int TouchesMap(double wx, double wy, const Probe& probe) {
  const CellWindow w = ScanWindow(wx, wy, 500, 400);
  for (int c = w.col0; c < w.col1; ++c) {
    for (int r = w.row0; r < w.row1; ++r) {
      const Block& b = BlockGrid[r][c];
      if (b.solidSegments != 1) continue;
      // Returns on the first touched segment in scan order, so when a wall and a floor both touch,
      // the column-major order decides between 1 and 2.
      for (const Segment& s : b.segments)
        if (CircleTouchesSegment(probe, s)) return IsSteep(s.angle) ? 1 : 2;
    }
  }
  return 0;
}
