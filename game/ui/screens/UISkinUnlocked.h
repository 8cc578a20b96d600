#pragma once
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/framework/UIPanel.h"

namespace engine {
class MeshFilter;
class MeshRenderer;
class Prefab;
struct Sprite;
}  // namespace engine

namespace game {

class WatchAdButton;

// The free box skin offered when the skin progress bar is full: the next skin of
// the remote unlock order hangs on a rope, and watching a rewarded ad makes it
// the player's own and selected. The player may also decline.
class UISkinUnlocked : public UIPanel {
 public:
  static constexpr const char* kPlacement = "ad_rewarded_unlock_box_skin";

  UISkinUnlocked() { type = PanelType::SkinUnlocked; }

  engine::Ref<engine::Transform> ropeHolder;
  engine::Ref<engine::RectTransform> previewHolder;
  engine::Ref<engine::RectTransform> titleRibbon;
  engine::Ref<engine::GameObject> unlockedTitleRibbon;
  engine::Ref<engine::GameObject> okBtn;
  engine::Ref<engine::GameObject> noThanksBtn;
  engine::Ref<engine::MeshFilter> boxMeshFilter;
  engine::Ref<engine::MeshRenderer> boxMeshRenderer;
  engine::Ref<WatchAdButton> watchAdBtn;
  engine::Ref<engine::Button> panelAsButton;
  engine::Ref<engine::Image> gradientBg;
  engine::Ref<engine::Text> rarityText;
  const engine::Sprite* uncommonBgSprite = nullptr;
  const engine::Sprite* rareBgSprite = nullptr;
  const engine::Sprite* epicBgSprite = nullptr;

  int skinIndex = 0;

  void Setup(int skin);
  void SetupAdButton();
  void ShowSkin();
  void AnimateIn();
  void EnableButtons();
  void OnSkinRewarded();
};

}  // namespace game
