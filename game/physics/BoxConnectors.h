#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

namespace game {

// The points on a box where the slingshot's elastic bands take hold, one per band.
class BoxConnectors : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Transform>> connections;
};

}  // namespace game
