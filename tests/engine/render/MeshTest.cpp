#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>

#include "engine/render/GpuResource.h"
#include "engine/render/Mesh.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture2D.h"

namespace {
using namespace engine;

struct PrimitiveCase {
  std::string name;
  std::function<std::shared_ptr<Mesh>()> make;
  Vector3 extents;
  bool convex;
};
// Failing cases and the test list name the case, not its bytes.
void PrintTo(const PrimitiveCase& c, std::ostream* os) { *os << c.name; }

class Primitive : public ::testing::TestWithParam<PrimitiveCase> {};

// Every face is wound clockwise seen from outside: its geometric normal agrees
// with the vertex normals and (for convex shapes) points away from the centre.
TEST_P(Primitive, FacesPointOutwardAndBoundsMatchTheSize) {
  const auto& c = GetParam();
  auto mesh = c.make();
  ASSERT_GT(mesh->indices().size(), 0u);
  ASSERT_EQ(mesh->indices().size() % 3, 0u);
  const auto& v = mesh->vertices();
  const auto& n = mesh->normals();
  ASSERT_EQ(n.size(), v.size());
  int checked = 0;
  for (size_t i = 0; i < mesh->indices().size(); i += 3) {
    const uint32_t a = mesh->indices()[i], b = mesh->indices()[i + 1], d = mesh->indices()[i + 2];
    ASSERT_LT(std::max({a, b, d}), v.size());
    const Vector3 face = glm::cross(v[b] - v[a], v[d] - v[a]);
    if (glm::length(face) < 1e-7f) continue;  // pole slivers
    const Vector3 vn = n[a] + n[b] + n[d];
    EXPECT_GT(glm::dot(face, vn), 0) << c.name << " triangle " << i / 3;
    if (c.convex) {
      EXPECT_GT(glm::dot(face, (v[a] + v[b] + v[d]) / 3.0f), -1e-6f) << c.name << " triangle " << i / 3;
    }
    ++checked;
  }
  EXPECT_GT(checked, 0);
  for (int k = 0; k < 3; ++k) EXPECT_NEAR(mesh->bounds().extents[k], c.extents[k], 1e-3f) << c.name << " axis " << k;
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, Primitive,
    ::testing::Values(
        PrimitiveCase{"Box", [] { return Primitives::Box({2, 1, 3}); }, {1, 0.5f, 1.5f}, true},
        PrimitiveCase{"RoundedBox", [] { return Primitives::RoundedBox({2, 1, 3}, 0.2f, 3); }, {1, 0.5f, 1.5f}, true},
        PrimitiveCase{"Cylinder", [] { return Primitives::Cylinder(0.5f, 2, 16); }, {0.5f, 1, 0.5f}, true},
        PrimitiveCase{"Cone", [] { return Primitives::Cone(0.5f, 1, 16); }, {0.5f, 0.5f, 0.5f}, true},
        PrimitiveCase{"Sphere", [] { return Primitives::Sphere(0.5f, 16, 8); }, {0.5f, 0.5f, 0.5f}, true},
        PrimitiveCase{"Capsule", [] { return Primitives::Capsule(0.5f, 3, 16, 8); }, {0.5f, 1.5f, 0.5f}, true},
        PrimitiveCase{"Plane", [] { return Primitives::Plane(4, 6, 3); }, {2, 0, 3}, false},
        PrimitiveCase{"Quad", [] { return Primitives::Quad(2, 1); }, {1, 0.5f, 0}, false},
        PrimitiveCase{"Torus", [] { return Primitives::Torus(1, 0.25f, 16, 8); }, {1.25f, 0.25f, 1.25f}, false}),
    [](const auto& info) { return info.param.name; });

TEST(MeshBuilder, AppendPlacesAndTintsPartsAndKeepsMirroredPartsFacingOut) {
  MeshBuilder b;
  b.color = Color::Red();
  Primitives::AddBox(b, {1, 1, 1});
  auto box = Primitives::Box();
  Matrix4x4 mirrored = glm::scale(glm::translate(Matrix4x4(1.0f), Vector3(5, 0, 0)), Vector3(-1, 1, 1));
  b.Append(*box, mirrored, Color::Blue());
  auto mesh = b.Build("Prop");
  ASSERT_EQ(mesh->vertexCount(), 48);
  EXPECT_EQ(mesh->colors()[0], Color::Red());
  EXPECT_EQ(mesh->colors()[47], Color(0, 0, 0, 1)) << "red builder colour times blue tint";
  EXPECT_NEAR(mesh->bounds().max().x, 5.5f, 1e-5f);
  const auto& v = mesh->vertices();
  for (size_t i = 36; i < mesh->indices().size(); i += 3) {
    const uint32_t a = mesh->indices()[i], c = mesh->indices()[i + 1], d = mesh->indices()[i + 2];
    const Vector3 face = glm::cross(v[c] - v[a], v[d] - v[a]);
    EXPECT_GT(glm::dot(face, (v[a] + v[c] + v[d]) / 3.0f - Vector3(5, 0, 0)), 0);
  }
}

TEST(Mesh, SubMeshesKeepTheirRangesWhenOneIsReplaced) {
  Mesh m;
  m.SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 1, 0}});
  m.SetTriangles({0, 1, 2}, 0);
  m.SetTriangles({1, 3, 2}, 1);
  m.SetTriangles({0, 1, 2, 2, 1, 3}, 0);
  EXPECT_EQ(m.subMeshCount(), 2);
  EXPECT_EQ(m.GetTriangles(1), (std::vector<uint32_t>{1, 3, 2}));
  EXPECT_EQ(m.GetSubMesh(1).firstIndex, 6u);
  EXPECT_TRUE(m.GetTriangles(5).empty());
}

