// The map loader: one byte per cell, rows split by line feeds, the last line deciding the map's width.
#include "stage/block_map.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "core/stage_run.h"
#include "media/media.h"
#include "player/player.h"
#include "stage/block.h"

namespace {

// How ApplyShape fills in a cell's rectangle and segments; slope shapes set segment 0 only and
// None sets nothing, leaving what ClearBlockGrid left.
enum class Shape {
  None,
  Box,
  InsetBox,
  HalfBox,
  Thin,
  ThinDeep,
  Plain,
  Pool,
  SlopeC,
  SlopeX,
  Slopec,
  Slopef,
  SlopeW,
  Slopew,
  Slopez
};

// Field order matches the brace lists in RecipeFor: kind, behaviour, image, the four flags, then
// the shape.
struct CellRecipe {
  int kind;
  int behaviour;
  int image;
  uint8_t solid, carrier, breakable, solidSegments;
  Shape shape;
};

// Every byte RecipeFor does not list, including the line feed, the end marker and the 'p', '_' and
// 'o' markers, becomes this: not solid, so the block pass skips it.
constexpr CellRecipe kEmptyCell = {kKindEmpty, 0, -1, 0, 0, 0, 0, Shape::Plain};

// The behaviour of each moving-platform letter.
int PlatformBehaviour(unsigned char c) {
  // Letters map to the shuttle behaviours 5..20 or the circling ones 21..28; any other byte gives
  // -1.
  switch (c) {
    case 'B':
      return 27;
    case 'D':
      return 12;
    case 'G':
      return 28;
    case 'H':
      return 26;
    case 'I':
      return 16;
    case 'L':
      return 8;
    case 'N':
      return 19;
    case 'Q':
      return 15;
    case 'R':
      return 7;
    case 'S':
      return 20;
    case 'U':
      return 11;
    case 'Y':
      return 24;
    case 'b':
      return 23;
    case 'd':
      return 10;
    case 'g':
      return 24;
    case 'h':
      return 22;
    case 'i':
      return 14;
    case 'l':
      return 6;
    case 'n':
      return 17;
    case 'q':
      return 13;
    case 's':
      return 18;
    case 'u':
      return 9;
    case 'y':
      return 21;
    default:
      return -1;
  }
}

// The explicit list wins; then a platform letter becomes a thin moving platform; anything else is
// an empty cell.
CellRecipe RecipeFor(unsigned char c) {
  switch (c) {
    case '#':
      return {kKindHard, 0, 1, 1, 0, 0, 1, Shape::Box};
    case 'T':
      return {kKindGround, 0, 0, 1, 0, 0, 1, Shape::InsetBox};
    case '*':
      return {kKindGround, 0, 1, 1, 0, 0, 0, Shape::Plain};
    case '+':
      return {kKindBreakable, 0, 6, 1, 0, 1, 1, Shape::InsetBox};
    case 'M':
      return {kKindGround, kBehaviourSpikes, 19, 1, 0, 0, 1, Shape::InsetBox};
    case '-':
      return {kKindGround, 0, 2, 1, 0, 0, 1, Shape::Thin};
    case 'v':
      return {kKindGround, kBehaviourFallingPlatform, 2, 1, 0, 0, 1, Shape::Thin};
    case 'r':
      return {kKindGround, 5, 2, 1, 1, 0, 1, Shape::ThinDeep};
    case 'A':
      return {kKindGround, 29, 3, 1, 0, 0, 1, Shape::HalfBox};
    case '9':
      return {kKindGround, 30, 4, 1, 0, 0, 1, Shape::HalfBox};
    case '7':  // drawn as a spring throwing to the left, not as a thin platform
      return {kKindGround, 31, 7, 1, 0, 0, 1, Shape::HalfBox};
    case '!':
      return {kKindGround, kBehaviourGoalLauncher, 5, 1, 0, 0, 1, Shape::HalfBox};
    case 'C':
      return {kKindSlope, 0, 15, 1, 0, 0, 1, Shape::SlopeC};
    case 'X':
      return {kKindSlope, 0, 16, 1, 0, 0, 1, Shape::SlopeX};
    case 'c':
      return {kKindSlope, 0, 11, 1, 0, 0, 1, Shape::Slopec};
    case 'f':
      return {kKindSlope, 0, 10, 1, 0, 0, 1, Shape::Slopef};
    case 'W':  // its own picture: image 19 is the spikes'
      return {kKindSlope, 0, 26, 1, 0, 0, 1, Shape::SlopeW};
    case 'w':
      return {kKindSlope, 0, 17, 1, 0, 0, 1, Shape::Slopew};
    case 'z':
      return {kKindSlope, 0, 13, 1, 0, 0, 1, Shape::Slopez};
    case 'E':
      return {kKindSlope, 0, 20, 1, 0, 0, 1, Shape::None};
    case 'F':
      return {kKindSlope, 0, 14, 1, 0, 0, 1, Shape::None};
    case 'e':
      return {kKindSlope, 0, 18, 1, 0, 0, 1, Shape::None};
    case 'x':
      return {kKindSlope, 0, 12, 1, 0, 0, 1, Shape::None};
    case '~':
      return {kKindWater, 0, 30, 1, 0, 0, 0, Shape::Pool};
    case '<':
      return {kKindEmpty, 0, 22, 1, 0, 0, 0, Shape::None};
    case '>':
      return {kKindEmpty, 0, 21, 1, 0, 0, 0, Shape::None};
    case 'V':
      return {kKindEmpty, 0, 23, 1, 0, 0, 0, Shape::None};
    case 't':
      return {kKindEmpty, 0, 25, 1, 0, 0, 0, Shape::None};
    case '}':
      return {kKindEmpty, 0, 24, 1, 0, 0, 0, Shape::None};
    default:
      break;
  }
  const int platform = PlatformBehaviour(c);
  // `carrier` is 1 from the load, so these platforms move from the first frame, while springs and
  // falling platforms wait for her touch.
  if (platform >= 0) return {kKindGround, platform, 2, 1, 1, 0, 1, Shape::Thin};
  return kEmptyCell;
}

// The angle is atan2(dy, dx): 0 for a flat segment running right, pi/2 for one running straight
// down.
Segment MakeSegment(double x0, double y0, double x1, double y1) {
  return Segment{x0, y0, x1, y1, std::atan2(y1 - y0, x1 - x0)};
}

void SetRect(Block& b, double left, double top, double right, double bottom) {
  b.left = left;
  b.top = top;
  b.right = right;
  b.bottom = bottom;
  b.width = right - left;
  b.height = bottom - top;
}

// Rectangle and segments of a box whose top segment lies `inset` below its top and whose height is h.
void SetBoxShape(Block& b, double inset, double h) {
  const double x = b.x, y = b.y;
  SetRect(b, x, y, x + 80, y + h);
  b.segments[0] = MakeSegment(x, y + inset, x + 80, y + inset);
  b.segments[1] = MakeSegment(x, y + h, x + 80, y + h);
  b.segments[2] = MakeSegment(x, y + inset, x, y + h);
  b.segments[3] = MakeSegment(x + 80, y + inset, x + 80, y + h);
}

void ApplyShape(Block& b, Shape shape) {
  const double x = b.x, y = b.y;
  switch (shape) {
    case Shape::Box:
      SetBoxShape(b, 0, 80);
      break;
    case Shape::InsetBox:
      SetBoxShape(b, 10, 80);
      break;
    case Shape::HalfBox:
      SetBoxShape(b, 10, 40);
      break;
    case Shape::Thin:
      SetRect(b, x, y, x + 80, y + 10);
      b.segments[0] = MakeSegment(x, y + 10, x + 80, y + 10);
      break;
    case Shape::ThinDeep:
      SetRect(b, x, y, x + 80, y + 40);
      b.segments[0] = MakeSegment(x, y + 10, x + 80, y + 10);
      break;
    case Shape::Plain:
      SetRect(b, x, y, x + 80, y + 80);
      break;
    case Shape::Pool:
      SetRect(b, x, y, x + 320, y + 80);
      break;
    case Shape::None:
      break;
    case Shape::SlopeC:
      // Slopes run from the left end to the right: SlopeC drops 40 over 80 pixels, about 0.46
      // radians; SlopeX, Slopef, SlopeW and Slopew reach y + 90, 10 below the cell.
      b.segments[0] = MakeSegment(x, y + 10, x + 80, y + 50);
      break;
    case Shape::SlopeX:
      b.segments[0] = MakeSegment(x, y + 50, x + 80, y + 90);
      break;
    case Shape::Slopec:
      b.segments[0] = MakeSegment(x, y + 50, x + 80, y + 10);
      break;
    case Shape::Slopef:
      b.segments[0] = MakeSegment(x, y + 90, x + 80, y + 50);
      break;
    case Shape::SlopeW:
      b.segments[0] = MakeSegment(x, y + 10, x + 80, y + 90);
      break;
    case Shape::Slopew:
      b.segments[0] = MakeSegment(x, y + 90, x + 80, y + 10);
      break;
    case Shape::Slopez:
      // Slopez is a flat segment 10 below the cell's top.
      b.segments[0] = MakeSegment(x, y + 10, x + 80, y + 10);
      break;
  }
}

// Centred on its cell's centre and 160 wide, from the middle of the left neighbour to the middle
// of the right one; the rectangle is its lower 20 pixels. Dropped silently when all 16 are in use.
void PlaceSled(int column, int row) {
  const int i = FindFreeSled();
  if (i < 0) return;
  Block& s = Sleds[i];
  s.x = 80.0 * column + 40;
  s.y = 80.0 * row + 40;
  s.width = 160;
  s.height = 20;
  s.left = s.x - 80;
  s.top = s.y + 20;
  s.right = s.x + 80;
  s.bottom = s.y + 40;
  s.segments[0] = MakeSegment(s.x - 80, s.y + 20, s.x + 80, s.y + 20);
  s.segments[1] = MakeSegment(s.x - 80, s.y, s.x - 80, s.y + 40);
  s.segments[2] = MakeSegment(s.x + 80, s.y, s.x + 80, s.y + 40);
  s.segments[3] = MakeSegment(s.x - 80, s.y + 40, s.x + 80, s.y + 40);
  s.homeX = s.x;
  s.homeY = s.y;
  s.travelAngle = 0;
  s.scale = 1.0;
  s.solid = 1;
}

// The same 80 x 10 shape as a '-' cell, at the cell's top-left; dropped silently when all 16 are
// in use.
void PlaceDriftPlatform(int column, int row) {
  const int i = FindFreeDriftPlatform();
  if (i < 0) return;
  Block& d = DriftPlatforms[i];
  d.x = 80.0 * column;
  d.y = 80.0 * row;
  d.width = 80;
  d.height = 10;
  d.left = d.x;
  d.top = d.y;
  d.right = d.x + 80;
  d.bottom = d.y + 10;
  d.segments[0] = MakeSegment(d.x, d.y + 10, d.x + 80, d.y + 10);
  d.homeX = d.x;
  d.homeY = d.y;
  d.travelAngle = 0;
  d.scale = 1.0;
  d.solid = 1;
}

// Every cell gets its position and recipe; the markers then act on top of the empty cell. 'p' sets
// the start 40 above the cell's top at its centre, e.g. column 3, row 5 gives (280, 360), and
// moves her there.
void FillCell(int row, int column, unsigned char c) {
  Block& b = BlockGrid[row][column];
  b.x = 80.0 * column;
  b.y = 80.0 * row;
  b.column = column;
  b.row = row;
  const CellRecipe r = RecipeFor(c);
  b.kind = r.kind;
  b.behaviour = r.behaviour;
  b.image = r.image;
  b.solid = r.solid;
  b.carrier = r.carrier;
  b.breakable = r.breakable;
  b.solidSegments = r.solidSegments;
  ApplyShape(b, r.shape);
  if (c == 'p') {
    StageRun.StartX = 80.0 * column + 40;
    StageRun.StartY = 80.0 * row - 40;
    Player.x = StageRun.StartX;
    Player.y = StageRun.StartY;
  } else if (c == '_') {
    PlaceSled(column, row);
  } else if (c == 'o') {
    PlaceDriftPlatform(column, row);
  }
}

// Text-mode reading: a carriage return directly before a line feed disappears; a lone one is a cell.
struct TextReader {
  int handle;
  // Keeps the byte read after a lone carriage return for the next call. Example: CR CR LF reads as
  // CR, then LF: the first call keeps the second CR, the next pairs it with the LF.
  int pending = -1;
  int Next() {
    int b;
    if (pending >= 0) {
      b = pending;
      pending = -1;
    } else {
      b = FileGetc(handle);
    }
    if (b == '\r') {
      const int after = FileGetc(handle);
      if (after == '\n') return '\n';
      pending = after;
    }
    return b;
  }
};

}  // namespace

