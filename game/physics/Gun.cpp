/*
 * Turns each shot into delayed ray-cast projectiles and shows their flight with reusable tracers.
 * Shoot starts one sequence per projectile; each waits its random delay, settles the aim it shares
 * with the others, then casts a ray whose hit pushes the box's body and damages a crane. The
 * tracer is only a picture of that ray: the hit is applied at once, before the tracer arrives.
 * Apart from shooting, every frame tells the level's limiting wall whether the line to the box is
 * clear. The impact effect and new tracers are parented outside the gun, so they need their own
 * clean-up.
 */
#include "game/physics/Gun.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Mathf.h"
#include "engine/core/Objects.h"
#include "engine/core/Prefab.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/sequence/Awaitables.h"
#include "engine/sequence/Sequences.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "game/audio/SoundEffect.h"
#include "game/core/LevelController.h"
#include "game/core/LimitingWall.h"
#include "game/core/SceneRefs.h"
#include "game/core/ObjectPooler.h"
#include "game/physics/BoxController.h"
#include "game/physics/CraneLauncher.h"
#include "game/ui/screens/WorldTextHelper.h"

namespace game {

void Gun::Start() { DetachHitEffect(); }

// Moved out of the gun with its world pose kept, the effect stays at the point of impact while the
// gun moves on. It no longer goes with the gun's object, which is why DestroyGun destroys it
// separately.
void Gun::DetachHitEffect() {
  if (bulletHit && SceneRefs::trashBin()) bulletHit->transform()->SetParent(SceneRefs::trashBin().get(), true);
}

// Covers just the tracers this gun instantiated; those borrowed from the object pool never enter
// the list and stay with the pool.
void Gun::OnDestroy() {
  for (auto& t : tracers_)
    if (t) engine::Destroy(t.get());
}

engine::Vector3 Gun::Origin() const { return firePoint ? firePoint->position() : transform()->position(); }

bool Gun::HitCounts(const engine::Collider* collider) {
  engine::Rigidbody* body = collider ? collider->attachedRigidbody() : nullptr;
  return body && body->gameObject()->layer() != engine::Layers::NameToLayer("BulletCatch");
}

engine::Vector3 Gun::ShotDirection(const engine::Vector3& from, const engine::Vector3& target, float spread,
                                   float accuracy) {
  // Accuracy 1 gives the exact aim and accuracy 0 the bent right axis, which for spread 1 points
  // 45 degrees up. Halfway, with a level aim of (1, 0, 0) and spread 1, the blend is (1, 0.5, 0),
  // about 27 degrees up. The result is normalized last because the blend's length varies.
  const engine::Vector3 aim = engine::Normalized(target - from);
  const engine::Vector3 sideways = engine::vec3::right + spread * engine::vec3::up;
  return engine::Normalized(engine::Lerp(sideways, aim, std::clamp(accuracy, 0.0f, 1.0f)));
}

void Gun::Update() { UpdateLineOfSight(); }

void Gun::UpdateLineOfSight() {
  // A gun drawn on the UI layer must not drive the level's wall.
  if (gameObject()->layer() == engine::Layers::UI) return;
  LevelController* level = SceneRefs::levelController().get();
  LimitingWall* wall = level ? level->LimitingWall() : nullptr;
  BoxController* launcher = level ? level->BoxController() : nullptr;
  if (!wall || !launcher) return;
  const engine::Vector3 from = Origin();
  engine::RaycastHit hit;
  const bool hitSomething =
      engine::Physics::Raycast(from, engine::Normalized(launcher->GetBoxWorldCenter() - from), hit, kRange);
  // The result is passed on in both cases, so the wall also learns when the line is lost. A hit on
  // something without a rigid body, or on the BulletCatch layer, counts as no line.
  wall->Limited(hitSomething && HitCounts(hit.collider));
}

void Gun::Shoot(BoxController* launcher) {
  ++shotsFired_;
  if (muzzle) muzzle->Play();
  if (fireSound) fireSound->Play3D(transform()->position(), 1);
  // The counter, muzzle flash and sound come first, so a shot without a launcher or projectiles is
  // still seen, heard and counted.
  if (!launcher || data.projectileCount <= 0) return;
  auto aim = std::make_shared<ShotAim>();
  aim->target = launcher->GetBoxWorldCenter();
  for (int i = 0; i < data.projectileCount; ++i) {
    const float delay = engine::Random::Range(data.projectileDelayMinMax.x, data.projectileDelayMinMax.y);
    engine::StartSequence(this, Projectile(launcher, aim, delay));
  }
}

// The launcher is held by Ref because it may be destroyed during the delay, and the aim by shared
// pointer because it must outlive Shoot until the last projectile has flown.
engine::Sequence Gun::Projectile(engine::Ref<BoxController> launcher, std::shared_ptr<ShotAim> aim, float delay) {
  co_await engine::SecondsRealtime(delay);
  // Even without delay a projectile flies a frame after its shot, when the swinging box
  // has moved on by about a third of a unit: rays aimed at where it was caught it off
  // centre, and the rope turned that spin into a sideways swing. So the shot's projectiles
  // share the aim its first one takes as it flies.
  if (!aim->taken && launcher) {
    aim->target = launcher->GetBoxWorldCenter();
    aim->taken = true;
  }
  FireProjectile(launcher.get(), aim->target);
}

void Gun::FireProjectile(BoxController* launcher, const engine::Vector3& target) {
  ++projectilesFired_;
  engine::GameObject* tracer = TakeTracer();
  const engine::Vector3 from = Origin();
  const float spread = engine::Random::Range(-1.0f, 1.0f);
  const engine::Vector3 direction = ShotDirection(from, target, spread, data.accuracy);
  engine::RaycastHit hit;
  // These miss values stand unless the ray hits: 10 units in 0.125 s. A hit takes 0.075 s whatever
  // its distance, so a tracer to a point 15 units away simply moves faster.
  engine::Vector3 end = from + direction * kMissLength;
  float flight = kMissFlight;
  if (engine::Physics::Raycast(from, direction, hit, kRange)) {
    // A launcher gone before its projectile flew (respawned) takes no hit; the tracer still flies.
    if (launcher && HitCounts(hit.collider)) Hit(launcher, direction, hit.point, hit.normal);
    end = hit.point;
    flight = kHitFlight;
  }
  if (tracer) FlyTracer(tracer, direction, end, flight);
}

void Gun::Hit(BoxController* launcher, const engine::Vector3& direction, const engine::Vector3& point,
              const engine::Vector3& normal) {
  engine::Rigidbody* body = launcher->GetBoxRigidbody();
  // Red tells the player the box was swinging back into the shot: read before this shot's push.
  const bool backwards = body && body->velocity().x < -0.1f;
  if (body) body->AddForceAtPosition(direction * data.force, point, engine::ForceMode::Impulse);
  if (WorldTextHelper* texts = SceneRefs::worldTextHelper().get()) {
    texts->ShowText(engine::Format("-{0}", data.damage), point + engine::vec3::up, 0, 0.5f,
                    backwards ? engine::Color::Red() : engine::Color::Green(), 4);
  }
  // Only a crane with health left takes damage; any other launcher, or a crane already at zero,
  // still gets the push and the number.
  if (auto* crane = dynamic_cast<CraneLauncher*>(launcher); crane && crane->health > 0)
    crane->ReceiveDamage(data.damage, point);
  if (bulletHit) {
    // A hit on a top or bottom face has no up axis of its own.
    const engine::Vector3 up = std::fabs(engine::Dot(normal, engine::vec3::up)) > 0.99f ? engine::vec3::forward
                                                                                      : engine::vec3::up;
    bulletHit->transform()->SetPositionAndRotation(point, engine::LookRotation(normal, up));
    bulletHit->Play();
  }
  if (bulletHitSound) bulletHitSound->Play3D(point, 1);
}

// Tries the shared pool first, then an idle tracer of this gun, and instantiates only when both
// fail. Inactive means idle, so the list grows only to the number in flight at once. The result is
// null when no template is available, and the projectile then flies unseen.
engine::GameObject* Gun::TakeTracer() {
  if (General::ObjectPooler* pool = General::ObjectPooler::I().get())
    if (engine::GameObject* pooled = pool->GetPooledObject(bulletTrail.name())) return pooled;
  for (auto& t : tracers_)
    if (t && !t->activeSelf()) return t.get();
  const engine::Prefab* prefab = bulletTrail.get();
  if (!prefab) return nullptr;
  engine::GameObject* made = engine::Instantiate(*prefab, SceneRefs::trashBin().get(), true);
  if (made) tracers_.push_back(made);
  return made;
}

void Gun::FlyTracer(engine::GameObject* tracer, const engine::Vector3& direction, const engine::Vector3& end,
                    float flight) {
  engine::Transform* t = tracer->transform();
  // Placed at the muzzle before it is activated, so a reused tracer does not appear where its last
  // flight ended.
  t->SetPositionAndRotation(Origin(), engine::LookRotation(direction, engine::vec3::up));
  tracer->SetActive(true);
  engine::Ref<engine::GameObject> ref = tracer;
  // Switching off on arrival is what makes the tracer free for TakeTracer again. The captured Ref
  // guards against a tracer destroyed in mid-flight.
  engine::tween::Move(*t, end, flight).SetEase(engine::tween::Ease::Flash).OnComplete([ref] {
    if (ref) ref->SetActive(false);
  });
}

void Gun::DestroyGun() {
  if (bulletHit) engine::Destroy(bulletHit->gameObject());
  engine::Destroy(gameObject());
}

void Gun::SetUIMaterial(int stencilRef) {
  uiPreview = true;
  engine::MeshRenderer* r = meshRenderer.get();
  if (!r || !uiMaterial) return;
  // Each preview its own copy: previews under different masks must not share one reference.
  auto material = std::make_shared<engine::Material>(*uiMaterial);
  material->SetFloat("_StencilRef", static_cast<float>(stencilRef));
  r->SetSharedMaterial(material);
  r->castShadows = false;
}

}  // namespace game
