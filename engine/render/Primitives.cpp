/*
 * Generates basic shapes around the origin and appends them to a MeshBuilder, so they take on its
 * current matrix and colour. Nearly all surfaces go through AddGrid, which samples a function of
 * (u, v) for positions and normals and derives the winding from those normals; AddDisc supplies
 * the flat round caps. The functions returning a Mesh run the matching Add function on a fresh
 * builder. Segment counts that are too low are raised, since the grid divides by them.
 */
#include "engine/render/Primitives.h"

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <vector>

#include "engine/core/Mathf.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"

namespace engine {
namespace {

// The fresh builder has an identity matrix and white colour, so the mesh comes out untransformed
// and without a colour array.
template <class F>
std::shared_ptr<Mesh> Make(const char* name, F&& add) {
  MeshBuilder b;
  add(b);
  return b.Build(name);
}

// A (columns+1) x (rows+1) grid of vertices from `at(u, v)` returning position
// and normal (and, when it takes one, a texture coordinate other than (u, v));
// quads are wound to face along their normals.
template <class F>
void AddGrid(MeshBuilder& b, int columns, int rows, F&& at) {
  // The builder may already hold other parts, so indices start after its present vertices.
  const uint32_t base = static_cast<uint32_t>(b.vertexCount());
  for (int r = 0; r <= rows; ++r) {
    for (int c = 0; c <= columns; ++c) {
      // Both ends of the range get vertices. On a closed shape the columns at u = 0 and u = 1
      // coincide but keep separate texture coordinates, so the texture doesn't run backwards
      // across the last cell.
      const float u = static_cast<float>(c) / columns, v = static_cast<float>(r) / rows;
      Vector3 p, n;
      Vector2 uv{u, v};
      if constexpr (std::is_invocable_v<F, float, float, Vector3&, Vector3&, Vector2&>) {
        at(u, v, p, n, uv);
      } else {
        at(u, v, p, n);
      }
      b.AddVertex(p, n, uv);
    }
  }
  const uint32_t stride = static_cast<uint32_t>(columns + 1);
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) {
      // The corners go round the cell: with 4 columns the stride is 5, so row 1, column 2 gives 7,
      // 8, 13 and 12, plus base.
      const uint32_t i0 = base + r * stride + c, i1 = i0 + 1, i2 = i0 + stride + 1, i3 = i0 + stride;
      const Vector3 out = b.normals()[i0] + b.normals()[i1] + b.normals()[i2] + b.normals()[i3];
      // The stored normals are already transformed, and AddTriangleFacing applies the matrix to
      // its direction again; the inverse cancels that.
      const glm::mat3 inv = glm::inverse(glm::mat3(b.matrix));
      b.AddTriangleFacing(i0, i1, i2, inv * out);
      b.AddTriangleFacing(i0, i2, i3, inv * out);
    }
  }
}

// Degenerate triangles at the poles are harmless; a grid keeps the code small.
void AddDisc(MeshBuilder& b, float radius, float y, const Vector3& normal, int segments) {
  const uint32_t centre = b.AddVertex({0, y, 0}, normal, {0.5f, 0.5f});
  const uint32_t first = static_cast<uint32_t>(b.vertexCount());
  for (int i = 0; i <= segments; ++i) {
    const float a = 2 * Mathf::PI * i / segments;
    b.AddVertex({std::cos(a) * radius, y, std::sin(a) * radius}, normal,
                {0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)});
  }
  // Choosing the winding by `normal` lets the same fan serve as a top or a bottom cap.
  for (int i = 0; i < segments; ++i) b.AddTriangleFacing(centre, first + i, first + i + 1, normal);
}

int AtLeast(int v, int mn) { return std::max(v, mn); }

}  // namespace

