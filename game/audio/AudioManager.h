#pragma once
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioClip;
class AudioMixer;
class AudioSource;
class Camera;
class GameObject;
}  // namespace engine

namespace game {

class SoundEffect;
class Sounds;

// Owns the sound-effect sources and the music, and applies the player's sound
// and music switches. Lives across scene loads; a second copy removes itself.
// Sources are pooled and never removed: a new one is made only when every
// source of a pool is busy. Each pooled source remembers the effect it was last
// handed out for, which is what the effects' concurrency limits count.
class AudioManager : public engine::Behaviour {
 public:
  static AudioManager* Instance();

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void OnSoundStateChanged(bool on);
  void OnMusicStateChanged(bool on);
  float GetSoundVolume() const { return soundVolume; }
  bool IsMusicMuted() const;

  engine::AudioSource* GetFreeAudioSource(const SoundEffect* effect);
  engine::AudioSource* GetFreeAudioSource3D(const SoundEffect* effect);
  engine::AudioSource* GetFreeTimeAudioSource(const SoundEffect* effect);
  engine::AudioSource* GetOldestSource(const SoundEffect* effect) const;
  bool IsBelowConcurrentLimit(const SoundEffect* effect) const;
  void StopAllSourcesOfEffect(const SoundEffect* effect);
  // Whether a source still plays the effect (another effect may have taken its source).
  bool IsPlaying(const SoundEffect* effect) const;

  void ApplyMusicVolume();
  void ChangeMusic(float delay, float fade, std::shared_ptr<engine::AudioClip> clip);

  std::shared_ptr<engine::AudioMixer> mixer;
  engine::Ref<engine::AudioSource> music;
  engine::Ref<engine::AudioSource> music2;
  engine::Ref<engine::GameObject> sourcesRoot;
  std::vector<engine::Ref<engine::AudioSource>> sources2D;
  std::vector<engine::Ref<engine::AudioSource>> sourcesSpare;
  std::vector<engine::Ref<engine::AudioSource>> sources3D;
  engine::OrderedMap<engine::Ref<engine::AudioSource>, const SoundEffect*> sourceEffects;
  float soundVolume = 1;
  float musicVolume = 1;
  float storedMusicVolume = 1;
  float musicFadeVolume = 1;
  engine::Ref<engine::Camera> mainCamera;
  Sounds* sfx = nullptr;

 private:
  using Pool = std::vector<engine::Ref<engine::AudioSource>>;
  bool IsInstance() const;
  void Initialize();
  void StartMusic(engine::Ref<engine::AudioSource>& track);
  void FadeMusicTo(engine::AudioSource& track);
  void ChangeTrack(engine::AudioSource& track, float delay, float fade, const std::shared_ptr<engine::AudioClip>& clip);
  engine::AudioSource* HandOut(Pool& pool, const SoundEffect* effect, bool positional);
  engine::AudioSource* NewSource(bool positional);
};

}  // namespace game
