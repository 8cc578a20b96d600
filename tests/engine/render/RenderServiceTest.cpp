/*
 * Renders small scenes one frame at a time and reads back what the render service recorded: its
 * statistics, the sorted draw items and the batches made from them. The tests cover which
 * renderers are drawn, which of them merge into one instanced call, in what order they go, and how
 * overlays queue for a single frame. The last test uses a device of its own to check that session
 * totals outgrow an int. Results describe the latest frame, so each scene change needs a harness
 * step before it shows.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList2D.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderService.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture2D.h"
#include "support/EngineHarness.h"

namespace {
using namespace engine;

class RenderServiceTest : public ::testing::Test {
 protected:
  testing_support::EngineHarness harness;
  // Depends on harness being declared above it: members are initialised in order, and the service
  // must exist before this reference is bound.
  RenderService& service = *RenderService::Current();
  std::shared_ptr<Mesh> box = Primitives::Box();
  std::shared_ptr<Material> red = Material::Create(ShaderKind::Lit, Color::Red());

  Camera* MakeCamera() {
    GameObject* go = GameObject::Create("Main Camera");
    go->tag = "MainCamera";
    // Twenty units back and looking along +Z, so a box at z = 0 is in view and one at z = -40 is
    // behind.
    go->transform()->SetPosition({0, 2, -20});
    return go->AddComponent<Camera>();
  }
  // All boxes share one mesh, which leaves the material as the only thing that can split their
  // batches.
  MeshRenderer* MakeBox(const Vector3& at, std::shared_ptr<Material> m) {
    GameObject* go = GameObject::Create("Box");
    go->transform()->SetPosition(at);
    return MeshRenderer::AddTo(*go, box, std::move(m));
  }
};

TEST_F(RenderServiceTest, EqualMeshesAndMaterialsDrawAsOneInstancedCall) {
  MakeCamera();
  // Integer division makes five rows of ten: i = 23 lands at x = -2, z = 4.
  for (int i = 0; i < 50; ++i) MakeBox({(i % 10) - 5.0f, 0, i / 10 * 2.0f}, red);
  // Per-renderer colours travel as instance data: still one call.
  MakeBox({0, 3, 0}, red)->material()->SetColor(Color::Green());
  harness.Step();
  const RenderStats& s = service.lastFrameStats();
  EXPECT_EQ(s.cameras, 1);
  EXPECT_EQ(s.items, 51);
  EXPECT_EQ(s.drawCalls, 1);
  // Triangles are summed over the instances, 12 for each box, even though one call draws them all.
  EXPECT_EQ(s.triangles, 51 * 12);
}

// The camera looks from z = -20 along +Z; the corner radius is 0.1.
TEST_F(RenderServiceTest, RoundedBoxesDrawCoarserTheSmallerTheyAreOnScreen) {
  // The detail level follows the size in pixels, so the screen size is fixed to keep the expected
  // counts stable.
  Screen::SetSize(540, 960);
  Camera* camera = MakeCamera();
  auto rounded = Primitives::RoundedBox({1, 1, 1}, 0.1f, 3);
  const int full = static_cast<int>(rounded->indices().size() / 3);
  GameObject* go = GameObject::Create("Crate");
  MeshRenderer::AddTo(*go, rounded, red);
  // The crate is the only thing in the scene, so the frame's triangle count is its own. The scale
  // defaults to 1 and is set again on each call, so an earlier scale does not carry over.
  auto triangles = [&](const Vector3& at, const Vector3& scale = Vector3(1)) {
    go->transform()->SetPosition(at);
    go->transform()->SetLocalScale(scale);
    harness.Step();
    return service.lastFrameStats().triangles;
  };
  EXPECT_EQ(triangles({0, 2, -18}), full);
  // At 40 units a middle level is expected: fewer triangles than the full mesh, more than the 12
  // of a plain box.
  const int far = triangles({0, 2, 20});
  EXPECT_LT(far, full);
  EXPECT_GT(far, 12);
  // 15 times larger at 40 units looks about as big as unscaled at 2.7 units, close to the first
  // case.
  EXPECT_EQ(triangles({0, 2, 20}, Vector3(15)), full);  // scaled up, the corners are big again
  EXPECT_EQ(triangles({0, 2, 400}), 12);
  camera->orthographic = true;
  camera->orthographicSize = 1;
  EXPECT_EQ(triangles({0, 2, 400}), full);  // an orthographic camera does not shrink with distance
  camera->orthographic = false;
  // Editing the mesh drops its coarser levels, so even at 420 units the full mesh is drawn.
  rounded->SetColors(std::vector<Color>(rounded->vertices().size(), Color::White()));
  EXPECT_EQ(triangles({0, 2, 400}), full);  // an edited mesh has no stand-ins
}

TEST_F(RenderServiceTest, TexturesShadersAndStencilSplitBatches) {
  MakeCamera();
  MakeBox({0, 0, 0}, red);
  // Each further box differs from the first in shader, texture or stencil state, and each
  // difference costs a call. The differing colours would not, since they are instance data.
  MakeBox({1, 0, 0}, Material::Create(ShaderKind::Unlit));
  auto textured = Material::Create(ShaderKind::Lit);
  textured->SetMainTexture(std::make_shared<Texture2D>(2, 2));
  MakeBox({2, 0, 0}, textured);
  auto masked = Material::Create(ShaderKind::Lit);
  masked->SetInt("_StencilComp", 3);
  masked->SetFloat("_StencilRef", 1);
  MakeBox({3, 0, 0}, masked);
  harness.Step();
  EXPECT_EQ(service.lastFrameStats().drawCalls, 4);
}

TEST_F(RenderServiceTest, CullingMaskFrustumAndDisabledRenderersLeaveDrawsOut) {
  Camera* cam = MakeCamera();
  MakeBox({0, 0, 0}, red);
  MakeBox({0, 0, -40}, red);  // behind the camera
  MeshRenderer* off = MakeBox({1, 0, 0}, red);
  off->SetEnabled(false);
  MeshRenderer* inactive = MakeBox({2, 0, 0}, red);
  inactive->gameObject()->SetActive(false);
  MeshRenderer* ui = MakeBox({3, 0, 0}, red);
  ui->gameObject()->SetLayer(Layers::UI);
  // Inverting the single UI bit leaves every other layer visible.
  cam->cullingMask = ~LayerMask::Of(Layers::UI).value;
  harness.Step();
  // Of the five boxes only the first passes: the others are behind the camera, disabled, inactive
  // or on a masked layer.
  EXPECT_EQ(service.lastFrameStats().items, 1);
  Destroy(cam->gameObject());
  // The statistics are those of the last frame drawn, so a second step makes sure they come from
  // one with the camera gone. The boxes still exist, but without a camera nothing is collected.
  harness.Step();
  harness.Step();
  EXPECT_EQ(service.lastFrameStats().cameras, 0);
  EXPECT_EQ(service.lastFrameStats().items, 0);
}

TEST_F(RenderServiceTest, TransparentDrawsFollowOpaqueOnesFarthestFirst) {
  MakeCamera();
  auto glass = Material::Create(ShaderKind::Transparent, Color(1, 1, 1, 0.5f));
  MakeBox({0, 0, 0}, glass)->gameObject()->name = "near";
  MakeBox({0, 0, 10}, glass)->gameObject()->name = "far";
  // The opaque box stands between the two glass ones. Sorting by distance alone would put it
  // second, yet it has to come first.
  MakeBox({0, 0, 5}, red);
  harness.Step();
  const auto& items = service.lastCameraItems();
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[0].material, red.get());
  EXPECT_EQ(items[1].renderer->gameObject()->name, "far");
  EXPECT_EQ(items[2].renderer->gameObject()->name, "near");
}

// Opaque draws go nearest first within what shares state, so hidden pixels fail
// the depth test before they are shaded: the ground made first still draws last.
TEST_F(RenderServiceTest, OpaqueBatchesAndTheirInstancesDrawNearestFirst) {
  MakeCamera();
  GameObject* ground = GameObject::Create("Ground");
  MeshRenderer::AddTo(*ground, Primitives::Plane(40, 200, 1), red);
  // The plane is 200 long and reaches from z = -20 to 180, partly under the camera, but its centre
  // is farther away than any crate.
  ground->transform()->SetPosition({0, -1, 80});
  auto crate = Primitives::Box();  // made after the plane: by mesh alone it would draw second
  // Created out of order, so the expected 0, 6, 12 can only come from sorting.
  for (float z : {12.0f, 0.0f, 6.0f}) {
    GameObject* go = GameObject::Create("Crate");
    go->transform()->SetPosition({0, 0, z});
    MeshRenderer::AddTo(*go, crate, red);
  }
  harness.Step();
  const auto& items = service.lastCameraItems();
  const auto& batches = service.lastCameraBatches();
  ASSERT_EQ(batches.size(), 2u);
  ASSERT_EQ(batches[0].itemCount, 3u);
  std::vector<float> zs;
  // A batch is a range in the item list, starting at firstItem. Column 3 of the model matrix holds
  // the translation, so its z is the crate's position.
  for (uint32_t i = 0; i < 3; ++i) zs.push_back(items[batches[0].firstItem + i].model[3].z);
  EXPECT_EQ(zs, (std::vector<float>{0, 6, 12}));
  EXPECT_EQ(items[batches[1].firstItem].renderer->gameObject(), ground);
}

TEST_F(RenderServiceTest, OverlaysAreCountedOncePerFrameThenCleared) {
  DrawList2D list;
  list.vertices.resize(4);
  list.indices = {0, 1, 2, 0, 2, 3};
  DrawCommand2D all;
  all.indexCount = 6;
  DrawCommand2D half;
  half.indexCount = 3;
  list.commands = {all, half};
  Camera* cam = MakeCamera();
  // Submitting only queues a list; both kinds, with and without a camera, wait for the next frame.
  service.SubmitOverlay(list, 0, nullptr);
  service.SubmitOverlay(list, 1, cam);
  EXPECT_EQ(service.pendingOverlays(), 2);
  harness.Step();
  EXPECT_EQ(service.lastFrameStats().overlayLists, 2);
  // Two lists with two commands and four vertices each give 4 commands and 8 vertices.
  EXPECT_EQ(service.lastFrameStats().overlayCommands, 4);
  EXPECT_EQ(service.lastFrameStats().overlayVertices, 8);
  EXPECT_EQ(service.pendingOverlays(), 0);
  // Nothing was submitted again, so this frame must not repeat the earlier overlays.
  harness.Step();
  EXPECT_EQ(service.lastFrameStats().overlayLists, 0);
}

}  // namespace

namespace {

// Counts like a device whose every frame draws the same large scene.
class HeavyFrameDevice : public engine::RenderDevice {
 public:
  bool isNull() const override { return true; }
  void BeginFrame(int, int) override {}
  void DrawCamera(const engine::CameraFrame&) override {}
  void DrawOverlay(const engine::DrawList2D&, const engine::Rect&, size_t, size_t) override {}
  void EndFrame() override {
    // The count has to be in place before Finish, which closes the frame and adds it to the
    // totals.
    current_.triangles = kTrianglesPerFrame;
    Finish();
  }
  bool ReadPixels(std::vector<uint8_t>&, int&, int&) override { return false; }
  // 2^30 still fits an int for one frame, but the sum of two frames already does not.
  static constexpr int kTrianglesPerFrame = 1 << 30;
};

TEST(RenderDeviceTest, SessionTotalsKeepCountingPastTheIntRange) {
  HeavyFrameDevice device;
  for (int i = 0; i < 5; ++i) device.EndFrame();
  // The LL suffix makes the product 64 bits wide; 5 x 2^30 is 5,368,709,120.
  EXPECT_EQ(device.total().triangles, 5LL * HeavyFrameDevice::kTrianglesPerFrame);
  EXPECT_EQ(device.total().frames, 5);
  EXPECT_EQ(device.lastFrame().triangles, HeavyFrameDevice::kTrianglesPerFrame);
}

}  // namespace
