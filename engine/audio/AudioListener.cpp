/*
 * Keeps a listener registered from construction to destruction with the audio system current at
 * construction, if any.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"

namespace engine {

AudioListener::AudioListener() : system_(AudioSystem::Current()) {
  if (system_) system_->Register(*this);
}

AudioListener::~AudioListener() {
  if (system_) system_->Unregister(*this);
}

}  // namespace engine
