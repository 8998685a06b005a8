// Test support: a live particle of the ice beam made by hand in the effect pool.
#pragma once
#include "effects/effects.h"

namespace testing_support {

// Slot `index` of the pool becomes a live beam particle: a 10 x 10 rectangle centred on (x, y).
inline EffectObject& MakeBeamParticle(int index, double x, double y, int facing = 1) {
  EffectObject& p = Effects[index];
  p = EffectObject{};
  p.active = 1;
  p.kind = kEffectBeamParticle;
  p.facing = facing;
  p.x = x;
  p.y = y;
  p.width = p.height = 10;
  p.left = x - 5;
  p.top = y - 5;
  p.right = x + 5;
  p.bottom = y + 5;
  return p;
}

}  // namespace testing_support
