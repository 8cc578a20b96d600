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
// The cell and preview templates above, and the name of the previews' layer.
void RegisterCustomizeTemplates();

}  // namespace game
