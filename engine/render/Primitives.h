#pragma once
#include <memory>

#include "engine/core/Math.h"

namespace engine {

class Mesh;
class MeshBuilder;

// Procedural meshes centred on the origin. Box faces are flat; curved
// surfaces are smooth at a low-poly segment count. Cylinders, cones and
// capsules stand along +Y; the plane lies in XZ facing +Y; the quad lies in XY
// facing -Z (towards a camera looking along +Z); the torus lies in XZ.
class Primitives {
 public:
  static std::shared_ptr<Mesh> Box(const Vector3& size = {1, 1, 1});
  static std::shared_ptr<Mesh> RoundedBox(const Vector3& size = {1, 1, 1}, float radius = 0.1f, int segments = 3);
  static std::shared_ptr<Mesh> Cylinder(float radius = 0.5f, float height = 2.0f, int segments = 20);
  static std::shared_ptr<Mesh> Cone(float radius = 0.5f, float height = 1.0f, int segments = 20);
  static std::shared_ptr<Mesh> Sphere(float radius = 0.5f, int segments = 20, int rings = 12);
  static std::shared_ptr<Mesh> Capsule(float radius = 0.5f, float height = 2.0f, int segments = 20, int rings = 12);
  static std::shared_ptr<Mesh> Plane(float width = 10, float depth = 10, int subdivisions = 1);
  static std::shared_ptr<Mesh> Quad(float width = 1, float height = 1);
  static std::shared_ptr<Mesh> Torus(float radius = 0.5f, float tube = 0.15f, int segments = 24, int sides = 10);

  // The same shapes added to a builder (placed by its matrix, tinted by its colour).
  static void AddBox(MeshBuilder& b, const Vector3& size);
  static void AddRoundedBox(MeshBuilder& b, const Vector3& size, float radius, int segments);
  static void AddCylinder(MeshBuilder& b, float radius, float height, int segments);
  static void AddCone(MeshBuilder& b, float radius, float height, int segments);
  static void AddSphere(MeshBuilder& b, float radius, int segments, int rings);
  static void AddCapsule(MeshBuilder& b, float radius, float height, int segments, int rings);
  static void AddPlane(MeshBuilder& b, float width, float depth, int subdivisions);
  static void AddQuad(MeshBuilder& b, float width, float height);
  static void AddTorus(MeshBuilder& b, float radius, float tube, int segments, int sides);
};

}  // namespace engine
