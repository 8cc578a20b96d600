/*
 * Forwards object lifetime requests to the current Context and searches its object list by name or
 * tag.
 */
#include "engine/core/Objects.h"

namespace engine {

void Destroy(Object* object, float delay) { Context::Current().Destroy(object, delay); }
void DestroyImmediate(Object* object) { Context::Current().DestroyImmediate(object); }

// A component stands for the GameObject that owns it; an object of any other type is ignored.
void DontDestroyOnLoad(Object* object) {
  if (auto* go = dynamic_cast<GameObject*>(object)) {
    Context::Current().DontDestroyOnLoad(go);
  } else if (auto* c = dynamic_cast<Component*>(object)) {
    Context::Current().DontDestroyOnLoad(c->gameObject());
  }
}

GameObject* FindGameObject(const std::string& name) {
  // The first active match in list order wins, and empty entries are skipped.
  for (auto& go : Context::Current().objects())
    if (go && go->activeInHierarchy() && go->name == name) return go.get();
  return nullptr;
}

GameObject* FindWithTag(const std::string& tag) {
  for (auto& go : Context::Current().objects())
    if (go && go->activeInHierarchy() && go->tag == tag) return go.get();
  return nullptr;
}

}  // namespace engine
