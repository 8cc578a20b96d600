/*
 * Gives developers direct calls into the game scene: opening panels, acting on the current
 * launcher, ending a level and exchanging the save with a local copy. The newest instance and the
 * reopen flag live in the Context, so they do not depend on a single Debugger. Awake registers the
 * instance; Start then sets the button's visibility and uses up a pending reopen request.
 */
#include "game/ui/screens/Debugger.h"

#include <array>

#include "engine/core/Context.h"
#include "engine/core/Log.h"
#include "game/core/GameEvents.h"
#include "game/core/GameManager.h"
#include "game/core/Player.h"
#include "game/core/SceneRefs.h"
#include "game/physics/BoxController.h"
#include "game/publishing/Kelvora.h"
#include "game/ui/framework/UIController.h"

namespace game {

namespace {

struct DebuggerState {
  engine::Ref<Debugger> instance;
  bool reopenDebugUI = false;
};

DebuggerState& state() { return engine::Context::Current().Require<DebuggerState>(); }

UIController* Ui() { return SceneRefs::uiController().get(); }

// Hides the gameplay UI before showing the panel when hideHud is set; does nothing without a
// UIController.
void Open(PanelType type, bool hideHud) {
  UIController* ui = Ui();
  if (!ui) return;
  if (hideHud) ui->ShowGameplay(false);
  ui->Show(type);
}

// Asks the player for its obstacle, so there is no launcher while no player exists.
BoxController* CurrentLauncher() {
  Player* player = SceneRefs::player().get();
  return player ? player->GetCurrentObstacle() : nullptr;
}

}  // namespace

engine::Ref<Debugger>& Debugger::Instance() { return state().instance; }
bool& Debugger::reopenDebugUI() { return state().reopenDebugUI; }

void Debugger::Awake() { Instance() = this; }

// Either switch is enough: a remote value of 1, or the local flag. Other remote values leave the
// decision to the flag.
bool Debugger::IsDebugAllowed() const { return Kelvora::remoteConfig().debug_enabled == 1 || debugEnabled; }

void Debugger::Start() {
  if (debugButton) debugButton->SetActive(IsDebugAllowed());
  if (reopenDebugUI()) {
    // Cleared before the menu is shown, so one request opens it once and not at every later Start.
    reopenDebugUI() = false;
    if (debugUI) debugUI->SetActive(true);
  }
}

void Debugger::ShowSpawnShop() { Open(PanelType::SpawnShop, true); }
void Debugger::ShowWeaponSelection() { Open(PanelType::WeaponSelection, false); }
void Debugger::ShowWorldComplete() { Open(PanelType::WorldCompleted, true); }
void Debugger::ShowWeaponShop() { Open(PanelType::WeaponShop, false); }
void Debugger::ShowSkinUnlocked() { Open(PanelType::SkinUnlocked, true); }
void Debugger::ShowCustomize() { Open(PanelType::Customize, true); }

void Debugger::CutRope() {
  if (BoxController* launcher = CurrentLauncher()) launcher->DebugDetach();
}

void Debugger::CutAndPush() {
  if (BoxController* launcher = CurrentLauncher()) launcher->DebugDetachAndPunch();
}

// Raises both events back to back, the failure first, without waiting for a celebration to play.
void Debugger::FinishLevel() {
  GameEvents::levelFailed().Invoke();
  GameEvents::finishCelebration().Invoke();
}

// Overwrites the contents of the live record and leaves the record itself in place, so pointers to
// it stay valid; then saves at once.
void Debugger::OverrideSave() {
  SaveData* live = GameManager::saveData();
  if (!live) return;
  *live = save;
  GameManager::SaveGame();
}

// A copy: the live record is replaced by a reset, so holding on to it could outlive it.
void Debugger::LoadSave() {
  if (SaveData* live = GameManager::saveData()) save = *live;
}

// The names are indexed by the numeric key value, so their order must match KeyCode: value 2 gives
// "Space". A key added to the enum needs its name at the same position, as a short list would end
// in null pointers. Values past the end give "None".
const char* Debugger::KeyName(engine::KeyCode key) {
  static constexpr std::array<const char*, engine::kKeyCodeCount> kNames = {
      "None",       "Escape",     "Space",     "Return",    "Backspace", "Tab",      "LeftShift",  "RightShift",
      "LeftControl", "RightControl", "LeftAlt", "RightAlt",  "UpArrow",   "DownArrow", "LeftArrow", "RightArrow",
      "Alpha0",     "Alpha1",     "Alpha2",    "Alpha3",    "Alpha4",    "Alpha5",   "Alpha6",     "Alpha7",
      "Alpha8",     "Alpha9",     "A",         "B",         "C",         "D",        "E",          "F",
      "G",          "H",          "I",         "J",         "K",         "L",        "M",          "N",
      "O",          "P",          "Q",         "R",         "S",         "T",        "U",          "V",
      "W",          "X",          "Y",         "Z",         "F1",        "F2",       "F3",         "F4",
      "F5",         "F6",         "F7",        "F8",        "F9",        "F10",      "F11",        "F12"};
  const auto index = static_cast<size_t>(key);
  return index < kNames.size() ? kNames[index] : "None";
}

// Lists the press key and the first persistent method of each action; hold keys are left out.
void Debugger::PrintAllActions() const {
  std::string all;
  for (const KeyAction& a : actions) all += std::string(KeyName(a.press)) + " -> " + a.action.GetPersistentMethodName(0) + "\n";
  engine::Log::Info(all);
}

void Debugger::Restart() { GameManager::RestartScene(); }

}  // namespace game