void Primitives::AddBox(MeshBuilder& b, const Vector3& size) {
  const Vector3 h = size * 0.5f;
  const Vector3 axes[3] = {vec3::right, vec3::up, vec3::forward};
  // Each of the six faces has its own four vertices, so normals and textures break sharply at the
  // edges.
  for (int axis = 0; axis < 3; ++axis) {
    for (float sign : {1.0f, -1.0f}) {
      const Vector3 n = axes[axis] * sign;
      const Vector3 u = axes[(axis + 1) % 3], v = axes[(axis + 2) % 3];
      AddGrid(b, 1, 1, [&](float s, float t, Vector3& p, Vector3& nn) {
        // The corner is found on a cube from -1 to 1 and scaled by the half size: for size (2, 4,
        // 6), the right face at s = t = 0 starts at (1, -1, -1) and lands on (1, -2, -3).
        p = (n + u * (s * 2 - 1) + v * (t * 2 - 1)) * h;
        nn = n;
      });
    }
  }
}

void Primitives::AddRoundedBox(MeshBuilder& b, const Vector3& size, float radius, int segments) {
  const Vector3 h = size * 0.5f;
  // A radius above half the shortest side would give the inner box a negative size.
  radius = std::clamp(radius, 0.0f, std::min({h.x, h.y, h.z}));
  segments = AtLeast(segments, 1);
  const Vector3 inner = h - Vector3(radius);
  // Samples along one face axis: the rounded edge at even angles, then the flat middle.
  std::vector<float> steps;
  // Each face covers the rounding only up to 45 degrees, where the neighbouring face takes over.
  // With 2 segments the steps are -1, -0.414, 0, 0, 0.414, 1; the cell between the two zeros spans
  // the flat middle.
  for (int k = 0; k <= segments; ++k) steps.push_back(-std::tan(Mathf::PI / 4 * (segments - k) / segments));
  for (int k = segments; k >= 0; --k) steps.push_back(std::tan(Mathf::PI / 4 * (segments - k) / segments));
  const int cells = static_cast<int>(steps.size()) - 1;
  const Vector3 axes[3] = {vec3::right, vec3::up, vec3::forward};
  for (int axis = 0; axis < 3; ++axis) {
    for (float sign : {1.0f, -1.0f}) {
      const Vector3 n = axes[axis] * sign;
      const Vector3 u = axes[(axis + 1) % 3], v = axes[(axis + 2) % 3];
      // A face's texture runs evenly along its surface, from the middle of one rounded
      // edge to the middle of the other: the grid's own fractions would stretch the
      // rounding's few rows over two thirds of it.
      const float eu = glm::dot(inner, u), ev = glm::dot(inner, v);
      // Half the texture's length is the flat half plus an eighth of a circle: an inner half of
      // 0.8 and radius 0.2 give about 0.957. The tiny minimum avoids dividing by zero below.
      const float halfU = std::max(eu + radius * Mathf::PI / 4, 1e-6f);
      const float halfV = std::max(ev + radius * Mathf::PI / 4, 1e-6f);
      AddGrid(b, cells, cells, [&](float s, float t, Vector3& p, Vector3& nn, Vector2& uv) {
        // The grid passes fractions, so rounding recovers the whole step index despite float
        // error.
        const int si = static_cast<int>(std::lround(s * cells)), ti = static_cast<int>(std::lround(t * cells));
        // Position on the inner box's face, offset towards the edge by the angle's tangent.
        const float cu = (si <= segments ? -eu : eu) + steps[si] * radius;
        const float cv = (ti <= segments ? -ev : ev) + steps[ti] * radius;
        const Vector3 onFace = n * (glm::dot(inner, glm::abs(n)) + radius) + u * cu + v * cv;
        // `core` is the nearest point of the inner box. The direction from it to onFace is the
        // normal, and the surface lies `radius` along it, which yields flat faces, round edges and
        // round corners from one formula.
        const Vector3 core = glm::clamp(onFace, -inner, inner);
        nn = Normalized(onFace - core);
        p = core + nn * radius;
        const float along = glm::dot(nn, n);
        // Distance along the surface is the flat part plus radius times angle. At 45 degrees it
        // equals halfU, which puts the texture coordinate exactly at 0 or 1.
        const float au = glm::dot(core, u) + radius * std::atan2(glm::dot(nn, u), along);
        const float av = glm::dot(core, v) + radius * std::atan2(glm::dot(nn, v), along);
        uv = {(au / halfU + 1) * 0.5f, (av / halfV + 1) * 0.5f};
      });
    }
  }
}

