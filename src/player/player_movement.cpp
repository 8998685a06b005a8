// The heroine's frame: walking, jumping and flapping, moving with what carries her, and the state
// order that strings her steps together.
#include <cmath>

#include "audio/sound.h"
#include "core/input.h"
#include "core/scene.h"
#include "core/stage_run.h"
#include "effects/effects.h"
#include "player/player.h"
#include "player/player_actions.h"
#include "player/player_steps.h"
#include "stage/collision.h"
#include "stage/ice_blocks.h"

// The one heroine record; every step below reads and writes it.
PlayerRecord Player;

int HeroLivesLeft() { return Player.lives; }

namespace {

// Pixels per frame, with y growing downward: a held jump with no flaps rises for 25 frames (12.5 /
// 0.5 gravity) before vy reaches 0.
constexpr double kWalkSpeed = 3.5;
constexpr double kWalkBrake = 0.5;
constexpr double kJumpSpeed = -12.5;
constexpr double kFlapBoost = 3.5;
constexpr double kFallLimit = 12;
// flapCount is zeroed only when a jump starts, so ten flaps use up the air until she jumps from
// the ground again.
constexpr int kMaxFlaps = 10;

// The supporting block under her feet: a carrying grid cell, an ice block or a sled, in that order.
const Block* FindSupport(int* row, int* column) {
  // Grid cells are scanned column by column; the first solid carrier under the feet box wins
  // before any ice block or sled is tried.
  const CellWindow w = HeroScanWindow(Player.x, Player.y);
  for (int c = w.col0; c < w.col1; ++c) {
    for (int r = w.row0; r < w.row1; ++r) {
      const Block& b = BlockGrid[r][c];
      if (b.solid == 1 && b.carrier == 1 && RectsOverlap(RectOf(b), Player.feetBox)) {
        *row = r;
        *column = c;
        return &b;
      }
    }
  }
  *row = *column = -1;
  for (const Block& b : IceBlocks)
    if (b.solid == 1 && RectsOverlap(RectOf(b), Player.feetBox)) return &b;
  for (const Block& b : Sleds)
    if (b.solid == 1 && RectsOverlap(RectOf(b), Player.feetBox)) return &b;
  return nullptr;
}

// A block wedged against another solid cell carries nothing.
bool Wedged(const Block& support, int ownRow, int ownColumn) {
  const CellWindow w = HeroScanWindow(Player.x, Player.y);
  const Rect rect = RectOf(support);
  for (int c = w.col0; c < w.col1; ++c) {
    for (int r = w.row0; r < w.row1; ++r) {
      // Skipping the support's own cell keeps a grid support from counting as wedged against
      // itself.
      if (r == ownRow && c == ownColumn) continue;
      const Block& b = BlockGrid[r][c];
      if (CellHasBody(b) && RectsOverlap(rect, RectOf(b))) return true;
    }
  }
  return false;
}

}  // namespace

// Every shape is placed from (x, y), so this must rerun after each move for later checks to see
// the new position.
void RefreshHitShapes() {
  Player.feetBox = CentredRect(Player.x, Player.y + 40, 10, 20);
  Player.headBox = CentredRect(Player.x, Player.y - 20, 10, 20);
  Player.rightBox = CentredRect(Player.x + 30, Player.y, 15, 20);
  Player.leftBox = CentredRect(Player.x - 30, Player.y, 15, 20);
  Player.hurtBox = CentredRect(Player.x, Player.y, 40, 80);
  Player.feetCircles[0] = Circle{Player.x - 20, Player.y + 30, 15};
  Player.feetCircles[1] = Circle{Player.x + 20, Player.y + 30, 15};
  Player.headCircles[0] = Circle{Player.x - 20, Player.y - 25, 12};
  Player.headCircles[1] = Circle{Player.x + 20, Player.y - 25, 12};
  Player.bodyCircle = Circle{Player.x, Player.y, 30};
}

// Fields not set here stay value-initialised to zero.
void ResetHeroForRun() {
  Player = PlayerRecord{};
  Player.state = kPlayerNormal;
  Player.pose = 0;
  Player.x = 1125;
  Player.y = 700;
  Player.facingRight = 1;
  Player.lives = 3;
  Player.hp = 294;
  Player.maxHp = 294;
  Player.gravity = 0.5;
  Player.controlEnabled = 1;
  RefreshHitShapes();
}

// Position, lives and maxHp carry over; hp is refilled to maxHp.
void ResetHeroForStage() {
  Player.vx = 0;
  Player.vy = 0;
  Player.state = kPlayerNormal;
  Player.pose = 0;
  Player.facingRight = 1;
  Player.stateTimer = 0;
  Player.hp = Player.maxHp;
  Player.controlEnabled = 1;
  RefreshHitShapes();
}

