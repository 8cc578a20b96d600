/*
 * Combines a group's volume and cut-off with those of its ancestors by walking the parent chain at
 * each call, so changes need no propagation.
 */
#include "engine/audio/AudioMixerGroup.h"

#include <algorithm>
#include <cmath>

namespace engine {

AudioMixerGroup::AudioMixerGroup(std::string name, std::shared_ptr<AudioMixerGroup> parent)
    : name_(std::move(name)), parent_(std::move(parent)) {}

// NaN counts as silence. For example, -20 dB gives 0.1, and 40 dB is capped at 20 dB, giving 10.
float AudioMixerGroup::DbToGain(float db) {
  if (!(db == db) || db <= kSilentDb) return 0.0f;
  return std::pow(10.0f, std::min(db, kMaxDb) / 20.0f);
}

float AudioMixerGroup::EffectiveGain() const {
  float gain = 1.0f;
  for (const AudioMixerGroup* g = this; g; g = g->parent()) gain *= DbToGain(g->volume);
  return gain;
}

float AudioMixerGroup::EffectiveCutoff() const {
  float cutoff = 22000.0f;
  for (const AudioMixerGroup* g = this; g; g = g->parent())
    if (g->lowpassCutoff == g->lowpassCutoff) cutoff = std::min(cutoff, g->lowpassCutoff);
  return cutoff;
}

}  // namespace engine
