#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/rope/RopeBlueprint.h"

namespace engine {

enum class RopeAttachmentType {
  Static,   // the particles follow the target and pull nothing
  Dynamic,  // the particles and the target's rigid body pull each other
};

// Holds a group of a rope's particles (on the same object) to a target node, at
// the offset they had when attached. A dynamic attachment whose target has no
// moving rigid body (none, or kinematic) holds like a static one.
class RopeAttachment : public Behaviour {
 public:
  Transform* target() const { return target_.get(); }
  void SetTarget(Transform* target);
  const std::shared_ptr<RopeParticleGroup>& particleGroup() const { return group_; }
  void SetParticleGroup(std::shared_ptr<RopeParticleGroup> group);
  RopeAttachmentType attachmentType() const { return type_; }
  void SetAttachmentType(RopeAttachmentType type);

  void OnEnable() override;
  void OnDisable() override;

 private:
  void Changed();

  Ref<Transform> target_;
  std::shared_ptr<RopeParticleGroup> group_;
  RopeAttachmentType type_ = RopeAttachmentType::Static;
};

}  // namespace engine
