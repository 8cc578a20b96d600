#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include <vector>

#include "game/core/PrefabRef.h"
#include "game/core/Spawns.h"
#include "game/core/UpgradeType.h"
#include "game/physics/SpawnableType.h"

namespace engine {
class Renderer;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace engine {
class AudioSource;
class Collider;
class Rigidbody;
}  // namespace engine

namespace game {

class SoundEffect;
class Sounds;

// The base of every obstacle the player places on the track with hammers. It
// knows its type, how far it reaches along the track (the "Frame" sprite that
// outlines it), whether it overlaps another placed obstacle, how to push itself
// clear of the others, and the record it leaves in the save. Placed obstacles
// are children of the level controller's `spawnablesHolder`.
class Spawnable : public engine::Behaviour {
 public:
  static constexpr const char* kFrameName = "Frame";
  // How far one push moves an obstacle that still overlaps another.
  static constexpr float kPushStep = 1.5f;
  static constexpr int kMaxPushes = 1000;

  engine::Ref<engine::SpriteRenderer> frameSprite;  // set on the template; the code reads the "Frame" child
  engine::Ref<engine::Renderer> bodyRenderer;       // the first renderer among the children
  engine::Ref<engine::SpriteRenderer> frameRenderer;  // the "Frame" child's sprite, found on first use
  SpawnableType type = SpawnableType::Invalid;

  void Awake() override;
  void Start() override;

  // The obstacle's reach along x as (min, max): the frame's full width less
  // half a unit on each side of its centre. (0, 0) around the obstacle's own x
  // when it has no frame.
  engine::Vector2 GetXBoundsMinMax();
  // Whether `other` (another obstacle, or anything with a sprite among its
  // children, such as the shop's hologram) overlaps this one. Ends that only
  // touch do not overlap.
  bool Intersects(engine::Transform* other);
  // Pushes this obstacle along x in steps until it overlaps no other placed
  // obstacle: towards `maxX` while it is left of it, else left, and always left
  // once it has been pushed left (or at once with `startLeft`). With `save` the
  // obstacle is then saved and counted for its type.
  void CheckIntersectionAndMove(float minX, float maxX, bool startLeft, bool save);
  WorldSpawn GetDataToSave() const;
  // Removes this obstacle's record (the save's list and the holder's children share one order).
  void RemoveFromSave();
  void DisplayIntersect();  // red frame
  void HideIntersect();     // white frame
  engine::Transform* GetFrameTransform();

  // The same test on plain extents, this obstacle's being (d, c) and the other's (a, b).
  static bool ExtentsIntersect(engine::Vector2 reference, engine::Vector2 other, float threshold);

 protected:
  // The "Frame" sprite renderer, looked up among the children on first use.
  engine::SpriteRenderer* Frame();
  void SetFrameColor(const engine::Color& rgb);
  // Leaves the frame on the track (under the scene's bin) while the obstacle goes.
  void DropFrame();

  // Shared by the obstacles.
  static bool IsBox(const engine::Collider& collider);
  // Whether a box is the body or one of its parents.
  static bool CarriesBox(const engine::Rigidbody& body);
  static float UpgradeValue(UpgradeType type);              // at the saved level
  static float UpgradeValueAt(UpgradeType type, int level);  // built-in values without a table
  static int UpgradeLevel(UpgradeType type);
  static void PlaySound(SoundEffect* Sounds::*effect);
  // A copy of each effect at `at`, unturned, removed once it has played.
  static void SpawnEffects(const std::vector<PrefabRef>& effects, const engine::Vector3& at);
  // The source it plays on, null when the effect is not set or did not play.
  static engine::AudioSource* PlaySound3D(SoundEffect* Sounds::*effect, const engine::Vector3& at);

 private:
  void CacheRenderer();
};

}  // namespace game
