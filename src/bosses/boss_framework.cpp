// The boss record and its steps: the stage's routine, the hit sequence, gravity with ground and wall
// contact, the probes and box, hits by moving small ice blocks, and the defeat.
#include <cmath>
#include <cstring>

#include "audio/sound.h"
#include "bosses/boss.h"
#include "core/box_overlap.h"
#include "core/scene.h"
#include "core/stage_run.h"
#include "effects/effects.h"
#include "effects/emitters.h"
#include "enemies/enemy.h"
#include "player/player.h"
#include "stage/ice_blocks.h"

BossRecord Boss;
BossCycleRecord BossCycle;
BossProp BossPropTable[kBossProps];

namespace {

// Vertical speed grows by this much each frame of a fall. From rest it reaches kFallLimit after 24
// frames.
constexpr double kGravity = 0.5;
constexpr double kFallLimit = 12;
constexpr double kFeetBelowCentre = 40;
constexpr int kRecoveryFrames = 120;
constexpr int kDefeatFrames = 120;
constexpr int kMapWindow = 1500;
// StageRun.StageIndex counts from 0, so index 4 is the stage-5 boss.
constexpr int kStage5 = 4;

void RunRoutine() {
  const int stage = StageRun.StageIndex;
  // A stage outside the routine table, or a stage with an empty slot, runs no routine, but the
  // boss still falls and moves.
  if (stage < 0 || stage >= kBossRoutines || BossRoutineTable[stage] == nullptr) return;
  BossRoutineTable[stage]();
}

void ApplyGravity() {
  Boss.vy += kGravity;
  if (Boss.vy > kFallLimit) Boss.vy = kFallLimit;
}

// Only a falling airborne boss lands. A boss that is rising, such as one starting a jump, keeps
// her speed.
void Land(const Segment& floor) {
  if (Boss.airborne > 0 && Boss.vy > 0) {
    Boss.vy = 0;
    Boss.airborne = 0;
    Boss.onGround = 1;
  }
  // Whether landing or standing, the feet stay on the segment's line.
  const double ys = floor.y0 + std::tan(floor.angle) * (Boss.x - floor.x0);
  if (Boss.y + kFeetBelowCentre > ys) Boss.y = ys - kFeetBelowCentre;
}

void BounceOffWall(const Segment& wall) {
  // The sign of this cross product tells which side of the wall's line she is on. Speed and facing
  // flip only when vx has that side's sign, so the next contact frame on the same side does not
  // flip them back.
  const bool nonNegativeSide =
      (Boss.x - wall.x0) * (wall.y1 - wall.y0) - (Boss.y - wall.y0) * (wall.x1 - wall.x0) >= 0;
  if (nonNegativeSide ? Boss.vx < 0 : Boss.vx > 0) {
    Boss.vx = -Boss.vx;
    Boss.facingRight = Boss.facingRight ? 0 : 1;
  }
}

// Gravity, landing, the feet on the ground and the bounce off walls. A flying boss touching nothing is
// still airborne and off the ground; what she touches and gravity she ignores.
void MapContact() {
  const Probe body{Boss.x, Boss.y, 0};  // radius 0: never touches
  const Segment* floor = nullptr;
  const Segment* wall = nullptr;
  const bool contact = MapContacts(Boss.feet, Boss.heads, 2, &floor, &wall, nullptr, kMapWindow, kMapWindow,
                                   body, Boss.x, Boss.y);
  if (!contact) {
    Boss.onGround = 0;
    Boss.airborne = 1;
    if (!Boss.noGravity) ApplyGravity();
    return;
  }
  // A flying boss keeps the speed her routine gave her, even while touching something.
  if (Boss.noGravity) return;
  if (floor != nullptr) Land(*floor);
  if (wall != nullptr) BounceOffWall(*wall);
  if (Boss.onGround == 1) {
    if (Boss.airborne) Boss.vy = Boss.jumpSpeed;  // a routine asked for a jump
  } else {
    // She touches something but is not on the ground (for example a wall only, or a floor she is
    // rising past), so she keeps falling.
    ApplyGravity();
  }
}

// The stage-5 boss: feet wide apart far below her centre, her hit box at her head.
void PlaceStage5Shapes() {
  const double x = Boss.x, y = Boss.y;
  Boss.feet[0] = Probe{x - 70, y + 150, 15};
  Boss.feet[1] = Probe{x + 70, y + 150, 15};
  Boss.heads[0] = Probe{x - 50, y - 50, 12};
  Boss.heads[1] = Probe{x + 50, y - 50, 12};
  Boss.left = x - Boss.width / 2;
  // Her box is centred 120 above her centre, around her head.
  Boss.top = y - 120 - Boss.height / 2;
  Boss.right = x + Boss.width / 2;
  Boss.bottom = y - 120 + Boss.height / 2;
}

void PlaceShapesFor(int stage) {
  if (stage == kStage5) {
    PlaceStage5Shapes();
  } else {
    PlaceStandardBossShapes();
  }
}

}  // namespace

