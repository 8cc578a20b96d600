/*
 * Sweeps a ring of vertices along a polyline, stitches neighbouring rings into quads and closes
 * each end with a fan. Each ring's frame is carried over from the ring before, so points must be
 * visited in order. Output is appended, so several tubes can share one mesh, and a caller wanting
 * a fresh one calls Clear first.
 */
#include "engine/rope/RopeTube.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Mathf.h"

namespace engine {
namespace {

Vector3 AnyPerpendicular(const Vector3& t) {
  // A steep tangent is nearly parallel to up, which would leave a cross product near zero, so
  // right takes over from |t.y| 0.9.
  Vector3 a = std::abs(t.y) < 0.9f ? vec3::up : vec3::right;
  return Normalized(Cross(t, a));
}

Vector3 TangentAt(std::span<const Vector3> p, size_t i) {
  const size_t last = p.size() - 1;
  // Inner points use the chord between both neighbours, end points their single segment;
  // coincident points fall back to up.
  Vector3 d = p[std::min(i + 1, last)] - p[i == 0 ? 0 : i - 1];
  return SqrMagnitude(d) > 1e-12f ? Normalized(d) : vec3::up;
}

void AddCap(TubeMesh& out, const Vector3& centre, const Vector3& normal, uint32_t ringStart, int sides, bool flip,
            float v) {
  // Only the centre is a new vertex; the rim reuses the ring's, side normals included.
  const auto c = static_cast<uint32_t>(out.vertices.size());
  out.vertices.push_back(centre);
  out.normals.push_back(normal);
  out.uvs.push_back({0.5f, v});
  for (int s = 0; s < sides; ++s) {
    const uint32_t a = ringStart + static_cast<uint32_t>(s);
    const uint32_t b = ringStart + static_cast<uint32_t>((s + 1) % sides);
    if (flip) {
      out.indices.insert(out.indices.end(), {c, b, a});
    } else {
      out.indices.insert(out.indices.end(), {c, a, b});
    }
  }
}
}  // namespace

void TubeMesh::Clear() {
  vertices.clear();
  normals.clear();
  uvs.clear();
  indices.clear();
}

void BuildTube(std::span<const Vector3> points, float radius, int sides, TubeMesh& out) {
  // The negated test also rejects a NaN radius; out stays untouched.
  if (points.size() < 2 || sides < 3 || !(radius > 0)) return;
  const auto base = static_cast<uint32_t>(out.vertices.size());
  Vector3 tangent = TangentAt(points, 0);
  Vector3 normal = AnyPerpendicular(tangent);
  float along = 0;
  for (size_t i = 0; i < points.size(); ++i) {
    if (i > 0) {
      along += Distance(points[i - 1], points[i]);
      // Parallel transport: turn the frame by the change of tangent only.
      Vector3 next = TangentAt(points, i);
      // Removing only the part along the new tangent keeps vertex s facing nearly the same way
      // from ring to ring.
      normal = Normalized(ProjectOnPlane(normal, next));
      if (SqrMagnitude(normal) < 1e-12f) normal = AnyPerpendicular(next);
      tangent = next;
    }
    const Vector3 binormal = Cross(tangent, normal);
    for (int s = 0; s < sides; ++s) {
      const float a = 2 * Mathf::PI * static_cast<float>(s) / static_cast<float>(sides);
      const Vector3 n = normal * std::cos(a) + binormal * std::sin(a);
      out.vertices.push_back(points[i] + n * radius);
      out.normals.push_back(n);
      out.uvs.push_back({static_cast<float>(s) / static_cast<float>(sides), along});
    }
  }
  const auto rings = static_cast<uint32_t>(points.size());
  const auto ns = static_cast<uint32_t>(sides);
  for (uint32_t r = 0; r + 1 < rings; ++r) {
    for (uint32_t s = 0; s < ns; ++s) {
      // The modulo closes the ring: with base 0, ns 4, r 0 and s 3, a is 3, b 0, c 7 and d 4.
      const uint32_t a = base + r * ns + s, b = base + r * ns + (s + 1) % ns;
      const uint32_t c = a + ns, d = b + ns;
      out.indices.insert(out.indices.end(), {a, c, b, b, c, d});
    }
  }
  AddCap(out, points.front(), -TangentAt(points, 0), base, sides, false, 0);
  // Flipped because this cap faces the opposite way along the tube from the first.
  AddCap(out, points.back(), TangentAt(points, points.size() - 1), base + (rings - 1) * ns, sides, true, along);
}

}  // namespace engine
