#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

// One throw's piece of the HUD's distance bar: a fill the HUD widens as the box
// flies and a label with the distance, shown once the piece is wide enough.
class UIProgressSection : public engine::Behaviour {
 public:
  static constexpr float kLabelMinWidth = 50;

  engine::Ref<engine::Text> distanceText;
  engine::Ref<engine::Image> fill;
  engine::Ref<engine::RectTransform> rectTransform;

  void Awake() override;
  void SetText(float distance);
  void SetColor(const engine::Color& color);
};

}  // namespace game
