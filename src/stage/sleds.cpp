// Sleds and drifting platforms.
#include "stage/sleds.h"

#include <cmath>

#include "audio/sound.h"
#include "core/geometry.h"
#include "core/input.h"
#include "media/media.h"
#include "player/player.h"
#include "stage/collision.h"

namespace {

// Half width and half height of the cell window scanned around a sled or a platform.
constexpr int kWindowHalf = 500;

// A segment from (x0, y0) to (x1, y1) with its angle, as the map loader builds them.
Segment MakeSegment(double x0, double y0, double x1, double y1) {
  return Segment{x0, y0, x1, y1, std::atan2(y1 - y0, x1 - x0)};
}

bool FeetOn(const Block& b) { return RectsOverlap(RectOf(b), Player.feetBox) == 1; }

// Step 5 of the sled pass: slope cells carry the sled along their segment, a steep segment sends it
// home; any cell the sled overlaps gives the heroine her walking back.
void FollowCell(Block& sled, const Block& cell, const Probe& probe) {
  for (const Segment& s : cell.segments) {
    if (CircleTouchesSegment(probe, s) == 0) continue;
    if (cell.kind == kKindSlope) {
      sled.travelAngle = s.angle;
      sled.vx = std::cos(s.angle) * sled.speed;
      sled.vy = std::sin(s.angle) * sled.speed;
    }
    // This check applies to cells of any kind, so touching a steep segment anywhere ends the ride.
    if (IsSteep(s.angle)) ReturnSledHome(sled);
  }
  // Any cell the sled overlaps hands control back, whatever its kind.
  if (RectsOverlap(RectOf(sled), RectOf(cell)) == 1) Player.controlEnabled = 1;
}

void UpdateSled(Block& sled) {
  const CellWindow w = ScanWindow(sled.x, sled.y, kWindowHalf, kWindowHalf);
  // The probe's centre is 30 px below the sled, with radius 40.
  const Probe probe{sled.x, sled.y + 30, 40};

  if (FeetOn(sled) && Player.airborne == 0) {
    Player.vx = 0;
    Player.controlEnabled = 0;
    // counter resets at 600, so it reaches 2 once per ride and the sound plays once.
    if (sled.counter % 600 == 2) RequestSound(kSeSled);
    Player.x = sled.x - 10;
  }
  if (Pressed(kJump)) StopSoundHandle(SeHandle[kSeSled]);

  sled.vy += 0.2;
  // Slope cells in the loop below overwrite vy, so gravity only shows away from slopes.
  if (sled.vy > 12) sled.vy = 12;

  for (int row = w.row0; row < w.row1; ++row) {
    for (int col = w.col0; col < w.col1; ++col) FollowCell(sled, BlockGrid[row][col], probe);
  }

  if (FeetOn(sled)) sled.carrier = 1;

  // Speed is 2 at counter 1, then 60 steps of 1/6 from counter 61 to 120 raise it to 12.
  if (sled.counter == 1) {
    sled.speed = 2;
  } else if (sled.counter >= 61 && sled.counter <= 120) {
    sled.speed += 1.0 / 6;
  } else if (sled.counter >= 600) {
    ReturnSledHome(sled);
  }

  MoveBlock(sled, sled.vx, sled.vy);
  // counter advances only after boarding, so an unridden sled stays at counter 0 and speed 0 and
  // gets no slope motion.
  if (sled.carrier == 1) sled.counter += 1;
}

void UpdateDriftPlatform(Block& platform) {
  const CellWindow w = ScanWindow(platform.x, platform.y, kWindowHalf, kWindowHalf);
  DriftPlatformBehaviour(platform);
  // Solid cells stop a push into them; pushing away from them is free.
  for (int row = w.row0; row < w.row1; ++row) {
    for (int col = w.col0; col < w.col1; ++col) {
      const Block& cell = BlockGrid[row][col];
      if (!CellHasBody(cell) || RectsOverlap(RectOf(platform), RectOf(cell)) == 0) continue;
      // The side of the cell centre decides the blocked direction: left of it, vx 3 is stopped and
      // vx -3 still moves.
      if (platform.x < cell.x) {
        if (platform.vx > 0) platform.vx = 0;
      } else if (platform.vx < 0) {
        platform.vx = 0;
      }
    }
  }
  MoveBlock(platform, platform.vx, platform.vy);
  if (platform.carrier == 1) platform.counter += 1;
}

}  // namespace

void ReturnSledHome(Block& sled) {
  sled.x = sled.homeX;
  sled.y = sled.homeY;
  sled.vx = 0;
  sled.vy = 0;
  sled.counter = 0;
  sled.speed = 0;
  sled.carrier = 0;
  sled.travelAngle = 0;
  const double x = sled.x;
  const double y = sled.y;
  sled.left = x - sled.width / 2;
  // The rectangle spans y+20 to y+40, a 20 px board, while the side segments reach up to y.
  sled.top = y + 20;
  sled.right = x + sled.width / 2;
  sled.bottom = y + 40;
  sled.segments[0] = MakeSegment(x - 80, y + 20, x + 80, y + 20);  // top
  sled.segments[1] = MakeSegment(x - 80, y, x - 80, y + 40);       // left
  sled.segments[2] = MakeSegment(x + 80, y, x + 80, y + 40);       // right
  sled.segments[3] = MakeSegment(x - 80, y + 40, x + 80, y + 40);  // bottom
}

void DriftPlatformBehaviour(Block& platform) {
  if (FeetOn(platform)) {
    if (platform.counter % 30 == 0) RequestSound(kSeBalloon);
    platform.carrier = 1;
    Player.vx = 0;
    Player.controlEnabled = 0;
    Player.x = platform.x + 40;
    if (Held(kRight)) {
      // Held keys set 3 and the friction below removes 0.5 in the same frame, so a held push moves
      // 2.5 px per frame; once released, the platform stops in 5 more frames.
      platform.vx = 3;
      Player.facingRight = 1;
    } else if (Held(kLeft)) {
      platform.vx = -3;
      Player.facingRight = 0;
    }
  } else {
    Player.controlEnabled = 1;
  }
  if (platform.vx > 0) {
    platform.vx -= 0.5;
    if (platform.vx <= 0) platform.vx = 0;
  } else if (platform.vx < 0) {
    platform.vx += 0.5;
    if (platform.vx >= 0) platform.vx = 0;
  }
  // counter first grows on a boarded frame. From then on vy stays 1, so the platform sinks even
  // after she leaves.
  if (platform.counter > 0) platform.vy = 1;
}

void UpdateSleds() {
  for (Block& sled : Sleds) {
    if (sled.solid == 1) UpdateSled(sled);
  }
}

void UpdateDriftPlatforms() {
  for (Block& platform : DriftPlatforms) {
    if (platform.solid == 1) UpdateDriftPlatform(platform);
  }
}
