#include "game/ui/screens/UIGameplay.h"

#include "game/publishing/Kelvora.h"

namespace game {

void UIGameplay::Init() { initialized_ = true; }

bool UIGameplay::IsSlingshot() { return Kelvora::remoteConfig().launcher_setting == 1; }

}  // namespace game
