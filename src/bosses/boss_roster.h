// The bosses' own entry points, one file each, named by the framework's tables (bosses/boss_tables.cpp).
#pragma once
#include "bosses/boss.h"

// Stage 1: drosk (bosses/drosk.cpp).
void DroskRoutine();
void LoadDroskImages();
void DroskAimedShot(BossShotGroup& group);   // pattern kind 0
void DroskGroundFire(BossShotGroup& group);  // pattern kind 1
