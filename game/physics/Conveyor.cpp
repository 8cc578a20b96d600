/*
 * Fits a belt to the free room on the track, then carries and pushes the bodies that stay in its
 * trigger. Awake and Start settle the length through FitLengthToSpace, which tries upgrade steps
 * from the bought one downwards, asks SpanBlocked about each and hands the first free value f to
 * SetupUpgradeVisual. That single f drives the sparks, blend shape, collider and frame, so the
 * look and the trigger stretch together.
 */
#include "game/physics/Conveyor.h"

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/audio/Sounds.h"
#include "game/core/LevelController.h"
#include "game/core/SceneRefs.h"
#include "game/physics/ConveyorTiling.h"

namespace game {

void Conveyor::Awake() {
  Spawnable::Awake();
  beltRenderer = dynamic_cast<engine::SkinnedMeshRenderer*>(GetComponentInChildren<engine::Renderer>(true));
  // Read once here; nothing in this class follows a later turn of the belt.
  moveDirection = transform()->right();
  FitLengthToSpace();
}

void Conveyor::Start() {
  // The saved obstacles are placed after they are made, and the shop may push a
  // new one along: measure again where it finally stands.
  if (transform()->position().x != fittedAtX_) FitLengthToSpace();
  Spawnable::Start();
}

bool Conveyor::SpanBlocked(float f) const {
  LevelController* level = SceneRefs::levelController().get();
  engine::Transform* holder = level ? level->spawnablesHolder.get() : nullptr;
  if (!holder) return false;
  const float bodyX = bodyRenderer ? bodyRenderer->transform()->position().x : transform()->position().x;
  // With the default ranges, f = 0.5 gives an offset of 1.587 and a width of 3.525, so the span
  // runs from bodyX - 0.1755 to bodyX + 3.3495.
  const float centre = At(frameOffsetRange, f) + bodyX;
  const float half = At(frameWidthRange, f) / 2;
  for (Spawnable* other : holder->gameObject()->GetComponentsInChildren<Spawnable>()) {
    const float min = other->GetXBoundsMinMax().x;
    // The comparisons are strict, so an edge lying exactly on the border of the span doesn't block
    // it.
    if (min > centre - half && min < centre + half) return true;
  }
  return false;
}

void Conveyor::FitLengthToSpace() {
  // Noted before the search, so a belt that finds no free step still counts as measured here, and
  // Start tries again only if it has moved.
  fittedAtX_ = transform()->position().x;
  // A shorter step gives a shorter span, so the first free step from the top is the longest.
  for (int level = UpgradeLevel(UpgradeType::ConveyorLength); level >= 0; --level) {
    const float f = UpgradeValueAt(UpgradeType::ConveyorLength, level);
    if (SpanBlocked(f)) continue;
    SetupUpgradeVisual(f);
    return;
  }
}

void Conveyor::SetupUpgradeVisual(float f) {
  if (sparksHolder) {
    engine::Vector3 p = sparksHolder->localPosition();
    sparksHolder->SetLocalPosition({At(sparksOffsetRange, f), p.y, p.z});
  }
  for (engine::ParticleSystem* sparks : {sparksLeft.get(), sparksRight.get()}) {
    if (!sparks) continue;
    sparks->emission.rateOverTime = engine::MinMaxCurve(At(sparksRateRange, f));
    sparks->shape.scale.z = At(sparksScaleRange, f);
  }
  // The blend shape takes a weight from 0 to 100, while f is a fraction.
  if (beltRenderer) beltRenderer->SetBlendShapeWeight(0, f * 100);
  if (auto* box = GetComponent<engine::BoxCollider>()) {
    engine::Vector3 c = box->center(), s = box->size();
    box->SetCenter({At(colliderCenterRange, f), c.y, c.z});
    box->SetSize({At(colliderSizeRange, f), s.y, s.z});
  }
  if (engine::SpriteRenderer* frame = Frame()) {
    engine::Vector3 p = frame->transform()->localPosition();
    frame->transform()->SetLocalPosition({At(frameOffsetRange, f), p.y, p.z});
    frame->size.x = At(frameWidthRange, f);
  }
  // Has to follow the blend shape change above, because UpdateTiling reads the weight back from
  // the renderer to choose its scale.
  if (beltRenderer)
    if (auto* tiling = beltRenderer->GetComponentInParent<ConveyorTiling>(true)) tiling->UpdateTiling();
}

void Conveyor::OnTriggerStay(engine::Collider& other) {
  engine::Rigidbody* body = other.attachedRigidbody();
  if (!body) return;
  float v = speed;
  // Bodies on other layers than Box ride at half speed, 3 units per second instead of the default
  // 6, and get a smaller push from the belt's share of the force.
  if (body->gameObject()->layer() != engine::Layers::Box) v *= 0.5f;
  for (engine::ParticleSystem* sparks : {sparksLeft.get(), sparksRight.get()})
    if (sparks) sparks->Play();
  const float dt = engine::Time::fixedDeltaTime();
  body->MovePosition(body->position() + moveDirection * v * dt);
  body->AddForce(engine::vec3::right + moveDirection * v * dt * boxMoveForce, engine::ForceMode::Impulse);
  if (CarriesBox(*body)) PlaySound(&Sounds::boostConveyor);
}

void Conveyor::OnTriggerExit(engine::Collider&) {
  for (engine::ParticleSystem* sparks : {sparksLeft.get(), sparksRight.get()})
    if (sparks) sparks->Stop();
}

}  // namespace game
