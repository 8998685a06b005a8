// The ice beam and the pose selection.
#include "player/player_actions.h"

#include <cmath>

#include "audio/sound.h"
#include "core/geometry.h"
#include "core/input.h"
#include "effects/effects.h"
#include "media/media.h"
#include "player/player.h"
#include "stage/ice_blocks.h"

IceBeamRecord IceBeam;

namespace {

bool TouchesEitherSide(const Block& b) {
  const Rect r = RectOf(b);
  return RectsOverlap(r, Player.rightBox) == 1 || RectsOverlap(r, Player.leftBox) == 1;
}

// A carried small block beside her while Attack is held: the grab poses.
int CarriedPose(int pose, int grabPose) {
  if (!Held(kAttack)) return pose;
  for (const Block& b : IceBlocks) {
    if (b.solid == 1 && b.iceKind == kIceKindCarried && TouchesEitherSide(b)) pose = grabPose;
  }
  return pose;
}

// Walking: pushing a big block she walks into, or walking with a carried block. The last matching
// block decides.
int WalkPose() {
  const bool right = Held(kRight);
  const bool left = Held(kLeft);
  const bool attack = Held(kAttack);
  int pose = kPoseWalk;
  for (const Block& b : IceBlocks) {
    if (b.solid != 1) continue;
    const Rect r = RectOf(b);
    if (b.iceKind == kIceKindBig && ((right && RectsOverlap(r, Player.rightBox) == 1) ||
                                     (left && RectsOverlap(r, Player.leftBox) == 1))) {
      pose = kPosePush;
    }
    if (b.iceKind == kIceKindCarried && attack && TouchesEitherSide(b)) pose = kPoseGrabWalk;
  }
  return pose;
}

void StopBeam() {
  IceBeam.active = 0;
  SeRequest[kSeBeam].requested = 0;
  SeRequest[kSeBeam].playType = kPlayLoop;
  StopSoundHandle(SeHandle[kSeBeam]);
}

}  // namespace

void UpdateBeamAllowed() {
  Player.beamAllowed = 1;
  for (const Block& b : IceBlocks) {
    if (b.solid == 1 && b.iceKind == kIceKindSmall && TouchesEitherSide(b)) Player.beamAllowed = 0;
  }
}

void StartBeam() {
  if (Player.beamAllowed != 1 || IceBeam.active != 0) return;
  if (!Pressed(kAttack)) return;
  IceBeam.active = 1;
  IceBeam.frames = 0;
  IceBeam.duration = kBeamDuration;
  RequestSound(kSeBeam, kPlayLoop);
}

void UpdateBeam() {
  if (IceBeam.active == 0) return;
  SpawnBeamParticle();
  IceBeam.frames += 1;
  if (IceBeam.frames >= IceBeam.duration) StopBeam();
  // Only a counter of exactly 0 is a release: an Attack entry outside the pad reads -1 and does not stop it.
  if (ButtonCount(kAttack) == 0) StopBeam();
  if (Player.beamAllowed == 0) StopBeam();
}

void SelectPose() {
  if (Player.state == kPlayerKnockback) {
    Player.pose = kPoseHidden;
    return;
  }
  const bool grounded = Player.onGround == 1;
  if (IceBeam.active != 0) {
    if (!grounded) {
      Player.pose = kPoseBeamAir;
    } else {
      Player.pose = Player.vx == 0 ? kPoseBeamStand : kPoseBeamWalk;
    }
    return;
  }
  if (!grounded) {
    Player.pose = CarriedPose(Player.flapCount >= 2 ? kPoseFlap : kPoseAir, kPoseGrabAir);
    return;
  }
  const double speed = std::fabs(Player.vx);
  if (Player.vx == 0) {
    Player.pose = CarriedPose(kPoseStand, kPoseGrabStand);
  } else if (speed < 9) {
    Player.pose = WalkPose();
  }
  // At 9 px per frame or more (a launch) the pose is left as it was.
}
