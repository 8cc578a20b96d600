#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// One frame of a blend shape: offsets added to the base vertices at full weight (100).
struct BlendShape {
  std::string name;
  std::vector<Vector3> deltaVertices;
  std::vector<Vector3> deltaNormals;  // may be empty
};

class Mesh;

// A coarser stand-in for a mesh, drawn while the mesh's fine detail projects
// under `belowPixels` on screen.
struct MeshDetailLevel {
  std::shared_ptr<const Mesh> mesh;
  float belowPixels = 0;
};

// A range of the index list drawn with one material.
struct SubMesh {
  uint32_t firstIndex = 0;
  uint32_t indexCount = 0;
};

// Triangles with positions, normals, uvs and vertex colours, kept on the CPU
// and uploaded by the renderer when their version changes. Shared between
// filters through std::shared_ptr. Dynamic meshes (particles, trails, text,
// rope tubes) replace their vertices each frame through the Edit* accessors
// and MarkChanged(), which reuse storage and allocate nothing once warm.
class Mesh {
 public:
  Mesh();
  Mesh(const Mesh& other);  // a copy with its own identity
  Mesh& operator=(const Mesh&) = delete;
  ~Mesh();

  std::string name;

  const std::vector<Vector3>& vertices() const { return vertices_; }
  const std::vector<Vector3>& normals() const { return normals_; }
  const std::vector<Vector2>& uv() const { return uv_; }
  const std::vector<Color>& colors() const { return colors_; }
  const std::vector<uint32_t>& indices() const { return indices_; }
  int vertexCount() const { return static_cast<int>(vertices_.size()); }

  // Setters replace one channel; channels shorter than the vertices read as defaults
  // (normal up, uv zero, white).
  void SetVertices(std::vector<Vector3> v);
  void SetNormals(std::vector<Vector3> n);
  void SetUVs(std::vector<Vector2> uv);
  void SetColors(std::vector<Color> c);
  // Triangles of one sub-mesh (indices past the vertex count are dropped when drawn).
  void SetTriangles(const std::vector<uint32_t>& triangles, int subMesh = 0);
  std::vector<uint32_t> GetTriangles(int subMesh = 0) const;
  int subMeshCount() const { return static_cast<int>(subMeshes_.size()); }
  void SetSubMeshCount(int count);
  SubMesh GetSubMesh(int index) const;

  // In-place editing for meshes rebuilt every frame; call MarkChanged() after.
  std::vector<Vector3>& EditVertices() { return vertices_; }
  std::vector<Vector3>& EditNormals() { return normals_; }
  std::vector<Vector2>& EditUVs() { return uv_; }
  std::vector<Color>& EditColors() { return colors_; }
  // One sub-mesh covering all of `EditIndices()`.
  std::vector<uint32_t>& EditIndices() { return indices_; }
  void MarkChanged(bool recalculateBounds = true);

  void Clear();
  void RecalculateNormals();  // smooth: averaged over the triangles sharing a vertex
  void RecalculateBounds();
  const Bounds& bounds() const { return bounds_; }
  void SetBounds(const Bounds& b) { bounds_ = b; }

  // Meshes marked dynamic stream their vertices (a hint for the device).
  void MarkDynamic() { dynamic_ = true; }
  bool isDynamic() const { return dynamic_; }

  // Blend shapes
  void AddBlendShapeFrame(std::string shapeName, std::vector<Vector3> deltaVertices,
                          std::vector<Vector3> deltaNormals = {});
  int blendShapeCount() const { return static_cast<int>(blendShapes_.size()); }
  int GetBlendShapeIndex(std::string_view shapeName) const;  // -1 when absent
  const BlendShape* GetBlendShape(int index) const;
  void ClearBlendShapes() { blendShapes_.clear(); }

  // Levels of detail. `detailSize` is the mesh's finest feature in its own units
  // (a rounded box's corner radius); `levels` go from finer to coarser. The
  // procedural shapes fill these; any later edit of the mesh drops them, and a
  // copy starts without.
  void SetDetailLevels(float detailSize, std::vector<MeshDetailLevel> levels);
  // The mesh to draw when one unit of this mesh covers `pixelsPerUnit` pixels
  // on screen (0 or less: unknown, this mesh).
  const Mesh& ForPixelsPerUnit(float pixelsPerUnit) const;
  bool hasDetailLevels() const { return !detailLevels_.empty() && detailVersion_ == version_; }

  uint64_t id() const { return id_; }
  uint64_t version() const { return version_; }

 private:
  std::vector<Vector3> vertices_;
  std::vector<Vector3> normals_;
  std::vector<Vector2> uv_;
  std::vector<Color> colors_;
  std::vector<uint32_t> indices_;
  std::vector<SubMesh> subMeshes_;
  std::vector<BlendShape> blendShapes_;
  std::vector<MeshDetailLevel> detailLevels_;
  float detailSize_ = 0;
  uint64_t detailVersion_ = 0;
  Bounds bounds_;
  bool dynamic_ = false;
  uint64_t id_;
  uint64_t version_ = 1;
};

}  // namespace engine

// The procedural shapes and the builder come with the mesh.
#include "engine/render/MeshBuilder.h"
#include "engine/render/Primitives.h"
