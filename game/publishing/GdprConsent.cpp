/*
 * Keeps the consent answer in the preference store and opens the popup while that answer is not 1;
 * a missing entry reads as 0.
 */
#include "game/publishing/GdprConsent.h"

#include "engine/platform/Preferences.h"
#include "game/publishing/GdprPopup.h"

namespace game {

void GdprConsent::SetConsent(int value) {
  engine::Preferences::SetInt(kKey, value);
  engine::Preferences::Save();
}

bool GdprConsent::HasConsent() { return engine::Preferences::GetInt(kKey, 0) == 1; }
bool GdprConsent::IsConsentGiven() { return HasConsent(); }
void GdprConsent::RequestConsent() { ShowPopupIfNeeded(); }

void GdprConsent::ShowPopupIfNeeded() {
  // Called for its side effect: the popup is adopted even when consent was already given.
  GdprPopup::getInstance();
  if (!HasConsent()) GdprPopup::ShowPopup();
}

void GdprConsent::GiveConsent(int value) { SetConsent(value); }

}  // namespace game