// Far away a rounded box falls back through coarser roundings to a plain box,
// all with the same outline; an edited or copied mesh keeps only itself.
TEST(Mesh, RoundedBoxDetailLevelsKeepTheOutlineAndDropOnEdit) {
  auto full = Primitives::RoundedBox({1, 2, 1}, 0.2f, 3);
  ASSERT_TRUE(full->hasDetailLevels());
  struct Case {
    float radiusPixels;
    size_t triangles;
  };
  const size_t rounded3 = 6 * 7 * 7 * 2, rounded2 = 6 * 5 * 5 * 2, rounded1 = 6 * 3 * 3 * 2, box = 12;
  for (const Case& c : {Case{100, rounded3}, Case{20, rounded2}, Case{5, rounded1}, Case{0.5f, box}}) {
    const Mesh& m = full->ForPixelsPerUnit(c.radiusPixels / 0.2f);
    EXPECT_EQ(m.indices().size() / 3, c.triangles) << c.radiusPixels << " px";
    EXPECT_EQ(m.bounds().center, full->bounds().center);
    EXPECT_NEAR(glm::distance(m.bounds().extents, full->bounds().extents), 0, 1e-5f);
  }
  EXPECT_EQ(&full->ForPixelsPerUnit(0), full.get());  // unknown projection: full detail

  Mesh copy(*full);
  EXPECT_FALSE(copy.hasDetailLevels());
  full->SetColors(std::vector<Color>(full->vertices().size(), Color::Red()));
  EXPECT_FALSE(full->hasDetailLevels());
  EXPECT_EQ(&full->ForPixelsPerUnit(1), full.get());
}

// A texture on a rounded box runs evenly along each face, from the middle of one
// rounded edge to the middle of the other, however finely the edges are rounded: on a
// cube 2 wide with edges rounded by 0.5 the flat middle (1 long) takes 1 / (1 + pi/4)
// of the texture, the two halves of the rounded edges (pi/8 each) the rest.
TEST(Mesh, RoundedBoxTextureRunsEvenlyAlongEachFace) {
  const float flat = 1 / (1 + 3.14159265f / 4);
  for (int segments : {1, 3}) {
    auto mesh = Primitives::RoundedBox({2, 2, 2}, 0.5f, segments);
    float lo = 1, hi = 0, all = 1, allHi = 0;
    for (int i = 0; i < mesh->vertexCount(); ++i) {
      const Vector2 uv = mesh->uv()[static_cast<size_t>(i)];
      all = std::min({all, uv.x, uv.y}), allHi = std::max({allHi, uv.x, uv.y});
      if (mesh->normals()[static_cast<size_t>(i)].y < 0.9999f) continue;  // the flat top only
      lo = std::min({lo, uv.x, uv.y}), hi = std::max({hi, uv.x, uv.y});
    }
    EXPECT_NEAR(lo, 0.5f - flat / 2, 1e-4f) << segments;
    EXPECT_NEAR(hi, 0.5f + flat / 2, 1e-4f) << segments;
    EXPECT_NEAR(all, 0, 1e-4f) << segments;
    EXPECT_NEAR(allHi, 1, 1e-4f) << segments;
  }
}

