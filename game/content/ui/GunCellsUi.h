#pragma once
#include "engine/core/Math.h"

namespace engine {
class MeshRenderer;
class RectTransform;
class Transform;
}  // namespace engine

namespace game {

class UIGunCell;

// The look the gun cells and the gun previews share: rarity cards, selection
// frames and the holder that poses a gun's model side-on.
namespace GunCellsUi {

// Green, blue and purple by rarity, for cards, glows and shadows.
engine::Color RarityColor(int rarityIndex);
// The card sprites and frames of the rarities, and the grey empty card.
void GiveRarityLooks(UIGunCell& cell);
const char* SelectedFrame(int rarityIndex);
// A holder that shows a gun about `length` layout units long, turned to the viewer.
engine::Transform* ModelHolder(engine::Transform* parent, engine::Vector2 position, float length);
// A soft flat disc under a model.
engine::MeshRenderer* ShadowCatcher(engine::Transform* parent, engine::Vector2 position, float width);
// Registers the cell templates: "UIInventoryCell", "UILoadoutCell", "UIShopCell", "OutOfStockCell".
void RegisterCellPrefabs();

}  // namespace GunCellsUi

}  // namespace game
