#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Prefab;
class RectTransform;
}  // namespace engine

namespace game {

// A sheet that slides up with one row per configured upgrade. It raises levels
// for testing; the prices are only shown.
class UIUpgrades : public engine::Behaviour {
 public:
  const engine::Prefab* uiUpgradePrefab = nullptr;
  engine::Ref<engine::RectTransform> list;
  engine::Ref<engine::RectTransform> rect;

  void Awake() override;
  void Show();
  void Hide();

 private:
  engine::RectTransform* Rect();
};

}  // namespace game
