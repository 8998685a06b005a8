// Block behaviours: one routine per behaviour number, run by the block pass on every solid cell (and by
// the ice-block and drifting-platform updates on their own records). Each sets its block's velocity.
#include <cmath>

#include "audio/sound.h"
#include "core/stage_run.h"
#include "player/player.h"
#include "stage/block.h"
#include "stage/ice_blocks.h"
#include "stage/sleds.h"

namespace {

// She counts as touching when her feet box overlaps the block's collision rectangle.
bool TouchedByHeroine(const Block& b) { return RectsOverlap(RectOf(b), Player.feetBox) == 1; }

// Only vy is zeroed; vx keeps what the block had.
void Still(Block& b) { b.vy = 0; }
// Leaves the velocity as it was, so the block pass still moves the block by it.
void Nothing(Block&) {}

// Shuttles. A rest phase zeroes only the components the shuttle moves along.
template <int Period, int Ax, int Ay, int Bx, int By>
void ShuttleRoutine(Block& b) {
  // The counter only runs while `carrier` is 1. Period 500, e.g.: rest 0..99, leg A 100..249, rest
  // 250..349, leg B 350..499; at 3 a frame each leg covers 450 pixels.
  const int r = b.counter % Period;
  const bool moveA = Period == 500 ? (r >= 100 && r < 250) : (r >= 100 && r < 350);
  const bool moveB = Period == 500 ? (r >= 350) : (r >= 600);
  if (moveA) {
    b.vx = Ax;
    b.vy = Ay;
  } else if (moveB) {
    b.vx = Bx;
    b.vy = By;
  } else {
    if (Ax != 0) b.vx = 0;
    if (Ay != 0) b.vy = 0;
  }
}

// Circles: one revolution every 400 frames.
template <int Quarter, int Sign>
void CircleRoutine(Block& b) {
  static constexpr double kPhases[4] = {0, 1.570796315, 3.14159263, 4.712388945};
  // 0.01570796315 turns a quarter turn over 100 frames, so 400 frames make one turn, 2000 pixels
  // around at speed 5; `Quarter` shifts the start by quarter turns and Sign mirrors x.
  const int r = b.counter % 400;
  const double theta = r * 0.01570796315 + kPhases[Quarter];
  b.vx = Sign * 5 * std::cos(theta);
  b.vy = 5 * std::sin(theta);
}

// Back to its own cell as a full 80 x 80 inset box.
void RebuildSpringCell(Block& b) {
  // A launched spring leaves its cell; this snaps it back, its top segment 10 below the cell's
  // top.
  b.x = 80.0 * b.column;
  b.y = 80.0 * b.row;
  b.left = b.x;
  b.top = b.y;
  b.right = b.x + 80;
  b.bottom = b.y + 80;
  b.width = 80;
  b.height = 80;
  const double x = b.x, y = b.y;
  b.segments[0] = Segment{x, y + 10, x + 80, y + 10, 0};
  b.segments[1] = Segment{x, y + 80, x + 80, y + 80, 0};
  b.segments[2] = Segment{x, y + 10, x, y + 80, std::atan2(70.0, 0.0)};
  b.segments[3] = Segment{x + 80, y + 10, x + 80, y + 80, std::atan2(70.0, 0.0)};
}

// Springs: sink for 29 frames, launch at counter 30, fly, and reset at 600.
template <int SinkVx10, int LaunchVx, int LaunchVy, bool CapFall, bool HoldsHeroine>
void SpringRoutine(Block& b) {
  // Any touch starts the counter; behaviour 36 also holds her centred on the spring, stopped and
  // without control.
  if (TouchedByHeroine(b)) {
    b.carrier = 1;
    if (HoldsHeroine) {
      Player.vx = 0;
      Player.controlEnabled = 0;
      Player.x = b.x + 40;
    }
  }
  // Frames 1..29 sink 0.2 a frame and slide SinkVx10/10 sideways; frame 30 launches with the
  // sound, then gravity adds 0.2 a frame. Example: behaviour 29 leaves at -20, -19.8 after that
  // frame's gravity. At 600 everything resets.
  const int n = b.counter;
  if (n == 0) {
    b.vx = 0;
    b.vy = 0;
  } else if (n < 30) {
    b.vy = 0.2;
    b.vx = SinkVx10 / 10.0;
  } else if (n < 600) {
    if (n == 30) {
      b.vy = LaunchVy;
      b.vx = LaunchVx;
      RequestSound(kSeLaunch);
    }
    b.vy += 0.2;
    if (CapFall && b.vy > 10) b.vy = 10;
  } else {
    b.vx = 0;
    b.vy = 0;
    b.counter = 0;
    b.carrier = 0;
    RebuildSpringCell(b);
  }
}

// A thin platform that shakes for 90 frames after 90 frames of standing, then falls for good.
void FallingPlatform(Block& b) {
  // The counter starts on her first touch and, once started, keeps running; nothing here resets
  // it.
  if (TouchedByHeroine(b)) b.carrier = 1;
  const int n = b.counter;
  if (n < 90) {
    b.vx = 0;
    b.vy = 0;
  } else if (n < 180) {
    // Shake: +1, +1, -1, -1 over each four frames, so the shaking ends where it started.
    b.vx = (n % 4 == 0 || n % 4 == 1) ? 1 : -1;
  } else {
    b.vx = 0;
    b.vy += 0.2;
  }
  if (b.vy > 10) b.vy = 10;
}

}  // namespace

