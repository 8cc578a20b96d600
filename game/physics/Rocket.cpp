/*
 * Runs a rocket from the box's touch to burnout. The trigger wakes the rope solver, records both
 * rope ends and turns the rocket on, which builds the towing rope; physics steps then move the
 * body while frame updates burn fuel. The turnedOn flag gates both updates and blocks a second
 * touch while flying. At zero fuel the rope is torn, the explosion is released and the object
 * destroyed.
 */
#include "game/physics/Rocket.h"

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/rope/ParticleRope.h"
#include "engine/rope/RopeRenderer.h"
#include "engine/rope/RopeSolver.h"
#include "game/audio/Sounds.h"
#include "game/core/SceneRefs.h"
#include "game/physics/Rope.h"

namespace game {

namespace {

// The generated rope takes the template's looks: its material and tube.
void CopyRopeLooks(const engine::ParticleRope& from, engine::ParticleRope& to) {
  const auto* tube = from.GetComponent<engine::RopeRenderer>();
  const auto* look = from.GetComponent<engine::MeshRenderer>();
  if (!tube || !look) return;
  auto* renderer = to.gameObject()->AddComponent<engine::MeshRenderer>();
  renderer->SetSharedMaterial(look->sharedMaterialPtr());
  renderer->castShadows = look->castShadows;
  auto* copy = to.gameObject()->AddComponent<engine::RopeRenderer>();
  copy->sides = tube->sides;
  copy->radiusScale = tube->radiusScale;
}

}  // namespace

void Rocket::Awake() {
  Spawnable::Awake();
  solver = GetComponentInChildren<engine::RopeSolver>(true);
  // The solver sleeps until the box touches the rocket; OnTriggerEnter wakes it before the rope is
  // built under it.
  if (solver) solver->gameObject()->SetActive(false);
  fuel = UpgradeValue(UpgradeType::RocketFuel);
  speedUpgrade = UpgradeValue(UpgradeType::RocketSpeed);
}

void Rocket::OnTriggerEnter(engine::Collider& other) {
  if (!IsBox(other) || turnedOn) return;
  if (solver) solver->gameObject()->SetActive(true);
  // Both ends must be set before TurnOn, because AttachRope reads them and builds nothing if
  // either is null.
  ropeStart = rocket;
  engine::Rigidbody* body = other.attachedRigidbody();
  ropeEnd = body ? body->transform() : nullptr;
  DropFrame();
  TurnOn();
}

void Rocket::TurnOn() {
  turnedOn = true;
  if (buttonAndRope) buttonAndRope->SetActive(false);
  if (fuelFire) fuelFire->SetActive(true);
  AttachRope();
  PlaySound(&Sounds::attachRocket);
  PlaySound(&Sounds::flyRocket);
}

// Each early return leaves the rocket without a rope, yet it still flies and burns its fuel.
void Rocket::AttachRope() {
  if (!ropeStart || !ropeEnd || !rope || !solver) return;
  // The rope holds the box by its collider's node.
  engine::Collider* hold = ropeEnd->gameObject()->GetComponentInChildren<engine::Collider>(true);
  if (!hold) return;
  // With 0 middle points the path is a straight line from the rocket, which holds its end still,
  // to the box, which is pulled.
  engine::ParticleRope* made = Rope::GenerateStaticToDynamic(*rope, *solver, ropeStart.get(), hold->transform(), 0);
  if (!made) return;
  made->maxBending = rope->maxBending;
  made->maxCompression = rope->maxCompression;
  CopyRopeLooks(*rope, *made);
  made->gameObject()->SetActive(true);
  attachedRope = made;
}

engine::Vector3 Rocket::FlyDirection() const {
  if (rocket) return rocket->up();
  engine::Rigidbody* body = GetComponentInChildren<engine::Rigidbody>();
  return body ? body->transform()->up() : transform()->up();
}

void Rocket::FixedUpdate() {
  if (!turnedOn) return;
  engine::Rigidbody* body = GetComponentInChildren<engine::Rigidbody>();
  if (!body) return;
  // The step is scaled by the fixed time, so speed does not depend on the physics rate: at 3 units
  // per second, a 0.02 s step moves 0.06 units.
  body->SetPosition(body->position() + FlyDirection() * startFlySpeed * engine::Time::fixedDeltaTime());
}

void Rocket::Update() {
  if (!turnedOn) return;
  fuel -= engine::Time::deltaTime();
  if (fuel <= 0) Burnout();
}

void Rocket::Burnout() {
  turnedOn = false;  // the object goes at the end of the frame; nothing more to do till then
  // An empty rope is skipped, since its count minus one would name no element.
  if (engine::ParticleRope* r = attachedRope.get(); r && r->elementCount() > 0) {
    r->Tear(r->elementCount() - 1);
    r->RebuildConstraintsFromElements();
    r->maxBending = 0.02f;
    r->maxCompression = 1;
    r->SetParticleMass(0.01f);
  }
  if (explosion) {
    explosion->SetActive(true);
    // Moved out with its world pose kept, the explosion outlives the rocket, whose children are
    // destroyed with it.
    explosion->transform()->SetParent(SceneRefs::trashBin().get(), true);
  }
  PlaySound(&Sounds::explodeRocket);
  engine::Destroy(gameObject());
}

}  // namespace game
