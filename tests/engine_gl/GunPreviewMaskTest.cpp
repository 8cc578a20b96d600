// A gun preview in a shop cell is drawn only inside the cell's mask.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "CameraCanvasScene.h"
#include "GlHarness.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Objects.h"
#include "engine/core/Prefab.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "game/content/WorldPrefabs.h"
#include "game/core/TransformExtensions.h"
#include "game/physics/Gun.h"

namespace {
using namespace engine;

constexpr int kSize = 100;
constexpr int kMaskHalf = 20;  // the mask: 40 x 40 canvas units at the centre

Image* Panel(const char* name, Transform* parent, Vector2 size, const Color& color) {
  auto* rt = static_cast<RectTransform*>(GameObject::CreateWith<RectTransform>(name, parent)->transform());
  rt->SetSizeDelta(size);
  Image* img = rt->gameObject()->AddComponent<Image>();
  img->color = color;
  return img;
}

// The shop's set-up: a camera canvas seen by a UI camera, an icon camera for the
// models, a blue panel and a mask over its middle holding a gun far wider than it.
// Returns how many pixels inside and outside the mask the gun covers.
void DrawGunUnderMask(testing_support::GlHarness& gl, bool asPreview, int& inside, int& outside) {
  GameObject* canvasGo = testing_support::BuildCameraCanvasScene();
  Panel("Panel", canvasGo->transform(), {100, 100}, Color::Hex(0x0000FF));
  Image* mask = Panel("Mask", canvasGo->transform(), {2 * kMaskHalf, 2 * kMaskHalf}, Color::Black());
  mask->gameObject()->AddComponent<Mask>()->showMaskGraphic = false;

  GameObject* copy = Instantiate(*Prefab::Find("Gun_UMP"), mask->transform());
  ASSERT_NE(copy, nullptr);
  game::TransformExtensions::SetLayerRecursively(copy, Layers::UI);
  copy->transform()->SetLocalScale(Vector3(120));  // the gun is under a unit long: 120 canvas units
  copy->transform()->SetLocalEulerAngles({0, 90, 0});  // side on
  game::Gun* gun = copy->GetComponent<game::Gun>();
  ASSERT_NE(gun, nullptr);
  if (asPreview) gun->SetUIMaterial(1);
  gl.Step(2);
  std::vector<uint8_t> rgba;
  int w = 0, h = 0;
  ASSERT_TRUE(gl.Read(rgba, w, h));
  inside = outside = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const uint8_t* p = &rgba[(static_cast<size_t>(y) * w + x) * 4];
      const bool blue = p[0] < 8 && p[1] < 8 && p[2] > 247;
      if (blue) continue;
      const bool inMask = std::abs(x - kSize / 2) < kMaskHalf - 1 && std::abs(y - kSize / 2) < kMaskHalf - 1;
      const bool onEdge = std::abs(std::abs(x - kSize / 2) - kMaskHalf) <= 1 || std::abs(std::abs(y - kSize / 2) - kMaskHalf) <= 1;
      if (inMask) ++inside;
      else if (!onEdge) ++outside;
    }
}

TEST(GunPreview, PreviewUnderAMaskIsClippedToIt) {
  game::content::RegisterGunPrefabs();
  for (bool asPreview : {false, true}) {
    testing_support::GlHarness gl(kSize, kSize);
    if (!gl.hasGl()) GTEST_SKIP() << "no GL context";
    int inside = 0, outside = 0;
    DrawGunUnderMask(gl, asPreview, inside, outside);
    EXPECT_GT(inside, 40) << asPreview;
    // The gun as it is in play overhangs the mask; as a preview nothing shows outside.
    if (asPreview) EXPECT_EQ(outside, 0);
    else EXPECT_GT(outside, 40);
  }
}

}  // namespace
