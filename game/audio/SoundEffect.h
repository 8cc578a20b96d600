#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class AudioClip;
class AudioMixerGroup;
class AudioSource;
}  // namespace engine

namespace game {

struct SoundSettings3D;

// One playable sound: its clips and how the next one is chosen, its level, pitch
// and delay, how often and how many times at once it may sound, and its mixer
// group. The asset is shared by everything that plays it, so its cooldown and
// clip sequence are too. Every play returns the source it started (or null when
// the play was refused) so that callers can adjust it afterwards.
class SoundEffect {
 public:
  enum class ClipMode { Random = 0, RandomNonLast = 1, SequentialAutoReset = 2 };
  enum class ConcurrentLimitMode { None = 0, DontPlay = 1, RestartOldest = 2 };

  std::string name = "SoundEffect";

  float volume = 1;
  float minDelay = 0;
  ConcurrentLimitMode concurrentLimit = ConcurrentLimitMode::None;
  int maxConcurrentSounds = 1;  // 0: no limit
  float sequentialResetTime = 1;
  ClipMode mode = ClipMode::Random;
  std::vector<std::shared_ptr<engine::AudioClip>> clips;
  std::shared_ptr<engine::AudioMixerGroup> mixerAttach;
  bool looping = false;
  bool pitchRange = false;
  float pitch = 1;
  engine::Vector2 pitchSlider{1, 1};
  bool playDelayed = false;
  engine::Vector2 playDelayedSlider{1, 1};
  int priority = 0;
  std::shared_ptr<const SoundSettings3D> soundSettings3D;

  int lastIndex = -1;
  float nextResetTime = 0;
  float lastPlayTime = 0;

  // A freshly loaded asset has no cooldown running.
  void OnEnable() { lastPlayTime = 0; }

  engine::AudioSource* Play(float volumeScale = 1, engine::AudioSource* source = nullptr);
  engine::AudioSource* PlayClip(int index, float volumeScale = 1, engine::AudioSource* source = nullptr);
  engine::AudioSource* Play3D(const engine::Vector3& position, float volumeScale = 1,
                              engine::AudioSource* source = nullptr);
  void Stop();

 private:
  int NextClipIndex();
  bool WarnIfNoClips() const;
  bool Limited() const;
  void Configure(engine::AudioSource& source, int index, float volumeScale) const;
  void Start(engine::AudioSource& source) const;
};

// Several effects played together at one level.
struct SoundGroup {
  std::vector<SoundEffect*> soundEffects;
  float volume = 1;

  void Play() const;
  void Play3D(const engine::Vector3& position) const;
};

}  // namespace game
