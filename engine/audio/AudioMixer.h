#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioMixerGroup.h"

namespace engine {

// What an exposed parameter drives on its group.
enum class MixerParameter {
  Volume,         // dB
  LowpassCutoff,  // Hz
};

// Groups in a tree under "Master", and named parameters that scripts set by name.
class AudioMixer {
 public:
  explicit AudioMixer(std::string name = "Mixer");

  const std::string& name() const { return name_; }
  const std::shared_ptr<AudioMixerGroup>& master() const { return groups_.front(); }

  // A new group under `parent` (the master group when null).
  std::shared_ptr<AudioMixerGroup> AddGroup(std::string name, std::shared_ptr<AudioMixerGroup> parent = nullptr);
  std::shared_ptr<AudioMixerGroup> FindGroup(std::string_view name) const;
  const std::vector<std::shared_ptr<AudioMixerGroup>>& groups() const { return groups_; }

  // Makes `property` of `group` settable as `parameter`; its current value becomes the default.
  void ExposeParameter(std::string parameter, std::shared_ptr<AudioMixerGroup> group, MixerParameter property);

  // False when no parameter has that name. Values are kept as given (no clamping).
  bool SetFloat(std::string_view parameter, float value);
  bool GetFloat(std::string_view parameter, float& value) const;
  // Back to the value the parameter had when it was exposed.
  bool ClearFloat(std::string_view parameter);

 private:
  struct Exposed {
    std::string name;
    std::shared_ptr<AudioMixerGroup> group;
    MixerParameter property;
    float defaultValue;
  };
  const Exposed* Find(std::string_view parameter) const;
  static float& Target(const Exposed& e);

  std::string name_;
  std::vector<std::shared_ptr<AudioMixerGroup>> groups_;
  std::vector<Exposed> exposed_;
};

}  // namespace engine
