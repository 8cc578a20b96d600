#pragma once
#include "engine/core/Behaviour.h"

namespace game {

// Owns the sound-effect sources and the music, and applies the player's sound
// and music switches. Lives across scene loads; a second copy removes itself.
class AudioManager : public engine::Behaviour {
 public:
  static AudioManager* Instance();

  void Awake() override;
  void OnDestroy() override;

  void OnSoundStateChanged(bool on);
  void OnMusicStateChanged(bool on);
  float GetSoundVolume() const { return soundVolume; }
  bool IsMusicMuted() const;

  float soundVolume = 1;
  float musicVolume = 1;
  float storedMusicVolume = 1;
  float musicFadeVolume = 1;
};

}  // namespace game
