#pragma once
#include <memory>
#include <string>

namespace engine {

// One bus of an AudioMixer: a volume in dB and a low-pass cut-off in Hz, applied
// to every source routed here and, through the parent chain, to its children.
class AudioMixerGroup {
 public:
  static constexpr float kSilentDb = -80.0f;  // and below: no sound at all
  static constexpr float kMaxDb = 20.0f;

  AudioMixerGroup(std::string name, std::shared_ptr<AudioMixerGroup> parent);

  const std::string& name() const { return name_; }
  AudioMixerGroup* parent() const { return parent_.get(); }

  float volume = 0.0f;              // dB, kept as given
  float lowpassCutoff = 22000.0f;   // Hz, kept as given; 22000 and up leaves the sound open

  // Linear gain of this group and its parents.
  float EffectiveGain() const;
  // The lowest cut-off along the chain: cascaded low-passes sound like the lowest one.
  float EffectiveCutoff() const;

  static float DbToGain(float db);

 private:
  std::string name_;
  std::shared_ptr<AudioMixerGroup> parent_;
};

}  // namespace engine