TEST(SkinnedMeshRenderer, BlendShapeWeightMovesVerticesInProportion) {
  auto mesh = std::make_shared<Mesh>(*Primitives::Quad(1, 1));
  std::vector<Vector3> stretch(mesh->vertexCount(), Vector3(0));
  for (int i = 0; i < mesh->vertexCount(); ++i)
    if (mesh->vertices()[i].x > 0) stretch[i] = {2, 0, 0};
  mesh->AddBlendShapeFrame("Stretch", stretch);
  SkinnedMeshRenderer r;
  r.SetSharedMesh(mesh);
  r.SetBlendShapeWeight(0, 50);
  r.SetBlendShapeWeight(3, 50);  // no such shape: ignored
  EXPECT_FLOAT_EQ(r.GetBlendShapeWeight(0), 50);
  EXPECT_FLOAT_EQ(r.GetBlendShapeWeight(3), 0);
  r.PrepareFrame();
  // The shared mesh is untouched; the drawn one is stretched by half the offset.
  EXPECT_NEAR(mesh->bounds().max().x, 0.5f, 1e-6f);
  struct Peek : SkinnedMeshRenderer {
    static const Mesh* Drawn(const SkinnedMeshRenderer& s) { return (s.*(&Peek::drawnMesh))(); }
  };
  EXPECT_NEAR(Peek::Drawn(r)->bounds().max().x, 1.5f, 1e-6f);
}

TEST(Texture2D, RegionWritesClipAtTheEdgesAndAlpha8ReadsAsWhite) {
  Texture2D t(4, 4);
  const std::vector<uint8_t> red(3 * 3 * 4, 0);
  t.SetPixelsRegion(2, 2, 3, 3, red.data());
  EXPECT_EQ(t.GetPixel(3, 3), Color(0, 0, 0, 0));
  EXPECT_EQ(t.GetPixel(1, 1), Color::White());
  t.SetPixelsRegion(-10, -10, 3, 3, red.data());  // wholly outside: nothing
  EXPECT_EQ(t.GetPixel(0, 0), Color::White());
  const uint64_t before = t.version();
  t.Apply();
  EXPECT_GT(t.version(), before);

  Texture2D a(2, 1, TextureFormat::Alpha8);
  const uint8_t alpha[2] = {0, 128};
  a.SetPixels(alpha);
  EXPECT_NEAR(a.GetPixel(1, 0).a, 128 / 255.0f, 1e-6f);
  EXPECT_EQ(a.GetPixel(1, 0).r, 1.0f);
}

}  // namespace

namespace {

// A headless session destroys thousands of meshes a throw: their ids are kept
// for a device to free its copies only while one exists.
TEST(GpuResourceTest, ReleasedIdsAreKeptOnlyWhileADeviceCollectsThem) {
  std::vector<uint64_t> released;
  engine::GpuResource::TakeReleased(released);
  { engine::Mesh unseen; }
  engine::GpuResource::TakeReleased(released);
  EXPECT_TRUE(released.empty());

  engine::GpuResource::StartCollecting();
  uint64_t id = 0;
  {
    engine::Mesh drawn;
    id = drawn.id();
  }
  engine::GpuResource::TakeReleased(released);
  EXPECT_EQ(released, std::vector<uint64_t>{id});
  { engine::Mesh left; }
  engine::GpuResource::StopCollecting();
  engine::GpuResource::TakeReleased(released);
  EXPECT_TRUE(released.empty());
}

}  // namespace
