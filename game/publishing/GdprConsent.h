#pragma once

namespace game {

// Whether the user accepted data processing for advertising: the integer 1
// under "GDPRConsent" in the preference store once accepted.
class GdprConsent {
 public:
  static void SetConsent(int value);
  static bool HasConsent();
  static bool IsConsentGiven();
  static void RequestConsent();
  static void ShowPopupIfNeeded();
  static void GiveConsent(int value);

  static constexpr const char* kKey = "GDPRConsent";
};

}  // namespace game
