// The per-kind rules of the effect pool (internal to src/effects).
#pragma once
#include "effects/effects.h"

constexpr int kEffectKindCount = 37;  // kinds 0..36; kinds without a rule report "effect error"

// Called at the start of every update pass (forgets values looked up once per pass).
void BeginEffectPass();
// Runs the rule of the object's kind, after the generic motion, with t = its age.
void RunEffectKind(EffectObject& e);

// The time gauge of the head-up display that time orbs fly into (screen pixels).
constexpr double kGaugeLeft = 685, kGaugeTop = 118, kGaugeRight = 795, kGaugeBottom = 408;
