/*
 * Fills a list with entries cloned from prefabs and wires each to a small action on the saved
 * state, the level or the UI. Awake and OnEnable both go through Init, which builds the list once;
 * only Rebuild makes it anew. Enabling raises the shared open flag and may stop time, and
 * disabling undoes both and saves, so an action only has to change the live state. The free
 * helpers look up the save, resources and level at each click instead of holding them, and do
 * nothing when one is missing.
 */
#include "game/ui/screens/DebugUI.h"

#include <algorithm>

#include "engine/core/Context.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Time.h"
#include "engine/core/WeakBind.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/core/GameManager.h"
#include "game/core/GameResources.h"
#include "game/core/GameUtils.h"
#include "game/core/LevelController.h"
#include "game/core/SaveData.h"
#include "game/core/SceneRefs.h"
#include "game/core/TransformExtensions.h"
#include "game/physics/Box.h"
#include "game/physics/BoxController.h"
#include "game/ui/framework/UIController.h"
#include "game/ui/screens/UICurrencies.h"

namespace game {

namespace {

using engine::Color;

const Color kRed = Color::Hex(0xFF5A5F);
const Color kGreen = Color::Hex(0x3DCB5C);
const Color kCyan = Color::Hex(0x2EC4D6);
const Color kYellow = Color::Hex(0xFFC93C);
const Color kWhite = Color::Hex(0xFFFFFF);
const Color kGray = Color::Hex(0xA9B4C6);

// Lives in the current Context and not in a menu, so debugOpen can be asked without an instance.
struct DebugUIState {
  bool debugOpen = false;
};

SaveData* Save() { return GameManager::saveData(); }
GameResources* Resources() { return SceneRefs::gameResources().get(); }

BoxController* CurrentLauncher() {
  LevelController* level = SceneRefs::levelController().get();
  return level ? level->BoxController() : nullptr;
}

// Needs a child named "Label" that carries a Text; if the entry, the child or the component is
// missing, nothing is written.
void SetLabel(engine::GameObject* entry, const std::string& text) {
  engine::Transform* label = entry ? entry->transform()->Find("Label") : nullptr;
  if (auto* t = label ? label->gameObject()->GetComponent<engine::Text>() : nullptr) t->text = text;
}

void Tint(engine::GameObject* entry, const char* child, const Color& color) {
  engine::Transform* node = entry ? entry->transform()->Find(child) : nullptr;
  if (auto* image = node ? node->gameObject()->GetComponent<engine::Image>() : nullptr) image->color = color;
}

engine::Button* ButtonOf(engine::GameObject* entry, const char* child) {
  engine::Transform* node = entry ? entry->transform()->Find(child) : nullptr;
  return node ? node->gameObject()->GetComponent<engine::Button>() : nullptr;
}

std::string WorldLabel() { return engine::Format("World: {0}", Save() ? Save()->world : 1); }

std::string BoxLabel() {
  GameResources* resources = Resources();
  if (!resources || resources->Boxes.empty()) return "Box: ";
  // The stored index may lie outside the list, so it is wrapped before it is used as a subscript:
  // with 5 boxes, 5 becomes 0 and -1 becomes 4.
  const int index = GameUtils::PositiveModulo(GameManager::forcedBoxIndex(), static_cast<int>(resources->Boxes.size()));
  return "Box: " + resources->Boxes[static_cast<size_t>(index)].name();
}

void RefreshCoins() {
  UICurrencies* counters = SceneRefs::uiCurrencies().get();
  if (UICurrency* coins = counters ? counters->GetCurrency(CurrencyType::Coins) : nullptr) coins->UpdateCurrency(0.5f, 0.2f);
}

// The save changes before the counter is told to update, so the counter has the new amount to
// read.
void AddCoins(int amount) {
  if (SaveData* save = Save()) save->AddCoins(amount);
  RefreshCoins();
}

void StepWorld(int step) {
  SaveData* save = Save();
  if (!save) return;
  // World and level move together but each stops at 1 by itself: world 1, level 3 stepped by -1
  // becomes world 1, level 2.
  save->world = std::max(1, save->world + step);
  save->level = std::max(1, save->level + step);
}

void StepCharacter(int step) {
  SaveData* save = Save();
  GameResources* resources = Resources();
  // An empty player list must leave here, as its size is the divisor of the wrap below.
  if (!save || !resources || resources->Players.data.empty()) return;
  save->currentPlayer =
      GameUtils::PositiveModulo(save->currentPlayer + step, static_cast<int>(resources->Players.data.size()));
  // Called after currentPlayer is stored, so the new choice is already in the save when the player
  // is created.
  if (LevelController* level = SceneRefs::levelController().get()) level->CreatePlayer(false);
}

void StepForcedBox(int step) {
  GameResources* resources = Resources();
  if (!resources || resources->Boxes.empty()) return;
  GameManager::forcedBoxIndex() =
      GameUtils::PositiveModulo(GameManager::forcedBoxIndex() + step, static_cast<int>(resources->Boxes.size()));
}

// Cycles through as many skins as are owned (not through the owned ones).
void StepBoxSkin(int step) {
  SaveData* save = Save();
  if (!save || save->unlocks.skinUnlocks.empty()) return;
  Unlocks& unlocks = save->unlocks;
  // The choice is stored even when no launcher exists; the steps after it only bring the current
  // box into line.
  unlocks.selected_skin =
      GameUtils::PositiveModulo(unlocks.selected_skin + step, static_cast<int>(unlocks.skinUnlocks.size()));
  BoxController* launcher = CurrentLauncher();
  if (!launcher) return;
  GameResources* resources = Resources();
  // The index was wrapped by the number of unlocks, not by the length of boxSkins, so it is
  // checked against that list before the lookup.
  const int skin = unlocks.selected_skin;
  // A skin with a model of its own is a different box, not a new coat on this one.
  const bool ownModel = resources && skin < static_cast<int>(resources->boxSkins.size()) &&
                        !resources->boxSkins[static_cast<size_t>(skin)].throwable.empty();
  if (ownModel) launcher->CreateBox();
  else if (Box* box = launcher->GetBox()) box->ForceChangeSkin();
}

}  // namespace

// Returns a reference into the shared state, which is how OnEnable and OnDisable write the flag
// through it.
bool& DebugUI::debugOpen() { return engine::Context::Current().Require<DebugUIState>().debugOpen; }

void DebugUI::Awake() { Init(); }

void DebugUI::OnEnable() {
  Init();
  debugOpen() = true;
  if (pauseWhileOpen) engine::Time::SetTimeScale(0);
}

// Runs however the menu gets disabled, so cleanup and saving belong here and not in Close. Time
// goes back to 1, not to the scale that was set before opening.
void DebugUI::OnDisable() {
  debugOpen() = false;
  if (pauseWhileOpen) engine::Time::SetTimeScale(1);
  GameManager::SaveGame();
}

// Called from both Awake and OnEnable; the flag keeps the second call, and each later opening,
// from adding the entries twice.
void DebugUI::Init() {
  if (initialized) return;
  CreateDebugDefault();
  initialized = true;
}

void DebugUI::Rebuild() {
  initialized = false;
  // CreateDebugDefault only adds entries, so the old ones have to go first or the list would hold
  // both sets.
  TransformExtensions::DestroyChildren(itemList.get());
  CreateDebugDefault();
  initialized = true;
}

// Returns null when the template is unset or cannot be instantiated. An entry without a Button is
// still labelled, tinted and returned, but its action is dropped.
engine::GameObject* DebugUI::CreateButton(const std::string& label, const Color& color, std::function<void()> action) {
  const engine::Prefab* tmpl = buttonPrefab.get();
  engine::GameObject* entry = tmpl ? engine::Instantiate(*tmpl, itemList.get()) : nullptr;
  if (!entry) return nullptr;
  SetLabel(entry, label);
  Tint(entry, "Background", color);
  if (auto* button = entry->GetComponentInChildren<engine::Button>(true)) button->onClick->AddListener(std::move(action));
  return entry;
}

// Takes the parent from the caller, unlike the two other builders, which put their entries in
// itemList.
engine::GameObject* DebugUI::CreateToggle(engine::Transform* parent, const std::string& label, bool initial,
                                          std::function<void(bool)> action) {
  const engine::Prefab* tmpl = togglePrefab.get();
  engine::GameObject* entry = tmpl ? engine::Instantiate(*tmpl, parent) : nullptr;
  if (!entry) return nullptr;
  SetLabel(entry, label);
  engine::Transform* labelNode = entry->transform()->Find("Label");
  if (auto* t = labelNode ? labelNode->gameObject()->GetComponent<engine::Text>() : nullptr) t->color = Color::White();
  if (auto* toggle = entry->GetComponentInChildren<engine::Toggle>(true)) {
    toggle->SetIsOn(initial);  // before the action, so building fires nothing
    toggle->onValueChanged.AddListener(std::move(action));
  }
  return entry;
}

// Builds one entry with two buttons, found by the child names "Left" and "Right". A click runs
// that side's action first and then `both` with the entry, so `both` can relabel it from the value
// just changed. Either callback may be empty.
engine::GameObject* DebugUI::CreateLeftRightButton(const std::string& label, const Color& color,
                                                   std::function<void()> left, std::function<void()> right,
                                                   std::function<void(engine::GameObject*)> both) {
  const engine::Prefab* tmpl = leftRightButtonPrefab.get();
  engine::GameObject* entry = tmpl ? engine::Instantiate(*tmpl, itemList.get()) : nullptr;
  if (!entry) return nullptr;
  SetLabel(entry, label);
  // Held as a Ref because the handlers outlast this call; the entry is fetched again at click
  // time, and SetLabel accepts a null one.
  engine::Ref<engine::GameObject> ref = entry;
  const std::pair<const char*, std::function<void()>> sides[2] = {{"Left", std::move(left)}, {"Right", std::move(right)}};
  for (const auto& [name, action] : sides) {
    Tint(entry, name, color);
    engine::Button* button = ButtonOf(entry, name);
    if (!button) continue;
    // `both` is copied, not moved, since each of the two handlers needs its own.
    button->onClick->AddListener([action, both, ref] {
      if (action) action();
      if (both) both(ref.get());
    });
  }
  return entry;
}

// Deactivating the object leads to OnDisable, which restarts time and saves.
void DebugUI::Close() { gameObject()->SetActive(false); }

void DebugUI::OpenWeaponShop() {
  if (UIController* ui = SceneRefs::uiController().get()) ui->Show(PanelType::WeaponShop);
  Close();
}

void DebugUI::OpenInventory() {
  if (UIController* ui = SceneRefs::uiController().get()) ui->Show(PanelType::WeaponSelection);
  Close();
}

// The value is stored before the rebuild because AddBoxEntries reads it to decide whether the box
// stepper appears. The rebuild also removes the toggle that made this call, and the new one starts
// from the stored value.
void DebugUI::OnForceSpecificBoxChanged(bool value) {
  GameManager::forceSpecificBox() = value;
  Rebuild();
}

// The order of these calls is the order in which the entries are added to the list.
void DebugUI::CreateDebugDefault() {
  CreateButton("Restart", kRed, [] { GameManager::RestartScene(); });
  AddCurrencyEntries();
  AddWorldEntries();
  AddBoxEntries();
  AddScreenEntries();
}

void DebugUI::AddCurrencyEntries() {
  CreateButton("Coins 500", kGreen, [] { AddCoins(500); });
  CreateButton("Coins 5000", kGreen, [] { AddCoins(5000); });
  CreateButton("Hammers 500", kGreen, [] {
    if (SaveData* save = Save()) save->AddHammers(500);
  });
  // The spawns are cleared before the restart, so the scene comes up again from the changed save.
  CreateButton("Clear All Spawnables", kRed, [] {
    if (SaveData* save = Save()) save->spawns.ClearWorldSpawns();
    GameManager::RestartScene();
  });
}

void DebugUI::AddWorldEntries() {
  // The step has already changed the save when the last callback runs; it rewrites the label and
  // then restarts the scene.
  CreateLeftRightButton(
      WorldLabel(), kGreen, [] { StepWorld(-1); }, [] { StepWorld(1); },
      [](engine::GameObject* entry) {
        SetLabel(entry, WorldLabel());
        GameManager::RestartScene();
      });
  CreateLeftRightButton("Character", kCyan, [] { StepCharacter(-1); }, [] { StepCharacter(1); });
  SaveData* save = Save();
  // Without a save the toggle starts off, and switching it changes nothing.
  CreateToggle(itemList.get(), "Upgrades test", save && save->debug.enabled_upgrades_test, [](bool on) {
    if (SaveData* s = Save()) s->debug.enabled_upgrades_test = on;
  });
}

void DebugUI::AddBoxEntries() {
  CreateToggle(itemList.get(), "Force Specific Box", GameManager::forceSpecificBox(),
               engine::WeakBind(this, &DebugUI::OnForceSpecificBoxChanged));
  // The stepper exists only while forcing is on. Its label is rewritten after each step, which
  // moves the forced index but does not touch the current box.
  if (GameManager::forceSpecificBox()) {
    CreateLeftRightButton(BoxLabel(), kCyan, [] { StepForcedBox(-1); }, [] { StepForcedBox(1); },
                          [](engine::GameObject* entry) { SetLabel(entry, BoxLabel()); });
  }
  CreateButton("Unlock all box skins", kYellow, [] {
    if (SaveData* save = Save()) save->unlocks.UnlockAllSkins();
  });
  CreateLeftRightButton("Box Skin", kGreen, [] { StepBoxSkin(-1); }, [] { StepBoxSkin(1); });
}

void DebugUI::AddScreenEntries() {
  // Bound weakly since these two handlers need this menu, while the lambdas around them capture
  // nothing.
  CreateButton("Open Weapon Shop", kWhite, engine::WeakBind(this, &DebugUI::OpenWeaponShop));
  CreateButton("Open Inventory", kGray, engine::WeakBind(this, &DebugUI::OpenInventory));
  CreateButton("Reset Loadout", kCyan, [] {
    if (SaveData* save = Save()) save->ResetLoadout();
    GameManager::RestartScene();
  });
  CreateButton("Reset all", kRed, [] {
    GameManager::ResetGame();
    GameManager::RestartScene();
  });
}

}  // namespace game
