/*
 * Runs a thrown box from waking to explosion. While `held` is true the box ignores physics steps,
 * updates and collisions; the launch event clears it and turns the trail on. Each physics step
 * then adds to trailDistance and may set highFlight, and a ground contact uses both to choose its
 * effects before resetting them. Explode ends the box's life once and is awaited by whoever
 * handles the respawn. Component lookups are cached on first use.
 */
#include "game/physics/Box.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Prefab.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/sequence/Awaitables.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenAwait.h"
#include "game/audio/SoundEffect.h"
#include "game/audio/Sounds.h"
#include "game/core/GameEvents.h"
#include "game/core/GameManager.h"
#include "game/core/GameResources.h"
#include "game/core/NamedMeshes.h"
#include "game/core/NamedTextures.h"
#include "game/core/SceneRefs.h"
#include "game/physics/BoxTrailOverDistance.h"
#include "game/physics/CraneLauncher.h"
#include "game/publishing/Kelvora.h"

namespace game {

engine::MeshRenderer* Box::Renderer() {
  if (!renderer_) renderer_ = GetComponentInChildren<engine::MeshRenderer>(true);
  return renderer_.get();
}

engine::MeshFilter* Box::Filter() {
  if (!filter_) filter_ = GetComponentInChildren<engine::MeshFilter>(true);
  return filter_.get();
}

// A box collider on this object or above it wins, then one below, and a mesh collider is the last
// resort.
engine::Collider* Box::Collider() {
  if (!collider_) {
    engine::Collider* c = GetComponentInParent<engine::BoxCollider>(true);
    if (!c) c = GetComponentInChildren<engine::BoxCollider>(true);
    if (!c) c = GetComponentInChildren<engine::MeshCollider>(true);
    collider_ = c;
  }
  return collider_.get();
}

engine::Rigidbody* Box::Rigidbody() {
  if (!rigidbody_) rigidbody_ = GetComponentInParent<engine::Rigidbody>(true);
  return rigidbody_.get();
}

// isSkinnable has to be set before ApplySkin, which returns at once without it. The height limit
// is read once here, so a later config change does not reach this box.
void Box::Awake() {
  isSkinnable = useRopeType == BoxController::RopeType::Stiff;
  highLimit = Kelvora::remoteConfig().box_high_limit;
  SetupEffects();
  // A box switched off before it woke is a screen's picture of its own template:
  // the selected skin is not its look.
  if (enabled()) ApplySkin();
}

void Box::OnEnable() { ListenWhileEnabled(GameEvents::boxLaunched(), [this] { OnLaunched(); }); }

// Effects and trail start switched off; PlayLandingEffects and OnLaunched turn them on.
void Box::SetupEffects() {
  for (BoxCollisionEffects& e : collisionEffects)
    if (e.particles) e.particles->gameObject()->SetActive(false);
  if (!boxTrail) return;
  // Templates are code, so the trail is built in place under the visual holder
  // rather than copied there.
  engine::Transform* holder = visualHolder ? visualHolder.get() : transform();
  boxTrail->transform()->SetParent(holder, false);
  boxTrail->transform()->SetPositionAndRotation(holder->position(), engine::IdentityQuaternion());
  boxTrail->gameObject()->SetActive(false);
}

void Box::ApplySkin() {
  SaveData* save = GameManager::saveData();
  GameResources* resources = SceneRefs::gameResources().get();
  if (!isSkinnable || !save || !resources) return;
  const auto& skins = resources->boxSkins;
  const int index = save->unlocks.selected_skin;
  // This check also proves that the skin list is not empty, which the skins.front() fallback below
  // relies on.
  if (index < 0 || index >= static_cast<int>(skins.size())) return;
  const SkinInfo& skin = skins[static_cast<size_t>(index)];
  // A skin with its own throwable replaces the whole template instead.
  if (!skin.throwable.empty()) return;
  if (auto mesh = NamedMeshes::FindMesh(resources->BoxMeshOfSkin(index)))
    if (engine::MeshFilter* filter = Filter()) filter->SetSharedMesh(mesh);
  if (engine::MeshRenderer* r = Renderer()) {
    if (auto texture = NamedTextures::Find(skin.skin)) {
      // The texture goes on a copy, because changing the shared material would repaint everything
      // else that uses it.
      auto material = std::make_shared<engine::Material>(*r->sharedMaterial());
      material->SetMainTexture(texture);
      r->SetSharedMaterial(material);
    }
  }
  boxDisappearEffect = !skin.explosionEffect.empty() ? skin.explosionEffect : skins.front().explosionEffect;
}

void Box::OnLaunched() {
  held = false;
  if (boxTrail) boxTrail->gameObject()->SetActive(true);
}

void Box::FixedUpdate() {
  if (!held) PhysicsStep();
}

void Box::PhysicsStep() {
  engine::Rigidbody* body = Rigidbody();
  if (!body) return;
  const float dt = engine::Time::fixedDeltaTime();
  const engine::Vector3 v = body->velocity();
  // Counts forward travel plus falling, not path length: velocity (10, -5) over 0.02 s adds 0.2 +
  // 0.1 = 0.3. Rising adds nothing, and moving backwards subtracts.
  trailDistance += v.x * dt;
  if (v.y < 0) trailDistance += std::fabs(v.y) * dt;
  if (boxTrail) boxTrail->distance = trailDistance;
  // Stays set after the box drops below the limit again, until HardLanding clears it.
  if (body->position().y > highLimit && v.x >= 0) highFlight = true;
}

void Box::Update() {
  if (held) return;
  engine::MeshRenderer* r = Renderer();
  GameEvents::boxMoved().Invoke(r ? r->transform() : transform());
}

void Box::OnCollisionEnter(const engine::Collision& collision) {
  if (held || exploded_) return;
  engine::GameObject* other = collision.gameObject();
  if (!other || other->layer() != kGroundLayer) return;
  // The order matters: the landing effects compare trailDistance with their thresholds, so
  // ResetTrail must come last.
  if (highFlight) HardLanding();
  // A collision without contact points falls back to the box's own position.
  const engine::Vector3 at = collision.contactCount() > 0 ? collision.GetContact(0).point : transform()->position();
  PlayLandingEffects(at);
  ResetTrail();
}

void Box::HardLanding() {
  GameEvents::boxHardLanding().Invoke(this);
  if (Sounds* sounds = SceneRefs::sounds()) {
    if (sounds->bigParticleExplosionSfx) sounds->bigParticleExplosionSfx->Play(1);
    sounds->LowPassDip(0.15f, 0.75f);
  }
  if (engine::Rigidbody* body = Rigidbody()) {
    const float c = Kelvora::remoteConfig().box_contact_limit;
    const float vx = body->velocity().x;
    // Pushes only a box slower than the limit, and harder the slower it is: with limit 8, speed 3
    // and r = 3, the impulse is 5 * 3 = 15 to the right.
    if (c > vx) {
      const float r = engine::Random::Range(2.5f, 3.5f);
      body->AddForce(engine::vec3::right * ((c - vx) * r), engine::ForceMode::Impulse);
    }
  }
  highFlight = false;
}

void Box::PlayLandingEffects(const engine::Vector3& at) {
  for (BoxCollisionEffects& e : collisionEffects) {
    // Every effect whose distance was passed plays, not just the largest. The test is strict, so
    // travelling exactly requiredDistance is not enough unless effects are forced.
    if (!e.particles || !(forceEffects || trailDistance > e.requiredDistance)) continue;
    e.particles->transform()->SetPositionAndRotation(at, engine::IdentityQuaternion());
    e.particles->gameObject()->SetActive(true);
    e.particles->Play();
  }
}

// The distance is cleared on both the box and the trail, since PhysicsStep copies the box's value
// over the trail's. The trail object is off while its values change.
void Box::ResetTrail() {
  engine::GameObject* trail = boxTrail ? boxTrail->gameObject() : nullptr;
  if (trail) trail->SetActive(false);
  forceEffects = false;
  trailDistance = 0;
  if (boxTrail) {
    boxTrail->forceAll = false;
    boxTrail->distance = 0;
  }
  if (trail) trail->SetActive(true);
}

// Lasts until the next accepted ground contact, where ResetTrail clears both flags.
void Box::ForceAllEffects(bool value) {
  forceEffects = value;
  if (boxTrail) boxTrail->forceAll = value;
}

void Box::Disable() {
  if (engine::Rigidbody* body = Rigidbody()) body->gameObject()->SetActive(false);
  if (CraneLauncher* crane = GetComponentInParent<CraneLauncher>(true)) crane->HideRope();
}

engine::Sequence Box::Explode() {
  if (exploded_) co_return;
  // Set before the first wait, so a second call made while this one is still running ends at once.
  exploded_ = true;
  engine::MeshRenderer* r = Renderer();
  // Read before the body is switched off and the visual shrinks.
  const engine::Vector3 at = r ? r->transform()->position() : transform()->position();
  if (const engine::Prefab* effect = boxDisappearEffect.get())
    engine::Instantiate(*effect, at, engine::IdentityQuaternion(), SceneRefs::trashBin().get());
  if (Sounds* sounds = SceneRefs::sounds()) {
    if (sounds->boxExplode) sounds->boxExplode->Play3D(transform()->position(), 1);
    if (sounds->boxParticles) sounds->boxParticles->Play3D(transform()->position(), 1);
  }
  const engine::Vector3 centre = visualHolder ? visualHolder->position() : at;
  for (engine::Collider* c : engine::Physics::OverlapSphere(centre, kExplosionRadius, kExplosionMask)) {
    engine::Rigidbody* body = c ? c->attachedRigidbody() : nullptr;
    // A collider with no attached body may still sit below one, so its parents are searched too.
    if (!body) body = c ? c->GetComponentInParent<engine::Rigidbody>() : nullptr;
    if (body) body->AddExplosionForce(explosionForce, centre, kExplosionRadius);
  }
  Disable();
  // Real time, so a paused game still finishes the respawn that waits on this.
  if (r) {
    co_await engine::tween::Scale(*r->transform(), 0.0f, 0.1f).SetUpdate(true);
  }
  // Together with the 0.1 s shrink the caller waits about 0.45 s, or 0.35 s when there is no
  // renderer.
  co_await engine::SecondsRealtime(0.35f);
}

}  // namespace game
