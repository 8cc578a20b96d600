/*
 * Maps panel values to their names for text output, with the plain number as the fallback: 3 gives
 * "Pause", while 10, which has no member, gives "10".
 */
#include "game/ui/framework/PanelType.h"

namespace game {

std::string ToString(PanelType type) {
  // With no default case, compilers that check enum switches can warn when a new member lacks a
  // name here.
  switch (type) {
    case PanelType::Invalid: return "Invalid";
    case PanelType::Highscore: return "Highscore";
    case PanelType::WorldCompleted: return "WorldCompleted";
    case PanelType::Pause: return "Pause";
    case PanelType::Settings: return "Settings";
    case PanelType::WeaponShop: return "WeaponShop";
    case PanelType::WeaponSelection: return "WeaponSelection";
    case PanelType::SkinUnlocked: return "SkinUnlocked";
    case PanelType::Customize: return "Customize";
    case PanelType::SpawnShop: return "SpawnShop";
    case PanelType::SlotMachineUnlock: return "SlotMachineUnlock";
  }
  // An enumeration prints its number when no member has the value.
  return std::to_string(static_cast<int>(type));
}

}  // namespace game
