/*
 * Keeps a mesh's vertex channels, one shared index list cut into sub-mesh ranges, blend shapes and
 * coarser detail levels. Edits to channels or triangles raise the version, which also invalidates
 * detail levels recorded at an earlier version. The sub-mesh ranges lie back to back in the index
 * list, and the methods that resize one must shift those after it. Code that writes through the
 * Edit accessors has to finish with MarkChanged.
 */
#include "engine/render/Mesh.h"

#include <algorithm>

#include "engine/render/GpuResource.h"

namespace engine {

Mesh::Mesh() : subMeshes_(1), id_(GpuResource::NextId()) {}

// Detail levels are left out and the version starts again at 1; the fresh id keeps the copy's GPU
// resources apart from the source's.
Mesh::Mesh(const Mesh& o)
    : name(o.name),
      vertices_(o.vertices_),
      normals_(o.normals_),
      uv_(o.uv_),
      colors_(o.colors_),
      indices_(o.indices_),
      subMeshes_(o.subMeshes_),
      blendShapes_(o.blendShapes_),
      bounds_(o.bounds_),
      dynamic_(o.dynamic_),
      id_(GpuResource::NextId()) {}

Mesh::~Mesh() { GpuResource::Release(id_); }

void Mesh::SetDetailLevels(float detailSize, std::vector<MeshDetailLevel> levels) {
  detailSize_ = detailSize;
  detailLevels_ = std::move(levels);
  // Ties the levels to the current version, so they must be set after the last edit of the mesh.
  detailVersion_ = version_;
}

const Mesh& Mesh::ForPixelsPerUnit(float pixelsPerUnit) const {
  if (pixelsPerUnit <= 0 || !hasDetailLevels()) return *this;
  const float pixels = detailSize_ * pixelsPerUnit;
  const Mesh* chosen = this;
  for (const MeshDetailLevel& level : detailLevels_) {
    // Stopping here relies on thresholds falling from level to level. With detail size 0.1 at 50
    // pixels per unit the detail covers 5 pixels, so a level below 8 is taken and one below 4 is
    // not.
    if (pixels >= level.belowPixels) break;
    // A level with another sub-mesh count is passed over, as its ranges would not match the
    // materials.
    if (level.mesh && level.mesh->subMeshCount() == subMeshCount()) chosen = level.mesh.get();
  }
  return *chosen;
}

void Mesh::SetVertices(std::vector<Vector3> v) {
  vertices_ = std::move(v);
  MarkChanged();
}
void Mesh::SetNormals(std::vector<Vector3> n) {
  normals_ = std::move(n);
  ++version_;
}
void Mesh::SetUVs(std::vector<Vector2> uv) {
  uv_ = std::move(uv);
  ++version_;
}
void Mesh::SetColors(std::vector<Color> c) {
  colors_ = std::move(c);
  ++version_;
}

void Mesh::SetSubMeshCount(int count) {
  count = std::max(1, count);
  while (static_cast<int>(subMeshes_.size()) > count) {
    // Ranges are dropped from the back together with their indices, so the remaining ones keep
    // their offsets.
    SubMesh last = subMeshes_.back();
    subMeshes_.pop_back();
    indices_.erase(indices_.begin() + last.firstIndex, indices_.begin() + last.firstIndex + last.indexCount);
  }
  while (static_cast<int>(subMeshes_.size()) < count)
    subMeshes_.push_back({static_cast<uint32_t>(indices_.size()), 0});
  ++version_;
}

void Mesh::SetTriangles(const std::vector<uint32_t>& triangles, int subMesh) {
  if (subMesh < 0) return;
  if (subMesh >= subMeshCount()) SetSubMeshCount(subMesh + 1);
  // Leftover indices that form no whole triangle are cut: 7 become 6.
  const size_t usable = triangles.size() - triangles.size() % 3;
  // Taken after SetSubMeshCount, which may reallocate the list.
  SubMesh& s = subMeshes_[subMesh];
  const auto begin = indices_.begin() + s.firstIndex;
  indices_.erase(begin, begin + s.indexCount);
  indices_.insert(indices_.begin() + s.firstIndex, triangles.begin(), triangles.begin() + usable);
  // Signed, because the range may shrink: going from 6 indices to 3 gives -3, and a following
  // range that began at 6 now begins at 3.
  const int64_t delta = static_cast<int64_t>(usable) - s.indexCount;
  s.indexCount = static_cast<uint32_t>(usable);
  for (size_t i = subMesh + 1; i < subMeshes_.size(); ++i)
    subMeshes_[i].firstIndex = static_cast<uint32_t>(subMeshes_[i].firstIndex + delta);
  ++version_;
}

std::vector<uint32_t> Mesh::GetTriangles(int subMesh) const {
  if (subMesh < 0 || subMesh >= subMeshCount()) return {};
  const SubMesh& s = subMeshes_[subMesh];
  return {indices_.begin() + s.firstIndex, indices_.begin() + s.firstIndex + s.indexCount};
}

SubMesh Mesh::GetSubMesh(int index) const {
  if (index < 0 || index >= subMeshCount()) return {};
  return subMeshes_[index];
}

void Mesh::MarkChanged(bool recalculateBounds) {
  // A lone sub-mesh is stretched over the whole index list, less any incomplete triangle; with
  // several, the ranges stay as they were set.
  if (subMeshes_.size() == 1) subMeshes_[0] = {0, static_cast<uint32_t>(indices_.size() - indices_.size() % 3)};
  if (recalculateBounds) RecalculateBounds();
  ++version_;
}

void Mesh::Clear() {
  vertices_.clear();
  normals_.clear();
  uv_.clear();
  colors_.clear();
  indices_.clear();
  subMeshes_.assign(1, SubMesh{});
  bounds_ = {};
  ++version_;
}

void Mesh::RecalculateNormals() {
  normals_.assign(vertices_.size(), Vector3(0));
  const size_t n = vertices_.size();
  for (size_t i = 0; i + 2 < indices_.size(); i += 3) {
    const uint32_t a = indices_[i], b = indices_[i + 1], c = indices_[i + 2];
    // Triangles that point past the vertices are skipped, since indices are not checked when set.
    if (a >= n || b >= n || c >= n) continue;
    // Clockwise front faces (left-handed): the normal is (b - a) x (c - a).
    const Vector3 face = glm::cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
    // The cross product is not normalised first, so larger triangles weigh more in the average.
    normals_[a] += face;
    normals_[b] += face;
    normals_[c] += face;
  }
  for (Vector3& v : normals_) v = Normalized(v);
  ++version_;
}

void Mesh::RecalculateBounds() {
  if (vertices_.empty()) {
    bounds_ = {};
    return;
  }
  Vector3 mn = vertices_[0], mx = vertices_[0];
  for (const Vector3& v : vertices_) {
    mn = glm::min(mn, v);
    mx = glm::max(mx, v);
  }
  bounds_ = Bounds::FromMinMax(mn, mx);
}

void Mesh::AddBlendShapeFrame(std::string shapeName, std::vector<Vector3> deltaVertices,
                              std::vector<Vector3> deltaNormals) {
  // Offsets are padded with zeros or cut to the current vertex count, so the vertices should be
  // set first.
  deltaVertices.resize(vertices_.size(), Vector3(0));
  if (!deltaNormals.empty()) deltaNormals.resize(vertices_.size(), Vector3(0));
  blendShapes_.push_back({std::move(shapeName), std::move(deltaVertices), std::move(deltaNormals)});
}

// When a name was added twice, the earlier shape is found.
int Mesh::GetBlendShapeIndex(std::string_view shapeName) const {
  for (size_t i = 0; i < blendShapes_.size(); ++i)
    if (blendShapes_[i].name == shapeName) return static_cast<int>(i);
  return -1;
}

const BlendShape* Mesh::GetBlendShape(int index) const {
  if (index < 0 || index >= blendShapeCount()) return nullptr;
  return &blendShapes_[index];
}

}  // namespace engine
