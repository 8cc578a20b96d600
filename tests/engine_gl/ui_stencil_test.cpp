// Masks drawn for real: offscreen frames read back pixel by pixel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CameraCanvasScene.h"
#include "GlHarness.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprites.h"

namespace {
using namespace engine;

constexpr int kSize = 100;  // the screen; a canvas without a scaler has one unit per pixel
const uint32_t kBlack = 0x000000, kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF, kGrey = 0x808080;

// An image at `pos` (units from the parent's centre) of `size`, in `rgb`.
Image* Box(const std::string& name, Transform* parent, Vector2 pos, Vector2 size, uint32_t rgb,
           const char* sprite = nullptr) {
  auto* rt = static_cast<RectTransform*>(GameObject::CreateWith<RectTransform>(name, parent)->transform());
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(pos);
  Image* img = rt->gameObject()->AddComponent<Image>();
  img->color = Color::Hex(rgb);
  img->sprite = sprite ? Sprites::Find(sprite) : nullptr;
  return img;
}

// A masking image: its shape clips its children; `show` false masks unseen.
Image* MaskBox(const std::string& name, Transform* parent, Vector2 pos, Vector2 size, uint32_t rgb, bool show,
               const char* sprite = nullptr) {
  Image* img = Box(name, parent, pos, size, rgb, sprite);
  img->gameObject()->AddComponent<Mask>()->showMaskGraphic = show;
  return img;
}

class UiStencil : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!gl.hasGl()) GTEST_SKIP() << "no GL context";
  }

  // A black solid-colour camera under an overlay canvas.
  Transform* OverlayCanvas() {
    auto* cam = GameObject::Create("Main Camera")->AddComponent<Camera>();
    cam->clearFlags = CameraClearFlags::SolidColor;
    cam->backgroundColor = Color::Black();
    cam->cullingMask = LayerMask::Nothing();
    GameObject* go = GameObject::CreateWith<RectTransform>("Canvas");
    go->AddComponent<Canvas>();
    return go->transform();
  }

  // The screen's colour at pixel (x, y) from the bottom-left, as 0xRRGGBB.
  uint32_t At(int x, int y) {
    if (pixels.empty()) {
      int w = 0, h = 0;
      EXPECT_TRUE(gl.Read(pixels, w, h));
      EXPECT_EQ(w, kSize);
    }
    const size_t i = (static_cast<size_t>(y) * kSize + x) * 4;
    return static_cast<uint32_t>(pixels[i]) << 16 | static_cast<uint32_t>(pixels[i + 1]) << 8 | pixels[i + 2];
  }
  void Render() {
    gl.Step(2);
    pixels.clear();
  }

  testing_support::GlHarness gl{kSize, kSize};
  std::vector<uint8_t> pixels;
};

// 0xRRGGBB within a few levels per channel (blending rounds).
::testing::AssertionResult Near(uint32_t actual, uint32_t expected) {
  for (int shift : {16, 8, 0}) {
    const int a = static_cast<int>((actual >> shift) & 0xFF), e = static_cast<int>((expected >> shift) & 0xFF);
    if (std::abs(a - e) > 4)
      return ::testing::AssertionFailure() << std::hex << "0x" << actual << " is not 0x" << expected;
  }
  return ::testing::AssertionSuccess();
}

TEST_F(UiStencil, AChildIsClippedToItsMasksShapeSeenOrNot) {
  Transform* canvas = OverlayCanvas();
  // Left: a seen square mask; right: an unseen circle, whose corners clip too.
  Image* square = MaskBox("Square", canvas, {-25, 0}, {30, 30}, kBlue, true);
  Box("Child", square->transform(), {0, 0}, {44, 44}, kRed);
  Image* circle = MaskBox("Circle", canvas, {25, 0}, {40, 40}, kBlue, false, "circle");
  Box("Child", circle->transform(), {0, 0}, {48, 48}, kRed);
  Render();
  EXPECT_TRUE(Near(At(25, 50), kRed));
  EXPECT_TRUE(Near(At(25, 68), kBlack));  // inside the child, outside the mask
  EXPECT_TRUE(Near(At(75, 50), kRed));
  EXPECT_TRUE(Near(At(75, 66), kRed));    // inside the circle
  EXPECT_TRUE(Near(At(58, 33), kBlack));  // the circle's bounding square, outside the circle
  EXPECT_TRUE(Near(At(75, 73), kBlack));  // outside the circle, inside the child
}

TEST_F(UiStencil, WhatComesAfterAMaskIsNotClippedByIt) {
  Transform* canvas = OverlayCanvas();
  Image* outer = MaskBox("Outer", canvas, {0, 20}, {90, 50}, kGrey, true);
  Image* inner = MaskBox("Inner", outer->transform(), {-20, 0}, {20, 20}, kBlue, true);
  Box("InnerChild", inner->transform(), {0, 0}, {20, 20}, kRed);
  // After the inner mask, inside the outer one, across the inner mask's area.
  Box("Sibling", outer->transform(), {-10, 0}, {60, 10}, kGreen);
  // Two masks side by side: the second one's child spreads over the first's area.
  Image* first = MaskBox("First", canvas, {-25, -25}, {30, 30}, kBlue, true);
  Box("FirstChild", first->transform(), {0, 0}, {10, 10}, kRed);
  Image* second = MaskBox("Second", canvas, {25, -25}, {30, 30}, kBlue, true);
  Box("SecondChild", second->transform(), {-25, 0}, {80, 30}, kGreen);
  Render();
  EXPECT_TRUE(Near(At(30, 70), kGreen));  // the sibling over the inner mask
  EXPECT_TRUE(Near(At(30, 77), kRed));    // the inner mask's child beside it
  EXPECT_TRUE(Near(At(25, 25), kRed));    // the first mask's child, not the second's
  EXPECT_TRUE(Near(At(15, 25), kBlue));
  EXPECT_TRUE(Near(At(75, 25), kGreen));
  EXPECT_TRUE(Near(At(50, 25), kBlack));  // between the masks the second's child is clipped
}

