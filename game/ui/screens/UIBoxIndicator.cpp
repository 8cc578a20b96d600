/*
 * Fades the icon in or out over 0.25 s; without an icon both calls do nothing.
 */
#include "game/ui/screens/UIBoxIndicator.h"

#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"

namespace game {

void UIBoxIndicator::ShowIcon() {
  if (icon) engine::tween::Fade(*icon, 1.0f, 0.25f);
}

void UIBoxIndicator::HideIcon() {
  if (icon) engine::tween::Fade(*icon, 0.0f, 0.25f);
}

}  // namespace game
