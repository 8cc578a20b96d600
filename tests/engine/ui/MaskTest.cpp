#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestScene.h"
#include "engine/core/Layers.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderService.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"

using namespace engine;
using ui_test::UiScene;

namespace {

Image* Picture(UiScene& s, const std::string& name, Vector2 pos, Vector2 size, Transform* parent = nullptr) {
  return s.Centered(name, pos, size, parent)->gameObject()->AddComponent<Image>();
}

Image* MaskPicture(UiScene& s, const std::string& name, Vector2 pos, Vector2 size, Transform* parent = nullptr,
                   bool show = true) {
  Image* img = Picture(s, name, pos, size, parent);
  img->gameObject()->AddComponent<Mask>()->showMaskGraphic = show;
  return img;
}

// One command as the tests spell it: mode, reference, compare and colour.
struct Step {
  StencilMode mode;
  int ref;
  CompareFunction comp;
  bool color;
  bool operator==(const Step&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Step& s) {
  return os << "{mode " << static_cast<int>(s.mode) << " ref " << s.ref << " comp " << static_cast<int>(s.comp)
            << (s.color ? " colour" : " stencil only") << "}";
}

std::vector<Step> Steps(const DrawList2D& list) {
  std::vector<Step> out;
  for (const DrawCommand2D& c : list.commands) {
    if (c.meshCount) continue;
    const bool test = c.stencilMode == StencilMode::Test;
    out.push_back({c.stencilMode, c.stencilRef, test ? c.stencilComp : CompareFunction::Equal, c.colorWrite});
  }
  return out;
}

constexpr auto kNone = StencilMode::None, kTest = StencilMode::Test, kPush = StencilMode::Push, kPop = StencilMode::Pop;
constexpr auto kEqual = CompareFunction::Equal;

TEST(MaskTest, EachMaskRaisesTheStencilForItsChildrenAndLowersItAfterThem) {
  UiScene s;
  Image* outer = MaskPicture(s, "Outer", {0, 0}, {400, 400});
  Image* inner = MaskPicture(s, "Inner", {0, 0}, {200, 200}, outer->transform(), false);
  Picture(s, "Deep", {0, 0}, {300, 300}, inner->transform());
  Picture(s, "AfterInner", {0, 0}, {300, 300}, outer->transform());
  Picture(s, "AfterOuter", {0, 0}, {300, 300});
  s.Frame();
  const DrawList2D& list = *s.ui().drawList(s.canvas);
  const std::vector<Step> expected = {
      {kPush, 0, kEqual, true},   // outer shape, seen
      {kPush, 1, kEqual, false},  // inner shape, unseen
      {kTest, 2, kEqual, true},   // inside both
      {kPop, 2, kEqual, false},   // inner restored
      {kTest, 1, kEqual, true},   // back inside the outer alone
      {kPop, 1, kEqual, false},   // outer restored
      {kNone, 0, kEqual, true},
  };
  EXPECT_EQ(Steps(list), expected);
  // Each restore draws exactly the triangles its mask drew.
  EXPECT_EQ(list.commands[3].indexCount, list.commands[1].indexCount);
  EXPECT_EQ(list.commands[5].indexCount, list.commands[0].indexCount);
  EXPECT_EQ(list.commands[5].texture, nullptr);
}

TEST(MaskTest, AMaterialsCompareFunctionReplacesTheMasksEqual) {
  UiScene s;
  Image* hole = MaskPicture(s, "Hole", {0, 0}, {200, 200}, nullptr, false);
  Image* dim = Picture(s, "Dim", {0, 0}, {1000, 1000}, hole->transform());
  dim->material = Material::Create(ShaderKind::Unlit);
  dim->material->SetInt("_StencilComp", 6);
  dim->material->SetFloat("_StencilRef", 7);  // inside a mask the mask's depth is the reference
  Image* loose = Picture(s, "Loose", {0, 0}, {100, 100});
  loose->material = dim->material;
  Image* grey = Picture(s, "Grey", {0, 0}, {100, 100}, hole->transform());
  grey->material = Material::Create(ShaderKind::Unlit);
  grey->material->SetFloat("_EffectAmount", 1);  // a material without a compare function keeps the masks'
  s.Frame();
  const std::vector<Step> expected = {
      {kPush, 0, kEqual, false}, {kTest, 1, CompareFunction::NotEqual, true}, {kTest, 1, kEqual, true},
      {kPop, 1, kEqual, false},  {kTest, 7, CompareFunction::NotEqual, true},
  };
  EXPECT_EQ(Steps(*s.ui().drawList(s.canvas)), expected);
}

TEST(MaskTest, AMaskThatShowsNothingMarksNothingAndRestoresNothing) {
  UiScene s;
  Image* clear = MaskPicture(s, "Clear", {0, 0}, {100, 100});
  clear->color.a = 0;
  Picture(s, "Child", {0, 0}, {100, 100}, clear->transform());
  s.Frame();
  // The children stay in the list, testing a depth nothing raised: they show nowhere.
  const std::vector<Step> expected = {{kTest, 1, kEqual, true}};
  EXPECT_EQ(Steps(*s.ui().drawList(s.canvas)), expected);
}

TEST(MaskTest, AnUnseenMaskGraphicStillTakesHitsAndClipsItsChildrensHits) {
  UiScene s;
  EventSystem& events = *EventSystem::current();
  Image* viewport = MaskPicture(s, "Viewport", {0, 0}, {200, 100}, nullptr, false);
  Image* content = Picture(s, "Content", {150, 0}, {400, 100}, viewport->transform());
  s.Frame();
  // The scene's canvas is at half scale, centred.
  auto screen = [](Vector2 canvasPoint) { return Vector2(270, 480) + canvasPoint * 0.5f; };
  EXPECT_EQ(events.Raycast(screen({50, 0})), content->gameObject());
  EXPECT_EQ(events.Raycast(screen({-80, 0})), viewport->gameObject());
  EXPECT_EQ(events.Raycast(screen({250, 0})), nullptr);
}

// A camera canvas with a model under its mask and one outside it, an icon
// camera after the canvas's camera that sees them, and a camera before it.
struct PreviewScene {
  UiScene s;
  Camera* world = nullptr;
  Camera* ui = nullptr;
  Camera* icons = nullptr;
  Image* viewport = nullptr;
  MeshRenderer* inside = nullptr;
  MeshRenderer* outside = nullptr;