// Knockback runs neither WalkControl nor JumpAndGravity, so input and gravity are ignored while
// Knockback sets her speed.
void UpdatePlayer() {
  switch (Player.state) {
    case kPlayerNormal:
      WalkControl();
      TakeDamage();
      GroundContact();
      JumpAndGravity();
      SelectPose();
      IntegratePosition();
      RefreshHitShapes();
      CheckCrush();
      CheckDeath();
      break;
    case kPlayerKnockback:
      Knockback();
      GroundContact();
      SelectPose();
      IntegratePosition();
      CheckCrush();
      RefreshHitShapes();
      break;
    case kPlayerRecovering:
      WalkControl();
      // Recovery ends once stateTimer passes 120; the timer is zeroed here and the closing
      // increment makes it 1.
      if (Player.stateTimer > 120) {
        Player.state = kPlayerNormal;
        Player.stateTimer = 0;
      }
      GroundContact();
      JumpAndGravity();
      SelectPose();
      IntegratePosition();
      CheckCrush();
      RefreshHitShapes();
      CheckDeath();
      break;
    default:
      break;
  }
  // Once the timer reaches 90 the chain is cleared, and it is cleared again each frame until the
  // timer is set below 90.
  if (Player.iceChainTimer >= 90) Player.iceChain = 0;
  Player.iceChainTimer += 1;
  if (Player.state == kPlayerDying) RunDyingSequence();
  if (Player.state != 8) Player.stateTimer += 1;
}

void WalkControl() {
  if (Player.controlEnabled != 1) return;
  const bool right = Held(kRight);
  const bool left = Held(kLeft);
  if (right) {
    Player.vx = kWalkSpeed;
    Player.facingRight = 1;
  }
  if (left) {
    Player.vx = -kWalkSpeed;
    Player.facingRight = 0;
  }
  // The slowing follows the facing, not the sign of vx, and runs in the air too.
  if (Player.vx * Player.vx + Player.vy * Player.vy > 0 && Player.facingRight == 1 && !right) {
    // Example: from 3.5 with Right released, vx drops by 0.5 a frame and is 0 on the seventh
    // frame; with both keys held Left wins, as it is applied last.
    Player.vx -= kWalkBrake;
    if (Player.vx <= 0) Player.vx = 0;
  }
  if (Player.vx * Player.vx + Player.vy * Player.vy > 0 && Player.facingRight == 0 && !left) {
    Player.vx += kWalkBrake;
    if (Player.vx >= 0) Player.vx = 0;
  }
}

void JumpAndGravity() {
  if (Player.onGround == 1 && Player.airborne == 0) {
    if (Pressed(kJump)) {
      Player.onGround = 0;
      Player.vy = kJumpSpeed;
      Player.flapCount = 0;
      Player.controlEnabled = 1;
      Player.airborne = 1;
      RequestSound(kSeJump);
    }
    return;  // no gravity on the ground
  }
  // A flap adds -3.5 to the current vy before gravity: from 2 it gives -1.0, which holds only
  // while Jump is held.
  if (Pressed(kJump) && Player.flapCount < kMaxFlaps) {
    Player.flapCount += 1;
    Player.vy -= kFlapBoost;
    RequestSound(kSeFly);
    SpawnFlapPuff();
  }
  Player.vy += Player.gravity;
  if (Player.vy >= kFallLimit) {
    Player.vy = kFallLimit;
  } else if (Player.vy < 0 && !Held(kJump)) {
    Player.vy = 0;  // releasing Jump ends the rise at once
  }
}

void FindCarry(double* carryX, double* carryY) {
  *carryX = 0;
  *carryY = 0;
  int row, column;
  const Block* support = FindSupport(&row, &column);
  // No support, or a wedged one, leaves the carry at zero.
  if (!support || Wedged(*support, row, column)) return;
  *carryX = support->vx;
  *carryY = support->vy;
}

void IntegratePosition() {
  double carryX, carryY;
  FindCarry(&carryX, &carryY);
  // Her own speed and the carried speed add: walking at 3.5 on a sled moving at 2 moves her 5.5
  // px.
  Player.x += Player.vx + carryX;
  Player.y += Player.vy + carryY;
}

void Knockback() {
  const int t = Player.stateTimer;
  // The push is set on timer frames 1 to 4; past 5 she turns to recovering with a zeroed timer.
  if (t >= 1 && t <= 4) {
    Player.vx = Player.facingRight ? -5 : 5;  // away from the source she turned to
    Player.vy = 0;
  }
  if (t > 5) {
    Player.state = kPlayerRecovering;
    Player.vx = 0;
    Player.stateTimer = 0;
  }
}

// angle is in radians: with x0 0, y0 100, angle π/4 and x 10 the height is 110.
double LineHeightAt(double x0, double y0, double angle, double x) { return std::tan(angle) * (x - x0) + y0; }
