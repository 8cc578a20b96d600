#pragma once
#include "engine/audio/AudioSource.h"

namespace game {

// Distance settings shared by positional sound effects.
struct SoundSettings3D {
  float dopplerLevel = 1;
  int spread = 0;
  engine::AudioRolloffMode volumeRolloff = engine::AudioRolloffMode::Linear;
  float minDistance = 1;
  float maxDistance = 500;
};

// A hook for sound post-processing that the game never filled in.
struct SoundProcessor {};

}  // namespace game
