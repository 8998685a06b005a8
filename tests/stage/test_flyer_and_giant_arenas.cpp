// The boss arenas of stages 4 to 6, as shipped: a floor at the heroine's start height under the whole
// fight, hard walls that keep the fight in and shatter kicked ice, ledges from which a carried block
// reaches the bosses' heads, and only cells the stage draws.
#include <cstdlib>
#include <set>

#include "stage/collision.h"
#include "stage/stage_fixture.h"

namespace {

struct ArenaCase {
  int stage;     // 0-based
  int width;     // px
  double inner;  // inner faces of the walls: x = inner and x = width - inner
};
constexpr ArenaCase kArenas[] = {{3, 1200, 80}, {4, 960, 80}, {5, 960, 80}};

class LateBossArena : public StageWorld {
 protected:
  // What a pair of foot probes at `footY` below the centre, `spread` px apart, touches.
  static const Segment* FloorUnder(double x, double y, double spread, double footY, const Segment** wall) {
    const Probe feet[2] = {{x - spread, y + footY, 15}, {x + spread, y + footY, 15}};
    const Probe heads[2] = {{x - 20, y - 25, 12}, {x + 20, y - 25, 12}};
    const Segment* floor = nullptr;
    *wall = nullptr;
    MapContacts(feet, heads, 2, &floor, wall, nullptr, 1500, 1500, Probe{x, y, 0}, x, y);
    return floor;
  }

