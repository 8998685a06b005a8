// Placeholder until the effect pool lands.
#include "effects/effects.h"
#include "effects/emitters.h"
void LoadEffectImages() {}
void UpdateEffects() {}
void DrawEffects(int) {}
void SpawnTitleParticle() {}
void UpdateObjectPools() {}
