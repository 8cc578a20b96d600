#pragma once
#include <string>
#include <typeinfo>

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/platform/Application.h"

namespace game {

// A scene singleton base: the instance found in the scene, or a new object named
// after the type + " (Singleton)" that survives scene loads. Nothing in the game
// derives from it.
template <class T>
class Singleton : public engine::Behaviour {
 public:
  static T* Instance() {
    Slot& s = slot();
    if (s.destroyed || engine::Application::quitRequested()) {
      engine::Log::Warning(std::string("[Singleton] Instance '") + typeid(T).name() +
                           "' already destroyed. Returning null.");
      return nullptr;
    }
    if (!s.instance) {
      s.instance = engine::FindObjectOfType<T>();
      if (!s.instance) {
        auto* go = engine::GameObject::Create(std::string(typeid(T).name()) + " (Singleton)");
        s.instance = go->AddComponent<T>();
        engine::DontDestroyOnLoad(go);
      }
    }
    return s.instance.get();
  }

  void OnDestroy() override {
    if (slot().instance.get() == static_cast<T*>(this)) slot().destroyed = true;
  }

 private:
  struct Slot {
    engine::Ref<T> instance;
    bool destroyed = false;
  };
  static Slot& slot() { return engine::Context::Current().Require<Slot>(); }
};

}  // namespace game
