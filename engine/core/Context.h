#pragma once
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Assert.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace engine {

class AsyncOperation;
class Behaviour;
class Component;
class GameObject;

// Everything one running engine holds: objects, behaviours in creation order,
// scenes, clocks, the random generator, pending destroys and the subsystem
// services. One context is current at a time; the runtime makes its own current
// at each entry. A new context becomes current; one that ends leaves none
// current (never a freed one), so `TryCurrent()` is null or alive.
class Context {
 public:
  Context();
  ~Context();
  Context(const Context&) = delete;
  Context& operator=(const Context&) = delete;

  static Context& Current();
  static Context* TryCurrent();
  static void SetCurrent(Context* context);

  TimeState& time() { return time_; }
  RandomState& random() { return random_; }

  // Per-type lookups, one contract for all (docs/lifetimes.md):
  // - Find<T>(): may be null. Services the runtime installed with SetService and
  //   owns (Runtime::Keep): renderer, audio, HTTP, ads, tweens... Absent headless
  //   or in a bare harness; every caller checks.
  // - Require<T>(): always there. Per-context state owned by the context, made on
  //   first use (default-constructed) and freed with it, or a service installed
  //   before anything asks for it.
  template <class T>
  T* Find() const {
    const size_t slot = ServiceSlot<T>();
    return slot < services_.size() ? static_cast<T*>(services_[slot]) : nullptr;
  }
  template <class T>
  T& Require() {
    T* s = Find<T>();
    if (!s) {
      if constexpr (std::is_default_constructible_v<T>) {
        auto owned = std::make_shared<T>();
        s = owned.get();
        extensions_.push_back(std::move(owned));
        SetService<T>(s);
      } else {
        ENGINE_ASSERT(s, "a required service was never installed");
        if (!s) std::abort();  // release builds too: a null here is a wiring fault
      }
    }
    return *s;
  }
  // Registers a service the caller owns (null removes it); the context never frees it.
  template <class T>
  void SetService(T* service) {
    const size_t slot = ServiceSlot<T>();
    if (slot >= services_.size()) services_.resize(slot + 1, nullptr);
    services_[slot] = service;
  }

  // Builds: objects created inside get their Awake/OnEnable once the outermost build ends,
  // so builders can set fields first.
  void BeginBuild();
  void EndBuild();
  bool building() const { return buildDepth_ > 0; }

  // The behaviour loops of the frame.
  void RunStarts();
  void RunFixedUpdate();
  void RunUpdate();
  void RunLateUpdate();
  void BroadcastApplicationPause(bool paused);
  void BroadcastDrawGizmos();
  void BroadcastApplicationFocus(bool focused);

  // Destruction
  void Destroy(Object* object, float delay);
  void DestroyImmediate(Object* object);
  void ProcessDestroys();  // end of frame
  void DontDestroyOnLoad(GameObject* go);

  // True when `go` is one of this context's objects (not another context's).
  bool Owns(const GameObject& go) const;

  // Objects in creation order (entries may be null until the end of the frame).
  const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
  const std::vector<Behaviour*>& behaviours() const { return behaviours_; }

  // Scenes
  Scene& activeScene() { return *activeScene_; }
  Scene& persistentScene() { return *persistentScene_; }
  Scene* FindLoadedScene(const std::string& name);

  // Raised when a behaviour stops being enabled-and-active, and before an object is freed.
  Event<Behaviour&> behaviourDisabled;
  Event<Object&> objectDestroying;

  // Internal hooks used by GameObject, Behaviour and SceneManager.
  void OnBehaviourEnabledChanged(Behaviour& b);
  void OnObjectCreated(std::unique_ptr<GameObject> go);
  void OnComponentAttached(Component& c);
  void OnActiveInHierarchyChanged(GameObject& root);
  void DestroyComponentNow(Component& c);
  void DestroyGameObjectNow(GameObject& go);
  // Makes `scene` the active one and hands back the previous active scene (already unloaded).
  std::unique_ptr<Scene> ReplaceActiveScene(std::unique_ptr<Scene> scene);
  void UnloadScene(Scene& scene);

  // Invokes a behaviour callback; an exception is logged, with where it came
  // from as its stack trace, and ends only that call.
  template <class F>
  static void Guard(Behaviour& b, const char* callback, F&& f);
  // `BoxController.Update () on "Box(Clone)"`.
  static std::string CallbackSite(const Behaviour& b, const char* callback);

 private:
  // Each service type's place in `services_`, the same in every context: found
  // by index on the hot paths (a hashed type name costs more than the work of
  // many callers).
  static size_t NewServiceSlot();
  template <class T>
  static size_t ServiceSlot() {
    static const size_t slot = NewServiceSlot();
    return slot;
  }

  // For each of FixedUpdate, Update and LateUpdate, the registry indices of the
  // behaviours that may hear it (the others would cost a visit every pass).
  struct Hearing {
    std::vector<uint32_t> indices;
    bool dirty = true;
  };
  void RebuildHearing(Hearing& hearing, Behaviour::FrameCallback callback);
  void InvalidateHearing();
  template <class F>
  void RunFrameCallback(Hearing& hearing, Behaviour::FrameCallback callback, const char* name, F&& f);

  void ActivateBehaviour(Behaviour& b);
  void EnableBehaviour(Behaviour& b);
  void DisableBehaviour(Behaviour& b);
  void QueueStart(Behaviour& b);
  void FreeGameObject(GameObject& go);
  void Compact();

  TimeState time_;
  RandomState random_;
  std::vector<void*> services_;
  std::vector<std::shared_ptr<void>> extensions_;

  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<Behaviour*> behaviours_;
  std::vector<Ref<Behaviour>> startQueue_;
  struct PendingDestroy {
    Ref<Object> object;
    double due;  // scaled time; negative = end of this frame
  };
  std::vector<PendingDestroy> destroyQueue_;
  int buildDepth_ = 0;
  std::vector<Ref<GameObject>> buildList_;
  bool needsCompact_ = false;
  Hearing hearing_[3];
  uint64_t compactions_ = 0;

  std::vector<std::unique_ptr<Scene>> scenes_;
  Scene* activeScene_ = nullptr;
  Scene* persistentScene_ = nullptr;
};

// RAII build scope.
class BuildScope {
 public:
  BuildScope() { Context::Current().BeginBuild(); }
  ~BuildScope() { Context::Current().EndBuild(); }
  BuildScope(const BuildScope&) = delete;
  BuildScope& operator=(const BuildScope&) = delete;
};

template <class F>
void Context::Guard(Behaviour& b, const char* callback, F&& f) {
  // Read before the call: the callback may destroy its own object.
  Ref<Behaviour> self(&b);
  try {
    f();
  } catch (const std::exception& e) {
    Log::Exception(e, self ? CallbackSite(b, callback) : std::string(callback));
  } catch (...) {
    Log::Write(LogKind::Exception, "unknown exception", self ? CallbackSite(b, callback) : std::string(callback));
  }
}

}  // namespace engine
