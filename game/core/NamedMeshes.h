#pragma once
#include <functional>
#include <memory>
#include <string>

namespace engine {
class Material;
class Mesh;
}  // namespace engine

namespace game {

// Meshes and materials that data tables name (the launchers' skins): content
// registers a maker per name; each is made on first use and kept for the run.
class NamedMeshes {
 public:
  using MeshMaker = std::function<std::shared_ptr<engine::Mesh>()>;
  using MaterialMaker = std::function<std::shared_ptr<engine::Material>()>;
  static void RegisterMesh(const std::string& name, MeshMaker maker);
  static void RegisterMaterial(const std::string& name, MaterialMaker maker);
  // Null for a name nobody registered.
  static std::shared_ptr<engine::Mesh> FindMesh(const std::string& name);
  static std::shared_ptr<engine::Material> FindMaterial(const std::string& name);
};

}  // namespace game
