#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenSequence.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
class Prefab;
}

namespace game {

// Short floating messages in the world (gun shots, the obstacle shop), from a fixed
// pool: the oldest label is reused, even while it still shows. Each label is a text
// on the helper's screen canvas that follows its world point through the main camera.
class WorldTextHelper : public engine::Behaviour {
 public:
  // A copy of the template: its root and its text (whose drop shadow, when the
  // template gives it one, keeps it readable over a bright sky or a white sheet).
  struct Label {
    engine::Ref<engine::RectTransform> root;
    engine::Ref<engine::Text> text;
    engine::Vector3 world{0, 0, 0};
  };

  const engine::Prefab* worldTextPrefab = nullptr;
  int poolSize = 15;
  // The callers give font sizes of 3D text in the world; the labels are drawn on a
  // screen canvas, where one world size unit is this many canvas units.
  float fontScale = 18;
  // Oldest first.
  std::vector<std::shared_ptr<Label>> pool;

  void Awake() override;
  void LateUpdate() override;

  void ShowText(const std::string& text, const engine::Vector3& position, float delay, float duration,
                const engine::Color& color, float fontSize);
  void QuickShotText(const std::string& text, const engine::Vector3& position, const engine::Vector2& offset,
                     float delay, float duration, const engine::Color& color, float fontSize);

 private:
  // The oldest label made ready to show, moved to the end of the pool; null for none.
  std::shared_ptr<Label> Take(const std::string& text, const engine::Vector3& position, const engine::Color& color,
                              float fontSize);
  // The point on the screen where the label at `screen` (its world point's) shows whole.
  static engine::Vector3 OnScreen(const Label& label, const engine::Vector3& screen);
  // The label fading from full to nothing (its shadow with it).
  static engine::tween::TweenSequence Fade(const Label& label, float duration);
};

}  // namespace game