// The wall and the caps don't share vertices, so the rims stay sharp.
void Primitives::AddCylinder(MeshBuilder& b, float radius, float height, int segments) {
  segments = AtLeast(segments, 3);
  const float hh = height * 0.5f;
  AddGrid(b, segments, 1, [&](float u, float v, Vector3& p, Vector3& n) {
    const float a = 2 * Mathf::PI * u;
    n = {std::cos(a), 0, std::sin(a)};
    p = n * radius + Vector3(0, -hh + v * height, 0);
  });
  AddDisc(b, radius, hh, vec3::up, segments);
  AddDisc(b, radius, -hh, vec3::down, segments);
}

void Primitives::AddCone(MeshBuilder& b, float radius, float height, int segments) {
  segments = AtLeast(segments, 3);
  const float hh = height * 0.5f;
  // Tilts the normal up to stay perpendicular to the side: radius 1 and height 2 give (1, 0.5)
  // against a side running (-1, 2), whose dot product is 0.
  const float slope = height > 0 ? radius / height : 0;
  AddGrid(b, segments, 1, [&](float u, float v, Vector3& p, Vector3& n) {
    const float a = 2 * Mathf::PI * u;
    const Vector3 ring{std::cos(a), 0, std::sin(a)};
    n = Normalized(ring + Vector3(0, slope, 0));
    // The tip ring collapses to a point; tiny radius keeps its triangles' winding measurable.
    p = ring * radius * std::max(1.0f - v, 1e-4f) + Vector3(0, -hh + v * height, 0);
  });
  AddDisc(b, radius, -hh, vec3::down, segments);
}

void Primitives::AddSphere(MeshBuilder& b, float radius, int segments, int rings) {
  segments = AtLeast(segments, 3);
  rings = AtLeast(rings, 2);
  AddGrid(b, segments, rings, [&](float u, float v, Vector3& p, Vector3& n) {
    const float a = 2 * Mathf::PI * u;
    // Elevation runs from -90 to 90 degrees but stops just short of the poles, so the end rings
    // keep a small size and their triangles a measurable winding.
    const float e = Mathf::PI * (std::clamp(v, 1e-4f, 1 - 1e-4f) - 0.5f);
    n = {std::cos(e) * std::cos(a), std::sin(e), std::cos(e) * std::sin(a)};
    p = n * radius;
  });
}

void Primitives::AddCapsule(MeshBuilder& b, float radius, float height, int segments, int rings) {
  segments = AtLeast(segments, 3);
  // Rounded down to an even number, 7 to 6 for instance, so that a row falls exactly on the
  // equator.
  rings = AtLeast(rings / 2 * 2, 2);
  // `height` includes both caps. If it is less than twice the radius, no straight part is left and
  // the shape is a sphere.
  const float half = std::max(0.0f, height * 0.5f - radius);
  // One extra ring row splits the sphere at its equator into the two caps.
  const int rows = rings + 1;
  AddGrid(b, segments, rows, [&](float u, float v, Vector3& p, Vector3& n) {
    const int row = static_cast<int>(std::lround(v * rows));
    // With 4 rings there are 5 rows: 0 to 2 form the lower cap, and 3 to 5 reuse sphere rows 2 to
    // 4 for the upper one. The equator thus appears twice, at -half and +half, and the cells
    // between form the straight wall.
    const bool top = row > rings / 2;
    const int sphereRow = top ? row - 1 : row;
    const float a = 2 * Mathf::PI * u;
    const float e = Mathf::PI * (std::clamp(static_cast<float>(sphereRow) / rings, 1e-4f, 1 - 1e-4f) - 0.5f);
    n = {std::cos(e) * std::cos(a), std::sin(e), std::cos(e) * std::sin(a)};
    p = n * radius + Vector3(0, top ? half : -half, 0);
  });
}

void Primitives::AddPlane(MeshBuilder& b, float width, float depth, int subdivisions) {
  subdivisions = AtLeast(subdivisions, 1);
  AddGrid(b, subdivisions, subdivisions, [&](float u, float v, Vector3& p, Vector3& n) {
    p = {(u - 0.5f) * width, 0, (v - 0.5f) * depth};
    n = vec3::up;
  });
}

