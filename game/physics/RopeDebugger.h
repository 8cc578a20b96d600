#pragma once
#include "engine/core/Behaviour.h"

namespace game {

// Marks a rope in test scenes; it does nothing by itself.
class RopeDebugger : public engine::Behaviour {};

}  // namespace game