void PlaceStandardBossShapes() {
  const double x = Boss.x, y = Boss.y;
  Boss.feet[0] = Probe{x - 20, y + 30, 15};
  Boss.feet[1] = Probe{x + 20, y + 30, 15};
  Boss.heads[0] = Probe{x - 20, y - 25, 12};
  Boss.heads[1] = Probe{x + 20, y - 25, 12};
  Boss.left = x - Boss.width / 2;
  Boss.top = y - Boss.height / 2;
  Boss.right = x + Boss.width / 2;
  // The bottom edge stops 5 short of a box centred on her.
  Boss.bottom = y + Boss.height / 2 - 5;
}

void ClearBossTables() {
  Boss = BossRecord{};
  BossCycle = BossCycleRecord{};
  std::memset(BossPropTable, 0, sizeof BossPropTable);
  // The boss record is reset before the groups are cleared. ClearBossShotGroups relies on
  // BossShotGroupsEnd, which it resets itself.
  ClearBossShotGroups();
}

void RunBossSetup(int stage) {
  if (stage < 0 || stage >= kBossStages) return;
  const BossSetupRow& row = BossSetupTable[stage];
  Boss.state = kBossNormal;
  Boss.pose = 0;
  Boss.frameCounter = 0;
  Boss.facingRight = 0;
  Boss.noGravity = 0;
  Boss.bodyActive = 1;
  Boss.visible = 1;
  Boss.hurtFace = 0;
  Boss.fightLost = 0;
  BossCycle = BossCycleRecord{};
  Boss.hp = row.hp;
  Boss.maxHp = row.hp;
  Boss.x = row.x;
  Boss.y = row.y;
  Boss.width = row.width;
  Boss.height = row.height;
  Boss.introX = row.introX;
  Boss.introY = row.introY;
  // Shapes are placed from the row's centre before extraSetup runs, so a stage's extra setup sees
  // the boss already placed.
  PlaceShapesFor(stage);
  if (row.extraSetup != nullptr) row.extraSetup();
}

void BossFrame() {
  // Order matters: the boss moves first, her probes and box follow her new position, and only then
  // are ice hits and defeat checked against them.
  UpdateBoss();
  PlaceBossProbes();
  HitBossWithIce();
  CheckBossDefeat();
  RunBossDefeat();
  UpdateBossShotGroups();
}

void UpdateBoss() {
  if (Boss.state == kBossNone) return;
  if (Boss.state != kBossDefeated) RunRoutine();
  if (Boss.state == kBossRecovering) {
    if (Boss.stateTimer >= kRecoveryFrames) Boss.state = kBossNormal;
  } else if (Boss.state == kBossHit) {
    // HitBossWithIce zeroes frameCounter, and each update adds one. So the hit state lasts two
    // updates, then recovery lasts 120 more.
    if (Boss.frameCounter == 1) {
      Boss.state = kBossRecovering;
      Boss.stateTimer = 0;
    }
  }
  // Contact is worked out from the position before this frame's move.
  MapContact();
  Boss.x += Boss.vx;
  Boss.y += Boss.vy;
  Boss.frameCounter += 1;
  Boss.stateTimer += 1;
}

