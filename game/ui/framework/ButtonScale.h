#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

// Press feedback: the button (or its content) shrinks while the pointer is down
// on it, and only when it can be pressed; it always returns on release.
class ButtonScale : public engine::Behaviour, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
 public:
  bool useCutomScale = false;
  engine::Vector3 normalScale{1, 1, 1};
  engine::Ref<engine::GameObject> content_sprite;
  float scaleTo = 0.9f;

  virtual void Press();
  virtual void Release();

  void OnPointerDown(engine::PointerEventData&) override { Press(); }
  void OnPointerUp(engine::PointerEventData&) override { Release(); }

 private:
  engine::Transform* Target() const;
};

}  // namespace game
