#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace game {

// The in-level HUD.
class UIGameplay : public engine::Behaviour {
 public:
  void Init();
  // The slingshot is the launcher (remote launcher_setting 1).
  static bool IsSlingshot();
  bool initialized() const { return initialized_; }
  // The new-weapons badge on the weapons button.
  void ShowWeaponsIcon();
  bool weaponsIconShown() const { return weaponsIconShown_; }

  engine::Ref<engine::GameObject> newWeaponsBadge;
  engine::Ref<engine::Text> level;  // "LEVEL {0}"

 private:
  bool initialized_ = false;
  bool weaponsIconShown_ = false;
};

}  // namespace game
