// The heroine's sprite: the pose picks a sheet, her state timer the frame.
#include "core/stage_run.h"
#include "draw/stage_layers.h"
#include "effects/emitters.h"
#include "media/media.h"
#include "player/player.h"
#include "player/player_images.h"

PlayerSpriteReadout LastPlayerSprite;

namespace {

// A pose's animation: frame = (count - 1) - (t mod period) / step, from the sheet `frames`.
struct PoseAnimation {
  int* frames;  // nullptr: the pose draws nothing
  int count, period, step;
  bool onSlope;  // drawn lower by slopeDrawOffset (the standing and walking poses)
};

constexpr int kPoseCount = 12;  // poses 0..11; 12 (knockback) and above draw nothing
const PoseAnimation kPoses[kPoseCount] = {
    {PlayerImages.stand, 4, 24, 6, true},       // 0 stand
    {PlayerImages.walk, 8, 40, 5, true},        // 1 walk
    {nullptr, 0, 1, 1, false},                  // 2
    {PlayerImages.air, 4, 20, 5, false},        // 3 air
    {PlayerImages.push, 8, 40, 5, false},       // 4 push
    {PlayerImages.grabStand, 4, 24, 6, false},  // 5 grab stand
    {PlayerImages.grabWalk, 8, 40, 5, false},   // 6 grab walk
    {PlayerImages.grabAir, 4, 20, 5, false},    // 7 grab air
    {PlayerImages.flap, 4, 20, 5, false},       // 8 flap
    {PlayerImages.beamStand, 4, 40, 10, true},  // 9 beam stand
    {PlayerImages.beamWalk, 8, 40, 5, true},    // 10 beam walk
    {PlayerImages.beamAir, 4, 20, 5, false},    // 11 beam air
};
static_assert(sizeof kPoses / sizeof kPoses[0] == kPoseCount);

}  // namespace

int PoseFrame(int pose, int t) {
  if (pose < 0 || pose >= kPoseCount || kPoses[pose].frames == nullptr) return -1;
  const PoseAnimation& a = kPoses[pose];
  const int frame = a.count - 1 - t % a.period / a.step;
  return frame >= 0 && frame < a.count ? frame : -1;  // a negative timer shows nothing
}

void DrawPlayer() {
  LastPlayerSprite.drawn = 0;
  const PlayerRecord& p = Player;
  if (p.state == kPlayerDying || p.state <= 0) return;
  const bool blinking = p.state == kPlayerKnockback || p.state == kPlayerRecovering;
  if (blinking && p.stateTimer % 2 == 0) return;
  const int frame = PoseFrame(p.pose, p.stateTimer);
  if (frame < 0) return;
  const PoseAnimation& a = kPoses[p.pose];
  double sy = p.y - StageRun.CameraY + ScreenShake.shakeY;
  if (a.onSlope) sy += p.slopeDrawOffset;
  const float x = static_cast<float>(p.x - StageRun.CameraX + ScreenShake.shakeX);
  const float y = static_cast<float>(sy);
  const int mirror = p.facingRight == 1 ? 1 : 0;  // the sheets face left
  DrawImageRotatedF(x, y, 1.0, p.drawAngle, a.frames[frame], 1, mirror);
  LastPlayerSprite = {1, p.pose, frame, x, y, mirror, a.frames[frame], p.drawAngle};
}
