#pragma once
#include <vector>

namespace engine {

class ParticleRope;

// The enabled ropes of one context, stepped in the order they were enabled.
class RopeSystem {
 public:
  static RopeSystem& Current();

  void Register(ParticleRope& rope);
  void Unregister(ParticleRope& rope);
  void Step(float dt);
  const std::vector<ParticleRope*>& ropes() const { return ropes_; }

 private:
  std::vector<ParticleRope*> ropes_;
};

}  // namespace engine
