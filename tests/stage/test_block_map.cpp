// The map loader: layout and size rules, cell recipes, the start point, placed objects, bad input.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "stage_fixture.h"

namespace {

using BlockMap = StageWorld;

// The column count comes from the length of the last line alone, and rows count line feeds. For
// 200 'T' then "##" that is 2 columns and 1 row, so the map is 160 wide and 80 * (1 + 1) = 160
// high.
TEST_F(BlockMap, LastLineDecidesTheWidth) {
  struct Case {
    std::string text;
    int columns, rows;
  } cases[] = {
      {std::string(200, 'T') + "\n##", 2, 1},
      {"TTTT\nTT\n", 0, 2},  // ends with a line feed: an empty last line
      {"TTT", 3, 0},
      {"", 0, 0},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(LoadMap(c.text), 0);
    EXPECT_EQ(StageRun.MapColumns, c.columns) << c.text.substr(0, 12);
    EXPECT_EQ(StageRun.MapRows, c.rows);
    EXPECT_EQ(StageRun.MapWidth, 80 * c.columns);
    // The height counts the last line as a row too, so "TTT" with 0 rows is still 80 high.
    EXPECT_EQ(StageRun.MapHeight, 80 * (c.rows + 1));
  }
  // The grid still holds the whole long first line.
  LoadMap(std::string(200, 'T') + "\n##");
  // The width is 2 columns, but row 0 was loaded in full, out to column 199.
  EXPECT_EQ(Cell(0, 199).solid, 1);
}

TEST_F(BlockMap, CarriageReturnLineFeedReadsLikeLineFeed) {
  ASSERT_EQ(LoadMap("T-p\nv!A\n#+M"), 0);
  // Snapshot one column wider than the 3 used, so the comparison also covers the cell past each
  // line's end.
  Block lf[3][4];
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 4; ++c) lf[r][c] = Cell(r, c);
  const double startX = StageRun.StartX, startY = StageRun.StartY;
  ASSERT_EQ(LoadMap("T-p\r\nv!A\r\n#+M"), 0);
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 4; ++c) EXPECT_EQ(std::memcmp(&lf[r][c], &Cell(r, c), sizeof(Block)), 0) << r << c;
  EXPECT_EQ(StageRun.MapColumns, 3);
  EXPECT_EQ(StageRun.MapRows, 2);
  EXPECT_EQ(StageRun.StartX, startX);
  EXPECT_EQ(StageRun.StartY, startY);
}

// A carriage return not followed by a line feed takes up a column as an empty cell, which pushes
// the second 'T' to column 2.
TEST_F(BlockMap, LoneCarriageReturnIsAnEmptyCell) {
  ASSERT_EQ(LoadMap("T\rT\n"), 0);
  EXPECT_EQ(Cell(0, 0).solid, 1);
  EXPECT_EQ(Cell(0, 1).solid, 0);
  EXPECT_EQ(Cell(0, 1).kind, kKindEmpty);
  EXPECT_EQ(Cell(0, 2).solid, 1);
}

// Byte 0xFF stops reading partway through the second line. "TTT" becomes the last line, giving 1
// row and 3 columns, and nothing after the byte is loaded.
TEST_F(BlockMap, ByteFFEndsTheMap) {
  ASSERT_EQ(LoadMap("TT\nTTT\xffTTTT\nTTTT"), 0);
  EXPECT_EQ(StageRun.MapRows, 1);
  EXPECT_EQ(StageRun.MapColumns, 3);
  EXPECT_EQ(Cell(1, 4).solid, 0);
  EXPECT_EQ(Cell(2, 0).solid, 0);
}

// For 'p' at row 3, column 5: x = 80 * 5 + 40 = 440 and y = 80 * 3 - 40 = 200. The heroine is
// moved there as well.
TEST_F(BlockMap, StartPointLiesAboveItsCell) {
  ASSERT_EQ(LoadMap("......\n......\n......\n.....p\n"), 0);
  EXPECT_EQ(StageRun.StartX, 440);
  EXPECT_EQ(StageRun.StartY, 200);
  EXPECT_EQ(Player.x, 440);
  EXPECT_EQ(Player.y, 200);
  // The last 'p' wins; a map without one keeps the previous point.
  LoadMap("p..p");
  // In "p..p" the second 'p' is at column 3, giving 3 * 80 + 40 = 280.
  EXPECT_EQ(StageRun.StartX, 280);
  LoadMap("TTTT");
  EXPECT_EQ(StageRun.StartX, 280);
}

