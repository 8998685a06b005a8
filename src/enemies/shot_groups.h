// Enemy shot groups and the bullet record that the boss shot groups share.
#pragma once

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

// One frame of a flying bullet (enemy or boss): the drift, the heading step and the box. It is removed
// when its centre lies more than 100 px outside the view from its second update on, and once its age
// exceeds its lifetime; false when it was removed.
bool MoveBullet(Bullet& b);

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