void Primitives::AddQuad(MeshBuilder& b, float width, float height) {
  AddGrid(b, 1, 1, [&](float u, float v, Vector3& p, Vector3& n) {
    p = {(u - 0.5f) * width, (v - 0.5f) * height, 0};
    n = vec3::back;
  });
}

void Primitives::AddTorus(MeshBuilder& b, float radius, float tube, int segments, int sides) {
  // `radius` runs to the middle of the tube, so the outer edge lies at radius + tube.
  segments = AtLeast(segments, 3);
  sides = AtLeast(sides, 3);
  AddGrid(b, segments, sides, [&](float u, float v, Vector3& p, Vector3& n) {
    const float a = 2 * Mathf::PI * u, t = 2 * Mathf::PI * v;
    const Vector3 ring{std::cos(a), 0, std::sin(a)};
    n = ring * std::cos(t) + vec3::up * std::sin(t);
    p = ring * radius + n * tube;
  });
}

std::shared_ptr<Mesh> Primitives::Box(const Vector3& size) {
  return Make("Box", [&](MeshBuilder& b) { AddBox(b, size); });
}
std::shared_ptr<Mesh> Primitives::RoundedBox(const Vector3& size, float radius, int segments) {
  auto mesh = Make("RoundedBox", [&](MeshBuilder& b) { AddRoundedBox(b, size, radius, segments); });
  // Repeats the limit from AddRoundedBox, because the detail levels need the radius actually used.
  radius = std::clamp(radius, 0.0f, std::min({size.x, size.y, size.z}) * 0.5f);
  if (radius <= 0) return mesh;
  // Far away the corners are a few pixels wide and most of the triangles cover
  // nothing: coarser roundings while their chord strays under half a pixel from
  // the round, and a plain box once the whole radius is about a pixel.
  std::vector<MeshDetailLevel> levels;
  for (int s = AtLeast(segments, 1) - 1; s >= 1; --s) {
    // The gap between chord and arc for a radius of 1, where each segment spans 45 / s degrees.
    // Dividing half a pixel by it gives the largest radius in pixels that suits the level: about
    // 26 for s = 2 and 6.6 for s = 1. The levels therefore run from fine to coarse and end with
    // the plain box at 1.
    const float sagitta = 1 - std::cos(Mathf::PI / (8.0f * static_cast<float>(s)));
    levels.push_back({Make("RoundedBox", [&](MeshBuilder& b) { AddRoundedBox(b, size, radius, s); }), 0.5f / sagitta});
  }
  levels.push_back({Box(size), 1.0f});
  mesh->SetDetailLevels(radius, std::move(levels));
  return mesh;
}
std::shared_ptr<Mesh> Primitives::Cylinder(float radius, float height, int segments) {
  return Make("Cylinder", [&](MeshBuilder& b) { AddCylinder(b, radius, height, segments); });
}
std::shared_ptr<Mesh> Primitives::Cone(float radius, float height, int segments) {
  return Make("Cone", [&](MeshBuilder& b) { AddCone(b, radius, height, segments); });
}
std::shared_ptr<Mesh> Primitives::Sphere(float radius, int segments, int rings) {
  return Make("Sphere", [&](MeshBuilder& b) { AddSphere(b, radius, segments, rings); });
}
std::shared_ptr<Mesh> Primitives::Capsule(float radius, float height, int segments, int rings) {
  return Make("Capsule", [&](MeshBuilder& b) { AddCapsule(b, radius, height, segments, rings); });
}
std::shared_ptr<Mesh> Primitives::Plane(float width, float depth, int subdivisions) {
  return Make("Plane", [&](MeshBuilder& b) { AddPlane(b, width, depth, subdivisions); });
}
std::shared_ptr<Mesh> Primitives::Quad(float width, float height) {
  return Make("Quad", [&](MeshBuilder& b) { AddQuad(b, width, height); });
}
std::shared_ptr<Mesh> Primitives::Torus(float radius, float tube, int segments, int sides) {
  return Make("Torus", [&](MeshBuilder& b) { AddTorus(b, radius, tube, segments, sides); });
}

}  // namespace engine
