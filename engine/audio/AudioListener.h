#pragma once
#include <cstddef>

#include "engine/core/Behaviour.h"

namespace engine {

class AudioSystem;

// Where the game is heard from: the first enabled listener's object gives the
// position and orientation of the ears at the end of every frame.
class AudioListener : public Behaviour {
 public:
  AudioListener();
  ~AudioListener() override;

 private:
  friend class AudioSystem;
  AudioSystem* system_ = nullptr;
  size_t registryIndex_ = static_cast<size_t>(-1);
};

}  // namespace engine
