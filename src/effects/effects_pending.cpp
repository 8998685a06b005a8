// Placeholder until the effect pool lands.
#include "effects/boss_link.h"
#include "effects/effects.h"
#include "effects/emitters.h"
// The pool, image tables, emitter, burst and shake records are globals without initializers, so
// they start zeroed and every slot reads as free (active 0).
EffectObject Effects[kEffectCapacity];
int EffectImages[kEffectImageCount];
int SparkFrames[10];
int TrailFrames[10];
int RightFrames[10];
int SlashFrames[4];
int ChainDigitImages[10];
int ChainLabelImage;
int GaugeBackImage;
int BossBannerImage;
BossLinkRecord BossLink;
Emitter Emitters[kEmitterCapacity];
DeathBurst DeathBursts[kDeathBurstCapacity];
ScreenShakeRecord ScreenShake;
// Always answers -1, which reports the pool as full to any caller that searches it.
int FindFreeEffect() { return -1; }
void LoadEffectImages() {}
// UpdateEffects and DrawEffects have empty bodies, so objects neither age, move nor appear on
// screen.
void UpdateEffects() {}
void DrawEffects(int) {}
// SpreadU and RandomAngle return 0 for any argument, so a recipe term such as 0.9 + SpreadU(0.1)
// comes out as exactly 0.9.
double SpreadU(double) { return 0; }
double RandomAngle() { return 0; }
// Every spawner, emitter start and pool update from here down ignores its arguments and leaves all
// the globals above unchanged.
void SpawnBeamParticle() {}
void SpawnIceShatter(double, double) {}
void SpawnChainPopup(int) {}
void SpawnGaugeFlash() {}
void SpawnScreenSnow() {}
void SpawnTitleSnow() {}
void SpawnTitleParticle() {}
void SpawnNoDamageSparks(int, double, double) {}
void SpawnFlame(double, double) {}
void SpawnFadingImage(int, double, double, double) {}
void SpawnSpinner(double, double) {}
void SpawnPopImage(int, double, double) {}
void SpawnDashTrail(double, double) {}
void SpawnSheetForward(double, double) {}
void SpawnSheetBackward(double, double) {}
void SpawnBossBanner() {}
void SpawnFlapPuff() {}
void SpawnRingWave(double, double, double) {}
void SpawnBossSlash() {}
void SpawnBossMark(double, double) {}
void UpdateObjectPools() {}
void UpdateScreenShake() {}
void UpdateDeathBursts() {}
void UpdateEmitters() {}
void StartTimeOrbEmitter(double, double) {}
void StartChargeEmitter(double, double) {}
void StartBurstEmitter(double, double) {}
void StartLightningEmitter(double, double) {}
void SpawnDeathBurst() {}
void StartScreenShake(int, int) {}
