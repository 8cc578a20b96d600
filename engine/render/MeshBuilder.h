#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Mesh;

// Composes meshes in code: props and characters are built from primitives and
// hand-placed faces, each part placed by `matrix` and tinted by `color`.
// Triangles are clockwise seen from their front, as the engine's meshes are.
class MeshBuilder {
 public:
  // Applied to everything added after it is set.
  Matrix4x4 matrix{1.0f};
  Color color = Color::White();

  uint32_t AddVertex(const Vector3& position, const Vector3& normal, const Vector2& uv = {0, 0});
  void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
  // Two triangles over four vertices given clockwise seen from the front.
  void AddQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d);
  // Adds the triangle a-b-c or c-b-a, whichever faces `outward`.
  void AddTriangleFacing(uint32_t a, uint32_t b, uint32_t c, const Vector3& outward);
  // Faces with their own vertices and the face normal (the faceted look).
  void AddFlatTriangle(const Vector3& p0, const Vector3& p1, const Vector3& p2);
  void AddFlatQuad(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3);
  // Copies a mesh (all sub-meshes) through `matrix`, multiplying its colours by `color`.
  void Append(const Mesh& mesh);
  void Append(const Mesh& mesh, const Matrix4x4& placement, const Color& tint = Color::White());

  // Gives every triangle its own vertices with the face normal.
  void Flatten();

  std::shared_ptr<Mesh> Build(std::string name = "Mesh") const;
  void BuildInto(Mesh& mesh) const;
  void Clear();

  size_t vertexCount() const { return positions_.size(); }
  size_t indexCount() const { return indices_.size(); }
  const std::vector<Vector3>& positions() const { return positions_; }
  const std::vector<Vector3>& normals() const { return normals_; }

 private:
  Vector3 TransformNormal(const Vector3& n) const;

  std::vector<Vector3> positions_;
  std::vector<Vector3> normals_;
  std::vector<Vector2> uvs_;
  std::vector<Color> colors_;
  std::vector<uint32_t> indices_;
};

}  // namespace engine
