#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Layers.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/core/PrefabRef.h"
#include "game/ui/framework/UIPanel.h"

namespace engine {
class RectTransform;
}  // namespace engine

namespace game {

class UICell;
class UITab;

// The customisation shop: box skins always, and the characters (crane) or the
// slingshot skins (slingshot). The cells buy and equip; a tap on a cell tries the
// item on in the 3D preview above the grid, and a choice is applied to the
// world behind the screen at once. Rebuilt every time it opens.
class UICustomize : public UIPanel {
 public:
  UICustomize() {
    type = PanelType::Customize;
    usesPerspective = true;
  }

  // Set in the scene.
  PrefabRef skinCellPrefab;
  PrefabRef characterCellPrefab;
  PrefabRef slingshotCellPrefab;
  engine::Ref<engine::Transform> grid;
  engine::Ref<engine::Transform> characterGrid;
  engine::Ref<engine::Transform> slingshotGrid;
  // The rope with the hanging box; its first child's first child carries the box.
  engine::Ref<engine::Transform> ropeHolder;
  engine::Ref<engine::Transform> characterHolder;
  engine::Ref<engine::Transform> slingshotHolder;
  engine::Ref<engine::RectTransform> upperPanel;
  engine::Ref<engine::RectTransform> lowerPanel;
  std::vector<engine::Ref<UITab>> tabs;  // the box skins tab first
  PrefabRef previewBoxPrefab;
  // The layer the big previews are drawn on; the perspective UI camera is given it while open.
  int previewLayer = engine::Layers::UI;

  // Kept, in display order.
  std::vector<engine::Ref<UICell>> skinCells;
  std::vector<engine::Ref<UICell>> characterCells;
  std::vector<engine::Ref<UICell>> slingshotCells;

  void OnEnable() override;

  // A tab was switched on: the others go off.
  void TabToggled(UITab* tab);
  // Leaves the screen (the close button).
  void Exit();

  void Fill();
  void RefreshBuyButtons();
  void OnCellSelected(UICell* cell);
  void OnCellActivated(UICell* cell);
  void ShowBoxPreview(int skin);
  void ShowCharacterPreview(int type);
  void ShowSlingshotPreview(int type);

 private:
  void SetupTab(UITab& tab);
  template <class TCell>
  void AddCell(const PrefabRef& prefab, engine::Transform* parent, std::vector<engine::Ref<UICell>>& list, int id);
  std::vector<engine::Ref<UICell>>& ListOf(UICell* cell);
  void ShowPreviewOf(UICell* cell);
  void BuildBoxPreview(int skin);
  void BuildCharacterPreview(int type);
  void BuildSlingshotPreview(int type);
  void AnimateIn();
  void SwingRope();
  void CloseCustomize();
  void ShowPreviewLayer();
};

}  // namespace game
