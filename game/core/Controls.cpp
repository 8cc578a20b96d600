#include "game/core/Controls.h"

#include "game/core/SceneRefs.h"

namespace game {

void Controls::Awake() { SceneRefs::controls() = this; }

}  // namespace game
