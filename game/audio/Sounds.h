#pragma once
#include <memory>
#include <span>

namespace engine {
class AudioMixer;
class AudioSource;
}  // namespace engine

namespace game {

class SoundEffect;

// The catalogue of the game's named sound effects, and the driver of the mixer's
// exposed parameters: short low-pass dips on hits and pick-ups, the music
// muffler that closes while screens are open and opens as the box flies
// further, and the wind noise. Every operation skips an effect that is not set.
class Sounds {
 public:
  static constexpr const char* kWeaponsFreq = "weaponsFreq";
  static constexpr const char* kMusicFreq = "musicFreq";
  static constexpr const char* kMusicMufflerGlobal = "MusicMufflerGlobal";
  static constexpr const char* kWindNoiseVol = "windNoiseVol";

  std::shared_ptr<engine::AudioMixer> mixer;

  SoundEffect* testSound = nullptr;
  SoundEffect* playerReadyToFire = nullptr;
  SoundEffect* tonalRopeSnap = nullptr;
  SoundEffect* ropeSnapWhoosh = nullptr;
  SoundEffect* tonalHitConfirm = nullptr;
  SoundEffect* tonalLastHit3 = nullptr;
  SoundEffect* tonalLastHit2 = nullptr;
  SoundEffect* tonalLastHit1 = nullptr;
  SoundEffect* cofettiBurst = nullptr;
  SoundEffect* coinCollectableCollect = nullptr;
  SoundEffect* click = nullptr;
  SoundEffect* preclick = nullptr;
  SoundEffect* uiWeaponEquip = nullptr;
  SoundEffect* uiWinCompleted = nullptr;
  SoundEffect* uiLoseFailed = nullptr;
  SoundEffect* ropeHolderAppear = nullptr;
  SoundEffect* trailSfx = nullptr;
  SoundEffect* distanceCounter = nullptr;
  SoundEffect* ropeHookCollision = nullptr;
  SoundEffect* bigParticleExplosionSfx = nullptr;
  SoundEffect* boxExplode = nullptr;
  SoundEffect* boxParticles = nullptr;
  SoundEffect* attachRocket = nullptr;
  SoundEffect* flyRocket = nullptr;
  SoundEffect* explodeRocket = nullptr;
  SoundEffect* boostConveyor = nullptr;
  SoundEffect* jumpTrampoline = nullptr;
  SoundEffect* explodeMine = nullptr;
  SoundEffect* flyDrone = nullptr;
  SoundEffect* buildObject = nullptr;
  SoundEffect* selectObject = nullptr;

  // Every effect field by its name, in declaration order (for builders and checks).
  struct Field {
    const char* name;
    SoundEffect* Sounds::*member;
  };
  static std::span<const Field> Fields();

  void LowPassDip(float t1, float t2);
  void MuffleMusic(float t);
  void UnmuffleMusic(float t);
  void SetMusicMufflerByDistance(float d);
  void FadeOutWindNoise(float t);
  void FadeInWindNoise(float t);
  void PlayDistanceCounter(float d);
  void OnDistanceChanged(float d);
  void PlayCoinCollect();
  void OnRopeDamaged(float h);
  void PlayHitConfirm(float h);
  void PlayLastHitTone(float h);

  // Plays `effect` at scale 1 when it is set; the source it started, or null.
  static engine::AudioSource* PlayIfSet(SoundEffect* effect);
};

}  // namespace game
