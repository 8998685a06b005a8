// The boss arenas of stages 2 and 3, as shipped: a floor under the whole fight, walls whose faces carry
// the stage-3 mirrors, and only cells the stage draws.
#include <set>

#include "stage/collision.h"
#include "stage/stage_fixture.h"
#include "support/replay_run.h"

namespace {

class BossArena : public StageWorld {
 protected:
  // Loads the shipped boss-area map of a stage (0-based).
  void LoadArena(int stage) {
    StageRun.StartX = 12345;
    StageRun.StartY = 678;
    ASSERT_EQ(LoadShippedMap(stage, 1), 0);
  }

  // The floor under a body whose feet sit 40 px below (x, y), as a boss or the heroine asks for it.
  static const Segment* FloorUnder(double x, double y, const Segment** wall) {
    const Probe feet[2] = {{x - 20, y + 30, 15}, {x + 20, y + 30, 15}};
    const Probe heads[2] = {{x - 20, y - 25, 12}, {x + 20, y - 25, 12}};
    const Segment* floor = nullptr;
    *wall = nullptr;
    MapContacts(feet, heads, 2, &floor, wall, nullptr, 1500, 1500, Probe{x, y, 0}, x, y);
    return floor;
  }
};

TEST_F(BossArena, FloorAndWallsHoldTheFight) {
  for (int stage : {1, 2}) {
    SCOPED_TRACE(stage);
    LoadArena(stage);
    // The heroine's place is set by the boss-area setup, not by the map.
    EXPECT_EQ(StageRun.StartX, 12345);
    EXPECT_EQ(StageRun.StartY, 678);
    // The camera's vertical clamp shows the floor at the heroine's start height (y 600 lies in the
    // bottom band of an 800 px map).
    EXPECT_EQ(StageRun.MapHeight, 800);
    EXPECT_EQ(StageRun.MapWidth, 880);

    // Across the whole range the bosses walk (x 120..760), a body standing 10 px into the floor finds a
    // flat floor at y 650 and no wall: starts at y 600 drop onto it.
    for (double x = 120; x <= 760; x += 20) {
      const Segment* wall = nullptr;
      const Segment* floor = FloorUnder(x, 620, &wall);
      ASSERT_NE(floor, nullptr) << x;
      EXPECT_EQ(floor->y0, 650) << x;
      EXPECT_EQ(floor->angle, 0) << x;
      EXPECT_EQ(wall, nullptr) << x;
    }
    // The walls' inner faces stand at x 80 and 800 from the top of the map down to the floor.
    for (int row = 0; row < 8; ++row) {
      EXPECT_EQ(Cell(row, 0).segments[3].x0, 80) << row;
      EXPECT_EQ(Cell(row, 10).segments[2].x0, 800) << row;
      EXPECT_EQ(Cell(row, 0).solidSegments, 1);
      EXPECT_EQ(Cell(row, 10).solidSegments, 1);
    }
    const Segment* wall = nullptr;
    FloorUnder(110, 610, &wall);
    EXPECT_NE(wall, nullptr);
    FloorUnder(770, 610, &wall);
    EXPECT_NE(wall, nullptr);
  }
}

TEST_F(BossArena, SmallIceOnTheFloorSurvivesAndTheWallsShatterIt) {
  // A small ice block resting on the floor must not overlap a hard cell (it would shatter at once);
  // kicked into a wall it does.
  for (int stage : {1, 2}) {
    SCOPED_TRACE(stage);
    LoadArena(stage);
    for (int col = 0; col < StageRun.MapColumns; ++col) {
      const Block& floor = Cell(8, col);
      EXPECT_EQ(floor.solid, 1) << col;
      EXPECT_NE(floor.kind, kKindHard) << col;
    }
    EXPECT_EQ(Cell(7, 0).kind, kKindHard);
    EXPECT_EQ(Cell(7, 10).kind, kKindHard);
  }
}

TEST_F(BossArena, EveryCellIsOneTheStageDraws) {
  // Block images 0..6 and 21..25 are loaded in every stage; the rest only in stage 4.
  const std::set<int> drawn = {0, 1, 2, 3, 4, 5, 6, 21, 22, 23, 24, 25};
  for (int stage : {1, 2}) {
    SCOPED_TRACE(stage);
    LoadArena(stage);
    for (int row = 0; row <= StageRun.MapRows; ++row) {
      for (int col = 0; col < StageRun.MapColumns; ++col) {
        const Block& c = Cell(row, col);
        if (c.solid) {
          EXPECT_TRUE(drawn.count(c.image)) << row << "," << col << " image " << c.image;
        }
      }
    }
  }
}

}  // namespace
