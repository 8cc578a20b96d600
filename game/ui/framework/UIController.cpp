/*
 * Fills two tables, panels and headers, in Awake from the components under this object, and later
 * opens, closes and lookups go through them by type. Screens report back: UIPanel's OnEnable and
 * OnDisable call OnPanelChange, which rescans the table to switch the perspective camera. The
 * controller publishes itself through SceneRefs, which is how the panels reach it.
 * TryToShowGameplay is a coroutine that may put the weapon shop in front of the HUD.
 */
#include "game/ui/framework/UIController.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/core/GameManager.h"
#include "game/core/SaveData.h"
#include "game/core/SceneRefs.h"
#include "game/publishing/Kelvora.h"
#include "game/ui/screens/UIGameplay.h"
#include "game/ui/screens/UIWeaponShop.h"

namespace game {

namespace {
std::string DuplicateKey(const std::string& key) {
  return "An item with the same key has already been added. Key: " + key;
}
}  // namespace

// The scene references are published before registration, so they are set even when a duplicate
// type ends the method early.
void UIController::Awake() {
  SceneRefs::uiController() = this;
  engine::Canvas* canvas = GetComponent<engine::Canvas>();
  SceneRefs::uiCamera() = canvas ? canvas->worldCamera.get() : nullptr;

  // A second screen or header of one type is a content error: registration stops there.
  panels.Clear();
  for (UIPanel* panel : gameObject()->GetComponentsInChildren<UIPanel>(true)) {
    // The first panel of a type keeps its entry. A duplicate returns before the headers are
    // touched, so none are registered in this pass.
    if (!panels.TryAdd(panel->type, panel)) {
      engine::Log::Error(DuplicateKey(ToString(panel->type)));
      return;
    }
  }
  headers.Clear();
  for (UIHeader* header : gameObject()->GetComponentsInChildren<UIHeader>(true)) {
    if (!headers.TryAdd(header->type, header)) {
      engine::Log::Error(DuplicateKey(std::to_string(static_cast<int>(header->type))));
      return;
    }
  }
}

void UIController::Start() {
  isShuttingDown = false;
  if (uiGameplay) uiGameplay->gameObject()->SetActive(true);
}

void UIController::OnEnable() {
  ListenWhileEnabled(engine::SceneManager::sceneUnloaded(), [this](engine::Scene& s) { OnSceneUnloaded(s); });
}

// From here until the next Start, OnPanelChange ignores the panels that are disabled along with
// the scene.
void UIController::OnSceneUnloaded(engine::Scene&) { isShuttingDown = true; }

// Null covers both a type with no entry and an entry whose reference is empty, so callers need
// only one test.
UIPanel* UIController::Registered(PanelType type) const {
  const engine::Ref<UIPanel>* p = panels.Find(type);
  return p ? p->get() : nullptr;
}

void UIController::LogMissing(PanelType type) { engine::Log::Error("Missing UI " + ToString(type)); }

void UIController::Show(PanelType type) {
  if (UIPanel* panel = Registered(type)) panel->Show();
  else LogMissing(type);
}

void UIController::Hide(PanelType type) {
  if (UIPanel* panel = Registered(type)) panel->Hide();
  else LogMissing(type);
}

void UIController::TryToShow(PanelType type) {
  UIPanel* panel = Registered(type);
  if (!panel) {
    LogMissing(type);
    return;
  }
  if (!panel->gameObject()->activeSelf()) panel->Show();
}

UIPanel* UIController::ShowAndReturn(PanelType type) {
  UIPanel* panel = Registered(type);
  if (!panel) {
    LogMissing(type);
    return nullptr;
  }
  panel->Show();
  return panel;
}

UIHeader* UIController::GetHeader(HeaderType type) {
  const engine::Ref<UIHeader>* h = headers.Find(type);
  if (!h || !h->get()) {
    engine::Log::Error("The given key '" + std::to_string(static_cast<int>(type)) + "' was not present in the dictionary.");
    return nullptr;
  }
  return h->get();
}

void UIController::ShowGameplay(bool visible) {
  if (uiGameplay) uiGameplay->gameObject()->SetActive(visible);
}

// Without a save there is no offer. With one, all four conditions must hold: a launcher_setting of
// 1 blocks the offer even when shop_enabled is 1 and a locked gun is affordable.
bool UIController::CanOfferWeaponShop() {
  SaveData* save = GameManager::saveData();
  if (!save) return false;
  const RemoteGameConfig& config = Kelvora::remoteConfig();
  return save->unlocks.HasLockedPricedGun() && save->unlocks.CanAffordLockedGun() && config.shop_enabled == 1 &&
         config.launcher_setting != 1;
}

engine::Sequence UIController::TryToShowGameplay() {
  // The coroutine can outlive the controller, so it goes through this reference and tests it after
  // each wait instead of using `this`.
  engine::Ref<UIController> self = this;
  const bool offer = CanOfferWeaponShop();
  SaveData* save = GameManager::saveData();
  if (offer && save && !save->cooldowns.showedShop) {
    co_await engine::Seconds(0.25f);
    // The save is fetched again after each wait, because the pointer read before it may no longer
    // be current.
    if (SaveData* s = GameManager::saveData()) s->cooldowns.ResetShopCooldown();
    if (!self) co_return;
    co_await self->ShowAndWait<UIWeaponShop>(PanelType::WeaponShop);
    if (!self) co_return;
    self->ShowGameplay(true);
    // Set only once the shop has closed and the HUD is up; a controller lost during the wait
    // leaves the flag as it was.
    if (SaveData* s = GameManager::saveData()) s->cooldowns.showedShop = true;
    co_return;
  }
  // Reached with an offer only when the shop was already shown: the HUD then gets the weapons icon
  // instead of the full screen.
  if (offer && uiGameplay) uiGameplay->ShowWeaponsIcon();
  ShowGameplay(true);
  co_await engine::NextFrame();
}

void UIController::OnPanelChange() {
  if (isShuttingDown || engine::Application::quitRequested()) return;
  bool perspective = false;
  for (const auto& [type, panel] : panels) {
    // Reads activeSelf, so a closing screen drops out only because its object is already marked
    // inactive when its OnDisable calls here.
    if (panel && panel->gameObject()->activeSelf() && panel->usesPerspective) {
      perspective = true;
      break;
    }
  }
  if (engine::Camera* camera = SceneRefs::perspectiveCamera().get()) camera->gameObject()->SetActive(perspective);
}

bool UIController::AnyActiveFullscreenUI() const {
  for (const auto& [type, panel] : panels)
    if (panel && panel->gameObject()->activeSelf() && panel->fullscreen) return true;
  return false;
}

}  // namespace game
