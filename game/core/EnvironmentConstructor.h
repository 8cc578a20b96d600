#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Material;
class Transform;
}  // namespace engine

namespace game {

struct Environment;
struct WorldEnv;

// Dresses the laid-out track with the current world's side strips, ground,
// opening piece, decoration rows, sky, fog and ambient light. Every random
// choice continues the level generator's sequence, so the scenery repeats
// exactly for a world.
class EnvironmentConstructor : public engine::Behaviour {
 public:
  // Set in the scene.
  engine::Ref<engine::Transform> leftSide, rightSide, envGround;

  float levelLength = 0;
  float endMargin = 20;
  std::shared_ptr<engine::Material> skyboxMaterial;
  float scrollSpeed = 0;
  float skyboxRotation = 0;
  int rotationPropertyId = 0;

  void Setup(float startOffset, float levelLength);
  void LateUpdate() override;

 private:
  void ApplySkybox(const WorldEnv& e);
  void ApplyLighting(const WorldEnv& e);
  void AddObjects(const Environment& entry, float start, float y, float z);
};

}  // namespace game
