#pragma once
#include <cstdint>
#include <string>

namespace game {

// The screens the screen manager knows; the values are what each screen carries in its `type`.
enum class PanelType : int32_t {
  Invalid = 0,
  Highscore = 1,
  WorldCompleted = 2,
  Pause = 3,
  Settings = 4,
  WeaponShop = 5,
  WeaponSelection = 6,
  SkinUnlocked = 7,
  Customize = 8,
  SpawnShop = 9,
  SlotMachineUnlock = 11,
};

// The member's name ("Pause"); the number for a value with no member.
std::string ToString(PanelType type);

// The shared headers above the screens.
enum class HeaderType : int32_t { Currency = 0 };

}  // namespace game
