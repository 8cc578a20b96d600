#pragma once
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/sequence/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/framework/UIPanel.h"

namespace engine {
class Material;
class Prefab;
}  // namespace engine

namespace game {

class Spawnable;
class UICurrency;
class UISkinUnlockProgress;
class UISpawnCell;
class WatchAdButton;

// Build mode, between two throws of one world: pays the throw's hammers, advances
// the skin bar, offers three obstacle types and shows the selected one as a
// pulsing hologram where the box stopped. The player builds it there for hammers,
// or after a rewarded ad builds it and a few more copies along the track. Built
// obstacles are saved with the world.
class UISpawnShop : public UIPanel {
 public:
  static constexpr int kBuiltLayer = 13;
  static constexpr int kHologramLayer = 14;
  static constexpr float kHiddenY = -1300;
  static constexpr float kShownY = 160;  // the sheet's buttons stand clear of a banner ad
  static constexpr int kOffers = 3;
  static constexpr float kMultiGap = 20;
  static constexpr float kTrackMargin = 15;
  // How far above a build button its message starts.
  static constexpr float kMessageRise = 830;
  static constexpr const char* kMultiBuildPlacement = "ad_rewarded_free_x_spawn";
  static constexpr const char* kHammersPlacement = "ad_rewarded_hammers";

  UISpawnShop() { type = PanelType::SpawnShop; }

  // Set in the scene.
  engine::Ref<engine::Transform> list;
  const engine::Prefab* spawnCellPrefab = nullptr;
  engine::Ref<WatchAdButton> adRewardButton;
  engine::Ref<WatchAdButton> adBuildButton;
  engine::Ref<engine::Button> exitButton;
  engine::Ref<engine::Button> buildButton;
  std::shared_ptr<engine::Material> hologramMat;
  engine::Ref<engine::RectTransform> panel;
  engine::Ref<engine::Text> rewardHammerAmount;
  engine::Ref<engine::Text> xWatchAdText;
  engine::Ref<UICurrency> hammerCurrency;
  engine::Ref<UISkinUnlockProgress> unlockProgress;
  const engine::Prefab* placeEffect = nullptr;

  // Kept while the screen is open.
  std::vector<engine::Ref<UISpawnCell>> cells;
  std::vector<engine::Ref<Spawnable>> overlapping;
  engine::tween::Tween pulseTween;
  engine::Ref<UISpawnCell> selectedCell;
  engine::Ref<engine::Transform> holder;
  engine::Vector3 holderPosition{0};
  engine::Color hologramColor = engine::Color::White();
  int extraCount = 0;
  bool isPlacing = false;
  bool skinUnlockPending = false;
  int nextSkinId = 0;
  engine::Ref<engine::CanvasGroup> canvasGroup;

  void Awake() override;
  void Show() override;
  // However the screen closes, hammers already paid build their obstacle first.
  void Hide() override;
  void BuyAndPlace();
  void Place();
  void Exit();

  void OpenShop();
  void BuildShop();
  void CreateCells();
  void FocusCamera();
  void GrantThrowRewards();
  void SetupAdButtons();
  void PlaceButtonMessages();
  void AnimateIn();
  void SelectFirstCell();
  void SelectCell(UISpawnCell* cell);
  void ShowPreview(const engine::Prefab* spawnable);
  void UpdateHologramColor();
  void UpdateBuildButtons(UISpawnCell* cell);
  void OnHammersArrived();
  Spawnable* SpawnAt(const engine::Vector3& position, bool save);
  void PlayPlaceEffects(Spawnable* spawnable);
  void OnWatchAdMultiBuild();
  void PlaceMultipleReward();
  void PlaceMultiple();
  void OnWatchAdHammers();
  void GrantAdHammers();
  void HideAdHammersButton();
  void ShowSkinProgress(float delay);
  void OnSkinProgressDone();
  void OnSkinUnlockedClosed();
  void SetPanelVisible(bool visible);

  // The hologram under the holder (null when none).
  engine::Transform* Hologram() const;
  // The x of the multi-build's copy `i`, from the box's point `h`, kept on [fromX, toX].
  static float MultiBuildX(float h, int i, float fromX, float toX);
  // Hammers and coins a throw of `distance` pays.
  static int HammersFor(float distance, float ratio);
  static int CoinsFor(float distance, float ratio);

 private:
  engine::Sequence PlaceMultipleRoutine();
  void ResetVisit();
  void SetBuildButtonsIdle();
  void ExitLater();

  bool placePending_ = false;  // hammers paid, obstacle not yet built
  bool exiting_ = false;
};

}  // namespace game
