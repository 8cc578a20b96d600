/*
 * Drives the HUD of a level: game events heard while it is enabled switch the buttons, the gun
 * strip and the progress bar. Init sets the texts and first buttons from the save and the remote
 * config. Each launch adds a section to the bar, which Update widens with the distance thrown
 * until the box stops or the throw is aborted. The launcher setting decides between the slingshot,
 * at 1, and the gun loadout, at 0. `launched_` holds back the skip button after a launch, and
 * `touched_` the trial weapon offer after the first input.
 */
#include "game/ui/screens/UIGameplay.h"

#include <algorithm>
#include <string>

#include "engine/core/Format.h"
#include "engine/core/Objects.h"
#include "engine/core/Prefab.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/WeakBind.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Text.h"
#include "game/core/Controls.h"
#include "game/core/GameEvents.h"
#include "game/core/GameManager.h"
#include "game/core/GameResources.h"
#include "game/core/GameUtils.h"
#include "game/core/LevelController.h"
#include "game/core/Player.h"
#include "game/core/SaveData.h"
#include "game/core/SceneRefs.h"
#include "game/core/TransformExtensions.h"
#include "game/physics/BoxController.h"
#include "game/publishing/Kelvora.h"
#include "game/publishing/KelvoraLocalizationText.h"
#include "game/ui/framework/UIController.h"
#include "game/ui/screens/UILoadoutCell.h"
#include "game/ui/screens/UIProgressSection.h"
#include "game/ui/screens/UISlingshotTutorial.h"
#include "game/ui/screens/UIUpgrades.h"

namespace game {

namespace {
using engine::tween::Ease;

// Accepts null, so callers can pass scene references that are not set.
void Activate(engine::Component* c, bool active) {
  if (c) c->gameObject()->SetActive(active);
}

void Open(PanelType type) {
  if (UIController* ui = SceneRefs::uiController().get()) ui->Show(type);
}

bool UpgradesTest() {
  SaveData* save = GameManager::saveData();
  return save && save->debug.enabled_upgrades_test;
}

void BindLoadoutTouch(UILoadoutCell* cell) {
  cell->reactToPointerDown = true;
  if (SceneRefs::controls()) {
    // The controls are looked up again at each press, so the callback does not hold on to an
    // object that may be gone by then.
    cell->onPointerDownCallback = [] {
      if (Controls* controls = SceneRefs::controls().get()) controls->OnLoadoutTouch();
    };
  }
}
}  // namespace

bool UIGameplay::IsSlingshot() { return Kelvora::remoteConfig().launcher_setting == 1; }

void UIGameplay::Init() {
  initialized_ = true;
  // The full width of the bar, kept as the starting point for MeasureProgressWidth and as the
  // scale for ProgressWidth.
  if (mask) maskWidth = mask->rect().width;
  SaveData* save = GameManager::saveData();
  const RemoteGameConfig& config = Kelvora::remoteConfig();
  if (level && save) {
    level->text = KelvoraLocalizationText::Upper("level_n", std::to_string(save->world));
    if (save->nextLevelSpecial)
      level->text += "\n<color=#FDDF21>" + Kelvora::GetLocalizedText("bonus_level") + "</color>";
  }
  if (holdToShootText)
    holdToShootText->text = KelvoraLocalizationText::Upper(IsSlingshot() ? "drag_to_shoot" : "hold_to_shoot");
  // Settings are offered until the first input, when OnFirstInput swaps them for pause.
  SetTopButtons(false, true);
  if (!UISlingshotTutorial::tutorialShown() && config.launcher_setting == 1) Activate(slingshotTutorial.get(), true);
  // Without a save the player counts as level 1, which keeps the customise button below its
  // threshold of 3.
  const int saved = save ? save->level : 1;
  if (saved >= config.show_weapons_button_min_level && !IsSlingshot()) {
    ToggleButton(inventoryBtn.get(), true, 1);
    ToggleButton(weaponShopBtn.get(), true, 1);
  }
  if (saved >= 3) ToggleButton(customizeBtn.get(), true, 1);
  Activate(upgradesBtn.get(), UpgradesTest());
}

void UIGameplay::SetTopButtons(bool pause, bool settings) {
  Activate(pauseBtn.get(), pause);
  Activate(settingsBtn.get(), settings);
  // The upgrades button appears only beside the settings button, and only with the test flag set
  // in the save.
  Activate(upgradesBtn.get(), settings && UpgradesTest());
}

void UIGameplay::OnEnable() {
  ListenWhileEnabled(GameEvents::boxLaunched(), [this] { OnBoxLaunched(); });
  ListenWhileEnabled(GameEvents::boxStopped(), [this] { OnBoxStopped(); });
  ListenWhileEnabled(GameEvents::throwFailed(), [this] { OnThrowAborted(); });
  ListenWhileEnabled(GameEvents::levelFailed(), [this] { OnLevelFailed(); });
  ListenWhileEnabled(GameEvents::levelCompleted(), [this] { OnLevelCompleted(); });
  ListenWhileEnabled(GameEvents::firstInput(), [this] { OnFirstInput(); });
  // The slot machine takes the view from the top of the screen: the bar makes room.
  ListenWhileEnabled(GameEvents::lastMultiplierReached(), [this] { HideProgress(); });
  UpdateSkipLevelButton();
  ActivateTrialWeaponButton();
  if (Kelvora::remoteConfig().launcher_setting == 0) BuildLoadoutCells();
}

void UIGameplay::OnDisable() {
  // Undoes the AddListener of ActivateTrialWeaponButton. Otherwise enabling the screen again would
  // stack listeners, and one press would ask for several rewarded ads.
  if (engine::Button* b = TrialButton()) b->onClick->RemoveAllListeners();
}

engine::Button* UIGameplay::TrialButton() const {
  return trialWeaponButton ? trialWeaponButton->GetComponent<engine::Button>() : nullptr;
}

void UIGameplay::UpdateSkipLevelButton() {
  SaveData* save = GameManager::saveData();
  if (launched_) return;
  // This only ever switches the button on; OnBoxLaunched switches it off.
  if (save && save->launch_count >= Kelvora::remoteConfig().show_skip_button_when_more_or_equal_throws_happened)
    Activate(skipLevelButton.get(), true);
}

void UIGameplay::ActivateTrialWeaponButton() {
  SaveData* save = GameManager::saveData();
  // The offer needs a first loadout cell to put the gun in, no trial cooldown, a rewarded ad ready
  // and at least one gun to pick from.
  if (touched_ || loadoutCells.empty() || Kelvora::remoteConfig().launcher_setting != 0 || !save ||
      save->cooldowns.trial_weapon_rounds > 0 || !GameManager::IsRewardedAvailable(kTrialPlacement) ||
      trialGuns.empty() || !trialWeaponButton)
    return;
  const GunData& gun = trialGuns[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(trialGuns.size())))];
  engine::Transform* t = trialWeaponButton.get();
  // The icon is the button's last child. If no sprite is found for the gun, the image keeps the
  // one it has.
  if (t->childCount() > 0)
    if (auto* image = t->GetChild(t->childCount() - 1)->GetComponent<engine::Image>())
      if (const engine::Sprite* sprite = engine::Sprites::Find(gun.sprite)) image->sprite = sprite;
  if (trialWeaponName)
    trialWeaponName->text = KelvoraLocalizationText::NameText("gun", gun.name, TextTransformation::AsIs);
  if (engine::Button* b = TrialButton()) {
    engine::Ref<UIGameplay> self = this;
    // The type is copied into the listener, so a press grants the very gun whose name and picture
    // are shown.
    const GunType type = gun.gunType;
    b->onClick->AddListener([self, type] {
      if (self) self->ActivateTrialWeapon(type);
    });
  }
  ToggleButton(trialWeaponButton.get(), true, 0);
}

