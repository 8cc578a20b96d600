#pragma once
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/core/PrefabRef.h"

namespace engine {
class GameObject;
}

namespace game {

// The developer menu: entries built from templates (buttons, toggles and
// left/right steppers) that change the saved state, pick the character, the box
// and its skin, open shop screens and reset the game. The game stands still
// while it is open and is saved when it closes.
class DebugUI : public engine::Behaviour {
 public:
  PrefabRef togglePrefab;
  PrefabRef sliderPrefab;
  PrefabRef buttonPrefab;
  PrefabRef inlinePanelPrefab;
  PrefabRef inlineTogglePrefab;
  PrefabRef leftRightButtonPrefab;
  bool pauseWhileOpen = true;
  // True while a menu is open.
  static bool& debugOpen();
  engine::Ref<engine::Transform> itemList;
  bool initialized = false;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  engine::GameObject* CreateButton(const std::string& label, const engine::Color& color, std::function<void()> action);
  engine::GameObject* CreateToggle(engine::Transform* parent, const std::string& label, bool initial,
                                   std::function<void(bool)> action);
  engine::GameObject* CreateLeftRightButton(const std::string& label, const engine::Color& color,
                                            std::function<void()> left, std::function<void()> right,
                                            std::function<void(engine::GameObject*)> both = nullptr);
  // Builds the entries once.
  void Init();
  bool IsInitialized() const { return initialized; }
  void OpenWeaponShop();
  void OpenInventory();
  void OnForceSpecificBoxChanged(bool value);
  // Throws the entries away and builds them again.
  void Rebuild();

 private:
  void CreateDebugDefault();
  void AddCurrencyEntries();
  void AddWorldEntries();
  void AddBoxEntries();
  void AddScreenEntries();
  void Close();
};

}  // namespace game
