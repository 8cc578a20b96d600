/*
 * Turns an object's place among its siblings into a delay: with three counted siblings before it
 * at 0.1 each it waits 0.3, without a parent 0.
 */
#include "game/ui/framework/UISiblingDelay.h"

#include "engine/core/GameObject.h"

namespace game {

float UISiblingDelay::GetDelay() const {
  engine::Transform* parent = transform()->parent();
  if (!parent) return 0;
  int before = 0;
  for (engine::Transform* sibling : parent->children()) {
    if (sibling == transform()) return delayPerSibling * static_cast<float>(before);
    if (onlyActiveSiblings && !sibling->gameObject()->activeSelf()) continue;
    ++before;
  }
  return 0;
}

}  // namespace game
