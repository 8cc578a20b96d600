#pragma once
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Behaviour;
class GameObject;
class Transform;

// Something attached to a GameObject. Components with callbacks derive from Behaviour.
class Component : public Object {
 public:
  ~Component() override;

  GameObject* gameObject() const { return gameObject_; }
  // This component as a Behaviour, or null: what a dynamic_cast would give, for
  // the engine's walks over every component of a scene.
  Behaviour* asBehaviour() const { return behaviour_; }
  Transform* transform() const;
  const std::string& name() const;
  const std::string& tag() const;
  bool CompareTag(const std::string& t) const;

  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponents() const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  bool TryGetComponent(T*& out) const {
    out = GetComponent<T>();
    return out != nullptr;
  }

 protected:
  // Hook for components that need to know when they were attached (transforms, renderers).
  virtual void OnAttached() {}

 private:
  friend class GameObject;
  friend class Behaviour;
  GameObject* gameObject_ = nullptr;
  Behaviour* behaviour_ = nullptr;
};

}  // namespace engine
