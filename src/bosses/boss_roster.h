// The bosses' own entry points, one file each, named by the framework's tables (bosses/boss_tables.cpp).
#pragma once
#include "bosses/boss.h"

// Stage 1: drosk (bosses/drosk.cpp).
void DroskRoutine();
void LoadDroskImages();
void DroskAimedShot(BossShotGroup& group);   // pattern kind 0
void DroskGroundFire(BossShotGroup& group);  // pattern kind 1

// Stage 4: sarvo (bosses/sarvo.cpp).
void SarvoRoutine();
void LoadSarvoImages();
void SarvoAimedShots(BossShotGroup& group);  // pattern kind 6
void SarvoRockRow(BossShotGroup& group);     // pattern kind 7
void SarvoLaser(BossShotGroup& group);       // pattern kind 8

// Stage 5: tobel (bosses/tobel.cpp).
void TobelRoutine();
void LoadTobelImages();

// Stage 6: benno (bosses/benno.cpp).
void BennoRoutine();
void LoadBennoImages();
void BennoFan(BossShotGroup& group);         // pattern kind 11
void BennoLightning(BossShotGroup& group);   // pattern kind 12
void BennoAimedShots(BossShotGroup& group);  // pattern kind 13
void BennoSpiral(BossShotGroup& group);      // pattern kind 14

// Stage 2: pettra (bosses/pettra.cpp).
void PettraRoutine();
void PettraSetup();  // the companion in her arms
void LoadPettraImages();
void PettraTripleShot(BossShotGroup& group);  // pattern kind 2
void PettraLaser(BossShotGroup& group);       // pattern kind 3

// Stage 3: mullo (bosses/mullo.cpp).
void MulloRoutine();
void MulloSetup();  // the two mirrors
void LoadMulloImages();
void MulloFountain(BossShotGroup& group);     // pattern kind 4
void MulloDamageZones(BossShotGroup& group);  // pattern kind 5
