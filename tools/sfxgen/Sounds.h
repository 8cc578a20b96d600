#pragma once
#include <functional>
#include <string>
#include <vector>

#include "Synth.h"

namespace sfx {

struct Sound {
  std::string name;
  float seconds;               // one-shots: the length; loops: the loop's length
  std::function<void(Track&)> build;
  float peak = 0.8f;           // normalised to this
  bool loop = false;           // rendered with a tail folded back onto the start
  int channels = 1;            // mono, so that 3D sources can place it
  float tail = 0.0f;           // loops: seconds rendered past the end and folded back
  bool crossfade = false;      // loops: cross-fade the tail in (steady beds) instead of adding it (music)
};

// Every effect the game plays, then the two music loops.
std::vector<Sound> EffectSounds();
std::vector<Sound> MusicLoops();

}  // namespace sfx
