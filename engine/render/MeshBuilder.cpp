/*
 * Gathers geometry in four parallel vertex arrays and one index list, then copies them into a
 * Mesh. Vertices go in through AddVertex, which applies the current `matrix` and `color` at that
 * moment, so stored data is already placed and later changes to either leave it alone. Faces refer
 * to the indices AddVertex returned. Building copies the arrays and leaves the builder as it was,
 * so it can be extended and built again.
 */
#include "engine/render/MeshBuilder.h"

#include "engine/render/Mesh.h"

namespace engine {

// The inverse transpose keeps a normal perpendicular to its surface under uneven scale: with scale
// (2, 1, 1), the direction (1, 1, 0) becomes (0.5, 1, 0) before normalizing. `matrix` must be
// invertible.
Vector3 MeshBuilder::TransformNormal(const Vector3& n) const {
  return Normalized(glm::transpose(glm::inverse(glm::mat3(matrix))) * n);
}

uint32_t MeshBuilder::AddVertex(const Vector3& position, const Vector3& normal, const Vector2& uv) {
  positions_.push_back(Vector3(matrix * Vector4(position, 1.0f)));
  normals_.push_back(TransformNormal(normal));
  uvs_.push_back(uv);
  colors_.push_back(color);
  return static_cast<uint32_t>(positions_.size() - 1);
}

void MeshBuilder::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
  indices_.insert(indices_.end(), {a, b, c});
}

void MeshBuilder::AddQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
  indices_.insert(indices_.end(), {a, b, c, a, c, d});
}

// The corners are read back already transformed, while `outward` is in the caller's space, so it
// goes through `matrix` first; w = 0 leaves out the translation. A zero-area triangle gives a dot
// product of 0 and keeps the order a-b-c.
void MeshBuilder::AddTriangleFacing(uint32_t a, uint32_t b, uint32_t c, const Vector3& outward) {
  const Vector3 face = glm::cross(positions_[b] - positions_[a], positions_[c] - positions_[a]);
  if (glm::dot(face, Vector3(matrix * Vector4(outward, 0.0f))) >= 0) {
    AddTriangle(a, b, c);
  } else {
    AddTriangle(c, b, a);
  }
}

void MeshBuilder::AddFlatTriangle(const Vector3& p0, const Vector3& p1, const Vector3& p2) {
  const Vector3 n = Normalized(glm::cross(p1 - p0, p2 - p0));
  const uint32_t a = AddVertex(p0, n, {0, 0});
  const uint32_t b = AddVertex(p1, n, {0, 1});
  const uint32_t c = AddVertex(p2, n, {1, 1});
  AddTriangle(a, b, c);
}

void MeshBuilder::AddFlatQuad(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3) {
  // The first three corners decide the normal for all four, so p3 should lie in their plane.
  const Vector3 n = Normalized(glm::cross(p1 - p0, p2 - p0));
  const uint32_t a = AddVertex(p0, n, {0, 0});
  const uint32_t b = AddVertex(p1, n, {0, 1});
  const uint32_t c = AddVertex(p2, n, {1, 1});
  const uint32_t d = AddVertex(p3, n, {1, 0});
  AddQuad(a, b, c, d);
}

void MeshBuilder::Append(const Mesh& mesh) { Append(mesh, Matrix4x4(1.0f), Color::White()); }

void MeshBuilder::Append(const Mesh& mesh, const Matrix4x4& placement, const Color& tint) {
  // AddVertex reads the public `matrix` and `color`, so they are replaced during the copy and must
  // be restored at the end.
  const Matrix4x4 saved = matrix;
  const Color savedColor = color;
  matrix = saved * placement;
  // Source indices count from 0 and are shifted past the vertices already here: with 24 present,
  // index 3 becomes 27.
  const uint32_t base = static_cast<uint32_t>(positions_.size());
  const size_t firstIndex = indices_.size();
  const auto& v = mesh.vertices();
  for (size_t i = 0; i < v.size(); ++i) {
    color = savedColor * tint * (i < mesh.colors().size() ? mesh.colors()[i] : Color::White());
    AddVertex(v[i], i < mesh.normals().size() ? mesh.normals()[i] : vec3::up,
              i < mesh.uv().size() ? mesh.uv()[i] : Vector2(0));
  }
  for (uint32_t index : mesh.indices())
    if (index < v.size()) indices_.push_back(base + index);
  // A mirroring placement turns the faces inside out; keep them facing out.
  if (glm::determinant(glm::mat3(placement)) < 0) {
    // Starting at firstIndex leaves the triangles added earlier untouched.
    for (size_t i = firstIndex; i + 2 < indices_.size(); i += 3) std::swap(indices_[i + 1], indices_[i + 2]);
  }
  matrix = saved;
  color = savedColor;
}

// A quad with 4 vertices and 6 indices ends up with 6 vertices. The old arrays are read until the
// last triangle is done, hence the local copies. Vertices that no triangle uses disappear.
void MeshBuilder::Flatten() {
  std::vector<Vector3> p, n;
  std::vector<Vector2> uv;
  std::vector<Color> c;
  std::vector<uint32_t> idx;
  p.reserve(indices_.size());
  for (size_t i = 0; i + 2 < indices_.size(); i += 3) {
    const uint32_t t[3] = {indices_[i], indices_[i + 1], indices_[i + 2]};
    const Vector3 face = Normalized(glm::cross(positions_[t[1]] - positions_[t[0]], positions_[t[2]] - positions_[t[0]]));
    for (uint32_t k : t) {
      idx.push_back(static_cast<uint32_t>(p.size()));
      p.push_back(positions_[k]);
      n.push_back(face);
      uv.push_back(uvs_[k]);
      c.push_back(colors_[k]);
    }
  }
  positions_ = std::move(p);
  normals_ = std::move(n);
  uvs_ = std::move(uv);
  colors_ = std::move(c);
  indices_ = std::move(idx);
}

void MeshBuilder::BuildInto(Mesh& mesh) const {
  mesh.Clear();
  mesh.EditVertices() = positions_;
  mesh.EditNormals() = normals_;
  mesh.EditUVs() = uvs_;
  // White is what Append assumes for a mesh without colours, so an all-white array can be left out
  // without loss.
  bool allWhite = true;
  for (const Color& c : colors_) allWhite = allWhite && c == Color::White();
  if (allWhite) {
    mesh.EditColors().clear();
  } else {
    mesh.EditColors() = colors_;
  }
  mesh.EditIndices() = indices_;
  mesh.MarkChanged();
}

std::shared_ptr<Mesh> MeshBuilder::Build(std::string name) const {
  auto mesh = std::make_shared<Mesh>();
  BuildInto(*mesh);
  mesh->name = std::move(name);
  return mesh;
}

// `matrix` and `color` keep their values.
void MeshBuilder::Clear() {
  positions_.clear();
  normals_.clear();
  uvs_.clear();
  colors_.clear();
  indices_.clear();
}

}  // namespace engine