  PreviewScene() {
    world = MakeCamera("World", 0, LayerMask::Everything());
    ui = MakeCamera("UICamera", 10, LayerMask::Nothing());
    icons = MakeCamera("UIIconCamera", 11, LayerMask::Of(Layers::UI));
    s.canvas->renderMode = RenderMode::ScreenSpaceCamera;
    s.canvas->worldCamera = ui;
    s.canvas->planeDistance = 10;
    viewport = MaskPicture(s, "Viewport", {0, 0}, {400, 400});
    inside = Model("Inside", viewport->transform());
    Picture(s, "Badge", {0, 0}, {50, 50}, viewport->transform());
    outside = Model("Outside", s.root);
    s.Frame();
  }
  Camera* MakeCamera(const std::string& name, float depth, LayerMask mask) {
    auto* c = GameObject::Create(name)->AddComponent<Camera>();
    c->orthographic = true;
    c->depth = depth;
    c->cullingMask = mask;
    c->clearFlags = CameraClearFlags::Depth;
    return c;
  }
  MeshRenderer* Model(const std::string& name, Transform* parent) {
    GameObject* go = GameObject::Create(name, parent);
    go->SetLayer(Layers::UI);
    go->transform()->SetLocalScale(Vector3(100));
    return MeshRenderer::AddTo(*go, Primitives::Box(), Material::Create(ShaderKind::Unlit));
  }
  RenderService& renderer() { return *RenderService::Current(); }
};

TEST(MaskTest, AModelUnderAMaskOfACameraCanvasIsDrawnAtItsPlaceInTheCanvasOnce) {
  PreviewScene p;
  const DrawList2D& list = *p.s.ui().drawList(p.s.canvas);
  ASSERT_EQ(list.meshes.size(), 1u);
  EXPECT_EQ(list.meshes[0].get(), p.inside);
  ASSERT_EQ(list.commands.size(), 4u);  // mask, model, badge, restore
  EXPECT_EQ(list.commands[1].meshCount, 1u);
  EXPECT_EQ(list.commands[2].stencilMode, StencilMode::Test);
  // The world camera sees the UI layer too but draws before the canvas: it keeps
  // both; the icon camera draws the masked model inside the canvas only.
  const RenderStats& stats = p.renderer().lastFrameStats();
  EXPECT_EQ(stats.cameras, 3);
  EXPECT_EQ(stats.overlayMeshDraws, 1);
  EXPECT_EQ(stats.items, 2 + 1 + 1);
  EXPECT_EQ(p.renderer().lastCameraItems().size(), 1u);
  EXPECT_EQ(p.renderer().lastCameraItems()[0].renderer, p.outside);
}

TEST(MaskTest, ModelsStayInTheCamerasPassesWhereNoCanvasDrawsThem) {
  PreviewScene p;
  auto itemsOf = [&] { return p.renderer().lastFrameStats().items; };
  // An overlay canvas cannot hold 3D draws.
  p.s.canvas->renderMode = RenderMode::ScreenSpaceOverlay;
  p.s.Frame();
  EXPECT_TRUE(p.s.ui().drawList(p.s.canvas)->meshes.empty());
  EXPECT_EQ(p.renderer().lastFrameStats().overlayMeshDraws, 0);
  // A canvas whose camera is off draws over the screen; its models go back to the passes.
  p.s.canvas->renderMode = RenderMode::ScreenSpaceCamera;
  p.ui->SetEnabled(false);
  p.s.Frame();
  EXPECT_EQ(p.renderer().lastFrameStats().overlayMeshDraws, 0);
  EXPECT_EQ(itemsOf(), 2 + 2);
  // A disabled model is drawn nowhere.
  p.ui->SetEnabled(true);
  p.inside->SetEnabled(false);
  p.s.Frame();
  EXPECT_TRUE(p.s.ui().drawList(p.s.canvas)->meshes.empty());
  EXPECT_EQ(itemsOf(), 1 + 1);
}

}  // namespace
