#pragma once
#include <limits>
#include <string>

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

 private:
  // A piece narrower than its label pushes the label right, over the empty bar,
  // rather than out past the bar's start.
  void KeepLabelInside();
  engine::Vector2 labelStart_{0, 0};
  // The label last written and what it was made from: a frame whose distance
  // did not move formats nothing.
  float shownDistance_ = std::numeric_limits<float>::quiet_NaN();  // matches no distance
  std::string shownUnit_;
  std::string shownText_;
};

}  // namespace game
