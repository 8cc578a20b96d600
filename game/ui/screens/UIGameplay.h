#pragma once
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/core/GunData.h"
#include "game/core/ItemTypes.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class Prefab;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class UILoadoutCell;
class UIProgressSection;
class UISlingshotTutorial;
class UIUpgrades;

// The in-level HUD: the level label and input hint, the distance bar that grows
// while the box flies, the top and side buttons, the (hidden) loadout strip that
// switches the player's gun, and the skip-level and trial-weapon ad offers.
class UIGameplay : public engine::Behaviour {
 public:
  // Anchored positions, in the HUD's layout units.
  static constexpr float kSideButtonAwayX = 435;
  static constexpr float kGunsListShownY = 280;
  static constexpr float kGunsListHiddenY = -600;
  static constexpr const char* kTrialPlacement = "ad_rewarded_trial_weapon";
  static constexpr const char* kSkipPlacement = "ad_rewarded_skip_level";

  // Set in the scene.
  engine::Ref<engine::RectTransform> mask;
  const engine::Prefab* progressSection = nullptr;
  engine::Ref<engine::CanvasGroup> progressCanvas;
  engine::Ref<engine::RectTransform> gunsList;
  const engine::Prefab* loadoutCell = nullptr;
  engine::Ref<engine::CanvasGroup> menu;
  engine::Ref<engine::Text> level;  // "LEVEL {0}"
  engine::Ref<engine::Text> holdToShootText;
  engine::Ref<engine::Button> pauseBtn, settingsBtn;
  engine::Ref<engine::RectTransform> inventoryBtn, customizeBtn, weaponShopBtn;
  engine::Ref<engine::RectTransform> newWeaponsIcon;
  engine::Ref<engine::RectTransform> skipLevelButton, trialWeaponButton;
  engine::Ref<engine::Text> trialWeaponName;  // the offered gun's name on the trial button
  engine::Ref<engine::RectTransform> upgradesBtn;
  engine::Ref<UIUpgrades> _upgrades;
  std::vector<GunData> trialGuns;
  engine::Ref<UISlingshotTutorial> slingshotTutorial;

  // Kept.
  engine::Ref<UIProgressSection> progressSectionInstance;
  float maskWidth = 0;
  float maxProgressWidth = 0;
  bool resetBoxCount = false;
  std::vector<engine::Ref<UILoadoutCell>> loadoutCells;

  void Init();
  // The slingshot is the launcher (remote launcher_setting 1).
  static bool IsSlingshot();
  void ShowGunsList(bool show);
  void ShowWeaponsIcon();
  void OnGunSelected(GunType gun);

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  // Button handlers.
  void OnPause();
  void OnSettings();
  void OnWeapons();
  void OnWeaponsShop();
  void OnCustomize();
  void OnUpgrades();
  void SkipLevel();

  void HideProgress();
  void ToggleButton(engine::RectTransform* button, bool show, float delay);
  void ActivateTrialWeapon(GunType type);

  bool initialized() const { return initialized_; }
  bool weaponsIconShown() const { return weaponsIconShown_; }

  // The bar's width for a distance: the distance's share of the track mapped onto
  // the frame, kept within the room the earlier pieces left.
  static float ProgressWidth(float distance, float distanceToFinish, float maskWidth, float maxProgressWidth);

 private:
  void SetTopButtons(bool pause, bool settings);
  void UpdateSkipLevelButton();
  void ActivateTrialWeaponButton();
  void BuildLoadoutCells();
  void MeasureProgressWidth();
  void OnBoxLaunched();
  void OnBoxStopped();
  void OnThrowAborted();
  void OnLevelFailed();
  void OnLevelCompleted();
  void OnFirstInput();
  void HideGunsListObject();
  engine::Button* TrialButton() const;

  // Where a side button stands when shown: hiding slides it away.
  float HomeX(engine::RectTransform* button);

  bool initialized_ = false;
  bool weaponsIconShown_ = false;
  // From the first touch (the side buttons slide away) and from the launch until
  // the throw ends: no offer comes back when a screen (pause) gives the HUD back.
  bool touched_ = false;
  bool launched_ = false;
  std::vector<std::pair<engine::Ref<engine::RectTransform>, float>> homes_;
};

}  // namespace game
