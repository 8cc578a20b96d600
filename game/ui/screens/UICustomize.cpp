#include "game/ui/screens/UICustomize.h"

#include "game/ui/framework/UITab.h"

namespace game {

void UICustomize::TabToggled(UITab* tab) {
  for (const engine::Ref<UITab>& other : tabs)
    if (other && other.get() != tab) other->Toggle(false);
}

}  // namespace game
