#pragma once
#include "engine/core/Math.h"

namespace game {

// Debug arrows drawn through the engine's gizmos.
class ArrowGizmos {
 public:
  // A ray from `position` along `direction` with a four-pronged head of
  // `headLength` at `headPosition` (0..1) along it, its prongs `headAngle`
  // degrees off the ray's backward direction.
  static void DrawArrow(const engine::Vector3& position, const engine::Vector3& direction, const engine::Color& color,
                        float headLength = 0.25f, float headAngle = 20.0f, float headPosition = 1.0f);
  static void DrawArrowHead(const engine::Vector3& position, const engine::Vector3& direction,
                            const engine::Color& color, float headLength, float headAngle, float headPosition);
};

}  // namespace game
