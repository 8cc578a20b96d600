/*
 * Turns play, stop and seek calls into requests to the audio system found at construction. Play
 * and PlayDelayed both go through PlayScheduled, which only records a start time there; the sound
 * begins later. Without a system, isPlaying is false and time is 0.
 */
#include "engine/audio/AudioSource.h"

#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"

namespace engine {

AudioSource::AudioSource() : system_(AudioSystem::Current()) {
  if (system_) system_->Register(*this);
}

AudioSource::~AudioSource() { Detach(); }

// Runs from both OnDestroy and the destructor; clearing system_ makes the second call do nothing.
void AudioSource::Detach() {
  if (system_) system_->Unregister(*this);
  system_ = nullptr;
}

void AudioSource::Awake() {}

void AudioSource::OnEnable() {
  if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Detach(); }

void AudioSource::Play() { PlayScheduled(system_ ? system_->dspTime() : 0.0); }

void AudioSource::PlayDelayed(float delaySeconds) {
  double delay = std::isfinite(delaySeconds) && delaySeconds > 0 ? delaySeconds : 0.0;
  PlayScheduled((system_ ? system_->dspTime() : 0.0) + delay);
}

void AudioSource::PlayScheduled(double dspTime) {
  if (!isActiveAndEnabled()) {
    Log::Warning("Can not play a disabled audio source");
    return;
  }
  if (!system_) return;
  // Playing without a clip also ends whatever the source was still sounding.
  if (!clip) {
    system_->Stop(*this);
    return;
  }
  system_->Schedule(*this, dspTime);
}

void AudioSource::Stop() {
  if (system_) system_->Stop(*this);
}

bool AudioSource::isPlaying() const { return system_ && system_->IsPlaying(*this); }

float AudioSource::time() const { return system_ ? system_->TimeOf(*this) : 0.0f; }

void AudioSource::SetTime(float seconds) {
  if (system_) system_->SetTime(*this, seconds);
}

}  // namespace engine
