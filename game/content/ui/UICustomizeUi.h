#pragma once

namespace engine {
class Transform;
}

namespace game {

class UICustomize;

// The customisation screen: the stage with the hanging box, the character and
// the slingshot previews, the card with its tabs and cell grids, and the cell
// templates ("UISkinCell", "UICharacterCell", "UISlingshotCell", "PreviewBox").
UICustomize* BuildCustomizeScreen(engine::Transform* canvas);

}  // namespace game
