#include "engine/rope/RopeSystem.h"

#include <algorithm>

#include "engine/core/Context.h"
#include "engine/rope/ParticleRope.h"

namespace engine {

RopeSystem& RopeSystem::Current() { return Context::Current().Require<RopeSystem>(); }

void RopeSystem::Register(ParticleRope& rope) {
  if (std::find(ropes_.begin(), ropes_.end(), &rope) == ropes_.end()) ropes_.push_back(&rope);
}

void RopeSystem::Unregister(ParticleRope& rope) { std::erase(ropes_, &rope); }

void RopeSystem::Step(float dt) {
  // Indexed: a rope may be disabled by what another one does.
  for (size_t i = 0; i < ropes_.size(); ++i) ropes_[i]->Step(dt);
}

}  // namespace engine
