#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Ref.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/UIEvent.h"
#include "game/core/SaveData.h"

namespace game {

// Developer tools of the game scene: shows the debug menu's button when the
// remote `debug_enabled` is 1 or the scene switches it on, and offers
// operations that preview screens, cut the rope, finish the level and swap the
// saved state.
class Debugger : public engine::Behaviour {
 public:
  struct KeyAction {
    engine::KeyCode press = engine::KeyCode::None;
    engine::KeyCode hold = engine::KeyCode::None;
    engine::KeyCode holdToPlay = engine::KeyCode::None;
    engine::UIEvent<> action;
  };

  // The last debugger created.
  static engine::Ref<Debugger>& Instance();
  static bool& reopenDebugUI();

  engine::Ref<engine::GameObject> debugButton;
  engine::Ref<engine::GameObject> debugUI;
  engine::Ref<engine::GameObject> fpsCounter;
  bool debugEnabled = false;
  bool debugAdAvailable = true;
  std::vector<KeyAction> actions;
  SaveData save;
  std::string saveFile;
  engine::LayerMask mask;

  void Awake() override;
  void Start() override;

  void ShowSpawnShop();
  void ShowWeaponSelection();
  void ShowWorldComplete();
  void ShowWeaponShop();
  void ShowSkinUnlocked();
  void ShowCustomize();
  void CutRope();
  void CutAndPush();
  void FinishLevel();
  void OverrideSave();
  void LoadSave();
  void PrintAllActions() const;
  void Restart();
  void PrevLevel() {}
  void NextLevel() {}

  // Whether the menu may be offered in this run.
  bool IsDebugAllowed() const;
  static const char* KeyName(engine::KeyCode key);
};

}  // namespace game
