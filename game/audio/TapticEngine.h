#pragma once
#include <string_view>

namespace game {

// The front through which the game asks for a vibration tick. Every kind ends in
// the same single feedback call of the phone's haptics plugin; the kind only
// names the caller's intent. A tick is given only when the device supports
// haptic feedback and the player's haptics switch is on.
class TapticEngine {
 public:
  static void TriggerLight();
  static void TriggerMedium();
  static void TriggerHeavy();
  static void TriggerWarning();
  static void TriggerError();
  static void TriggerSuccess();
  static void TriggerSelectionChange();
  // 2: heavy, 1: medium, anything else: light.
  static void Trigger(int level);

  static void Fire(std::string_view kind);
  // Asked of the plugin once per run; a failing question reads as unsupported.
  static bool isHapticSupported();
  // Read at every call, so the switch takes effect at once.
  static bool IsEnabledInSettings();

  static bool& supportChecked();
  static bool& supported();
};

}  // namespace game
