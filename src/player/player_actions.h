// The heroine's actions: the ice beam and the choice of the pose she is drawn in.
//
// While Attack is held the beam sprays one ice particle per frame into the effect pool, for at most 300
// frames; the particles are what ice enemies. The stage flow runs UpdateBeamAllowed, StartBeam and
// UpdateBeam right after UpdatePlayer; SelectPose is a step of UpdatePlayer.
#pragma once
#include <cstdint>

struct IceBeamRecord {
  uint8_t active;  // 1 while the beam runs
  int frames;      // frames since the beam started
  int duration;    // 300
};
extern IceBeamRecord IceBeam;

constexpr int kBeamDuration = 300;

// Poses drawn by the stage drawing.
enum Pose {
  kPoseStand = 0,
  kPoseWalk = 1,
  kPoseAir = 3,
  kPosePush = 4,
  kPoseGrabStand = 5,
  kPoseGrabWalk = 6,
  kPoseGrabAir = 7,
  kPoseFlap = 8,
  kPoseBeamStand = 9,
  kPoseBeamWalk = 10,
  kPoseBeamAir = 11,
  kPoseHidden = 12,
};

// beamAllowed = 0 while a small ice block touches either side box, else 1.
void UpdateBeamAllowed();
// Starts the beam on an Attack press when allowed and not already running.
void StartBeam();
// One frame of a running beam: one particle, then the stop tests.
void UpdateBeam();
// Sets Player.pose from her state, movement, the beam and the ice blocks beside her.
void SelectPose();
