#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/sequence/Sequence.h"

namespace engine {
class Camera;
class Collider;
class Prefab;
class Rigidbody;
class SpriteRenderer;
class TextMesh;
class Transform;
}  // namespace engine

namespace game {

class Box;

// Base of the launchers: creates the box under `boxPosition`, hands itself to the
// player, and once the box has left measures the throw every physics step, judges
// when the box is at rest and closes the throw (respawn, run ended, last
// multiplier, finish).
class BoxController : public engine::Behaviour {
 public:
  enum class RopeType { Simple = 0, Chain = 1, Sausage = 2, Wire = 3, Cloth = 4, Pinata = 5, Stiff = 6 };

  static constexpr float meterAlpha = 0.9215f;
  // A box that stays within `kRestRadius` of one spot for `kRestSeconds` has come to
  // rest, wherever it is: up on an obstacle, or pinned and jittering against one.
  static constexpr float kRestRadius = 0.5f;
  static constexpr float kRestSeconds = 3.0f;
  // A box this far below the track has left the world: its throw ends where it
  // went over, rather than measuring its fall for ever.
  static constexpr float kLostBelowY = -20.0f;
  // The HUD's level pill and distance bar fill the screen above this height
  // (viewport); the meter leaves for the box's side over the last `kMeterEase`
  // below it, and stands `kMeterBeside` of the screen's width from the box there.
  static constexpr float kMeterTopBand = 0.74f;
  static constexpr float kMeterEase = 0.06f;
  static constexpr float kMeterBeside = 0.3f;

  engine::Ref<engine::Transform> boxPosition;  // parent under which the box is created
  engine::Ref<engine::SpriteRenderer> distanceMeter;
  engine::Ref<engine::TextMesh> distanceMeterText;
  engine::Vector3 distanceMeterOffset{0, 2.2f, 0};
  engine::Ref<Box> box;
  engine::Ref<engine::Transform> boxVisual;  // the box's visible node
  engine::Ref<engine::Rigidbody> boxRigidbody;
  engine::Ref<engine::Collider> boxCollider;
  float stayTimer = 0;
  float distance = 0;
  engine::Vector3 lastVisualPosition{0};
  engine::Vector3 launchStartPosition{0};
  bool detached = false;
  bool failed = false;

  Box* GetBox() const { return box.get(); }
  engine::Transform* GetBoxVisual() const { return boxVisual.get(); }
  engine::Rigidbody* GetBoxRigidbody() const { return boxRigidbody.get(); }
  // Centre of the box collider's world bounds (the gun's aim point); the launcher's
  // own position while there is no box.
  engine::Vector3 GetBoxWorldCenter() const;
  // The box collider's world bounds touch the finish trigger's bounds.
  bool HasReachedFinish() const;
  bool IsValid() const { return !failed; }
  bool IsDetached() const { return detached; }
  // Whether this throw's closing has begun (the stop ran once).
  bool stopped() const { return stopped_; }

  void OnEnable() override { Init(); }
  void FixedUpdate() override { PhysicsStep(); }
  void LateUpdate() override { AfterFrame(); }

  // Set-up when the launcher's object is enabled: the box, its mass, the player.
  virtual void Init();
  virtual Box* CreateBox();
  virtual void ChangeMesh() {}
  virtual void OnBoxCreated() {}
  virtual const engine::Prefab* GetBoxTemplate() const;
  virtual void ClearBox() {}
  virtual void SetBox(Box* newBox);
  // The release of the box.
  virtual void Detach() {}

  // The slingshot launcher answers true; the crane and this base false.
  virtual bool IsSlingshot() const { return false; }
  // The end of a throw, once the box is at rest. Runs once per throw.
  virtual void OnBoxStopped();
  // World completed: hides the meter, advances the counters and reloads.
  engine::Sequence Finish();
  void DebugDetach() {}
  void DebugDetachAndPunch();

  // "DISTANCE: \r\n <size=5>12.3ft</size>", the word in the player's language.
  static std::string DistanceText(float distance, const std::string& unit, const std::string& word = "DISTANCE");
  // Remote `box_mass`, or the built-in 5 when it would make a static body.
  static float BoxMass();
  // Where the distance meter stands for a box at `box` seen by `camera` (null:
  // over the box): over it, or, as the spot over it nears the HUD's top band,
  // beside it on the side of the screen with more room.
  engine::Vector3 MeterPosition(const engine::Vector3& box, const engine::Camera* camera) const;

 protected:
  // The per-physics-step work of a released box: clamp, distance, stop test.
  virtual void PhysicsStep();
  virtual void AfterFrame();
  void OnLauncherReady();
  void UpdateDistance();
  void FailThrow();
  void ShowDistanceMeter(bool show);
  void ApplyLaunchDrag();
  // Counts steps in which the box hardly moves; ends the throw after a while.
  void UpdateRest();

  engine::Sequence AfterBoxStoppedRoutine();
  engine::Sequence RespawnRoutine();
  engine::Sequence ThrowEndedRoutine();
  engine::Sequence HideMeterRoutine(bool explode);

 private:
  void StartRespawn();
  // The HUD's loadout strip slides in for the new launcher.
  static void ShowHudGunsList();

  bool stopped_ = false;
  bool respawning_ = false;
  bool exploded_ = false;
  float stillSeconds_ = 0;
  engine::Vector3 restSpot_{0};
  std::string distanceWord_;  // looked up once: the meter changes every step of a throw
};

}  // namespace game