void PlaceBossProbes() {
  if (Boss.state > kBossNone) PlaceShapesFor(StageRun.StageIndex);
}

void HitBossWithIce() {
  // A hit can only land on a boss in the normal state. During hit, recovery and defeat she cannot
  // be hit.
  if (Boss.state != kBossNormal || Boss.bodyActive != 1) return;
  for (Block& ice : IceBlocks) {
    // The loop does not stop at the first hit, so every moving small block overlapping her in one
    // frame shatters, each with its own sound.
    if (ice.solid != 1 || ice.iceKind != kIceKindSmall || ice.vx == 0 || !BoxesOverlap(ice, Boss)) continue;
    RequestSound(kSeBossDamage);
    Boss.stateTimer = 0;
    Boss.frameCounter = 0;
    Boss.state = kBossHit;
    ice.solid = 0;
    SpawnIceShatter(ice.x, ice.y);
    // The block's enemy, if its slot is valid, gets hp -1.
    if (ice.enemySlot >= 0 && ice.enemySlot < kEnemySlots) EnemyTable[ice.enemySlot].hp = -1;
  }
}

void CheckBossDefeat() {
  // A boss in the hit state can also be defeated.
  if ((Boss.state == kBossNormal || Boss.state == kBossHit) && Boss.hp <= 0) {
    Boss.state = kBossDefeated;
    Boss.stateTimer = 0;
    Boss.fightLost = 0;
  }
}

void RunBossDefeat() {
  if (Boss.state != kBossDefeated) return;
  // CheckBossDefeat sets the timer to 0 after this frame's update has already run. The next update
  // makes it 1, so the burst and the enemy clear happen once.
  if (Boss.stateTimer == 1) {
    StartBurstEmitter(Boss.x, Boss.y);
    ClearEnemyTable();
  }
  if (Boss.stateTimer >= kDefeatFrames && GameState == 25) {
    GameState = 28;
    StageRun.FrameCount = 0;
  }
}

// A heroine at exactly the boss's x does not count as right of her.
bool HeroineRightOfBoss() { return Player.x - Boss.x > 0; }

double AimAtHeroine(double x, double y) { return std::atan2(Player.y - y, Player.x - x); }

// The lowest free slot is returned, or -1 when every slot is in use.
int FindFreeEnemySlot() {
  for (int slot = 0; slot < kEnemySlots; ++slot) {
    if (EnemyTable[slot].state == kEnemyFree) return slot;
  }
  return -1;
}

int ReleaseBossWalker(double x) {
  const int slot = FindFreeEnemySlot();
  if (slot < 0) return -1;
  Enemy& e = EnemyTable[slot];
  // The slot is zeroed first, so any field not set below starts at 0.
  std::memset(&e, 0, sizeof e);
  e.state = kEnemyActive;
  e.slot = slot;
  e.imageSet = 3;
  e.motionKind = 0;  // walker
  e.width = 40;
  e.height = 40;
  e.hp = 10;
  e.iceResponse = kIceSmall;
  e.x = x;
  // A walker always starts at y 600, with a 40 by 40 box around that point and its feet 5 below
  // it.
  e.y = 600;
  e.left = x - 20;
  e.top = 580;
  e.right = x + 20;
  e.bottom = 620;
  e.body[0] = Probe{x, 600, 10};
  e.body[1] = Probe{x, 600, 10};
  e.feet[0] = Probe{x - 20, 605, 15};
  e.feet[1] = Probe{x + 20, 605, 15};
  return slot;
}
