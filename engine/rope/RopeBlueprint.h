#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/rope/RopePath.h"

namespace engine {

// Particles a rope attachment holds, named after the path's control point.
struct RopeParticleGroup {
  std::string name;
  std::vector<int> particleIndices;
};

// The rest shape of a rope: particles laid evenly along a path, their masses
// and radii, and one particle group per control point. Shared by the ropes made
// from it; positions are in the rope object's local space.
class RopeBlueprint {
 public:
  RopePath path;
  float thickness = 0.05f;        // particle radius at control-point thickness 1
  float particleSpacing = 0.25f;  // rest distance between particles
  int particleCount = 0;          // when positive, exactly this many particles

  // Lays the particles out; call after editing the path or the settings.
  void Generate();

  bool generated() const { return version_ > 0; }
  uint32_t version() const { return version_; }
  const std::vector<Vector3>& positions() const { return positions_; }
  const std::vector<float>& masses() const { return masses_; }
  const std::vector<float>& radii() const { return radii_; }
  const std::vector<std::shared_ptr<RopeParticleGroup>>& groups() const { return groups_; }
  float length() const { return length_; }

 private:
  std::vector<Vector3> positions_;
  std::vector<float> masses_;
  std::vector<float> radii_;
  std::vector<std::shared_ptr<RopeParticleGroup>> groups_;
  float length_ = 0;
  uint32_t version_ = 0;
};

}  // namespace engine
