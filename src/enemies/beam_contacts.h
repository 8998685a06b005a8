// The live particles of the ice beam, gathered once per pass so that every enemy and bullet tests only
// those few instead of the whole effect pool. Order is pool order, so "first" keeps its meaning; a
// particle freed during the pass is skipped by checking `active` again.
#pragma once
#include "core/box_overlap.h"
#include "core/geometry.h"
#include "effects/effects.h"

struct BeamParticles {
  int count = 0;
  int index[kEffectCapacity];
  EnclosingBox bounds;  // a box that misses it touches none of the particles
};

inline void CollectBeamParticles(BeamParticles& out) {
  out.count = 0;
  out.bounds = EnclosingBox{};
  for (int i = 0; i < kEffectCapacity; ++i) {
    const EffectObject& p = Effects[i];
    if (!p.active || p.kind != kEffectBeamParticle) continue;
    out.bounds.Add(p);
    out.index[out.count++] = i;
  }
}

// The first still-live particle whose rectangle overlaps `box`, or -1.
inline int FirstBeamParticleTouching(const BeamParticles& particles, const Rect& box) {
  if (!particles.bounds.MayOverlap(box)) return -1;
  for (int k = 0; k < particles.count; ++k) {
    const EffectObject& p = Effects[particles.index[k]];
    if (!p.active || p.kind != kEffectBeamParticle) continue;
    if (RectsOverlap(Rect{p.left, p.top, p.right, p.bottom, p.width, p.height}, box))
      return particles.index[k];
  }
  return -1;
}