TEST_F(BlockMap, CellRecipes) {
  struct Case {
    char c;
    int kind, behaviour, image, solid, carrier, breakable, segs;
    double top, bottom, seg0y0;  // rectangle top/bottom in the cell; first segment's start (-1: none)
  } cases[] = {
      {'#', 6, 0, 1, 1, 0, 0, 1, 0, 80, 0},    {'T', 0, 0, 0, 1, 0, 0, 1, 0, 80, 10},
      {'*', 0, 0, 1, 1, 0, 0, 0, 0, 80, -1},   {'+', 9, 0, 6, 1, 0, 1, 1, 0, 80, 10},
      {'M', 0, 34, 19, 1, 0, 0, 1, 0, 80, 10}, {'-', 0, 0, 2, 1, 0, 0, 1, 0, 10, 10},
      {'v', 0, 32, 2, 1, 0, 0, 1, 0, 10, 10},  {'r', 0, 5, 2, 1, 1, 0, 1, 0, 40, 10},
      {'A', 0, 29, 3, 1, 0, 0, 1, 0, 40, 10},  {'9', 0, 30, 4, 1, 0, 0, 1, 0, 40, 10},
      {'7', 0, 31, 7, 1, 0, 0, 1, 0, 40, 10},  {'!', 0, 36, 5, 1, 0, 0, 1, 0, 40, 10},
      {'L', 0, 8, 2, 1, 1, 0, 1, 0, 10, 10},   {'y', 0, 21, 2, 1, 1, 0, 1, 0, 10, 10},
      {'C', 8, 0, 15, 1, 0, 0, 1, 0, 0, 10},   {'w', 8, 0, 17, 1, 0, 0, 1, 0, 0, 90},
      {'W', 8, 0, 26, 1, 0, 0, 1, 0, 0, 10},   {'f', 8, 0, 10, 1, 0, 0, 1, 0, 0, 90},
      {'E', 8, 0, 20, 1, 0, 0, 1, 0, 0, -1},   {'~', 3, 0, 30, 1, 0, 0, 0, 0, 80, -1},
      {'<', 11, 0, 22, 1, 0, 0, 0, 0, 0, -1},  {'p', 11, 0, -1, 0, 0, 0, 0, 0, 80, -1},
      {'K', 11, 0, -1, 0, 0, 0, 0, 0, 80, -1}, {' ', 11, 0, -1, 0, 0, 0, 0, 0, 80, -1},
  };
  for (const Case& c : cases) {
    // Each character is placed at row 1, column 1, so every block's x and y are 80.
    ASSERT_EQ(LoadMap(std::string("..\n.") + c.c), 0);
    const Block& b = Cell(1, 1);
    SCOPED_TRACE(std::string(1, c.c));
    EXPECT_EQ(b.x, 80);
    EXPECT_EQ(b.y, 80);
    EXPECT_EQ(b.column, 1);
    EXPECT_EQ(b.row, 1);
    EXPECT_EQ(b.kind, c.kind);
    EXPECT_EQ(b.behaviour, c.behaviour);
    EXPECT_EQ(b.image, c.image);
    EXPECT_EQ(b.solid, c.solid);
    EXPECT_EQ(b.carrier, c.carrier);
    EXPECT_EQ(b.breakable, c.breakable);
    EXPECT_EQ(b.solidSegments, c.segs);
    // Rows with bottom 0 have no rectangle, so top and bottom are not checked for them.
    if (c.bottom != 0) {
      EXPECT_EQ(b.top, 80 + c.top);
      EXPECT_EQ(b.bottom, 80 + c.bottom);
    }
    // -1 marks a cell with no segment; its first segment's end point is expected to be left at
    // zero.
    if (c.seg0y0 < 0) {
      EXPECT_EQ(b.segments[0].x1, 0);
      EXPECT_EQ(b.segments[0].y1, 0);
    } else {
      EXPECT_EQ(b.segments[0].y0, 80 + c.seg0y0);
    }
  }
}

TEST_F(BlockMap, ShapesAndAngles) {
  ASSERT_EQ(LoadMap("TCXWwz"), 0);
  const Block& t = Cell(0, 0);
  // Inset box: top, bottom, left, right; vertical sides at pi/2.
  EXPECT_EQ(t.segments[0].y0, 10);
  EXPECT_EQ(t.segments[1].y0, 80);
  EXPECT_EQ(t.segments[2].x0, 0);
  EXPECT_EQ(t.segments[3].x0, 80);
  EXPECT_DOUBLE_EQ(t.segments[2].angle, M_PI / 2);
  EXPECT_EQ(t.segments[0].angle, 0);
  // 'C' falls 40 px across an 80 px cell, which gives an angle of atan2(40, 80).
  EXPECT_DOUBLE_EQ(Cell(0, 1).segments[0].angle, std::atan2(40, 80));  // 'C' descends
  EXPECT_EQ(Cell(0, 2).segments[0].y0, 50);                            // 'X' continues it
  EXPECT_EQ(Cell(0, 2).segments[0].y1, 90);
  EXPECT_DOUBLE_EQ(Cell(0, 3).segments[0].angle, M_PI / 4);
  EXPECT_DOUBLE_EQ(Cell(0, 4).segments[0].angle, -M_PI / 4);
  EXPECT_EQ(Cell(0, 5).segments[0].y0, 10);  // 'z' is flat
  // Slopes have no rectangle.
  EXPECT_EQ(Cell(0, 1).right, 0);
  // 'Y' and 'g' are the same cell.
  LoadMap("Y");
  // Copied by value, because the next load overwrites the grid cell that Cell refers to.
  const Block y = Cell(0, 0);
  LoadMap("g");
  EXPECT_EQ(std::memcmp(&y, &Cell(0, 0), sizeof(Block)), 0);
}

