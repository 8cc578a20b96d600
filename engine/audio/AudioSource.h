#pragma once
#include <memory>

#include "engine/core/Behaviour.h"

namespace engine {

class AudioClip;
class AudioMixerGroup;
class AudioSystem;

enum class AudioRolloffMode { Logarithmic, Linear, Custom /* plays as Linear */ };

// Plays a clip, heard at the listener (2D) or from its object's position (3D).
// Values are kept exactly as the game sets them and clamped only on their way to
// OpenAL, which refuses a negative gain or pitch. Every change reaches the mixer
// at the end of the frame (LateUpdate), together with starts, so that a sound
// started and then adjusted in the same frame begins with its final values.
class AudioSource : public Behaviour {
 public:
  AudioSource();
  ~AudioSource() override;

  std::shared_ptr<AudioClip> clip;
  float volume = 1.0f;        // sent clamped to [0, 1]
  float pitch = 1.0f;         // sent clamped to [0, 3]; negative pitches hold still
  bool loop = false;
  bool mute = false;
  bool playOnAwake = true;    // plays when enabled, as the game's scenes expect
  int priority = 128;         // kept for the game; OpenAL has no priorities
  float spatialBlend = 0.0f;  // 0: 2D, at the listener; 1: 3D (≥ 0.5 plays as 3D)
  float minDistance = 1.0f;   // 3D: full volume up to here
  float maxDistance = 500.0f; // 3D: linear rolloff reaches silence here
  AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic;
  float dopplerLevel = 1.0f;  // kept; sources carry no velocity
  float spread = 0.0f;        // kept; degrees
  std::shared_ptr<AudioMixerGroup> outputAudioMixerGroup;

  void Play();
  void PlayDelayed(float delaySeconds);
  // Starts when the DSP clock (AudioSettings::dspTime) reaches `dspTime`.
  void PlayScheduled(double dspTime);
  void Stop();
  // Playing, or waiting for a delayed or scheduled start.
  bool isPlaying() const;
  // Seconds into the clip (0 while a start is pending).
  float time() const;
  void SetTime(float seconds);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class AudioSystem;
  void Detach();

  AudioSystem* system_ = nullptr;
  size_t registryIndex_ = static_cast<size_t>(-1);
  // Mixer-side state, owned by AudioSystem.
  unsigned alSource_ = 0;
  double startAt_ = -1;      // DSP time of a pending start; negative: none
  float startOffset_ = 0;    // seconds into the clip for the next start
  std::shared_ptr<AudioClip> boundClip_;  // the clip whose buffer OpenAL holds
  float sentGain_ = -1, sentPitch_ = -1, sentGainHF_ = -1;
  int sentMode_ = -1;        // 0: 2D, 1: 3D linear, 2: 3D inverse
  float sentMin_ = -1, sentMax_ = -1;
  float sentPos_[3] = {0, 0, 0};
  bool sentLoop_ = false;
};

}  // namespace engine
