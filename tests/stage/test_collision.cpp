// Contact queries: classification of floors, walls and ceilings, scan order, windows and list queries.
#include <cmath>

#include "stage/collision.h"
#include "stage_fixture.h"

namespace {

using Collision = StageWorld;

struct Answer {
  bool touched;
  const Segment *floor, *wall, *ceiling;
};

Answer Query(const Probe& foot0, const Probe& foot1, const Probe* heads, int headCount, const Probe& body) {
  const Probe feet[2] = {foot0, foot1};
  Answer a{};
  a.touched = MapContacts(feet, heads, headCount, &a.floor, &a.wall, &a.ceiling, 1500, 1500, body, 0, 0);
  return a;
}

constexpr Probe kNowhere{-1000, -1000, 1};

TEST_F(Collision, FootProbesFindFloorsAndWalls) {
  // Row 1: ground 'T' in columns 1 and 2 (top segment at y 90).
  ASSERT_EQ(LoadMap("....\n.TT.\n...."), 0);
  // Resting 10 px above the top: a floor.
  Answer a = Query({100, 80, 15}, kNowhere, nullptr, 0, kNowhere);
  EXPECT_TRUE(a.touched);
  EXPECT_EQ(a.floor, &Cell(1, 1).segments[0]);
  EXPECT_EQ(a.wall, nullptr);
  // Exactly one radius away: nothing.
  a = Query({100, 75, 15}, kNowhere, nullptr, 0, kNowhere);
  EXPECT_FALSE(a.touched);
  // From below (s < 0): no floor and no result.
  a = Query({100, 100, 15}, kNowhere, nullptr, 0, kNowhere);
  EXPECT_EQ(a.floor, nullptr);
  // Against the left side of column 1: a wall.
  a = Query({70, 130, 15}, kNowhere, nullptr, 0, kNowhere);
  EXPECT_EQ(a.wall, &Cell(1, 1).segments[2]);
  EXPECT_EQ(a.floor, nullptr);
}

TEST_F(Collision, FirstInScanOrderWins) {
  ASSERT_EQ(LoadMap("....\n.TT.\n.T..\n...."), 0);
  // Two feet over two columns: the left column's floor.
  Answer a = Query({220, 80, 15}, {100, 80, 15}, nullptr, 0, kNowhere);
  EXPECT_EQ(a.floor, &Cell(1, 1).segments[0]);
  // One probe touching two floors of one column (row 1's bottom at 160, row 2's top at 170): the upper.
  a = Query({120, 150, 25}, kNowhere, nullptr, 0, kNowhere);
  EXPECT_EQ(a.floor, &Cell(1, 1).segments[1]);
}

TEST_F(Collision, HeadProbesGiveCeilingsUnderGentleSegmentsOnly) {
  // Row 0: a 45-degree 'W', a gentle 'C' and a flat 'T'.
  ASSERT_EQ(LoadMap("WCT\n...\n..."), 0);
  struct Case {
    double x, y;
    bool ceiling;
  } cases[] = {
      {40, 60, false},  // under 'W' (line at y 50 over x 40)
      {120, 40, true},  // under 'C' (line at y 30 over x 120)
      {200, 90, true},  // under 'T' (bottom at y 80)
  };
  for (const Case& c : cases) {
    const Probe head{c.x, c.y, 12};
    const Answer a = Query(kNowhere, kNowhere, &head, 1, kNowhere);
    EXPECT_EQ(a.ceiling != nullptr, c.ceiling) << c.x;
  }
}

TEST_F(Collision, WindowsClampToTheMap) {
  ASSERT_EQ(LoadMap("T...T\nTTTTT"), 0);  // MapColumns 5, MapRows 1
  CellWindow w = ScanWindow(100, 40, 500, 400);
  EXPECT_EQ(w.col0, 0);
  EXPECT_EQ(w.col1, 5);
  EXPECT_EQ(w.row0, 0);
  EXPECT_EQ(w.row1, 2);  // MapRows + 1: the last line too
  w = ScanWindow(2000, 1000, 500, 400);
  EXPECT_EQ(w.col0, 18);
  EXPECT_EQ(w.col1, 5);  // empty
  // The heroine's window leaves the last line out when its end is exactly MapRows.
  w = HeroScanWindow(100, -1420);  // (y + 1500) / 80 = 1
  EXPECT_EQ(w.row1, 1);
  w = HeroScanWindow(100, -1340);  // 2 > MapRows
  EXPECT_EQ(w.row1, 2);
  // A far-off centre does not overflow: the window is simply empty.
  w = ScanWindow(1e300, -1e300, 500, 500);
  EXPECT_GE(w.col0, w.col1);
  EXPECT_GE(w.row0, w.row1);
}

TEST_F(Collision, TouchesMapIgnoresTheSolidFlag) {
  ASSERT_EQ(LoadMap("....\n.TT.\n...."), 0);
  EXPECT_EQ(TouchesMap(100, 100, Probe{100, 80, 15}), 2);  // the flat top
  EXPECT_EQ(TouchesMap(100, 100, Probe{70, 130, 15}), 1);  // the steep side
  EXPECT_EQ(TouchesMap(100, 100, Probe{300, 0, 15}), 0);
  Cell(1, 1).solid = 0;  // broken, but its segments still count
  EXPECT_EQ(TouchesMap(100, 100, Probe{100, 80, 15}), 2);
  Cell(1, 1).solidSegments = 0;
  EXPECT_EQ(TouchesMap(100, 100, Probe{100, 80, 15}), 0);
}

TEST_F(Collision, SledsLimitFloorAngles) {
  // A sled tilted 50 degrees: not a floor for the feet, still one for the body.
  Block& s = Sleds[0];
  s.solid = 1;
  const double a = 50 * M_PI / 180;
  s.segments[0] = Segment{0, 0, 100 * std::cos(a), 100 * std::sin(a), a};
  const double px = 50 * std::cos(a) + 20 * std::sin(a), py = 50 * std::sin(a) - 20 * std::cos(a);
  Player.feetCircles[0] = Probe{px, py, 25};
  Player.feetCircles[1] = Player.bodyCircle = kNowhere;
  const Segment *floor, *wall;
  EXPECT_FALSE(SledContacts(&floor, &wall, nullptr));
  Player.bodyCircle = Probe{px, py, 25};
  EXPECT_TRUE(SledContacts(&floor, &wall, nullptr));
  EXPECT_EQ(floor, &s.segments[0]);
}

}  // namespace
