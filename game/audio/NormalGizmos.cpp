/*
 * Draws a white wire sphere at the object's position and one arrow for each of its local axes,
 * with the same head settings for all three.
 */
#include "game/audio/NormalGizmos.h"

#include "engine/core/Transform.h"
#include "engine/render/Gizmos.h"
#include "game/audio/ArrowGizmos.h"

namespace game {

namespace {
constexpr float kSphereRadius = 0.3f;
constexpr float kHeadLength = 0.25f;
constexpr float kHeadAngle = 30;
constexpr float kHeadAt = 0.99f;
}  // namespace

void NormalGizmos::OnDrawGizmos() {
  const engine::Transform& t = *transform();
  const engine::Vector3 at = t.position();
  engine::Gizmos::SetColor(engine::Color::White());
  engine::Gizmos::DrawWireSphere(at, kSphereRadius);
  // The directions are read from the transform, so the arrows turn with the object instead of
  // showing the world axes.
  ArrowGizmos::DrawArrow(at, t.forward(), engine::Color(0, 0, 1, 1), kHeadLength, kHeadAngle, kHeadAt);
  ArrowGizmos::DrawArrow(at, t.up(), engine::Color(0, 1, 0, 1), kHeadLength, kHeadAngle, kHeadAt);
  ArrowGizmos::DrawArrow(at, t.right(), engine::Color(1, 0, 0, 1), kHeadLength, kHeadAngle, kHeadAt);
}

}  // namespace game
