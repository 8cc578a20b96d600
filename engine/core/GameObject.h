#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

// A named node of a scene: a transform, components, a layer, a tag and an own
// active flag. Created through GameObject::Create and owned by the engine; it
// lives until destroyed or until its scene unloads.
class GameObject final : public Object {
 public:
  static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
  // With a transform subclass (the UI's rect transforms).
  template <class TTransform>
  static GameObject* CreateWith(std::string name, Transform* parent = nullptr) {
    static_assert(std::is_base_of_v<Transform, TTransform>);
    return CreateImpl(std::move(name), parent, std::make_unique<TTransform>());
  }
  ~GameObject() override;

  std::string name;
  std::string tag = "Untagged";
  bool CompareTag(const std::string& t) const { return tag == t; }

  int layer() const { return layer_; }
  void SetLayer(int layer);

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool value);

  Transform* transform() const { return transform_; }
  Scene* scene() const { return scene_; }

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    static_assert(!std::is_base_of_v<Transform, T>,
                  "an object has exactly one transform: make it with GameObject::CreateWith<T> instead");
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    Attach(std::move(c));
    return raw;
  }

  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (Transform* c : transform_->children())
      if (auto* t = c->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive);
    return out;
  }
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const {
    for (const GameObject* g = this; g; g = g->transform_->parent() ? g->transform_->parent()->gameObject() : nullptr) {
      if (!includeInactive && !g->activeInHierarchy_) continue;
      if (auto* t = g->GetComponent<T>()) return t;
    }
    return nullptr;
  }

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  // Changes whenever a component is attached or detached: caches built from the
  // component list compare it, never the components' addresses (a new component
  // can be allocated where a destroyed one was).
  uint64_t componentsVersion() const { return componentsVersion_; }

 private:
  friend class Context;
  friend class Transform;
  friend class SceneManager;

  GameObject(std::string name, std::unique_ptr<Transform> transform);
  static GameObject* CreateImpl(std::string name, Transform* parent, std::unique_ptr<Transform> transform);
  void Attach(std::unique_ptr<Component> c);
  std::unique_ptr<Component> Detach(Component* c);
  void OnParentChanged(GameObject* oldParent);
  void RefreshActiveInHierarchy();
  int RootIndex() const;
  void SetRootIndex(int index);
  void SetSceneRecursive(Scene* scene);

  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (Transform* c : transform_->children()) c->gameObject()->CollectInChildren(out, includeInactive);
  }

  std::vector<std::unique_ptr<Component>> components_;
  uint64_t componentsVersion_ = 1;
  Transform* transform_ = nullptr;
  Scene* scene_ = nullptr;
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool building_ = false;  // created inside a prefab or scene build; callbacks wait for its end
  size_t objectIndex_ = 0;  // its slot in the context's object list, so freeing it needs no search
};

template <class T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
  return gameObject_->GetComponentInParent<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponents() const {
  return gameObject_->GetComponents<T>();
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
  return gameObject_->GetComponentsInChildren<T>(includeInactive);
}

}  // namespace engine
