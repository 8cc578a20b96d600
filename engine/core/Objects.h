#pragma once
// Object lifetime and lookup, as free functions the game calls anywhere.
#include <vector>

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"

namespace engine {

// Destroyed at the end of the frame (or after `delay` seconds of game time);
// usable until then. A GameObject takes its children and components with it.
void Destroy(Object* object, float delay = 0.0f);
void DestroyImmediate(Object* object);
// Keeps the object's root alive across scene loads.
void DontDestroyOnLoad(Object* object);

template <class T>
T* FindObjectOfType(bool includeInactive = false) {
  for (auto& go : Context::Current().objects()) {
    if (!go || (!includeInactive && !go->activeInHierarchy())) continue;
    if (auto* t = go->GetComponent<T>()) return t;
  }
  return nullptr;
}

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
  std::vector<T*> out;
  for (auto& go : Context::Current().objects()) {
    if (!go || (!includeInactive && !go->activeInHierarchy())) continue;
    for (T* t : go->GetComponents<T>()) out.push_back(t);
  }
  return out;
}

GameObject* FindGameObject(const std::string& name);
GameObject* FindWithTag(const std::string& tag);

}  // namespace engine
