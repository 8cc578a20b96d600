#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider;
class Rigidbody;
class Transform;
}  // namespace engine

namespace game {

// Base of the launchers: holds the box under `boxPosition`, measures the throw
// and tells whether the box has reached the finish zone.
class BoxController : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> boxPosition;  // parent under which the box is created
  engine::Ref<engine::Transform> boxVisual;    // the box's visible node
  engine::Ref<engine::Rigidbody> boxRigidbody;
  engine::Ref<engine::Collider> boxCollider;
  float distance = 0;
  bool detached = false;
  bool failed = false;

  engine::Transform* GetBoxVisual() const { return boxVisual.get(); }
  engine::Rigidbody* GetBoxRigidbody() const { return boxRigidbody.get(); }
  // Centre of the box collider's world bounds (the gun's aim point); the launcher's
  // own position while there is no box.
  engine::Vector3 GetBoxWorldCenter() const;
  // The box collider's world bounds touch the finish trigger's bounds.
  bool HasReachedFinish() const;
  bool IsValid() const { return !failed; }
  bool IsDetached() const { return detached; }

  void OnEnable() override { Init(); }
  // Set-up when the launcher's object is enabled: the launcher hands itself to the player.
  virtual void Init();

  // The slingshot launcher answers true; the crane and this base false.
  virtual bool IsSlingshot() const { return false; }
  // The end of a throw, once the box is at rest.
  virtual void OnBoxStopped() { detached = false; }
};

}  // namespace game
