#pragma once
#include "engine/core/Behaviour.h"

namespace game {

class SoundEffect;
struct SoundGroup;

// Lets animation events play sound effects and groups, flat or at the object.
class AnimationSound : public engine::Behaviour {
 public:
  void PlaySoundEffect(SoundEffect* effect);
  void PlaySoundGroup(const SoundGroup* group);
  void PlaySoundEffect3D(SoundEffect* effect);
  void PlaySoundGroup3D(const SoundGroup* group);
};

}  // namespace game
