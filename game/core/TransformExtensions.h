#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {
class RectTransform;
}

namespace game {

// Helpers on the object hierarchy.
class TransformExtensions {
 public:
  // Every direct child goes at the end of the frame, so the loop sees them all.
  static void DestroyChildren(engine::Transform* parent);
  static void SetLayerRecursively(engine::GameObject* object, int layer);
  static engine::Transform* FindDeepChild(engine::Transform* parent, const std::string& name);
  static std::vector<engine::Transform*> FindChildrenWithTag(engine::Transform* parent, const std::string& tag);
  static engine::Transform* GetClosest(const std::vector<engine::Transform*>& candidates, const engine::Vector3& point);
  // The average of the rectangle's four world corners.
  static engine::Vector3 GetWorldCenter(const engine::RectTransform& rect);
  // The rectangle on the screen of an overlay canvas: its size times its lossy scale,
  // placed by its position and pivot.
  static engine::Rect GetScreenRect(const engine::RectTransform& rect);
  template <class T>
  static T* FindChildWithComponent(engine::Transform* parent) {
    for (engine::Transform* c : parent->children())
      if (auto* t = c->GetComponent<T>()) return t;
    for (engine::Transform* c : parent->children())
      if (auto* t = FindChildWithComponent<T>(c)) return t;
    return nullptr;
  }
};

}  // namespace game
