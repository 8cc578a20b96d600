#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace game {

class UIBoxIndicator;

// Drives the box indicator: while a thrown box is off the screen or behind the
// camera, the icon fades in at the screen's edge on the box's side, and it fades
// out once the box is back in view or the throw has ended.
class UIBoxTracker : public engine::Behaviour {
 public:
  engine::Ref<UIBoxIndicator> indicator;
  // Canvas units kept between the icon's centre and the screen's edge.
  float edgeMargin = 90;

  void LateUpdate() override;
  void OnDisable() override;

  bool shown() const { return shown_; }
  // False when a box at this viewport point is in view; otherwise true, with `at`
  // the point of the screen (0..1 each way, `margin` kept from the edges) where
  // the icon stands for it.
  static bool EdgePoint(engine::Vector3 viewport, engine::Vector2 margin, engine::Vector2& at);

 private:
  void SetShown(bool shown);
  bool shown_ = false;
};

}  // namespace game
