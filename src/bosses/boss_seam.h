// What the stage flow and the heroine need from the boss framework: clearing its tables, the per-stage
// boss setup and images, the per-frame boss steps, the boss's position, and the hits it deals.
#pragma once
#include "core/geometry.h"

// Clears the boss record, the boss shot groups and the boss props.
void ClearBossTables();
// The boss column of the per-stage tables and the boss's image loader, for a stage 0..5.
void RunBossSetup(int stage);
void LoadBossImages(int stage);

// The boss steps of a boss-area frame, in the order they run.
void UpdateBoss();
void PlaceBossProbes();
void HitBossWithIce();
void CheckBossDefeat();
void RunBossDefeat();
void UpdateBossShotGroups();

// The boss's centre and the point of its title card during the boss-area intro.
double BossX();
double BossY();
double BossIntroX();
double BossIntroY();

// The heroine's damage from the boss: the summed damage of the live bullets of firing boss groups that
// overlap `box` (0 when none does) and whether the active body (state 3) overlaps it.
int BossBulletDamage(const Rect& box, int* hits);
bool BossBodyTouches(const Rect& box);

// What the replay trace shows of the boss: its state, hit points and the live boss bullets.
int BossStateNow();
int BossHitPoints();
int LiveBossBulletCount();

// The "fight lost" flag: set when the heroine has no lives left in a boss fight.
bool BossFightLost();
void SetBossFightLost();
