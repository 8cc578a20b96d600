#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Collider;

// A distance constraint between two particles: a piece of rope.
struct RopeElement {
  int particle1 = 0;
  int particle2 = 0;
  float restLength = 0;
};

// A run of particles joined by consecutive elements: what a renderer draws as one tube.
struct RopeStrand {
  int firstParticle = 0;
  int lastParticle = 0;
};

// The position-based (XPBD) rope solver: particles, elements (stretch with a
// compression limit), bending limits, long-range tethers from statically pinned
// particles, links to rigid bodies, and collisions with static colliders. A fixed
// step runs in substeps of one projection each, which keeps heavy loads on light
// particles from stretching the chain.
class RopeSimulation {
 public:
  struct Settings {
    int substeps = 8;
    Vector3 gravity{0, -9.81f, 0};
    float damping = 0.1f;          // per second
    float maxBending = 0.025f;     // sideways sag of a particle off its neighbours' midpoint before bending resists
    float bendCompliance = 1e-4f;  // XPBD compliance of the bending limit
    float maxCompression = 0.0f;   // 0: no shortening, 1: elements may shrink to nothing
    float stretchCompliance = 0.0f;
    float friction = 0.3f;
    bool planar = false;  // keep particles on the plane below
    Vector3 planePoint{0};
    Vector3 planeNormal{0, 0, 1};
  };

  // A particle held at a point that moves from `from` to `to` over the step.
  struct Pin {
    int particle = 0;
    Vector3 from{0}, to{0};
  };

  // A particle held to a point of a rigid body. The body takes part as a heavy
  // particle: `inverseMass` maps an impulse at the point to its velocity change
  // there. After the step `velocityChange` holds what the rope did to the point.
  struct BodyLink {
    int particle = 0;
    Vector3 point{0};
    Vector3 velocity{0};
    Vector3 gravity{0};
    glm::mat3 inverseMass{0.0f};
    Vector3 velocityChange{0};
    // Working state
    Vector3 x{0}, prev{0}, v{0};
  };

  // Loads particles (world positions) and joins consecutive ones with elements.
  void Load(const std::vector<Vector3>& positions, const std::vector<float>& masses, const std::vector<float>& radii);
  void Clear();

  int particleCount() const { return static_cast<int>(x_.size()); }
  const std::vector<Vector3>& positions() const { return x_; }
  const std::vector<Vector3>& velocities() const { return v_; }
  void SetPosition(int i, const Vector3& p);
  float mass(int i) const { return mass_[static_cast<size_t>(i)]; }
  void SetMass(int i, float m);
  float radius(int i) const { return radius_[static_cast<size_t>(i)]; }

  std::vector<RopeElement>& elements() { return elements_; }
  const std::vector<RopeElement>& elements() const { return elements_; }
  const std::vector<RopeStrand>& strands() const { return strands_; }

  // Bending triplets, strands and (unless `tethers` is off) tethers from the
  // element list and the pinned particles.
  void RebuildConstraints(const std::vector<Pin>& pins, const std::vector<BodyLink>& links, bool tethers = true);

  void Step(float dt, const Settings& settings, std::vector<Pin>& pins, std::vector<BodyLink>& links,
            const std::vector<Collider*>& colliders);

  // World bounds of the particles grown by their radii.
  Bounds ComputeBounds(float grow) const;

 private:
  struct Bend {
    int a, b, c;
  };
  struct Tether {
    int particle, anchor;
    float length;
  };

  void Predict(float h, const Settings& s, std::vector<BodyLink>& links);
  void SolveElements(float h, const Settings& s);
  void SolveBending(float h, const Settings& s);
  void SolveLinks(std::vector<BodyLink>& links);
  void SolveTethers(std::vector<BodyLink>& links);
  void SolveCollisions(const Settings& s, const std::vector<Collider*>& colliders);
  void KeepOnPlane(const Settings& s);
  void UpdateVelocities(float h, std::vector<BodyLink>& links);

  std::vector<Vector3> x_, prev_, v_;
  std::vector<float> mass_, w_, radius_;
  std::vector<uint8_t> pinned_;
  std::vector<RopeElement> elements_;
  std::vector<RopeStrand> strands_;
  std::vector<Bend> bends_;
  std::vector<Tether> tethers_;
  std::vector<int> linkTetherAnchor_;
  std::vector<float> linkTetherLength_;
};

}  // namespace engine
