/*
 * Forwards to the current context's audio system, looked up afresh on each call, and falls back to
 * time zero, default settings or false without one.
 */
#include "engine/audio/AudioSettings.h"

#include "engine/audio/AudioSystem.h"

namespace engine {

double AudioSettings::dspTime() {
  AudioSystem* s = AudioSystem::Current();
  return s ? s->dspTime() : 0.0;
}

AudioConfiguration AudioSettings::GetConfiguration() {
  AudioSystem* s = AudioSystem::Current();
  return s ? s->configuration() : AudioConfiguration{};
}

bool AudioSettings::Reset(const AudioConfiguration& configuration) {
  AudioSystem* s = AudioSystem::Current();
  return s && s->Reset(configuration);
}

}  // namespace engine