TEST_F(BlockMap, SledsAndDriftingPlatforms) {
  ASSERT_EQ(LoadMap("..\n_o"), 0);
  const Block& s = Sleds[0];
  EXPECT_EQ(s.solid, 1);
  // A sled is centred in its cell: x 40, y 80 + 40. It is a 160-wide, 20-high slab from -40 to 120
  // across and from 140 to 160 down.
  EXPECT_EQ(s.x, 40);
  EXPECT_EQ(s.y, 120);
  EXPECT_EQ(s.left, -40);
  EXPECT_EQ(s.top, 140);
  EXPECT_EQ(s.right, 120);
  EXPECT_EQ(s.bottom, 160);
  EXPECT_EQ(s.width, 160);
  EXPECT_EQ(s.segments[0].y0, 140);  // top
  EXPECT_EQ(s.segments[1].x0, -40);  // left side
  EXPECT_EQ(s.homeX, 40);
  EXPECT_EQ(s.scale, 1.0);
  const Block& d = DriftPlatforms[0];
  EXPECT_EQ(d.x, 80);
  EXPECT_EQ(d.y, 80);
  EXPECT_EQ(d.bottom, 90);
  EXPECT_EQ(d.segments[0].y0, 90);
  // Placed objects leave their own grid cell non-solid, and each one has taken slot 0 of its
  // table.
  EXPECT_EQ(Cell(1, 0).solid, 0);
  EXPECT_EQ(FindFreeSled(), 1);
  EXPECT_EQ(FindFreeDriftPlatform(), 1);
}

TEST_F(BlockMap, SeventeenthSledCreatesNothing) {
  ASSERT_EQ(LoadMap(std::string(17, '_') + std::string(17, 'o')), 0);
  for (int i = 0; i < kSledCapacity; ++i) EXPECT_EQ(Sleds[i].x, 80 * i + 40);
  // Both tables are full, so the seventeenth '_' and the seventeenth 'o' find no slot and are
  // dropped.
  EXPECT_EQ(FindFreeSled(), -1);
  EXPECT_EQ(FindFreeDriftPlatform(), -1);
  // The sixteenth 'o' is at column 17 + 15 = 32, and a drift platform's x is its cell's left edge:
  // 2560.
  EXPECT_EQ(DriftPlatforms[15].x, 80 * (17 + 15));
  // Cell 16 held the seventeenth '_', which found no sled slot, and it stays empty.
  EXPECT_EQ(Cell(0, 16).solid, 0);
}

TEST_F(BlockMap, MissingFileClearsTheGridAndKeepsTheSize) {
  ASSERT_EQ(LoadMap("TTTT\nTTTT"), 0);
  StageRun.AreaIndex = 1;  // no boss-area file was written
  // No map file was written for area 1, so the load returns -1 and clears every cell. The size
  // from the earlier 4 x 1 map is left as it was.
  EXPECT_EQ(LoadBlockMap(), -1);
  EXPECT_EQ(Cell(0, 0).solid, 0);
  EXPECT_EQ(StageRun.MapColumns, 4);
  EXPECT_EQ(StageRun.MapRows, 1);
}

TEST_F(BlockMap, OversizedMapsAreClippedToTheGrid) {
  // A last line of 400 cells and 150 lines: nothing is written outside the grid.
  std::string text;
  // 149 line feeds and then a last line of 400 cells: both the rows and the columns are more than
  // the grid holds.
  for (int r = 0; r < 149; ++r) text += "T\n";
  text += std::string(400, '#');
  testing::internal::CaptureStderr();
  ASSERT_EQ(LoadMap(text), 0);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("clipped"), std::string::npos);
  // Clipping is reported on exactly one line, however much was clipped.
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1);
  EXPECT_EQ(StageRun.MapRows, kGridRows - 1);
  EXPECT_EQ(StageRun.MapColumns, kGridColumns);
  EXPECT_EQ(Cell(99, 0).solid, 1);
  // A map that fits prints nothing.
  testing::internal::CaptureStderr();
  // 300 columns still fit in the grid, so nothing is printed.
  LoadMap(std::string(300, '#'));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(StageRun.MapColumns, 300);
}

}  // namespace
