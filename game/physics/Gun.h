#pragma once
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/sequence/Sequence.h"
#include "game/core/GunData.h"
#include "game/core/PrefabRef.h"

namespace engine {
class Collider;
class GameObject;
class Material;
class MeshRenderer;
class ParticleSystem;
class Transform;
}  // namespace engine

namespace game {

class BoxController;
class SoundEffect;

// The weapon in the character's hands. The character decides when to shoot (aim
// time and fire rate of `data`); each shot fires ray-cast projectiles from the
// muzzle that push the hanging box and take hit points from the crane.
class Gun : public engine::Behaviour {
 public:
  static constexpr float kRange = 20;
  static constexpr float kMissLength = 10;
  static constexpr float kHitFlight = 0.075f;
  static constexpr float kMissFlight = 0.125f;

  engine::Ref<engine::ParticleSystem> muzzle;
  PrefabRef bulletTrail{"BulletTrail"};  // the tracer template, pooled per gun
  engine::Ref<engine::ParticleSystem> bulletHit;
  engine::Ref<engine::Transform> firePoint;
  SoundEffect* fireSound = nullptr;
  SoundEffect* bulletHitSound = nullptr;
  engine::Ref<engine::MeshRenderer> meshRenderer;
  std::shared_ptr<engine::Material> uiMaterial;
  GunData data;
  bool uiPreview = false;
  GunType gunType = GunType::Invalid;

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // One shot at the launcher's box.
  virtual void Shoot(BoxController* launcher);
  // Removes the gun and its impact effect.
  virtual void DestroyGun();
  void SetUIMaterial(int stencilRef);

  int shotsFired() const { return shotsFired_; }
  int projectilesFired() const { return projectilesFired_; }
  // The unit direction of one projectile: from the aim towards the track's
  // right axis bent up or down by `spread` in [-1, 1], by 1 - accuracy.
  static engine::Vector3 ShotDirection(const engine::Vector3& from, const engine::Vector3& target, float spread,
                                       float accuracy);
  // Whether a ray hit pushes and damages: a rigid body not on "BulletCatch".
  static bool HitCounts(const engine::Collider* collider);

 private:
  // Where the projectiles of one shot fly: at the box as the shot is fired, until the
  // first of them flies and takes the box's centre of that moment for all of them.
  struct ShotAim {
    engine::Vector3 target{0};
    bool taken = false;
  };

  engine::Sequence Projectile(engine::Ref<BoxController> launcher, std::shared_ptr<ShotAim> aim, float delay);
  void FireProjectile(BoxController* launcher, const engine::Vector3& target);
  void Hit(BoxController* launcher, const engine::Vector3& direction, const engine::Vector3& point,
           const engine::Vector3& normal);
  engine::GameObject* TakeTracer();
  void FlyTracer(engine::GameObject* tracer, const engine::Vector3& direction, const engine::Vector3& end,
                 float flight);
  void DetachHitEffect();
  void UpdateLineOfSight();
  engine::Vector3 Origin() const;

  std::vector<engine::Ref<engine::GameObject>> tracers_;
  int shotsFired_ = 0;
  int projectilesFired_ = 0;
};

}  // namespace game
