#pragma once
#include <memory>

#include "engine/core/Component.h"

namespace engine {

class Mesh;

// Holds the mesh a MeshRenderer on the same object draws. `mesh` and
// `sharedMesh` are the same shared mesh here: code that edits a mesh at run
// time builds its own (meshes are never copied behind the game's back).
class MeshFilter : public Component {
 public:
  const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
  void SetSharedMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }
  Mesh* mesh() const { return mesh_.get(); }
  void SetMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }

 private:
  std::shared_ptr<Mesh> mesh_;
};

}  // namespace engine
