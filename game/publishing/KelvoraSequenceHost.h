#pragma once
#include "engine/core/Behaviour.h"

namespace game {

// The component of the SDK's own scene objects ("[Ads]", the attribution's):
// it only carries their timed sequences, which live as long as the object.
class KelvoraSequenceHost : public engine::Behaviour {};

}  // namespace game
