/*
 * Walks and measures the transform hierarchy without keeping state of its own. The searches and
 * the layer change recurse through children, while the remaining helpers work on direct children,
 * a list of candidates or a single rectangle.
 */
#include "game/core/TransformExtensions.h"

#include "engine/ui/RectTransform.h"

#include "engine/core/Objects.h"

namespace game {

void TransformExtensions::DestroyChildren(engine::Transform* parent) {
  if (!parent) return;
  for (int i = 0; i < parent->childCount(); ++i) engine::Destroy(parent->GetChild(i)->gameObject());
}

void TransformExtensions::SetLayerRecursively(engine::GameObject* object, int layer) {
  if (!object) return;
  object->SetLayer(layer);
  for (engine::Transform* c : object->transform()->children()) SetLayerRecursively(c->gameObject(), layer);
}

// The parent itself is not tested and must not be null. A direct child wins over a deeper one, but
// after that the search finishes the first child's whole subtree before it looks at the second's.
engine::Transform* TransformExtensions::FindDeepChild(engine::Transform* parent, const std::string& name) {
  for (engine::Transform* c : parent->children())
    if (c->gameObject()->name == name) return c;
  for (engine::Transform* c : parent->children())
    if (engine::Transform* r = FindDeepChild(c, name)) return r;
  return nullptr;
}

std::vector<engine::Transform*> TransformExtensions::FindChildrenWithTag(engine::Transform* parent,
                                                                         const std::string& tag) {
  // Results come parent before child: a matching child is listed ahead of the matches below it.
  std::vector<engine::Transform*> out;
  for (engine::Transform* c : parent->children()) {
    if (c->gameObject()->CompareTag(tag)) out.push_back(c);
    auto deeper = FindChildrenWithTag(c, tag);
    out.insert(out.end(), deeper.begin(), deeper.end());
  }
  return out;
}

engine::Transform* TransformExtensions::GetClosest(const std::vector<engine::Transform*>& candidates,
                                                   const engine::Vector3& point) {
  engine::Transform* best = nullptr;
  float bestSq = 0;
  for (engine::Transform* t : candidates) {
    if (!t) continue;
    float d = engine::SqrMagnitude(t->position() - point);
    // Squared distances order the same as real ones, so no root is needed. The first candidate is
    // taken whatever its distance, and a tie keeps the earlier one.
    if (!best || d < bestSq) {
      best = t;
      bestSq = d;
    }
  }
  return best;
}

// The position of a rectangle is its pivot point, so the corners are averaged to get the middle
// for every pivot.
engine::Vector3 TransformExtensions::GetWorldCenter(const engine::RectTransform& rect) {
  const auto corners = rect.GetWorldCorners();
  return (corners[0] + corners[1] + corners[2] + corners[3]) * 0.25f;
}

engine::Rect TransformExtensions::GetScreenRect(const engine::RectTransform& rect) {
  const engine::Vector3 scale = rect.lossyScale();
  const engine::Vector2 size = rect.rect().size() * engine::Vector2(scale.x, scale.y);
  const engine::Vector3 position = rect.position();
  // The pivot is a fraction of the size. A 100 by 50 rectangle at scale 2 is 200 by 100; with
  // pivot (0.5, 0.5) at (400, 300) its corner is (300, 250).
  const engine::Vector2 corner = engine::Vector2(position.x, position.y) - size * rect.pivot();
  return engine::Rect{corner.x, corner.y, size.x, size.y};
}

}  // namespace game
