/*
 * Builds test objects in steps: a box is a GameObject with a collider, a trigger zone or the
 * ground is such a box with other settings, and MakeBody adds the Rigidbody that makes it move. A
 * box that never goes through MakeBody serves as static geometry. StepFixed then advances the
 * harness, and a Recorder attached to an object counts and logs what those steps report.
 */
#pragma once
// Shared building blocks of the physics tests: a ground, boxes and a behaviour
// that counts the callbacks it receives.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "support/EngineHarness.h"

namespace physics_test {

using engine::Vector3;

struct Recorder : engine::Behaviour {
  int collisionEnter = 0, collisionStay = 0, collisionExit = 0;
  int triggerEnter = 0, triggerStay = 0, triggerExit = 0;
  std::vector<engine::ContactPoint> enterContacts;
  Vector3 enterRelativeVelocity{0};
  std::vector<std::string> log;
  std::function<void(engine::Collider&)> whenTriggerEnter;
  std::function<void(const engine::Collision&)> whenCollisionEnter;

  void OnCollisionEnter(const engine::Collision& c) override {
    ++collisionEnter;
    // Only the first enter keeps its contacts and relative velocity; later ones raise the counter
    // and extend the log but leave these values alone.
    if (collisionEnter == 1) {
      enterContacts = c.contacts();
      enterRelativeVelocity = c.relativeVelocity();
    }
    log.push_back("CollisionEnter " + c.gameObject()->name);
    // The hook runs last, so a test's callback already sees the counter and the log entry of this
    // collision.
    if (whenCollisionEnter) whenCollisionEnter(c);
  }
  void OnCollisionStay(const engine::Collision&) override { ++collisionStay; }
  void OnCollisionExit(const engine::Collision& c) override {
    ++collisionExit;
    log.push_back("CollisionExit " + c.gameObject()->name);
  }
  void OnTriggerEnter(engine::Collider& other) override {
    ++triggerEnter;
    log.push_back("TriggerEnter " + other.gameObject()->name);
    if (whenTriggerEnter) whenTriggerEnter(other);
  }
  void OnTriggerStay(engine::Collider&) override { ++triggerStay; }
  void OnTriggerExit(engine::Collider& other) override {
    ++triggerExit;
    log.push_back("TriggerExit " + other.gameObject()->name);
  }
};

inline engine::GameObject* MakeBox(const std::string& name, const Vector3& position, const Vector3& size = Vector3(1),
                                   int layer = 0) {
  auto* go = engine::GameObject::Create(name);
  go->SetLayer(layer);
  go->transform()->SetPosition(position);
  go->AddComponent<engine::BoxCollider>()->SetSize(size);
  return go;
}

inline engine::GameObject* MakeTriggerZone(const std::string& name, const Vector3& position, const Vector3& size) {
  engine::GameObject* go = MakeBox(name, position, size);
  go->GetComponent<engine::BoxCollider>()->SetIsTrigger(true);
  return go;
}

// A height of 1 centred at y = -0.5 puts the top face at y = 0, so a unit box resting on it has
// its centre at 0.5.
inline engine::GameObject* MakeGround(int layer = engine::Layers::Ground) {
  return MakeBox("Ground", Vector3(0, -0.5f, 0), Vector3(40, 1, 40), layer);
}

inline engine::Rigidbody* MakeBody(engine::GameObject* go, float mass = 1.0f) {
  auto* rb = go->AddComponent<engine::Rigidbody>();
  rb->SetMass(mass);
  return rb;
}

// Frames of exactly one fixed step each.
inline void StepFixed(testing_support::EngineHarness& h, int steps = 1) { h.Step(steps, 0.02); }

}  // namespace physics_test
