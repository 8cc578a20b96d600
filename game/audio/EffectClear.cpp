/*
 * Emit wipes the trail before it starts emitting, so no old segments remain; Clear also stops the
 * trail and wipes the particles.
 */
#include "game/audio/EffectClear.h"

#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"

namespace game {

void EffectClear::Emit() {
  if (!trailRenderer) return;
  trailRenderer->Clear();
  trailRenderer->emitting = true;
}

void EffectClear::Clear() {
  if (trailRenderer) {
    trailRenderer->Clear();
    trailRenderer->emitting = false;
  }
  if (particleSystem) particleSystem->Clear();
}

}  // namespace game
