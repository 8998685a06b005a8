// Pooled short-lived objects: particles, popups, orbs.
#pragma once
void LoadEffectImages();
void UpdateEffects();
void DrawEffects(int kind);
void SpawnTitleParticle();