const BlockBehaviour BlockBehaviours[kBlockBehaviourCount] = {
    /* 0 */ Still,
    /* 1 */ Nothing,
    /* 2 */ Nothing,
    /* 3 */ BigIceBehaviour,
    /* 4 */ SmallIceBehaviour,
    /* 5 */ ShuttleRoutine<500, 3, 0, -3, 0>,
    /* 6 */ ShuttleRoutine<500, -3, 0, 3, 0>,
    /* 7 */ ShuttleRoutine<700, 3, 0, -3, 0>,
    /* 8 */ ShuttleRoutine<700, -3, 0, 3, 0>,
    /* 9 */ ShuttleRoutine<500, 0, -3, 0, 3>,
    /* 10 */ ShuttleRoutine<500, 0, 3, 0, -3>,
    /* 11 */ ShuttleRoutine<700, 0, -3, 0, 3>,
    /* 12 */ ShuttleRoutine<700, 0, 3, 0, -3>,
    /* 13 */ ShuttleRoutine<500, 3, -3, -3, 3>,
    /* 14 */ ShuttleRoutine<500, -3, 3, 3, -3>,
    /* 15 */ ShuttleRoutine<700, 3, -3, -3, 3>,
    /* 16 */ ShuttleRoutine<700, -3, 3, 3, -3>,
    /* 17 */ ShuttleRoutine<500, -3, -3, 3, 3>,
    /* 18 */ ShuttleRoutine<500, 3, 3, -3, -3>,
    /* 19 */ ShuttleRoutine<700, -3, -3, 3, 3>,
    /* 20 */ ShuttleRoutine<700, 3, 3, -3, -3>,
    /* 21 */ CircleRoutine<0, 1>,
    /* 22 */ CircleRoutine<1, 1>,
    /* 23 */ CircleRoutine<2, 1>,
    /* 24 */ CircleRoutine<3, 1>,
    /* 25 */ Nothing,
    /* 26 */ CircleRoutine<3, -1>,
    /* 27 */ CircleRoutine<2, -1>,
    /* 28 */ CircleRoutine<1, -1>,
    /* 29 */ SpringRoutine<0, 0, -20, true, false>,
    /* 30 */ SpringRoutine<-2, 15, -15, false, false>,
    /* 31 */ SpringRoutine<2, -15, -15, false, false>,
    /* 32 */ FallingPlatform,
    /* 33 */ DriftPlatformBehaviour,
    /* 34 */ Nothing,
    /* 35 */ Nothing,
    /* 36 */ SpringRoutine<0, 0, -20, true, true>,
};
static_assert(sizeof(BlockBehaviours) / sizeof(BlockBehaviours[0]) == kBlockBehaviourCount,
              "one routine per behaviour number 0..36");

// Clamped to the grid. The counter advances after the move, so a routine first sees 1 on the frame
// after the touch that set `carrier`.
void UpdateBlocks() {
  const int rows = StageRun.MapRows < kGridRows ? StageRun.MapRows : kGridRows;
  const int columns = StageRun.MapColumns < kGridColumns ? StageRun.MapColumns : kGridColumns;
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) {
      Block& b = BlockGrid[r][c];
      if (b.solid != 1) continue;
      // An out-of-range behaviour runs no routine, but the block still moves by its velocity.
      if (b.behaviour >= 0 && b.behaviour < kBlockBehaviourCount) BlockBehaviours[b.behaviour](b);
      MoveBlock(b, b.vx, b.vy);
      if (b.carrier == 1) b.counter += 1;
    }
  }
}
