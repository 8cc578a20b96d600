/*
 * Swaps a tab's two looks and raises the matching event; Init finds the owner, and without one the
 * event still fires.
 */
#include "game/ui/framework/UITab.h"

#include "game/ui/screens/UICustomize.h"

namespace game {

void UITab::Init() { owner = GetComponentInParent<UICustomize>(true); }

void UITab::Toggle(bool on) {
  if (active) active->SetActive(on);
  if (inactive) inactive->SetActive(!on);
  if (on) {
    if (owner) owner->TabToggled(this);
    onActivate.Invoke();
  } else {
    onDeactivate.Invoke();
  }
}

}  // namespace game
