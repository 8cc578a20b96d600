#pragma once
#include <cstddef>

#include "engine/core/Component.h"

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

 private:
  friend class Context;
  friend class GameObject;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enableCalled_ = false;  // OnEnable ran and OnDisable has not yet
  bool startQueued_ = false;
  unsigned char unused_ = 0;  // the frame callbacks this class leaves empty
  size_t registryIndex_ = static_cast<size_t>(-1);
};

}  // namespace engine
