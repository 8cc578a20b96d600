#pragma once
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/Layers.h"
#include "engine/core/Math.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;

// The physics world's settings and queries, as the game calls them. Queries
// see the world as it stands: transforms moved since the last step are pushed first.
class Physics {
 public:
  static constexpr uint32_t DefaultRaycastLayers = ~(1u << Layers::IgnoreRaycast);
  static constexpr uint32_t AllLayers = 0xFFFFFFFFu;
  static constexpr float Infinity = std::numeric_limits<float>::infinity();

  static Vector3 gravity();
  static void SetGravity(const Vector3& g);
  // Whether queries see triggers when they ask for the global rule.
  static bool queriesHitTriggers();
  static void SetQueriesHitTriggers(bool value);

  static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
  static bool GetIgnoreLayerCollision(int layer1, int layer2);

  // Pushes moved transforms to the world now.
  static void SyncTransforms();

  static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = Infinity,
                      LayerMask layerMask = DefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance = Infinity,
                      LayerMask layerMask = DefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Infinity,
                      LayerMask layerMask = DefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // Every collider along the ray (nearest point of each), nearest first.
  static std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction,
                                            float maxDistance = Infinity, LayerMask layerMask = DefaultRaycastLayers,
                                            QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Infinity,
                                            LayerMask layerMask = DefaultRaycastLayers,
                                            QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // A sphere swept along the ray; colliders it overlaps at the start are not reported.
  static bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                         float maxDistance = Infinity, LayerMask layerMask = DefaultRaycastLayers,
                         QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // Colliders touching or inside the shape, in creation order.
  static std::vector<Collider*> OverlapSphere(const Vector3& position, float radius, LayerMask layerMask = AllLayers,
                                              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static std::vector<Collider*> OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                           const Quaternion& orientation = Quaternion(1, 0, 0, 0),
                                           LayerMask layerMask = AllLayers,
                                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
};

}  // namespace engine
