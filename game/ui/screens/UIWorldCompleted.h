#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/physics/SpawnableType.h"
#include "game/ui/framework/UIPanel.h"

namespace engine {
struct Sprite;
}

namespace game {

class UIScaleAnim;

// The screen after a completed world: the level just done, the world now
// entered, the obstacle it unlocks, and the remaining hammers flown into coins.
class UIWorldCompleted : public UIPanel {
 public:
  static constexpr int kMaxHammerIcons = 7;
  static constexpr int kMaxCoinIcons = 50;
  static constexpr float kHammerDelay = 0.5f;

  UIWorldCompleted() { type = PanelType::WorldCompleted; }

  engine::Ref<engine::Text> worldText, levelText;
  engine::Ref<engine::Image> worldIcon;
  engine::Ref<engine::CanvasGroup> glows;
  engine::Ref<engine::RectTransform> unlockUI;
  engine::Ref<engine::Text> unlockName;
  engine::Ref<engine::Image> unlockIcon;
  engine::Ref<engine::CanvasGroup> unlockTextBg;
  const engine::Sprite* comingSoon = nullptr;
  engine::Ref<engine::GameObject> transfer;
  engine::Ref<engine::RectTransform> hammers, coins;
  engine::Ref<engine::Text> hammersValue, coinsValue;
  engine::Ref<UIScaleAnim> nextButton;

  int transferredCoins = 0;
  bool nextShown = false;

  void OnEnable() override;
  // Leaving before the last hammer lands still pays the whole conversion, once.
  void OnNext();

  void CalculateTransfer(int hammerCount, bool final);
  // The obstacle the remote table unlocks in `world` (Invalid when none).
  static SpawnableType GetUnlockForWorld(int world);
  // Coins for `hammerCount` hammers, rounded up.
  static int CoinsForHammers(int hammerCount);

 private:
  void Setup();
  void SetupTransfer();
  void ShowUnlock();
  void FlyCoins(int amount);
  void OnCoinLanded(int amount);
  void PayConversion();

  int convertingHammers_ = 0;  // the hammers of this visit, until their coins are paid
};

}  // namespace game
