// The live particles of the ice beam, gathered once per pass so that every enemy and bullet tests only
// those few instead of the whole effect pool. Order is pool order, so "first" keeps its meaning; a
// particle freed during the pass is skipped by checking `active` again.
#pragma once
#include "effects/effects.h"
#include "player/geometry.h"

struct BeamParticles {
  int count = 0;
  int index[kEffectCapacity];
};

inline void CollectBeamParticles(BeamParticles& out) {
  out.count = 0;
  for (int i = 0; i < kEffectCapacity; ++i) {
    if (Effects[i].active && Effects[i].kind == kEffectBeamParticle) out.index[out.count++] = i;
  }
}

// The first still-live particle whose rectangle overlaps `box`, or -1.
inline int FirstBeamParticleTouching(const BeamParticles& particles, const Rect& box) {
  for (int k = 0; k < particles.count; ++k) {
    const EffectObject& p = Effects[particles.index[k]];
    if (!p.active || p.kind != kEffectBeamParticle) continue;
    if (RectsOverlap(Rect{p.left, p.top, p.right, p.bottom, p.width, p.height}, box))
      return particles.index[k];
  }
  return -1;
}
