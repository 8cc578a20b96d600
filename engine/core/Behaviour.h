#pragma once
#include <cstddef>
#include <utility>
#include <vector>

#include "engine/core/Assert.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Subscription.h"

namespace engine {

class Collider;
class Collision;

// A component with an enabled switch and the engine's callbacks, all optional.
// Awake runs once when its object is first active in the hierarchy (even if the
// behaviour itself is disabled); Start runs once before the first Update it gets.
class Behaviour : public Component {
 public:
  Behaviour() { behaviour_ = this; }
  bool enabled() const { return enabled_; }
  void SetEnabled(bool value);
  bool isActiveAndEnabled() const;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // A class that does not override one of these three never hears it again
  // after the first call: the frame loops skip it. So an override never calls
  // these bases (Behaviour::Update() would switch its own class off).
  virtual void FixedUpdate() { unused_ |= kFixedUpdate; }
  virtual void Update() { unused_ |= kUpdate; }
  virtual void LateUpdate() { unused_ |= kLateUpdate; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  // Debug drawing through Gizmos, called once a frame while gizmos are switched on.
  virtual void OnDrawGizmos() {}

  virtual void OnCollisionEnter(const Collision& /*collision*/) {}
  virtual void OnCollisionStay(const Collision& /*collision*/) {}
  virtual void OnCollisionExit(const Collision& /*collision*/) {}
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}

  enum FrameCallback : unsigned char { kFixedUpdate = 1, kUpdate = 2, kLateUpdate = 4 };
  // False once the class has shown it leaves `callback` empty.
  bool hears(FrameCallback callback) const { return !(unused_ & callback); }

  bool awoken() const { return awoken_; }
  bool started() const { return started_; }

  // Events this behaviour hears, owned by it so no handler outlives it: the
  // handler may capture `this`. ListenWhileEnabled is for OnEnable: the engine
  // ends it right after OnDisable (so a re-enable subscribes afresh).
  // ListenUntilDestroyed hears while disabled too and ends right after OnDestroy.
  // Either way a handler whose behaviour an earlier handler disabled or
  // destroyed hears no more of that raise.
  template <class... Args, class F>
  void ListenWhileEnabled(Event<Args...>& event, F&& handler) {
    ENGINE_ASSERT(enableCalled_,
                  "ListenWhileEnabled outside OnEnable would never be ended by a disable: call it from OnEnable, "
                  "or use ListenUntilDestroyed from Awake or Start");
    whileEnabled_.push_back(event.Subscribe(std::forward<F>(handler)));
  }
  template <class... Args, class F>
  void ListenUntilDestroyed(Event<Args...>& event, F&& handler) {
    untilDestroyed_.push_back(event.Subscribe(std::forward<F>(handler)));
  }

 private:
  friend class Context;
  friend class GameObject;
  // The engine's ends of the two kinds of subscription.
  void EndWhileEnabledSubscriptions() { whileEnabled_.clear(); }
  void EndAllSubscriptions() {
    whileEnabled_.clear();
    untilDestroyed_.clear();
  }
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enableCalled_ = false;  // OnEnable ran and OnDisable has not yet
  bool startQueued_ = false;
  unsigned char unused_ = 0;  // the frame callbacks this class leaves empty
  size_t registryIndex_ = static_cast<size_t>(-1);
  std::vector<Subscription> whileEnabled_;
  std::vector<Subscription> untilDestroyed_;
};

}  // namespace engine
