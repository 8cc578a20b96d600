#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}

namespace game {

// An icon that points out the box while it is off the screen; it fades in and out.
class UIBoxIndicator : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> icon;

  void ShowIcon();
  void HideIcon();
};

}  // namespace game