TEST_F(UiStencil, NestedMasksClipToEveryParent) {
  Transform* canvas = OverlayCanvas();
  // Seen masks: their own graphics are clipped by the masks around them too.
  Image* outer = MaskBox("Outer", canvas, {-10, 0}, {40, 40}, kGrey, true);
  Image* inner = MaskBox("Inner", outer->transform(), {20, 0}, {40, 40}, kGreen, true);
  Image* deepest = MaskBox("Deepest", inner->transform(), {0, 10}, {40, 40}, kBlue, true);
  Box("Child", deepest->transform(), {0, 0}, {100, 100}, kRed);
  Render();
  EXPECT_TRUE(Near(At(50, 55), kRed));    // inside all three
  EXPECT_TRUE(Near(At(50, 35), kGreen));  // inside the outer and the inner, below the deepest
  EXPECT_TRUE(Near(At(35, 55), kGrey));   // inside the outer alone
  EXPECT_TRUE(Near(At(65, 55), kBlack));  // inside the inner and the deepest, right of the outer
  EXPECT_TRUE(Near(At(50, 75), kBlack));  // inside the deepest alone
}

// A hole through a dimming overlay: the overlay's material passes where the
// stencil is NOT its mask's depth.
TEST_F(UiStencil, ANotEqualMaterialShowsOnlyOutsideItsMask) {
  Transform* canvas = OverlayCanvas();
  Box("Behind", canvas, {0, 0}, {100, 100}, kBlue);
  Image* hole = MaskBox("Hole", canvas, {10, 10}, {30, 30}, kBlack, false, "circle");
  Image* dim = Box("Dim", hole->transform(), {-10, -10}, {100, 100}, kGrey);
  dim->material = Material::Create(ShaderKind::Unlit);
  dim->material->SetInt("_StencilComp", 6);
  Box("After", canvas, {-40, -40}, {10, 10}, kGreen);
  Render();
  EXPECT_TRUE(Near(At(60, 60), kBlue));  // through the hole
  EXPECT_TRUE(Near(At(60, 70), kBlue));
  EXPECT_TRUE(Near(At(10, 90), kGrey));  // dimmed elsewhere
  EXPECT_TRUE(Near(At(47, 47), kGrey));  // the hole's bounding square, outside the circle
  EXPECT_TRUE(Near(At(10, 10), kGreen));
}

// The shop's set-up: a camera canvas on a UI camera that sees nothing, and an
// icon camera drawn after it that sees the UI layer; a model under a mask
// tests the mask's depth and UI after it covers it.
TEST_F(UiStencil, AMeshUnderAMaskOfACameraCanvasIsClippedAndCoveredLikeUi) {
  GameObject* canvasGo = testing_support::BuildCameraCanvasScene();

  Box("Panel", canvasGo->transform(), {0, 0}, {100, 100}, kBlue);
  Image* viewport = MaskBox("Viewport", canvasGo->transform(), {0, 0}, {40, 40}, kBlack, false);
  GameObject* model = GameObject::Create("Model", viewport->transform());
  model->SetLayer(Layers::UI);
  model->transform()->SetLocalScale(Vector3(80));  // canvas units: 80 pixels wide
  auto red = Material::Create(ShaderKind::Unlit, Color::Hex(kRed));
  red->SetInt("_StencilComp", 3);
  red->SetFloat("_StencilRef", 1);
  MeshRenderer::AddTo(*model, Primitives::Box(), red);
  // A model that shows only outside the mask, across its lower-left corner.
  GameObject* outsider = GameObject::Create("Outsider", viewport->transform());
  outsider->SetLayer(Layers::UI);
  outsider->transform()->SetLocalPosition({-20, -20, 0});
  outsider->transform()->SetLocalScale(Vector3(20));
  auto grey = Material::Create(ShaderKind::Unlit, Color::Hex(kGrey));
  grey->SetInt("_StencilComp", 6);
  grey->SetFloat("_StencilRef", 1);
  MeshRenderer::AddTo(*outsider, Primitives::Box(), grey);
  Box("Badge", viewport->transform(), {12, 0}, {10, 10}, kGreen);
  // Outside every mask the icon camera draws the model in its own pass, over the canvas.
  GameObject* icon = GameObject::Create("Icon", canvasGo->transform());
  icon->SetLayer(Layers::UI);
  icon->transform()->SetLocalPosition({-40, -40, 0});
  icon->transform()->SetLocalScale(Vector3(10));
  MeshRenderer::AddTo(*icon, Primitives::Box(), Material::Create(ShaderKind::Unlit, Color::Hex(kRed)));
  Render();

  EXPECT_TRUE(Near(At(50, 50), kRed));
  EXPECT_TRUE(Near(At(38, 60), kRed));
  EXPECT_TRUE(Near(At(75, 50), kBlue));  // the model's extent outside the mask
  EXPECT_TRUE(Near(At(50, 82), kBlue));
  EXPECT_TRUE(Near(At(62, 50), kGreen));  // UI after the model covers it
  EXPECT_TRUE(Near(At(25, 25), kGrey));   // the outsider outside the mask
  EXPECT_TRUE(Near(At(35, 35), kRed));    // and hidden inside it
  EXPECT_TRUE(Near(At(10, 10), kRed));
  EXPECT_EQ(gl.renderer().lastFrameStats().overlayMeshDraws, 1);
  EXPECT_EQ(gl.renderer().lastFrameStats().items, 3);  // each model drawn once
}

}  // namespace
