#pragma once
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenSequence.h"

namespace engine {
class Renderer;
}

namespace game {

// Moves its object through a list of local points and back again, pausing at each.
class MoveMe : public engine::Behaviour {
 public:
  struct MovePoint {
    engine::Vector3 position{0};
    float waitTime = 1;
    float duration = 1;
  };

  engine::tween::Ease easing = engine::tween::Ease::InOutSine;
  bool loops = true;
  float initialWait = 0.5f;
  std::vector<MovePoint> _movePoints;
  bool showPath = false;
  bool useOffset = false;
  engine::Vector3 offset{0};
  // Told about each next point: its world position, the move's duration and the wait after it.
  std::function<void(const engine::Vector3&, float, float)> onNextTarget;
  std::vector<engine::Vector3> pathPoints;
  std::vector<engine::Ref<engine::Renderer>> pathMarkers;
  int targetIndex = 0;

  void Start() override;
  // Arrows from the object through each move point.
  void OnDrawGizmos() override;
  void NotifyNextTarget();
  void ClearVisualPathPoints();
  void AddReturnPoint();

  engine::tween::TweenSequence sequence;
};

}  // namespace game