void UIGameplay::ActivateTrialWeapon(GunType type) {
  // Hidden before the ad starts, so an ad that fails does not bring the offer back.
  Activate(trialWeaponButton.get(), false);
  engine::Ref<UIGameplay> self = this;
  GameManager::ShowRewarded(kTrialPlacement, [self, type](bool success) {
    SaveData* save = GameManager::saveData();
    // The answer may come after the screen has gone or its cells were rebuilt, so everything is
    // checked again here.
    if (!success || !self || !save || self->loadoutCells.empty() || !self->loadoutCells.front()) return;
    UILoadoutCell* cell = self->loadoutCells.front().get();
    // Noted before the first slot is overwritten: with loadout {2, 5} and trial gun 7, 2 is
    // remembered and the loadout becomes {7, 5}. An empty loadout remembers the current gun.
    save->selectGunAfterTrial = save->loadout.empty() ? save->currentGun : save->loadout.front();
    cell->Setup(type);
    // Bound again because, with an empty loadout, this cell was built as an invalid slot and has
    // no touch handler yet.
    BindLoadoutTouch(cell);
    if (save->loadout.empty()) save->loadout.push_back(static_cast<int>(type));
    else save->loadout.front() = static_cast<int>(type);
    // Any value above zero keeps ActivateTrialWeaponButton from making another offer.
    save->cooldowns.trial_weapon_rounds = 1;
    save->trialWeaponId = static_cast<int>(type);
    // Comes last, once the save already holds the trial gun and the one to return to.
    cell->Select();
  });
}

