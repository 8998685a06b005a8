// The live enemies, the placement table they come from, their image sets, and the enemy shot groups
// with the bullet record that the boss shot groups share.
#pragma once
#include <cstdint>

#include "stage/collision.h"  // Probe

// ---- Placements (read from "dat/enemy/e-st%d-%d.str") ----

constexpr int kEnemyPlacements = 512;
constexpr int kPlacementFields = 11;
// Position of an entry whose column or row was never read: far outside any activation ring.
constexpr double kNoPlacementPosition = -1.0e9;

struct EnemyPlacement {
  int slot;         // field 0: live slot 0..127 (anything else never activates)
  int unused1;      // field 1: read and ignored
  int motionKind;   // field 2: motion routine 0..10
  int imageSet;     // field 3: image strip 0..4
  int unused4;      // field 4: read and ignored
  double x, y;      // fields 5, 6: cell centre in px (column * 80 + 40, row * 80 + 40)
  int hp;           // field 7
  double height;    // field 8
  double width;     // field 9
  int iceResponse;  // field 10: 0 big ice, 1 small ice, 2 shrugs off the beam; other: no reaction
};
extern EnemyPlacement EnemyPlacementTable[kEnemyPlacements];

// Every entry empty: integer fields -1, sizes -1, position kNoPlacementPosition.
void ResetEnemyPlacements();
// Reads the current stage's first-area file into the (already reset) table. A missing file prints
// "enemy read error\n" and leaves the table empty.
void LoadEnemyPlacements();
// The same reader over any game path (tests).
void LoadEnemyPlacementsFrom(const char* path);

// ---- Images ----

constexpr int kEnemyImageSets = 5;
constexpr int kEnemyFrames = 4;
extern int EnemyImages[kEnemyImageSets][kEnemyFrames];
extern int EnemyBulletImage;
void LoadEnemyImages();  // boot

// ---- Live enemies ----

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

// ---- Bullets and enemy shot groups ----

struct Bullet {
  int active;  // 1 flying
  int image;   // boss bullets: index into the boss bullet image pair
  int age;
  int alpha;     // 0..255 when additive
  int mode;      // boss bullets: 0 plain, 1 can be iced, 2 ice-breaking
  int lifetime;  // removed once age exceeds this
  int additive;
  double scale;
  double angle;  // heading, radians
  double speed;
  int damage;  // boss bullets only
  double x, y;
  double vx, vy;  // extra drift per frame
  double left, top, right, bottom;
  double width, height;
};

constexpr int kEnemyShotGroups = 512;
constexpr int kGroupBullets = 1024;

enum ShotGroupState { kGroupFree = 0, kGroupFiring = 1, kGroupOwnerDying = 2 };

struct EnemyShotGroup {
  int state;
  int kind;     // index into EnemyShotKindTable
  int counter;  // frames since the group started
  int owner;    // slot of the enemy that started it
  // Bullets at this index and beyond have never been released since the last clear, so scans may
  // stop here.
  int bulletEnd;
  Bullet bullets[kGroupBullets];
};
extern EnemyShotGroup EnemyShotGroupTable[kEnemyShotGroups];
// Groups at this index and beyond have never been taken since the last clear.
extern int EnemyShotGroupsEnd;
// The aim shared by every slow-burst group, taken when one of them starts firing.
extern double SlowBurstAim;

using EnemyShotKind = void (*)(EnemyShotGroup& group);
constexpr int kShotKinds = 16;  // 0 aimed, 1 fan, 2 slow burst, 3 repeating aimed, 4 and 5 slow burst
extern const EnemyShotKind EnemyShotKindTable[kShotKinds];

void StartEnemyShotGroup(int owner, int kind);
void UpdateEnemyShotGroups();
// Clears every group and bullet touched since the last clear; the table then reads all zero.
void ClearEnemyShotGroups();
int LiveBulletCount();
