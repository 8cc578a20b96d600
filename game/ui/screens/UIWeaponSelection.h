#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/core/ItemTypes.h"
#include "game/ui/framework/UIPanel.h"

namespace engine {
class Image;
class MeshRenderer;
class Prefab;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace game {

class UIInventoryCell;
class UILoadoutCell;

// The owned guns, ordered by rarity, and the loadout slots they are carried in,
// with a large preview of the chosen gun. The loadout is saved when it closes.
class UIWeaponSelection : public UIPanel {
 public:
  UIWeaponSelection() { type = PanelType::WeaponSelection; }

  engine::Ref<engine::Text> nameText;
  engine::Ref<engine::Image> previewBackground;
  engine::Ref<engine::Image> glow;
  engine::Ref<engine::Transform> weaponHolder;
  engine::Ref<engine::Transform> inventory;
  engine::Ref<engine::Transform> loadout;
  engine::Ref<engine::MeshRenderer> shadowCatcher;
  engine::Ref<engine::RectTransform> upperPanel;
  engine::Ref<engine::RectTransform> lowerPanel;
  engine::Ref<engine::RectTransform> inventoryMask;
  engine::Ref<engine::Image> bgTint;
  const engine::Prefab* uiInventoryCellPrefab = nullptr;
  const engine::Prefab* uiLoadoutCellPrefab = nullptr;
  engine::Color uncommonColor, rareColor, epicColor;
  engine::Color uncommonGlow, rareGlow, epicGlow;
  engine::Color uncommonShadow, rareShadow, epicShadow;

  std::vector<engine::Ref<UIInventoryCell>> inventoryCells;
  std::vector<engine::Ref<UILoadoutCell>> loadoutCells;

  void OnEnable() override;
  void OnDisable() override;

  void SetSelected(GunType gun);
  void Equip(GunType gun);
  void ResetLoadoutState();
  bool GunInLoadout(GunType gun) const;
  engine::RectTransform* InventoryMask() const { return inventoryMask.get(); }

  // The owned gun types in the table's order, stably ordered by rarity.
  static std::vector<GunType> GunsSortedByRarity(const std::vector<GunType>& types);

 private:
  void FillInventory();
  void FillLoadout();
  void AnimateIn();
  void ApplyRarityColors(Rarity rarity);
  void OfferEquip(GunType gun);
  void SaveLoadout();
};

}  // namespace game
