#pragma once
#include "engine/core/Ref.h"
#include "game/physics/Spawnable.h"

namespace engine {
class GameObject;
class ParticleRope;
class RopeSolver;
}  // namespace engine

namespace game {

// Stands on the track with a button and a coiled rope. When the thrown box
// touches it, the rope ties the box to it, it lights up and flies along its
// body's up axis towing the box until its fuel (the rocket-fuel upgrade, in
// seconds) runs out; then the rope is cut, it explodes and goes.
class Rocket : public Spawnable {
 public:
  engine::Ref<engine::ParticleRope> rope;  // template of the towing rope, kept inactive
  float startFlySpeed = 3;                 // world units per second along the body's up axis
  engine::Ref<engine::Transform> rocket;   // the body; start of the towing rope
  engine::Ref<engine::GameObject> buttonAndRope;
  engine::Ref<engine::GameObject> explosion;
  engine::Ref<engine::GameObject> fuelFire;
  engine::Ref<engine::ParticleRope> attachedRope;
  bool turnedOn = false;
  engine::Ref<engine::Transform> ropeStart;
  engine::Ref<engine::Transform> ropeEnd;
  engine::Ref<engine::RopeSolver> solver;
  float fuel = 5;          // seconds
  float speedUpgrade = 6;  // read for the upgrades screen's sake; the flight uses startFlySpeed

  void Awake() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void FixedUpdate() override;
  void Update() override;

  void TurnOn();

 private:
  void AttachRope();
  void Burnout();
  engine::Vector3 FlyDirection() const;
};

}  // namespace game