void UIGameplay::BuildLoadoutCells() {
  if (!gunsList) return;
  TransformExtensions::DestroyChildren(gunsList.get());
  loadoutCells.clear();
  SaveData* save = GameManager::saveData();
  const RemoteGameConfig& config = Kelvora::remoteConfig();
  // Below the required level the cell list stays empty, which also rules out the trial offer.
  if (!save || save->level < config.gameplay_show_weapons_level || !loadoutCell) return;
  for (int i = 0; i < config.loadout_size; ++i) {
    auto* cell = engine::InstantiateAs<UILoadoutCell>(*loadoutCell, gunsList.get());
    if (!cell) continue;
    // Slots past the saved loadout become invalid cells without touch: with a size of 3 and two
    // saved guns, the third is one.
    if (i < static_cast<int>(save->loadout.size())) {
      const int gun = save->loadout[static_cast<size_t>(i)];
      cell->Setup(static_cast<GunType>(gun));
      if (gun == save->currentGun) cell->SetSelected();
      BindLoadoutTouch(cell);
    } else {
      cell->Setup(GunType::Invalid);
    }
    loadoutCells.push_back(cell);
    // The strip's cells serve the gun switch and the trial without being shown.
    cell->gameObject()->SetActive(false);
  }
}

void UIGameplay::OnBoxLaunched() {
  launched_ = true;
  // Brings the bar back if HideProgress has faded it out.
  if (engine::CanvasGroup* group = progressCanvas.get(); group && group->alpha < 1)
    engine::tween::Fade(*group, 1.0f, 0.25f);
  Activate(skipLevelButton.get(), false);
  // Measured before the new section is created, so that its own width is not taken off the room it
  // may fill.
  MeasureProgressWidth();
  if (mask && progressSection)
    progressSectionInstance = engine::InstantiateAs<UIProgressSection>(*progressSection, mask.get());
  ShowGunsList(false);
}

// Sections of earlier throws stay in the mask and use up its width: with a mask of 600 and
// sections of 120 and 80, 400 is left for the next one.
void UIGameplay::MeasureProgressWidth() {
  maxProgressWidth = maskWidth;
  if (!mask) return;
  for (engine::Transform* child : mask->children())
    if (auto* rect = dynamic_cast<engine::RectTransform*>(child)) maxProgressWidth -= rect->rect().width;
}

// Turns a distance into a width for the section. The negated test for a track without length also
// catches NaN, which a plain comparison with zero would let through.
float UIGameplay::ProgressWidth(float distance, float distanceToFinish, float maskWidth, float maxProgressWidth) {
  // A track without length has nothing to share out: the bar is full once the box is past the start.
  if (!(distanceToFinish > 0)) return distance > 0 ? std::max(0.0f, maxProgressWidth) : 0.0f;
  // The scale is the whole mask, the limit only the free part: on a track of 200 with a mask of
  // 600, a distance of 50 gives 150, while 160 gives 480 and is cut to 400 if that is all that is
  // left.
  const float w = GameUtils::Remap(distance, 0, distanceToFinish, 0, maskWidth);
  // The inner max keeps the upper bound from falling below the lower one, which std::clamp does
  // not allow.
  return std::clamp(w, 0.0f, std::max(0.0f, maxProgressWidth));
}

void UIGameplay::Update() {
  UIProgressSection* section = progressSectionInstance.get();
  LevelController* lc = SceneRefs::levelController().get();
  // Between throws there is no section, so the bar stands still.
  if (!section || !lc) return;
  const float d = lc->currentDistanceThrown;
  section->SetText(d);
  if (engine::RectTransform* rect = section->rectTransform.get()) {
    const float w = ProgressWidth(d, lc->distanceToFinish, maskWidth, maxProgressWidth);
    // Only the width follows the distance; the height stays as it was.
    rect->SetSizeDelta({w, rect->sizeDelta().y});
  }
}

void UIGameplay::OnBoxStopped() {
  // Only the reference is dropped: the section stays in the bar at its final width, and Update no
  // longer touches it.
  progressSectionInstance = nullptr;
  if (resetBoxCount) {
    // Takes an aborted throw back out of the count, put off until a box has stopped.
    if (LevelController* lc = SceneRefs::levelController().get()) lc->boxesSpawned -= 1;
    resetBoxCount = false;
  }
}

void UIGameplay::OnThrowAborted() {
  launched_ = false;  // the throw counts for nothing and the next launcher waits
  LevelController* lc = SceneRefs::levelController().get();
  // With a threshold of 2, an abort at one or two boxes spawned is to be taken back, but not at
  // three.
  if (lc && Kelvora::remoteConfig().invalid_box_reset_stage_threshold >= lc->boxesSpawned) resetBoxCount = true;
  // Unlike a finished throw, an aborted one leaves no section behind in the bar.
  if (UIProgressSection* section = progressSectionInstance.get()) engine::Destroy(section->gameObject());
  progressSectionInstance = nullptr;
}

