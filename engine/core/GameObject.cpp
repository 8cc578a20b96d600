/*
 * Builds objects and keeps their component list, scene membership and cached active flag
 * consistent. An object owns its components, the context owns the object, and a scene's `roots_`
 * holds plain pointers to parentless objects. Changes to the active flag or the parent end in
 * RefreshActiveInHierarchy, which tells the context only when the effective state changed.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Assert.h"
#include "engine/core/Context.h"
#include "engine/core/Scene.h"

namespace engine {

GameObject::GameObject(std::string n, std::unique_ptr<Transform> t) : name(std::move(n)) {
  transform_ = t.get();
  t->gameObject_ = this;
  // The transform goes in first, so the destructor, which pops from the back, frees it last.
  components_.push_back(std::move(t));
}

GameObject::~GameObject() {
  // Components hold pointers to their object: free them first, the transform last.
  while (!components_.empty()) components_.pop_back();
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
  return CreateImpl(std::move(name), parent, std::make_unique<Transform>());
}

GameObject* GameObject::CreateImpl(std::string name, Transform* parent, std::unique_ptr<Transform> t) {
  Context& ctx = Context::Current();
  std::unique_ptr<GameObject> owned(new GameObject(std::move(name), std::move(t)));
  GameObject* go = owned.get();
  // Every object starts as a root of the active scene, even when a parent is given; SetParent runs
  // only once the context owns it.
  go->scene_ = &ctx.activeScene();
  go->scene_->roots_.push_back(go);
  ctx.OnObjectCreated(std::move(owned));
  go->transform_->OnAttached();
  if (parent) {
    // A new object takes its parent's layer-free local placement at the origin.
    go->transform_->SetParent(parent, false);
  }
  return go;
}

void GameObject::SetLayer(int layer) { layer_ = std::clamp(layer, 0, 31); }

void GameObject::SetActive(bool value) {
  if (activeSelf_ == value) return;
  activeSelf_ = value;
  RefreshActiveInHierarchy();
}

void GameObject::RefreshActiveInHierarchy() {
  Transform* p = transform_->parent();
  bool want = activeSelf_ && (p ? p->gameObject()->activeInHierarchy_ : true);
  // Under an inactive parent, SetActive changes just `activeSelf_` and stops here. Descendants
  // depend on this flag, so they need no visit either.
  if (want == activeInHierarchy_) return;
  // Update the cached flags of the whole affected subtree first, then run callbacks.
  struct Walk {
    static void Apply(GameObject& g, bool parentActive) {
      g.activeInHierarchy_ = g.activeSelf_ && parentActive;
      for (Transform* c : g.transform_->children()) Apply(*c->gameObject(), g.activeInHierarchy_);
    }
  };
  Walk::Apply(*this, p ? p->gameObject()->activeInHierarchy_ : true);
  Context::Current().OnActiveInHierarchyChanged(*this);
}

void GameObject::Attach(std::unique_ptr<Component> c) {
  ENGINE_ASSERT(c->gameObject_ == nullptr || c->gameObject_ == this, "a component can belong to one object only");
  c->gameObject_ = this;
  // Taken before the move, which empties `c`. The component is already in the list when the hooks
  // run.
  Component* raw = c.get();
  components_.push_back(std::move(c));
  ++componentsVersion_;
  raw->OnAttached();
  Context::Current().OnComponentAttached(*raw);
}

// Hands ownership to the caller, or returns null if `c` is not here. The component's `gameObject_`
// stays set.
std::unique_ptr<Component> GameObject::Detach(Component* c) {
  for (auto it = components_.begin(); it != components_.end(); ++it) {
    if (it->get() == c) {
      auto owned = std::move(*it);
      components_.erase(it);
      ++componentsVersion_;
      return owned;
    }
  }
  return nullptr;
}

void GameObject::OnParentChanged(GameObject* oldParent) {
  Transform* p = transform_->parent();
  // Must come before SetSceneRecursive, which overwrites the `scene_` whose root list still holds
  // this object.
  if (!oldParent && scene_) std::erase(scene_->roots_, this);
  if (p) {
    SetSceneRecursive(p->gameObject()->scene_);
  } else if (scene_) {
    scene_->roots_.push_back(this);
  }
  RefreshActiveInHierarchy();
}

void GameObject::SetSceneRecursive(Scene* scene) {
  scene_ = scene;
  for (Transform* c : transform_->children()) c->gameObject()->SetSceneRecursive(scene);
}

int GameObject::RootIndex() const {
  if (!scene_) return 0;
  auto& r = scene_->roots_;
  return static_cast<int>(std::find(r.begin(), r.end(), this) - r.begin());
}

void GameObject::SetRootIndex(int index) {
  if (!scene_) return;
  auto& r = scene_->roots_;
  // Removed before clamping, so `index` is the final position: with roots A, B, C, moving A to 2
  // gives B, C, A.
  std::erase(r, this);
  index = std::clamp(index, 0, static_cast<int>(r.size()));
  r.insert(r.begin() + index, this);
}

}  // namespace engine
