#include "game/ui/screens/UIGameplay.h"

namespace game {

void UIGameplay::Init() { initialized_ = true; }

}  // namespace game
