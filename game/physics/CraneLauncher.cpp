/*
 * Holds a box on a crane rope until its hit points are spent, then lets it fly. Init and SetBox
 * both end in SetupCrane, which refills the health and starts the camera tracking, while
 * OnBoxCreated picks the rope and ties the box to it. ReceiveDamage counts down and calls Detach,
 * which tears the rope, ends the tracking and announces the launch. The detached flag divides the
 * two phases: until it is set, the physics step only looks after the hook sparks.
 */
#include "game/physics/CraneLauncher.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/rope/ParticleRope.h"
#include "engine/rope/RopeAttachment.h"
#include "engine/rope/RopeSolver.h"
#include "game/audio/Sounds.h"
#include "game/core/CameraBoxOffset.h"
#include "game/core/CameraController.h"
#include "game/core/GameEvents.h"
#include "game/core/GameManager.h"
#include "game/core/LevelController.h"
#include "game/core/Player.h"
#include "game/core/SaveData.h"
#include "game/core/SceneRefs.h"
#include "game/physics/Box.h"
#include "game/physics/HealthBar.h"
#include "game/physics/Rope.h"
#include "game/publishing/Kelvora.h"

namespace game {
namespace {

CameraBoxOffset* BoxOffset() {
  CameraController* cameras = CameraController::Instance();
  return cameras ? cameras->GetComponent<CameraBoxOffset>() : nullptr;
}

}  // namespace

void CraneLauncher::Init() {
  BoxController::Init();
  SetupCrane();
}

void CraneLauncher::SetBox(Box* newBox) {
  BoxController::SetBox(newBox);
  SetupCrane();
}

void CraneLauncher::SetupCrane() {
  if (boxSmoke && boxVisual) boxSmoke->transform()->SetParent(boxVisual.get(), true);
  LevelController* level = SceneRefs::levelController().get();
  // A world without hit points still lets the box go after one hit.
  maxHealth = std::max(1, level && level->currentLevel ? level->currentLevel->boxHp : 1);
  health = maxHealth;
  if (rope) rope->maxBending = Kelvora::remoteConfig().rope_bending;
  healthBar = GetComponentInChildren<HealthBar>(true);
  if (healthBar) healthBar->SetupBar(maxHealth);
  TrackBoxWithCamera();
}

void CraneLauncher::TrackBoxWithCamera() {
  if (CameraBoxOffset* offset = BoxOffset()) offset->Track(boxVisual.get(), anchor.get());
}

void CraneLauncher::StopCameraTracking() {
  if (CameraBoxOffset* offset = BoxOffset()) offset->Stop();
}

void CraneLauncher::OnBoxCreated() {
  // The rope has to be chosen first, since the attachments searched below are those of the rope
  // this call makes current.
  SelectRope(box.get());
  engine::ParticleRope* active = rope.get();
  if (!active || !box) return;
  engine::Transform* target = box->transform();
  for (engine::RopeAttachment* a : active->gameObject()->GetComponents<engine::RopeAttachment>())
    if (a->attachmentType() == engine::RopeAttachmentType::Dynamic) {
      // Each dynamic attachment is tied to the box, and the last one found is the one kept in the
      // field.
      a->SetTarget(target);
      attachment = a;
    }
}

void CraneLauncher::SelectRope(Box* forBox) {
  if (!forBox) return;
  engine::ParticleRope* chosen = nullptr;
  for (auto& r : ropes) {
    if (!r) continue;
    const bool match = r->ropeType == forBox->useRopeType;
    // The first rope of the wanted type wins. A later one of the same type is switched off, unless
    // it shares the chosen particle rope.
    if (match && !chosen) chosen = r->particleRope();
    r->gameObject()->SetActive(match && r->particleRope() == chosen);
  }
  // If no rope fits the box's type, the earlier reference stays.
  if (chosen) rope = chosen;
}

void CraneLauncher::PhysicsStep() {
  if (detached) {
    BoxController::PhysicsStep();
    return;
  }
  if (hookSparks && boxRigidbody) {
    const bool fast = engine::Magnitude(boxRigidbody->velocity()) > kSparksSpeed;
    // Switched only when the state changes, not on every step. A speed of exactly kSparksSpeed
    // still counts as slow.
    if (hookSparks->gameObject()->activeSelf() != fast) hookSparks->gameObject()->SetActive(fast);
  }
}

void CraneLauncher::AfterFrame() {
  BoxController::AfterFrame();
  UpdateHook();
}

void CraneLauncher::UpdateHook() {
  engine::ParticleRope* r = rope.get();
  // The hook sits on the second particle and turns its up axis along the line from particle 0 to
  // particle 1, so a rope with fewer than two gives it neither place nor direction.
  if (!ropeHook || !r || !r->isActiveAndEnabled() || r->particleCount() < 2) return;
  const engine::Vector3 p0 = r->GetParticlePosition(0), p1 = r->GetParticlePosition(1);
  ropeHook->SetPositionAndRotation(p1, engine::FromToRotation(engine::vec3::up, p1 - p0));
}

void CraneLauncher::ReceiveDamage(int damage, const engine::Vector3& hitPoint) {
  // Hits on a spent launcher are dropped, so the event, the sound and Detach don't run again.
  if (health <= 0) return;
  health = std::max(0, health - damage);
  GameEvents::launcherDamaged().Invoke(this);
  // A hit point at the world origin brings no smoke, but its damage has already been counted.
  if (boxSmoke && hitPoint != engine::Vector3(0)) {
    boxSmoke->transform()->SetPosition(hitPoint);
    boxSmoke->Play();
  }
  if (Sounds* sounds = SceneRefs::sounds()) sounds->OnRopeDamaged(static_cast<float>(health));
  // The casts keep the fraction: 2 of 3 hit points give about 0.67, where integer division would
  // give 0.
  if (healthBar) healthBar->UpdateHealthBar(static_cast<float>(health) / static_cast<float>(maxHealth));
  if (health <= 0) Detach();
}

int CraneLauncher::TornElement(int elementCount, bool cutOnlyBox, RopeType boxRope) {
  // An empty rope gives -1, which TearRope takes as nothing to cut. With 12 elements the result is
  // 11, or 0 for a stiff rope or when cutOnlyBox is set.
  if (elementCount <= 0) return -1;
  return cutOnlyBox || boxRope == RopeType::Stiff ? 0 : elementCount - 1;
}

void CraneLauncher::TearRope() {
  engine::ParticleRope* r = rope.get();
  if (!r) return;
  if (engine::RopeSolver* solver = r->solver()) {
    solver->parameters.mode = engine::RopeSolverMode::Mode3D;
    solver->PushSolverParameters();
  }
  const RopeType type = box ? box->useRopeType : RopeType::Simple;
  const int element = TornElement(r->elementCount(), Kelvora::remoteConfig().cutOnlyBox, type);
  if (element < 0 || !r->Tear(element)) return;
  // The rebuild comes after the tear, so that the constraints match the elements as they now are.
  r->RebuildConstraintsFromElements();
  r->maxBending = 0.02f;
  r->maxCompression = 1;
  r->SetParticleMass(0.01f);
}

void CraneLauncher::Detach() {
  if (detached) return;
  if (SaveData* save = GameManager::saveData()) save->CountLaunch();
  TearRope();
  StopCameraTracking();
  if (detatchEffect) detatchEffect->Play();
  ApplyLaunchDrag();
  if (craneCollider) craneCollider->gameObject()->SetActive(false);
  if (Player* player = SceneRefs::player().get()) player->SetCurrentBoxController(nullptr);
  // Set before boxLaunched goes out, so a listener that leads back to Detach is stopped by the
  // check at its top.
  detached = true;
  if (boxVisual) launchStartPosition = lastVisualPosition = boxVisual->position();
  if (CameraController* cameras = CameraController::Instance()) cameras->FollowBox(boxVisual.get());
  GameEvents::boxLaunched().Invoke();
  ShowDistanceMeter(true);
  ApplyLaunchTorque();
}

void CraneLauncher::ApplyLaunchTorque() {
  const float torque = Kelvora::remoteConfig().box_launch_torque;
  engine::Rigidbody* body = boxRigidbody.get();
  if (torque <= 0 || !body) return;
  const float a = engine::Random::Range(0.25f, 0.35f);
  const float b = engine::Random::Range(0.65f, 0.75f);
  // A random spin, mostly about z: a torque of 10 gives 2.5 to 3.5 about x and -6.5 to -7.5 about
  // z. A setting of zero or less turns the spin off.
  body->AddTorque({a * torque, 0, -b * torque}, engine::ForceMode::VelocityChange);
}

void CraneLauncher::HideRope() {
  if (rope) rope->gameObject()->SetActive(false);
}

}  // namespace game