void UIGameplay::OnLevelFailed() {
  SetTopButtons(false, false);
  ShowGunsList(false);
}

void UIGameplay::OnLevelCompleted() {
  SetTopButtons(false, false);
  ShowGunsList(false);
}

void UIGameplay::OnFirstInput() {
  touched_ = true;
  if (menu) engine::tween::Fade(*menu, 0.0f, 0.25f);
  SetTopButtons(true, false);
  for (engine::RectTransform* b : {inventoryBtn.get(), customizeBtn.get(), weaponShopBtn.get(), trialWeaponButton.get()})
    ToggleButton(b, false, 0);
}

// The first call for a button records its x as its home, and later calls return that value. It
// must therefore be asked before the button is first moved, and the button must not be null.
float UIGameplay::HomeX(engine::RectTransform* button) {
  for (const auto& [rect, x] : homes_)
    if (rect.get() == button) return x;
  homes_.emplace_back(button, button->anchoredPosition().x);
  return homes_.back().second;
}

void UIGameplay::ToggleButton(engine::RectTransform* button, bool show, float delay) {
  if (!button) return;
  // Ends a slide still in progress. Its completion would otherwise switch off a button that has
  // just been shown.
  engine::tween::Kill(button);
  // Asked on both paths and ahead of the slide, so the resting place is known before the button
  // leaves it.
  const float home = HomeX(button);
  if (show) {
    // Back in its place: a hide may have slid it away.
    button->SetAnchoredPosition({home, button->anchoredPosition().y});
    button->gameObject()->SetActive(true);
    return;
  }
  // A button that is already off has nothing to slide away.
  if (!button->gameObject()->activeSelf()) return;
  // The completion holds its own reference and checks it, as the button may be destroyed during
  // the slide.
  engine::Ref<engine::GameObject> go = button->gameObject();
  engine::tween::AnchorPosX(*button, kSideButtonAwayX, 0.2f)
      .SetEase(Ease::InBack)
      .SetDelay(delay)
      .OnComplete([go] {
        if (go) go->SetActive(false);
      });
}

void UIGameplay::ShowGunsList(bool show) {
  engine::RectTransform* list = gunsList.get();
  if (!list) return;
  // With the slingshot the strip's object is not switched on, even when showing is asked for.
  if (show && Kelvora::remoteConfig().launcher_setting == 0) list->gameObject()->SetActive(true);
  engine::tween::Kill(list);
  engine::tween::AnchorPosY(*list, show ? kGunsListShownY : kGunsListHiddenY, 0.2f);
  if (auto* group = list->GetComponent<engine::CanvasGroup>()) group->interactable = show;
  if (!show) {
    // The wait equals the length of the slide, so the strip is switched off only once it has moved
    // away.
    engine::tween::DelayedCall(0.2f, engine::WeakBind(this, &UIGameplay::HideGunsListObject), true);
  }
}

void UIGameplay::HideGunsListObject() { Activate(gunsList.get(), false); }

void UIGameplay::ShowWeaponsIcon() {
  weaponsIconShown_ = true;
  Activate(newWeaponsIcon.get(), true);
}

void UIGameplay::OnGunSelected(GunType gun) {
  // All marks are cleared, the cell of the chosen gun included, even if there is no player to
  // switch the gun.
  for (auto& cell : loadoutCells)
    if (cell) cell->Deselect();
  Player* player = SceneRefs::player().get();
  GameResources* resources = SceneRefs::gameResources().get();
  if (player && resources) player->SwitchGun(resources->GetGun(gun));
}

void UIGameplay::HideProgress() {
  // Only the opacity changes; the sections stay in place, and the next launch fades the bar in
  // again.
  if (progressCanvas) engine::tween::Fade(*progressCanvas, 0.0f, 0.2f);
}

void UIGameplay::OnPause() { Open(PanelType::Pause); }
void UIGameplay::OnSettings() { Open(PanelType::Settings); }
void UIGameplay::OnWeapons() { Open(PanelType::WeaponSelection); }
void UIGameplay::OnWeaponsShop() { Open(PanelType::WeaponShop); }
void UIGameplay::OnCustomize() { Open(PanelType::Customize); }

void UIGameplay::OnUpgrades() {
  if (_upgrades) _upgrades->Show();
}

void UIGameplay::SkipLevel() {
  // The callback captures nothing from the screen, so it works even if the HUD has gone while the
  // ad was running.
  GameManager::ShowRewarded(kSkipPlacement, [](bool success) {
    if (!success) return;
    Player* player = SceneRefs::player().get();
    // The launcher is looked up when the ad ends, not when it starts; with no player or no current
    // obstacle the reward does nothing.
    if (BoxController* launcher = player ? player->GetCurrentObstacle() : nullptr) launcher->DebugDetachAndPunch();
  });
}

}  // namespace game
