#pragma once
#include <functional>
#include <string>

#include "engine/core/Math.h"

namespace engine {

class GameObject;
class Transform;

// A template: a name and a builder that makes the object tree and returns its root.
// Prefabs are content, registered by name so data can refer to them. A registered
// prefab lives for the whole process at one address (holders keep plain pointers);
// registering its name again replaces its builder in place.
class Prefab {
 public:
  using Builder = std::function<GameObject*()>;

  Prefab() = default;
  Prefab(std::string name, Builder builder) : name_(std::move(name)), builder_(std::move(builder)) {}

  const std::string& name() const { return name_; }
  bool valid() const { return static_cast<bool>(builder_); }
  // Runs the builder (inside a build scope owned by the caller).
  GameObject* Build() const { return builder_ ? builder_() : nullptr; }

  static const Prefab& Register(std::string name, Builder builder);
  static const Prefab* Find(const std::string& name);  // nullptr when unknown

 private:
  std::string name_;
  Builder builder_;
};

// Copies of a prefab; the root is named "<name>(Clone)". Awake and OnEnable of
// the copy run once it is placed.
GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr, bool instantiateInWorldSpace = false);
GameObject* Instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);

template <class T>
T* InstantiateAs(const Prefab& prefab, Transform* parent = nullptr, bool instantiateInWorldSpace = false);
template <class T>
T* InstantiateAs(const Prefab& prefab, const Vector3& position, const Quaternion& rotation,
                 Transform* parent = nullptr);

}  // namespace engine

#include "engine/core/GameObject.h"

namespace engine {
template <class T>
T* InstantiateAs(const Prefab& prefab, Transform* parent, bool instantiateInWorldSpace) {
  GameObject* go = Instantiate(prefab, parent, instantiateInWorldSpace);
  return go ? go->GetComponent<T>() : nullptr;
}
template <class T>
T* InstantiateAs(const Prefab& prefab, const Vector3& position, const Quaternion& rotation, Transform* parent) {
  GameObject* go = Instantiate(prefab, position, rotation, parent);
  return go ? go->GetComponent<T>() : nullptr;
}
}  // namespace engine
