/*
 * Draws an arrow out of gizmo rays: the shaft first, then four prongs that start from a point
 * along it.
 */
#include "game/audio/ArrowGizmos.h"

#include <glm/glm.hpp>

#include "engine/render/Gizmos.h"

namespace game {

void ArrowGizmos::DrawArrow(const engine::Vector3& position, const engine::Vector3& direction,
                            const engine::Color& color, float headLength, float headAngle, float headPosition) {
  engine::Gizmos::SetColor(color);
  engine::Gizmos::DrawRay(position, direction);
  DrawArrowHead(position, direction, color, headLength, headAngle, headPosition);
}

void ArrowGizmos::DrawArrowHead(const engine::Vector3& position, const engine::Vector3& direction,
                                const engine::Color& color, float headLength, float headAngle, float headPosition) {
  // A near-zero direction gives no heading to turn the prongs by.
  if (glm::length(direction) < 1e-6f) return;
  const engine::Quaternion look = engine::LookRotation(direction);
  const engine::Vector3 forward{0, 0, 1};
  // Each prong is the forward axis turned about X or Y: a headAngle of 20 gives 200 and 160
  // degrees, both 20 off straight back.
  const engine::Vector3 prongs[4] = {
      look * engine::Euler(0, 180 + headAngle, 0) * forward, look * engine::Euler(0, 180 - headAngle, 0) * forward,
      look * engine::Euler(180 + headAngle, 0, 0) * forward, look * engine::Euler(180 - headAngle, 0, 0) * forward};
  // The direction keeps its length, so with length 4 and headPosition 0.5 the tip lies 2 units
  // along.
  const engine::Vector3 tip = position + direction * headPosition;
  engine::Gizmos::SetColor(color);
  for (const engine::Vector3& p : prongs) engine::Gizmos::DrawRay(tip, p * headLength);
}

}  // namespace game
