// The heroine against floors, walls and ceilings: four contact queries (ice blocks, sleds, drifting
// platforms, the grid), then the ceiling, the floor with slopes and landing, the wall and the map's sides.
#include <algorithm>
#include <cmath>

#include "core/stage_run.h"
#include "player/player.h"
#include "player/player_steps.h"
#include "stage/collision.h"

namespace {

enum class Source { Grid, Ice, Sled, Drift };

double HeightAt(const Segment& s) { return LineHeightAt(s.x0, s.y0, s.angle, Player.x); }

void Land() {
  Player.vy = 0;
  Player.airborne = 0;
  Player.onGround = 1;
}

// Standing on an edge, the velocity follows it; in the air she lands if falling. Then the height.
void StandOn(const Segment& s, Source source) {
  const bool flat = s.angle == 0;
  if (Player.airborne <= 0) {
    if (!flat) RotateVector(Player.vx, 0, s.angle, &Player.vx, &Player.vy);
  } else {
    const bool landing = source == Source::Ice ? Player.vy >= 0 : Player.vy > 0;
    if (landing) {
      Land();
      if (source == Source::Ice || source == Source::Sled) Player.y = HeightAt(s) - (flat ? 40 : 33);
    }
  }
  const double l = HeightAt(s);
  switch (source) {
    case Source::Grid:
      if (flat ? l < Player.y + 45 : l - 40 < Player.y) Player.y = l - 40;
      break;
    case Source::Ice:
      if (flat) {
        if (Player.y + 40 > l) Player.y = l - 40;
      } else if (Player.y + 33 > l) {
        Player.y = l - 33;
      }
      break;
    case Source::Sled:
      Player.slopeDrawOffset = 10;
      break;
    case Source::Drift:
      if (flat) {
        if (l < Player.y + 50) Player.y = l - 33;
      } else if (l - 40 < Player.y) {
        Player.y = l - 37;
      }
      break;
  }
}

// A grid wall pushes 4 px and turns her away at speed 1; other walls push 3 px and stop her.
void PushFromWall(const Segment& s, bool grid) {
  const double side = (s.y1 - s.y0) * (Player.x - s.x0) - (Player.y - s.y0) * (s.x1 - s.x0);
  const double push = grid ? 4 : 3;
  if (side < 0) {
    Player.x -= push;
    if (Player.vx > 0) Player.vx = grid ? -1 : 0;
  } else {
    Player.x += push;
    if (Player.vx < 0) Player.vx = grid ? 1 : 0;
  }
}

}  // namespace

void GroundContact() {
  Player.slopeDrawOffset = 0;
  const Segment *iceFloor, *iceWall, *iceCeiling;
  const Segment *sledFloor, *sledWall;
  const Segment* driftFloor;
  const Segment *gridFloor, *gridWall, *gridCeiling;
  const bool ice = IceBlockContacts(Player.feetCircles, Player.headCircles, &iceFloor, &iceWall, &iceCeiling,
                                    Player.bodyCircle);
  const bool sled = SledContacts(&sledFloor, &sledWall, nullptr);
  const bool drift = DriftPlatformContacts(&driftFloor, nullptr, nullptr);
  const bool grid = MapContacts(Player.feetCircles, Player.headCircles, 2, &gridFloor, &gridWall,
                                &gridCeiling, 1500, 1500, Player.bodyCircle, Player.x, Player.y);

  if (ice || sled || drift || grid) {
    if (gridCeiling) {
      Player.vy = 0;
      Player.y = HeightAt(*gridCeiling) + 40;
    } else if (iceCeiling) {
      Player.vy = 0;
      Player.y = HeightAt(*iceCeiling) + 40 + 50 * std::sin(iceCeiling->angle);
    }

    if (gridFloor) {
      StandOn(*gridFloor, Source::Grid);
    } else if (iceFloor) {
      StandOn(*iceFloor, Source::Ice);
    } else if (sledFloor) {
      StandOn(*sledFloor, Source::Sled);
    } else if (driftFloor) {
      StandOn(*driftFloor, Source::Drift);
    } else {
      Player.onGround = 0;
    }

    if (gridWall) {
      PushFromWall(*gridWall, true);
    } else if (iceWall) {
      PushFromWall(*iceWall, false);
    } else if (sledWall) {
      PushFromWall(*sledWall, false);
    }
  } else {
    Player.onGround = 0;
    Player.airborne = 1;
  }

  // The map's sides: outside [40, W] a speed that points out of the map is undone and stopped. A speed
  // that points back in is kept, since this frame's walk has not moved her yet: undoing it would push
  // her further out. Whatever happened before, she is kept inside [0, W].
  const double width = StageRun.MapWidth;
  if (Player.x < 40 || Player.x > width) {
    const bool outward = Player.x < 40 ? Player.vx < 0 : Player.vx > 0;
    if (outward) {
      Player.x -= Player.vx;
      Player.vx = 0;
    }
    Player.x = std::clamp(Player.x, 0.0, std::max(width, 0.0));
  }
}
