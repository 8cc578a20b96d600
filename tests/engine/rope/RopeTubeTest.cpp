/*
 * Checks the mesh BuildTube makes from a line of points: its counts, radius and unit normals, and
 * that later calls append to the same mesh or leave it alone.
 */
#include <gtest/gtest.h>

#include "engine/rope/RopeTube.h"

using namespace engine;

namespace {

TEST(RopeTube, RingsOfRadiusAroundThePointsWithCaps) {
  const Vector3 points[] = {{0, 0, 0}, {0, -1, 0}, {1, -2, 0}};
  TubeMesh mesh;
  BuildTube(points, 0.1f, 6, mesh);
  // Three rings of six vertices, plus one vertex for each cap, give 20.
  ASSERT_EQ(mesh.vertices.size(), 3u * 6u + 2u);
  EXPECT_EQ(mesh.normals.size(), mesh.vertices.size());
  EXPECT_EQ(mesh.uvs.size(), mesh.vertices.size());
  // Two segments of six quads take 72 indices and two caps of six triangles take 36, 108 in all.
  EXPECT_EQ(mesh.indices.size(), 2u * 6u * 6u + 2u * 6u * 3u);
  for (uint32_t i : mesh.indices) EXPECT_LT(i, mesh.vertices.size());
  for (int ring = 0; ring < 3; ++ring)
    for (int s = 0; s < 6; ++s) {
      const size_t v = static_cast<size_t>(ring * 6 + s);
      EXPECT_NEAR(Distance(mesh.vertices[v], points[ring]), 0.1f, 1e-5f);
      EXPECT_NEAR(Magnitude(mesh.normals[v]), 1.0f, 1e-5f);
    }
  // The first ring lies across the first segment.
  for (int s = 0; s < 6; ++s) EXPECT_NEAR(mesh.normals[static_cast<size_t>(s)].y, 0.0f, 1e-5f);

  // Appending a second tube offsets its indices; degenerate input adds nothing.
  const size_t before = mesh.vertices.size();
  BuildTube(std::span(points, 2), 0.1f, 6, mesh);
  // Here before is 20; without the offset the last index would point into the first tube.
  EXPECT_EQ(mesh.indices.back() >= before, true);
  const size_t after = mesh.vertices.size();
  // One point makes no segment, and two sides enclose no volume.
  BuildTube(std::span(points, 1), 0.1f, 6, mesh);
  BuildTube(points, 0.1f, 2, mesh);
  EXPECT_EQ(mesh.vertices.size(), after);
}

}  // namespace