  // The surface of the highest cell below (x, y), or -1.
  static double SurfaceBelow(double x, double y) {
    const int column = static_cast<int>(x / 80);
    for (int row = static_cast<int>(y / 80); row <= StageRun.MapRows; ++row) {
      const Block& c = BlockGrid[row][column];
      if (c.solid && c.solidSegments) return c.segments[0].y0;
    }
    return -1;
  }
};

TEST_F(LateBossArena, FloorAndHardWallsHoldTheFight) {
  for (const ArenaCase& a : kArenas) {
    SCOPED_TRACE(a.stage);
    StageRun.StartX = 12345;
    StageRun.StartY = 678;
    ASSERT_EQ(LoadShippedMap(a.stage, 1), 0);
    // The heroine's place comes from the boss-area setup, not from the map.
    EXPECT_EQ(StageRun.StartX, 12345);
    EXPECT_EQ(StageRun.StartY, 678);
    // 800 px high: the camera's bottom band holds the floor in view at the heroine's start height.
    EXPECT_EQ(StageRun.MapHeight, 800);
    EXPECT_EQ(StageRun.MapWidth, a.width);

    // The heroine's feet (40 px below her centre) find a flat floor at y 650 between the walls.
    for (double x = a.inner + 40; x <= a.width - a.inner - 40; x += 20) {
      const Segment* wall = nullptr;
      const Segment* floor = FloorUnder(x, 620, 20, 30, &wall);
      ASSERT_NE(floor, nullptr) << x;
      EXPECT_EQ(floor->y0, 650) << x;
      EXPECT_EQ(floor->angle, 0) << x;
    }
    // Hard walls from the top of the map down to the floor: kicked ice shatters on them.
    const int last = StageRun.MapColumns - 1;
    for (int row = 0; row < 8; ++row) {
      EXPECT_EQ(Cell(row, 0).kind, kKindHard) << row;
      EXPECT_EQ(Cell(row, last).kind, kKindHard) << row;
      EXPECT_EQ(Cell(row, 0).segments[3].x0, a.inner) << row;
      EXPECT_EQ(Cell(row, last).segments[2].x0, a.width - a.inner) << row;
    }
    // Nothing hard on the floor itself, so small ice lying there survives.
    for (int col = 0; col < StageRun.MapColumns; ++col) EXPECT_NE(Cell(8, col).kind, kKindHard) << col;
  }
}

TEST_F(LateBossArena, TheGiantWalksHerWholeRangeOnTheFloor) {
  // Stage 5's boss stands on foot probes 150 px below her centre, 140 px apart. From x 170 to 790 she
  // finds the floor and no wall; her start (720, 440) drops her onto it.
  ASSERT_EQ(LoadShippedMap(4, 1), 0);
  for (double x = 170; x <= 790; x += 10) {
    const Segment* wall = nullptr;
    const Segment* floor = FloorUnder(x, 490, 70, 150, &wall);
    ASSERT_NE(floor, nullptr) << x;
    EXPECT_EQ(floor->y0, 650) << x;
    EXPECT_EQ(wall, nullptr) << x;
  }
  const Segment* wall = nullptr;
  EXPECT_EQ(FloorUnder(720, 440, 70, 150, &wall), nullptr);
}

TEST_F(LateBossArena, LedgesHoldACarriedBlockAtTheBossesHeights) {
  // A block carried by the heroine is at her centre height, 40 px above what she stands on. From each
  // ledge it flies through the band where the boss's hit box is:
  //   stage 4: the hover at y 360 (box 322.5..392.5) beside the ledges;
  //   stage 5: the giant's head, 120 px above her centre standing at y 490 (box 340..400);
  //   stage 6: the dive down to y 400 beside the low ledges (box 362.5..432.5), and her slide at y 320
  //   (box 282.5..352.5) over the middle one.
  struct Ledge {
    int stage;
    double x;
    double boxTop, boxBottom;
  };
  constexpr Ledge kLedges[] = {{3, 320, 322.5, 392.5}, {3, 880, 322.5, 392.5}, {4, 160, 340, 400},
                               {4, 800, 340, 400},     {5, 200, 362.5, 432.5}, {5, 680, 362.5, 432.5},
                               {5, 440, 282.5, 352.5}};
  for (const Ledge& l : kLedges) {
    SCOPED_TRACE(testing::Message() << l.stage << " x " << l.x);
    ASSERT_EQ(LoadShippedMap(l.stage, 1), 0);
    const double surface = SurfaceBelow(l.x, 0);
    ASSERT_GT(surface, 0);
    ASSERT_LT(surface, 650);
    const double block = surface - 40;  // 40 x 40, centred on the heroine
    EXPECT_GT(block + 20, l.boxTop);
    EXPECT_LT(block - 20, l.boxBottom);
  }
}

TEST_F(LateBossArena, EveryLedgeIsAJumpFromTheFloor) {
  // A full jump rises 156 px; she lands on a platform once her feet clear its surface by 15 px, so a
  // surface up to 160 px above the one she stands on, one or two cells aside, is in reach.
  struct Jump {
    int stage;
    double fromX, fromY;  // she stands on the first surface below (fromX, fromY)
    double toX;           // and lands on the highest surface at toX
  };
  constexpr Jump kJumps[] = {
      // Floor to step to ledge on both sides; in stage 6 on to the middle ledge.
      {3, 200, 600, 120}, {3, 120, 0, 280},   {3, 1000, 600, 1080}, {3, 1080, 0, 920},  {4, 360, 600, 280},
      {4, 280, 0, 200},   {4, 600, 600, 680}, {4, 680, 0, 760},     {5, 280, 600, 360}, {5, 360, 0, 280},
      {5, 280, 0, 440},   {5, 680, 600, 600}, {5, 600, 0, 680},
  };
  for (const Jump& j : kJumps) {
    SCOPED_TRACE(testing::Message() << j.stage << ": " << j.fromX << " to " << j.toX);
    ASSERT_EQ(LoadShippedMap(j.stage, 1), 0);
    const double from = SurfaceBelow(j.fromX, j.fromY), to = SurfaceBelow(j.toX, 0);
    if (j.fromY > 0) {
      EXPECT_EQ(from, 650);  // the floor
    }
    EXPECT_GT(from - to, 0);
    EXPECT_LE(from - to, 160);
    EXPECT_LE(std::abs(static_cast<int>(j.fromX / 80) - static_cast<int>(j.toX / 80)), 2);
  }
}

TEST_F(LateBossArena, EveryCellIsOneTheStageDraws) {
  // Block images 0..6 and 21..25 are loaded in every stage, 13..19 in stage 4 as well.
  const std::set<int> everywhere = {0, 1, 2, 3, 4, 5, 6, 21, 22, 23, 24, 25};
  for (const ArenaCase& a : kArenas) {
    SCOPED_TRACE(a.stage);
    ASSERT_EQ(LoadShippedMap(a.stage, 1), 0);
    for (int row = 0; row <= StageRun.MapRows; ++row) {
      for (int col = 0; col < StageRun.MapColumns; ++col) {
        const Block& c = Cell(row, col);
        if (!c.solid) continue;
        const bool drawn = everywhere.count(c.image) || (a.stage == 3 && c.image >= 13 && c.image <= 19);
        EXPECT_TRUE(drawn) << row << "," << col << " image " << c.image;
      }
    }
  }
}

}  // namespace