// The first unused record (`solid` 0), or -1 when all are in use.
int FindFreeSled() {
  for (int i = 0; i < kSledCapacity; ++i)
    if (Sleds[i].solid == 0) return i;
  return -1;
}

int FindFreeDriftPlatform() {
  for (int i = 0; i < kDriftPlatformCapacity; ++i)
    if (DriftPlatforms[i].solid == 0) return i;
  return -1;
}

// The file name comes from the stage and area indexes; the grid is cleared first, even when the
// file cannot be opened (-1). 0 on success.
int LoadBlockMap() {
  ClearBlockGrid();
  char path[32];
  std::snprintf(path, sizeof path, "dat/blockmat/b-st%d-%d.map", StageRun.StageIndex, StageRun.AreaIndex);
  const int handle = FileOpen(path);
  if (handle <= 0) return -1;

  TextReader reader{handle};
  int row = 0, column = 0;
  bool clipped = false;
  for (;;) {
    const int b = reader.Next();
    const bool end = b == 0xFF || b < 0;  // 0xFF anywhere ends the map, like the end of the file
    // Bytes beyond the grid are dropped (the map is clipped), but still counted for the map's size.
    if (row < kGridRows && column < kGridColumns) {
      // The end byte itself fills a cell too, as 0xFF, which is an empty cell.
      FillCell(row, column, end ? 0xFF : static_cast<unsigned char>(b));
    } else if (!end) {
      clipped = true;
    }
    // The column advances before the line-feed test, so each line feed also takes a cell, which
    // stays empty.
    column += 1;
    if (b == '\n') {
      row += 1;
      column = 0;
      continue;
    }
    if (end) {
      // The end byte advanced the column once more. Example: a last line "ab" ends with column 3,
      // so 2 columns; a file ending in a line feed has an empty last line and 0 columns.
      const int lastColumns = column - 1;  // the bytes on the last line
      StageRun.MapColumns = lastColumns < kGridColumns ? lastColumns : kGridColumns;
      // `row` is the last line's index: three lines end at row 2, giving MapRows 2 and MapHeight
      // 80 x 3 = 240.
      StageRun.MapRows = row < kGridRows ? row : kGridRows - 1;
      StageRun.MapWidth = 80 * StageRun.MapColumns;
      StageRun.MapHeight = 80 * (StageRun.MapRows + 1);
      FileClose(handle);
      // Clipping only warns; the loaded part is kept and 0 is still returned.
      if (clipped)
        std::fprintf(stderr, "%s: larger than %d lines of %d cells; clipped\n", path, kGridRows,
                     kGridColumns);
      return 0;
    }
  }
}
