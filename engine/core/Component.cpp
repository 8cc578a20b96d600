/*
 * Forwards a component's name, tag and transform to its object, and holds the enabled switch of
 * Behaviour, whose changes go to the current Context to be turned into callbacks.
 */
#include "engine/core/Component.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"

namespace engine {

Component::~Component() = default;

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }
const std::string& Component::name() const { return gameObject_->name; }
const std::string& Component::tag() const { return gameObject_->tag; }
bool Component::CompareTag(const std::string& t) const { return gameObject_->tag == t; }

void Behaviour::SetEnabled(bool value) {
  if (enabled_ == value) return;
  enabled_ = value;
  Context::Current().OnBehaviourEnabledChanged(*this);
}

// enableCalled_ keeps this false until OnEnable begins, and again from the start of OnDisable.
bool Behaviour::isActiveAndEnabled() const {
  return enabled_ && enableCalled_ && gameObject() && gameObject()->activeInHierarchy();
}

}  // namespace engine
