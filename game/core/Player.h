#pragma once
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Animator.h"

namespace engine {
struct Finger;
class Material;
class MeshRenderer;
class Rigidbody;
class Transform;
}  // namespace engine

namespace game {

struct GunTemplate;
struct SaveData;
class BoxController;
class GameResources;
class Gun;

// The character standing behind the launcher and carrying the current gun: a
// held touch aims at the crane's box and fires at the gun's cadence.
class Player : public engine::Behaviour {
 public:
  // Set in the template.
  engine::Ref<engine::Transform> gunHolder;
  std::vector<engine::Ref<engine::MeshRenderer>> meshRenderers;
  std::shared_ptr<engine::Material> uiMaterial;

  engine::Ref<Gun> gun;
  engine::Ref<BoxController> currentObstacle;
  engine::Ref<engine::Rigidbody> rigidBody;
  engine::Ref<engine::Animator> animator;
  bool aiming = false;
  float fireTimer = 0;
  float offsetToObstacle = 4;
  float wallOffset = 8;
  float aimTimer = 0;

  static constexpr int kFiring = engine::Animator::StringToHash("Firing");
  static constexpr int kShoot = engine::Animator::StringToHash("Shoot");
  static constexpr int kAngle = engine::Animator::StringToHash("Angle");
  static constexpr int kBazooka = engine::Animator::StringToHash("Bazooka");

  void Awake() override;
  void FixedUpdate() override;

  // Input from the controls: a finger (or none, from a loadout cell) going down or up.
  void ReceiveInput(engine::Finger* finger, bool pressed);
  void SetCurrentBoxController(BoxController* launcher);
  // Takes the gun of the template in hand and saves it as the current gun.
  virtual void SwitchGun(const GunTemplate* gun);
  void CreateCurrentGun();
  void SetUIMaterial();

  Gun* GetCurrentGun() const { return gun.get(); }
  BoxController* GetCurrentObstacle() const { return currentObstacle.get(); }
  float GetOffsetToObstacle() const { return offsetToObstacle; }
  float GetWallOffset() const { return wallOffset; }

 private:
  void UpdateAimAngle();
  void UpdateBazookaFlag();
  void ClearLauncher();
  Gun* CreateGun(const GunTemplate& tmpl);
  static const GunTemplate* RepairCurrentGun(const GameResources& resources, SaveData& save);
  float FireRate() const;
  float AimTime() const;
};

}  // namespace game
