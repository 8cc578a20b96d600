#pragma once
#include "engine/core/Component.h"

namespace game {

// Marks the node that parents discarded objects and loose effects.
class TrashBin : public engine::Component {};

}  // namespace game
