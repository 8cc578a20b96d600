#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/audio/Sounds.h"

namespace engine {
class AudioMixer;
}

namespace game {

class SoundEffect;

// The run's sound data: the mixer, every sound effect asset by name and the
// catalogue that names the shared ones. Assets keep their addresses for the
// whole run, so scene objects and the catalogue point at them directly; their
// cooldowns and clip sequences start afresh with every run.
class SoundLibrary {
 public:
  static SoundLibrary& Current();

  std::shared_ptr<engine::AudioMixer> mixer;
  Sounds sounds;

  // A new asset named `name` (the name shows in warnings).
  SoundEffect& Add(std::string name);
  SoundEffect* Find(std::string_view name) const;
  bool empty() const { return effects_.empty(); }

 private:
  std::vector<std::unique_ptr<SoundEffect>> effects_;
};

}  // namespace game
