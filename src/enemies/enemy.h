// The live enemies; with them the placement table they come from, their image sets, and the enemy
// shot groups with the bullet record that the boss shot groups share.
#pragma once
#include <cstdint>

#include "enemies/placements.h"
#include "enemies/shot_groups.h"
#include "stage/collision.h"  // Probe

constexpr int kEnemySlots = 128;

enum EnemyState { kEnemyFree = 0, kEnemyDying = 2, kEnemyActive = 3, kEnemyHeld = 4, kEnemyRecovering = 5 };
enum HoldKind { kHoldEncased = 0, kHoldStunned = 1 };
enum IceResponse { kIceBig = 0, kIceSmall = 1, kIceDeflect = 2 };

struct Enemy {
  int state;    // EnemyState
  double x, y;  // centre
  double vx, vy;
  double left, top, right, bottom;  // hit box
  double width, height;
  Probe feet[2];  // radius 15 at the bottom corners, 15 px up
  Probe body[2];  // radius 20 at the centre
  uint8_t facingRight;
  uint8_t noGravity;
  int motionKind;
  int hp;           // dies below 0
  int animFrame;    // 0..3
  int motionTimer;  // frames in states 3 and 5 since activation
  int iceResponse;
  int imageSet;
  int stateTimer;
  int jumpRequest;
  double jumpSpeed;
  int holdKind;
  int slot;
  int iceBlock;  // index into IceBlocks, -1 when the list was full
  double tilt;   // drawing angle, set once when dying
};
extern Enemy EnemyTable[kEnemySlots];

void ClearEnemyTable();  // every slot free and zero

// The per-frame enemy steps, in the order the stage flow calls them.
void ActivateEnemies();
void HitEnemies();
void UpdateEnemies();
void RefreshEnemyBoxes();
void CheckEnemyDeaths();

// Hit box and probes from the centre and size.
void PlaceEnemyShapes(Enemy& e);

// Reactions to ice, shared by the beam hit test and the ice-block contacts.
// Encase: state 4, hold kind 0, a big (iceKind 0) or small (1) ice block at the centre; with `chain`
// the heroine's ice chain grows, its popup shows and the time-bonus orbs start.
void EncaseEnemy(int slot, int iceKind, bool chain);
void StunEnemy(int slot);  // 20 damage, hold kind 1, state 4

using EnemyRoutine = void (*)(int slot);
constexpr int kMotionKinds = 16;  // 0..10 filled
extern const EnemyRoutine EnemyMotionTable[kMotionKinds];
constexpr int kHoldKinds = 3;  // encased, stunned, stunned
extern const EnemyRoutine EnemyHoldTable[kHoldKinds];

int LiveEnemyCount();  // slots not free

// Drawn by the stage scene in its fixed order.
void DrawEnemies();
void DrawEnemyBullets();
