/*
 * Stores mixer groups and lets callers change their settings through named parameters. A parameter
 * holds no value of its own: Target resolves it to a field of its group, which SetFloat and
 * ClearFloat write and GetFloat reads. Direct writes to that field are therefore visible through
 * the parameter too.
 */
#include "engine/audio/AudioMixer.h"

namespace engine {

AudioMixer::AudioMixer(std::string name) : name_(std::move(name)) {
  groups_.push_back(std::make_shared<AudioMixerGroup>("Master", nullptr));
}

std::shared_ptr<AudioMixerGroup> AudioMixer::AddGroup(std::string name, std::shared_ptr<AudioMixerGroup> parent) {
  auto group = std::make_shared<AudioMixerGroup>(std::move(name), parent ? std::move(parent) : master());
  groups_.push_back(group);
  return group;
}

std::shared_ptr<AudioMixerGroup> AudioMixer::FindGroup(std::string_view name) const {
  for (auto& g : groups_)
    if (g->name() == name) return g;
  return nullptr;
}

void AudioMixer::ExposeParameter(std::string parameter, std::shared_ptr<AudioMixerGroup> group,
                                 MixerParameter property) {
  // The first parameter to take a name keeps it; a repeated name or a null group is ignored.
  if (!group || Find(parameter)) return;
  Exposed e{std::move(parameter), std::move(group), property, 0.0f};
  // The default is read through the group, so `e` must already hold it.
  e.defaultValue = Target(e);
  exposed_.push_back(std::move(e));
}

const AudioMixer::Exposed* AudioMixer::Find(std::string_view parameter) const {
  for (auto& e : exposed_)
    if (e.name == parameter) return &e;
  return nullptr;
}

float& AudioMixer::Target(const Exposed& e) {
  return e.property == MixerParameter::Volume ? e.group->volume : e.group->lowpassCutoff;
}

bool AudioMixer::SetFloat(std::string_view parameter, float value) {
  const Exposed* e = Find(parameter);
  if (!e) return false;
  Target(*e) = value;
  return true;
}

// On a miss, `value` is left untouched.
bool AudioMixer::GetFloat(std::string_view parameter, float& value) const {
  const Exposed* e = Find(parameter);
  if (!e) return false;
  value = Target(*e);
  return true;
}

bool AudioMixer::ClearFloat(std::string_view parameter) {
  const Exposed* e = Find(parameter);
  if (!e) return false;
  Target(*e) = e->defaultValue;
  return true;
}

}  // namespace engine
