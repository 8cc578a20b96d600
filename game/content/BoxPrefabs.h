#pragma once

namespace game::content {

inline constexpr float kBoxSize = 1.2f;
inline constexpr const char* kBulletTrail = "BulletTrail";
inline constexpr const char* kBoxExplosion = "BoxExplosion";

// The box templates, the gun tracer and the box's explosion (called by the crane's registration).
void RegisterBoxPrefabs();

}  // namespace game::content
