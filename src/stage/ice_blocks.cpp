// The ice-block list: making big and small blocks, their per-frame update (growth, melting, behaviour,
// the map's stop, movement, leaving the screen), the heroine's pushing, kicking and carrying, and the
// two block behaviours that move them.
#include "stage/ice_blocks.h"

#include <cmath>
#include <cstring>

#include "audio/sound.h"
#include "core/input.h"
#include "core/stage_run.h"
#include "effects/effects.h"
#include "effects/emitters.h"
#include "media/media.h"
#include "player/player.h"
#include "stage/collision.h"

// An entry is live while solid is 1, and FirstFreeIceBlock reuses freed entries lowest index
// first.
Block IceBlocks[kIceBlocks];
// Handles are -1 until LoadIceBlockImages runs; a block's image field (0 big, 1 small) indexes
// this array.
int IceBlockImages[2] = {-1, -1};

namespace {

constexpr double kQuarterTurnLimit = 0.7853981575;
constexpr double kKickSpeed = 10;
// Added each frame a side key is held against a big block, so from rest about 30 frames reach the
// 3 px cap.
constexpr double kPushStep = 0.1;
constexpr double kPushLimit = 3;
// Per-frame brake in BigIceBehaviour: a block moving 3 px per frame stops after 60 frames.
constexpr double kBrake = 0.05;
// A block whose counter passes 400 shatters; the counter grows by one each update.
constexpr int kMeltAge = 400;
constexpr double kCarryReach = 30;

int FirstFreeIceBlock() {
  for (int i = 0; i < kIceBlocks; ++i) {
    if (IceBlocks[i].solid == 0) return i;
  }
  return -1;
}

// The fields both sizes share; the rest of a reused entry keeps its old values.
Block& StartIceBlock(int i, double x, double y, double size) {
  Block& b = IceBlocks[i];
  b.x = x;
  b.y = y;
  b.vx = 0;
  b.vy = 0;
  b.width = size;
  b.height = size;
  b.left = x - size / 2;
  b.top = y - size / 2;
  b.right = x + size / 2;
  b.bottom = y + size / 2;
  b.kind = kKindBreakable;
  b.blendAdd = 1;
  b.blendParam = 200;
  b.scale = 0.3;
  b.counter = 0;
  b.carrier = 0;
  b.breakable = 0;
  b.solid = 1;
  return b;
}

Segment MakeSegment(double x0, double y0, double x1, double y1) {
  return Segment{x0, y0, x1, y1, std::atan2(y1 - y0, x1 - x0)};
}

void PushSound() {
  // Tied to the run's frame counter rather than to when the push began, so a push can start
  // silently for up to 29 frames.
  if (StageRun.FrameCount % 30 == 0) RequestSound(kSePush);
}

void Kick(Block& b, double speed) {
  b.speed = speed;
  // Along angle 0, so vx equals speed and vy is 0; a negative speed sends the block left.
  b.vx = speed * std::cos(0.0);
  b.vy = speed * std::sin(0.0);
  RequestSound(kSeKick);
}

// Pushing big blocks, kicking and lifting small ones, carrying and dropping.
void HeroinePass() {
  const Rect right = Player.rightBox;
  const Rect left = Player.leftBox;
  for (Block& b : IceBlocks) {
    if (b.solid != 1) continue;
    const Rect r = RectOf(b);
    switch (b.iceKind) {
      case kIceKindBig:
        if (RectsOverlap(r, right) && Held(kRight)) {
          b.vx += kPushStep;
          Player.vx = b.vx;
          PushSound();
          if (b.vx > kPushLimit) b.vx = kPushLimit;
        }
        if (RectsOverlap(r, left) && Held(kLeft)) {
          b.vx -= kPushStep;
          Player.vx = b.vx;
          PushSound();
          if (b.vx < -kPushLimit) b.vx = -kPushLimit;
        }
        break;
      case kIceKindSmall:
        // Skipped while the heroine carries anything or the block has been kicked. Because a lift
        // sets carryingIce, at most one block is lifted per frame.
        if (Player.carryingIce == 1 || b.speed != 0) break;
        if (Held(kAttack)) {
          if (RectsOverlap(r, right) || RectsOverlap(r, left)) {
            Player.carryingIce = 1;
            b.iceKind = kIceKindCarried;
          }
        } else {
          // A block touching both side boxes ends up kicked left.
          if (RectsOverlap(r, right)) Kick(b, kKickSpeed);
          if (RectsOverlap(r, left)) Kick(b, -kKickSpeed);
        }
        break;
      case kIceKindCarried:
        if (Player.carryingIce != 1) break;
        if (Held(kAttack)) {
          // With no direction held, the block keeps its last x but still follows her height.
          if (Held(kRight)) {
            b.x = Player.x + kCarryReach;
          } else if (Held(kLeft)) {
            b.x = Player.x - kCarryReach;
          }
          b.y = Player.y;
          b.vx = 0;
          b.vy = 0;
        } else {
          // Releasing attack turns the block back into the small kind where it stands, with its
          // speed unchanged.
          Player.carryingIce = 0;
          b.iceKind = kIceKindSmall;
        }
        break;
      default:
        break;
    }
  }
  // Also cleared after the loop, so the flag never outlives a released button, even when no
  // carried block was found.
  if (!Held(kAttack)) Player.carryingIce = 0;
}

void RunBehaviour(Block& b) {
  // The two ice behaviours are called directly. Any other in-range index goes through
  // BlockBehaviours, and out-of-range indices do nothing.
  if (b.behaviour == kBehaviourBigIce) {
    BigIceBehaviour(b);
  } else if (b.behaviour == kBehaviourSmallIce) {
    SmallIceBehaviour(b);
  } else if (b.behaviour >= 0 && b.behaviour < kBlockBehaviourCount) {
    BlockBehaviours[b.behaviour](b);
  }
}

}  // namespace

