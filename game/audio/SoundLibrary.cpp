/*
 * Owns the sound effects and finds them by a linear search on the name, where the first one added
 * wins if names repeat.
 */
#include "game/audio/SoundLibrary.h"

#include "engine/core/Context.h"
#include "game/audio/SoundEffect.h"

namespace game {

SoundLibrary& SoundLibrary::Current() { return engine::Context::Current().Require<SoundLibrary>(); }

SoundEffect& SoundLibrary::Add(std::string name) {
  auto effect = std::make_unique<SoundEffect>();
  effect->name = std::move(name);
  effect->OnEnable();
  effects_.push_back(std::move(effect));
  // The local pointer is empty after the move, so the reference comes from the vector.
  return *effects_.back();
}

SoundEffect* SoundLibrary::Find(std::string_view name) const {
  for (const auto& e : effects_)
    if (e->name == name) return e.get();
  return nullptr;
}

}  // namespace game
