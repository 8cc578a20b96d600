#pragma once
#include "engine/core/GameObject.h"

namespace engine {

// Finding and calling pointer-event handlers on objects.
class ExecuteEvents {
 public:
  // The first enabled component of `go` implementing THandler, or null.
  template <class THandler>
  static THandler* HandlerOn(GameObject* go) {
    if (!go || !go->activeInHierarchy()) return nullptr;
    for (auto& c : go->components()) {
      auto* h = dynamic_cast<THandler*>(c.get());
      if (!h) continue;
      Behaviour* b = c->asBehaviour();
      if (b && !b->enabled()) continue;
      return h;
    }
    return nullptr;
  }

  // The nearest object from `go` up its parents that handles THandler.
  template <class THandler>
  static GameObject* GetEventHandler(GameObject* go) {
    for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
      if (HandlerOn<THandler>(t->gameObject())) return t->gameObject();
    return nullptr;
  }

  // Calls `fn(handler)` on every handler component of `go`; true when there was one.
  template <class THandler, class F>
  static bool Execute(GameObject* go, F&& fn) {
    if (!go || !go->activeInHierarchy()) return false;
    bool any = false;
    for (size_t i = 0; i < go->components().size(); ++i) {
      Component* c = go->components()[i].get();
      auto* h = dynamic_cast<THandler*>(c);
      Behaviour* b = c->asBehaviour();
      if (!h || (b && !b->enabled())) continue;
      any = true;
      fn(*h);
    }
    return any;
  }

  // Execute on the nearest handler up the hierarchy; the object that handled it, or null.
  template <class THandler, class F>
  static GameObject* ExecuteHierarchy(GameObject* go, F&& fn) {
    GameObject* target = GetEventHandler<THandler>(go);
    if (target) Execute<THandler>(target, fn);
    return target;
  }
};

}  // namespace engine
