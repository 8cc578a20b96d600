/*
 * Stores what an attachment holds and tells the ropes on the same object about each change; it
 * moves nothing itself, as the ropes read these values when they next bind.
 */
#include "engine/rope/RopeAttachment.h"

#include "engine/core/GameObject.h"
#include "engine/rope/ParticleRope.h"

namespace engine {

void RopeAttachment::SetTarget(Transform* target) {
  target_ = Ref<Transform>(target);
  Changed();
}

void RopeAttachment::SetParticleGroup(std::shared_ptr<RopeParticleGroup> group) {
  group_ = std::move(group);
  Changed();
}

void RopeAttachment::SetAttachmentType(RopeAttachmentType type) {
  type_ = type;
  Changed();
}

void RopeAttachment::OnEnable() { Changed(); }
void RopeAttachment::OnDisable() { Changed(); }

void RopeAttachment::Changed() {
  // Without an object there are no ropes to tell.
  if (!gameObject()) return;
  for (ParticleRope* rope : GetComponents<ParticleRope>()) rope->AttachmentsChanged();
}

}  // namespace engine
