// The heroine: her one record and her per-frame movement.
#pragma once
#include <cstdint>

#include "core/geometry.h"

// Player states.
enum PlayerState {
  kPlayerDying = 2,
  kPlayerNormal = 3,
  kPlayerKnockback = 4,
  kPlayerRecovering = 5,
};

struct PlayerRecord {
  int state;    // PlayerState
  int pose;     // 0..13, chosen by SelectPose, drawn by the stage drawing
  double x, y;  // centre; her feet rest 40 px below y
  double vx, vy;
  Rect feetBox;           // 10 x 20 centred at (x, y + 40)
  Rect headBox;           // 10 x 20 centred at (x, y - 20)
  Rect rightBox;          // 15 x 20 centred at (x + 30, y)
  Rect leftBox;           // 15 x 20 centred at (x - 30, y)
  Rect hurtBox;           // 40 x 80 centred at (x, y)
  Circle feetCircles[2];  // (x -+ 20, y + 30), radius 15
  Circle headCircles[2];  // (x -+ 20, y - 25), radius 12
  Circle bodyCircle;      // (x, y), radius 30
  uint8_t facingRight;
  uint8_t onGround;        // standing on a floor edge
  uint8_t controlEnabled;  // walking input is read only while 1
  uint8_t beamAllowed;     // recomputed every frame by the beam step
  uint8_t carryingIce;     // 1 while she holds a small ice block
  double drawAngle;        // always 0
  double gravity;          // 0.5
  int lives;
  int hp, maxHp;
  int iceChain;         // enemies iced in the current chain
  int stateTimer;       // frames in the current state
  int iceChainTimer;    // frames since the last enemy was iced
  int airborne;         // 1 from a jump (or losing all contact) until landing
  int flapCount;        // air flaps since the last ground jump, at most 10
  int slopeDrawOffset;  // extra downward sprite offset: 10 while standing on a sled
};
extern PlayerRecord Player;

// Her record for a new run, and for a new stage or boss area.
void ResetHeroForRun();
void ResetHeroForStage();
// One frame of the heroine (stage play, boss fight, boss defeat).
void UpdatePlayer();
// One frame of the fade to black (SceneTimer is its counter, Brightness its level).
void DeathFade();
// Rebuilds every box and circle from x and y.
void RefreshHitShapes();
// The per-frame velocity of the block she stands on (grid carrier cell, ice block or sled), cancelled
// when that block is wedged against another cell; (0, 0) when there is none.
void FindCarry(double* carryX, double* carryY);
