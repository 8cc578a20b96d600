#pragma once
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Material;
class MeshRenderer;
}  // namespace engine

namespace game {

// The see-through wall in front of the character on the first worlds: green
// with "shoot" while the gun has a clear shot at the box, red otherwise.
class LimitingWall : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::MeshRenderer>> meshes;
  engine::Ref<engine::GameObject> shootText;
  engine::Ref<engine::GameObject> dontShootText;

  bool Limited() const { return limited_; }
  void Limited(bool value) { limited_ = value; }

  void Start() override;
  void Update() override;

 private:
  bool limited_ = false;
  std::vector<engine::Material*> materials;
};

}  // namespace game