int MakeBigIce(double x, double y) {
  const int i = FirstFreeIceBlock();
  if (i < 0) return -1;
  Block& b = StartIceBlock(i, x, y, 80);
  b.segments[0] = MakeSegment(x - 40, y - 40, x + 40, y - 40);  // top
  b.segments[1] = MakeSegment(x - 40, y + 40, x + 40, y + 40);  // bottom
  b.segments[2] = MakeSegment(x + 40, y - 40, x + 40, y + 40);  // right
  b.segments[3] = MakeSegment(x - 40, y - 40, x - 40, y + 40);  // left
  b.behaviour = kBehaviourBigIce;
  b.image = 0;
  b.iceKind = kIceKindBig;
  RequestSound(kSeBigIce);
  return i;
}

int MakeSmallIce(int enemySlot, double x, double y) {
  const int i = FirstFreeIceBlock();
  if (i < 0) return -1;
  Block& b = StartIceBlock(i, x, y, 40);
  // With zeroed segments a small block offers nothing to stand on.
  for (Segment& s : b.segments) s = Segment{};
  b.behaviour = kBehaviourSmallIce;
  b.image = 1;
  b.iceKind = kIceKindSmall;
  b.speed = 0;
  // The contact pass kills the enemy in this slot when the block shatters.
  b.enemySlot = enemySlot;
  RequestSound(kSeBigIce);
  return i;
}

void BigIceBehaviour(Block& b) {
  const int n = b.counter;
  if (n == 0) {
    b.vx = 0;
    b.vy = 0;
  } else if (n >= 1 && n <= 299) {
    // Horizontal speed decays toward zero. Only upward vy (negative) is braked; downward motion is
    // left alone.
    if (b.vx > 0) {
      b.vx -= kBrake;
      if (b.vx <= 0) b.vx = 0;
    } else if (b.vx < 0) {
      b.vx += kBrake;
      if (b.vx >= 0) b.vx = 0;
    }
    if (b.vy < 0) {
      b.vy += kBrake;
      if (b.vy >= 0) b.vy = 0;
    }
  } else if (n >= 300 && n <= 399) {
    // n % 4 of 0 or 1 moves the block 2 px right, and 2 or 3 moves it 2 px left, so it shakes in
    // place with no net drift.
    b.vx = (n % 4 == 0 || n % 4 == 1) ? 2 : -2;  // shiver before melting
  }
}

