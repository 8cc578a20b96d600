#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/sequence/Sequence.h"
#include "game/physics/BoxController.h"

namespace engine {
class ParticleRope;
class RopeSolver;
class Transform;
}  // namespace engine

namespace game {

// Marks one rope variant of a launcher, and builds ropes between two points.
class Rope : public engine::Behaviour {
 public:
  BoxController::RopeType ropeType = BoxController::RopeType::Stiff;

  engine::ParticleRope* particleRope() const;
  void Start() override;
  void OnDisable() override;

  // A copy of `tmpl`'s object stretched from `start` (held still) to `end` (pulled
  // both ways) with `midPoints` evenly spaced points between; null without both ends.
  static engine::ParticleRope* GenerateStaticToDynamic(const engine::ParticleRope& tmpl, engine::RopeSolver& solver,
                                                       engine::Transform* start, engine::Transform* end,
                                                       int midPoints);

 private:
  engine::Sequence RedrawAfterFirstFrame();
  void EnableTube();
  bool redrawPending_ = false;
};

}  // namespace game
