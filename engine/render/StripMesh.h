#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Mesh.h"

namespace engine {

// Fills a mesh with a ribbon through `points` that turns to face the eye:
// two vertices per point, `width(t)` wide and `color(t)` coloured at t = 0..1
// along the strip (by point index), u along the strip and v across.
class StripMesh {
 public:
  template <class WidthFn, class ColorFn>
  static void Build(Mesh& mesh, const std::vector<Vector3>& points, const Vector3& eye, bool loop, WidthFn&& width,
                    ColorFn&& color) {
    auto& v = mesh.EditVertices();
    auto& n = mesh.EditNormals();
    auto& uv = mesh.EditUVs();
    auto& c = mesh.EditColors();
    auto& idx = mesh.EditIndices();
    v.clear(), n.clear(), uv.clear(), c.clear(), idx.clear();
    const size_t count = points.size();
    if (count < 2) {
      mesh.MarkChanged();
      return;
    }
    const size_t rows = loop ? count + 1 : count;
    for (size_t r = 0; r < rows; ++r) {
      const size_t i = r % count;
      const Vector3& p = points[i];
      const Vector3 prev = points[r == 0 ? (loop ? count - 1 : 0) : r - 1];
      const Vector3 next = points[(r + 1 < count || loop) ? (r + 1) % count : count - 1];
      Vector3 along = next - prev;
      if (SqrMagnitude(along) < 1e-12f) along = vec3::right;
      const Vector3 toEye = Normalized(eye - p);
      Vector3 side = Normalized(glm::cross(along, toEye));
      if (side == Vector3(0)) side = vec3::up;
      const float t = rows > 1 ? static_cast<float>(r) / static_cast<float>(rows - 1) : 0;
      const float half = width(t) * 0.5f;
      const Color col = color(t);
      v.push_back(p - side * half);
      v.push_back(p + side * half);
      for (int k = 0; k < 2; ++k) {
        n.push_back(toEye);
        c.push_back(col);
      }
      uv.push_back({t, 0});
      uv.push_back({t, 1});
      if (r > 0) {
        const uint32_t b = static_cast<uint32_t>((r - 1) * 2);
        // Both windings: the ribbon is seen from either side.
        idx.insert(idx.end(), {b, b + 1, b + 3, b, b + 3, b + 2, b, b + 3, b + 1, b, b + 2, b + 3});
      }
    }
    mesh.MarkChanged();
  }
};

}  // namespace engine