void SmallIceBehaviour(Block& b) {
  b.vy += 0.5;
  if (b.vy > 12) b.vy = 12;
  // Every gentle segment the block rests on sets its travel along that segment; the last one wins.
  const CellWindow w = ScanWindow(b.x, b.y, 500, 500);
  // Rows are outside and columns inside here, the reverse of MapContacts, so "last wins" follows
  // row order.
  for (int row = w.row0; row < w.row1; ++row) {
    for (int col = w.col0; col < w.col1; ++col) {
      const Block& cell = BlockGrid[row][col];
      if (cell.solid != 1) continue;
      for (const Segment& s : cell.segments) {
        if (!CircleTouchesSegment(Probe{b.x, b.y, 20}, s) || !(std::fabs(s.angle) < kQuarterTurnLimit))
          continue;
        b.travelAngle = s.angle;
        b.vx = std::cos(s.angle) * b.speed;
        b.vy = std::sin(s.angle) * b.speed;
        // Snaps the centre 20 px (the block's half size) above the segment's first end point. With
        // speed 0, vx and vy become 0 and the block rests.
        b.y = s.y0 - 20;
      }
    }
  }
}

void UpdateIceBlocks() {
  // The heroine pass runs at most once a frame, only when some block is live, and before that
  // first live block updates.
  bool heroineDone = false;
  for (Block& b : IceBlocks) {
    if (b.solid != 1) continue;
    if (!heroineDone) {
      HeroinePass();
      heroineDone = true;
    }
    // Five steps of 0.14, for counter 0 to 4, take the scale from the 0.3 set at creation to 1.0.
    if (b.counter >= 0 && b.counter < 5) b.scale += 0.14;
    if (b.counter > kMeltAge) {
      SpawnIceShatter(b.x, b.y);
      b.solid = 0;
    }
    const double ox = b.x;
    const double oy = b.y;
    b.counter += 1;
    RunBehaviour(b);
    // The probe sits at the old position with radius 40. Big and carried blocks stop dead against
    // the map; small ones rely on slope following and the contact pass.
    if (TouchesMap(b.x, b.y, Probe{ox, oy, 40}) != 0 && b.iceKind != kIceKindSmall) {
      b.vx = 0;
      b.vy = 0;
    }
    MoveBlock(b, b.vx, b.vy);
    // The rectangle is rebuilt from width and height so it always matches the centre.
    b.left = b.x - b.width / 2;
    b.top = b.y - b.height / 2;
    b.right = b.x + b.width / 2;
    b.bottom = b.y + b.height / 2;
    const double dx = b.x - StageRun.CameraX;
    const double dy = b.y - StageRun.CameraY;
    // Once the centre leaves the camera area and its margin, for example 1100 px right of CameraX,
    // the entry is freed without shards.
    if (dx < -100 || dx >= 1100 || dy < -100 || dy >= 850) b.solid = 0;
  }
}

void ClearIceBlocks() { std::memset(IceBlocks, 0, sizeof IceBlocks); }

int LiveIceBlockCount() {
  int n = 0;
  for (const Block& b : IceBlocks) n += b.solid != 0;
  return n;
}

void LoadIceBlockImages() {
  IceBlockImages[0] = LoadImageFile("dat/img/stage1/ice.dat");
  IceBlockImages[1] = LoadImageFile("dat/img/eff/ib.dat");
}

void DrawIceBlocks() {
  for (const Block& b : IceBlocks) {
    if (b.solid != 1) continue;
    if (b.image < 0 || b.image > 1) continue;
    SetBlendMode(kBlendAlpha, b.blendParam);
    // The screen position includes the shake offset.
    const int sx = static_cast<int>(b.x - StageRun.CameraX + ScreenShake.shakeX);
    const int sy = static_cast<int>(b.y - StageRun.CameraY + ScreenShake.shakeY);
    DrawImageRotated(sx, sy, b.scale, 0, IceBlockImages[b.image], 1, 0);
    SetBlendMode(kBlendNone, 0);
  }
}
