#pragma once
#include <functional>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/physics/SpawnableType.h"

namespace engine {
class Material;
class Prefab;
}  // namespace engine

namespace game {

// One obstacle offer of the build-mode shop: the obstacle's icon, name and hammer
// price for the next one of its kind in this world. Greyed and not clickable
// while the player cannot afford it.
class UISpawnCell : public engine::Behaviour {
 public:
  static constexpr const char* kEffectAmount = "_EffectAmount";

  std::function<void(UISpawnCell*)> onSelect;
  engine::Ref<engine::GameObject> selectedState;
  engine::Ref<engine::GameObject> defaultLabel;
  engine::Ref<engine::GameObject> freeLabel;
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Text> priceText;
  engine::Ref<engine::Text> nameText;
  std::shared_ptr<engine::Material> grayscaleMat;

  const engine::Prefab* spawnable = nullptr;
  SpawnableType type = SpawnableType::Invalid;
  int price = 0;
  bool isFree = false;
  int effectAmountId = 0;

  void OnEnable() override;
  void OnDisable() override;

  // Fills the cell for the obstacle type. A type without a template, without a
  // price list or with a price of 0 cannot be offered: the cell destroys itself
  // and the call answers false.
  bool Setup(SpawnableType spawnableType, bool free);
  void SetSelected();
  void SetDeselected();
  void SetGrayscale(bool on);
  void RefreshAffordable();

  const engine::Prefab* GetSpawnObject() const { return spawnable; }
  int GetPrice() const { return price; }
  bool IsFree() const { return isFree; }
  bool IsDropped() const { return dropped_; }

 private:
  void BindButton();
  void Drop();

  int clickHandle_ = 0;
  bool dropped_ = false;
};

}  // namespace game
