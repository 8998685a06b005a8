// Placeholder boss framework until the bosses land: no boss, no bullets, nothing to draw.
#include "bosses/boss_seam.h"

namespace {
// The fight-lost flag is the only state kept while no boss exists.
bool FightLost = false;
}

void ClearBossTables() { FightLost = false; }
void RunBossSetup(int) {}
void LoadBossImages(int) {}
void UpdateBoss() {}
void PlaceBossProbes() {}
void HitBossWithIce() {}
void CheckBossDefeat() {}
void RunBossDefeat() {}
void UpdateBossShotGroups() {}
double BossX() { return 0; }
double BossY() { return 0; }
double BossIntroX() { return 0; }
double BossIntroY() { return 0; }
int BossBulletDamage(const Rect&, int* hits) {
  *hits = 0;
  return 0;
}
bool BossBodyTouches(const Rect&) { return false; }
// This stub always reports state 0 and 0 hit points.
int BossStateNow() { return 0; }
int BossHitPoints() { return 0; }
int LiveBossBulletCount() { return 0; }
// Only ClearBossTables resets this flag.
bool BossFightLost() { return FightLost; }
void SetBossFightLost() { FightLost = true; }
