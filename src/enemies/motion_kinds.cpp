// The eleven motion routines, chosen by an enemy's MotionKind. Each runs once per frame in the active
// and recovering states and sets velocity, facing, gravity and the animation frame; all timing comes
// from the enemy's motion timer.
#include <cmath>

#include "core/stage_run.h"
#include "enemies/enemy.h"
#include "player/player.h"
#include "stage/block.h"
#include "stage/collision.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kWalkSpeed = 3.0;
constexpr double kJumpSpeed = -14.0;

// The non-negative remainder.
int Mod(int t, int n) {
  const int r = t % n;
  return r < 0 ? r + n : r;
}

// sin of the phase of t in a loop of `period` frames.
double Wave(int t, int period) { return std::sin(Mod(t, period) * kPi / (period / 2)); }

void Animate(Enemy& e) { e.animFrame = Mod(e.motionTimer, 24) / 6; }

void FaceHeroine(Enemy& e) { e.facingRight = Player.x - e.x > 0 ? 1 : 0; }

void Hover(Enemy& e) {
  e.noGravity = 1;
  Animate(e);
}

// Does the probe touch any segment of a cell with solidSegments in the walker's window?
bool FootTouchesMap(const Enemy& e, const Probe& foot) {
  const CellWindow w = ScanWindow(e.x, e.y, 500, 400);
  for (int col = w.col0; col < w.col1; ++col) {
    for (int row = w.row0; row < w.row1; ++row) {
      const Block& cell = BlockGrid[row][col];
      if (cell.solidSegments != 1) continue;
      for (const Segment& s : cell.segments) {
        if (CircleTouchesSegment(foot, s)) return true;
      }
    }
  }
  return false;
}

void Walker(int slot) {
  Enemy& e = EnemyTable[slot];
  if (e.motionTimer == 0 || e.stateTimer == 1) {
    e.facingRight = 0;
    e.vx = -kWalkSpeed;
  }
  // Each foot that touches anything turns the walker round; both at once cancel out.
  for (const Probe& foot : e.feet) {
    if (FootTouchesMap(e, foot)) {
      e.vx = -e.vx;
      e.facingRight = e.facingRight ? 0 : 1;
    }
  }
  e.noGravity = 0;
  Animate(e);
}

void Bob(Enemy& e, double amplitude) {
  e.vy = amplitude * Wave(e.motionTimer, 240);
  Hover(e);
}

void BobbingHover(int slot) { Bob(EnemyTable[slot], 3.0); }
void StrongBobbingHover(int slot) { Bob(EnemyTable[slot], 5.0); }

void BobbingDrift(int slot) {
  EnemyTable[slot].vx = -3;
  Bob(EnemyTable[slot], 3.0);
}

void StrongBobbingDrift(int slot) {
  EnemyTable[slot].vx = -3;
  Bob(EnemyTable[slot], 5.0);
}

void Shooter(int slot, int period, int shotKind) {
  Enemy& e = EnemyTable[slot];
  e.vx = 0;
  e.vy = 0.5 * Wave(e.motionTimer, 120);
  FaceHeroine(e);
  if (Mod(e.motionTimer, period) == 100) StartEnemyShotGroup(slot, shotKind);
  Hover(e);
}

void FanShooter(int slot) { Shooter(slot, 900, 1); }
void AimedShooter(int slot) { Shooter(slot, 300, 0); }

void Sway(int slot, int period) {
  Enemy& e = EnemyTable[slot];
  e.vx = 3 * Wave(e.motionTimer, period);
  e.vy = 0;
  e.facingRight = e.vx > 0 ? 1 : 0;
  Hover(e);
}

void WideSway(int slot) { Sway(slot, 180); }
void QuickSway(int slot) { Sway(slot, 120); }

// The jump only asks: the enemy update launches it from the ground and clears the request on landing.
void Hop(Enemy& e) {
  e.jumpRequest = 1;
  e.jumpSpeed = kJumpSpeed;
  e.vy = kJumpSpeed;
}

void Hopper(int slot) {
  Enemy& e = EnemyTable[slot];
  e.vx = 0;
  FaceHeroine(e);
  if (Mod(e.motionTimer, 120) == 100) Hop(e);
  e.noGravity = 0;
  Animate(e);
}

void HoppingShooter(int slot) {
  Enemy& e = EnemyTable[slot];
  e.vx = 0;
  FaceHeroine(e);
  const int p = Mod(e.motionTimer, 120);
  if (p == 100) {
    Hop(e);
    StartEnemyShotGroup(slot, 0);
  }
  if (p % 50 == 0) StartEnemyShotGroup(slot, 0);
  e.noGravity = 0;
  Animate(e);
}

}  // namespace

const EnemyRoutine EnemyMotionTable[kMotionKinds] = {
    Walker,
    BobbingHover,
    StrongBobbingHover,
    BobbingDrift,
    StrongBobbingDrift,
    FanShooter,
    WideSway,
    AimedShooter,
    Hopper,
    QuickSway,
    HoppingShooter,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
};
static_assert(sizeof EnemyMotionTable / sizeof EnemyMotionTable[0] == kMotionKinds);
