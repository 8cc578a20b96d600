/*
 * Forwards animation events to sound effects and groups. A null argument plays nothing, and the 3D
 * forms pass the object's position at the moment of the call.
 */
#include "game/audio/AnimationSound.h"

#include "engine/core/Transform.h"
#include "game/audio/SoundEffect.h"

namespace game {

void AnimationSound::PlaySoundEffect(SoundEffect* effect) {
  if (effect) effect->Play(1);
}

void AnimationSound::PlaySoundGroup(const SoundGroup* group) {
  if (group) group->Play();
}

void AnimationSound::PlaySoundEffect3D(SoundEffect* effect) {
  if (effect) effect->Play3D(transform()->position(), 1);
}

void AnimationSound::PlaySoundGroup3D(const SoundGroup* group) {
  if (group) group->Play3D(transform()->position());
}

}  // namespace game
