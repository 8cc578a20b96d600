/*
 * Checks the way from a sprite to the draw list: the vertices an Image builds for each type, the
 * sprites and atlas places behind them, and the commands and vertex alpha a canvas ends up with.
 * The geometry tests change an Image's fields and call GetGeometry again without running a frame,
 * while the draw list tests need a frame first. Sprites come from a table shared by name, so
 * several tests compare pointers to prove that a sprite was kept. The last test covers how nested
 * canvas groups combine.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "UiTestScene.h"
#include "engine/core/Objects.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Sprites.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/UIAtlas.h"

using namespace engine;
using ui_test::UiScene;

namespace {

// Without a sprite the image is still a plain rectangle that produces geometry, as the fill test
// uses it.
Image* AddImage(UiScene& s, Vector2 pos, Vector2 size, const Sprite* sprite = nullptr) {
  RectTransform* rt = s.Centered("Image", pos, size);
  auto* img = rt->gameObject()->AddComponent<Image>();
  img->sprite = sprite;
  return img;
}

TEST(ImageTest, SlicedKeepsBordersAndStretchesTheMiddle) {
  UiScene s;
  const Sprite* rounded = Sprites::Find("rounded");  // 64 px, border 25 on each side
  ASSERT_NE(rounded, nullptr);
  ASSERT_EQ(rounded->border, Vector4(25));
  Image* img = AddImage(s, {0, 0}, {400, 100}, rounded);
  img->type = Image::Type::Sliced;
  const UIGeometry& g = img->GetGeometry(1);
  // Each of the nine pieces has four vertices of its own, none shared, so the sets below are what
  // reduce them to the four distinct lines per axis.
  ASSERT_EQ(g.vertices.size(), 9u * 4u);
  std::set<float> xs, ys;
  for (auto& v : g.vertices) {
    xs.insert(v.position.x);
    ys.insert(v.position.y);
  }
  // At 400 wide the edges lie at -200 and 200, and the 25 borders put the inner lines at -175 and
  // 175. The height of 100 gives -50, -25, 25 and 50 likewise.
  EXPECT_EQ(xs, (std::set<float>{-200, -175, 175, 200}));
  EXPECT_EQ(ys, (std::set<float>{-50, -25, 25, 50}));
  // The corners sample exactly the sprite's border texels.
  float du = rounded->uv.width / rounded->rect.width;
  std::set<float> us;
  for (auto& v : g.vertices) us.insert(v.uv.x);
  EXPECT_NEAR(*std::next(us.begin()), rounded->uv.xMin() + 25 * du, 1e-6f);
  // Too small for its borders: they shrink together and still meet.
  img->rectTransform()->SetSizeDelta({30, 100});
  const UIGeometry& small = img->GetGeometry(1);
  float minX = 1e9f, maxX = -1e9f;
  for (auto& v : small.vertices) minX = std::min(minX, v.position.x), maxX = std::max(maxX, v.position.x);
  EXPECT_NEAR(maxX - minX, 30, 1e-4f);
  // Without a centre only the eight border pieces remain.
  img->rectTransform()->SetSizeDelta({400, 100});
  img->fillCenter = false;
  EXPECT_EQ(img->GetGeometry(1).vertices.size(), 8u * 4u);
}

TEST(ImageTest, FilledCutsAlongAxisOrAroundTheCentre) {
  UiScene s;
  Image* img = AddImage(s, {0, 0}, {200, 100});
  img->type = Image::Type::Filled;
  img->fillMethod = Image::FillMethod::Horizontal;
  img->fillAmount = 0.25f;
  const UIGeometry& g = img->GetGeometry(1);
  ASSERT_EQ(g.vertices.size(), 4u);
  EXPECT_EQ(g.vertices[0].position.x, -100);
  // A quarter of 200 is 50, so the piece runs from -100 to -50. Vertices 0 and 2 are opposite
  // corners.
  EXPECT_EQ(g.vertices[2].position.x, -50);
  img->fillOrigin = 1;
  // With origin 1 the same quarter is cut from the right end and starts at 50.
  EXPECT_EQ(img->GetGeometry(1).vertices[0].position.x, 50);
  img->fillMethod = Image::FillMethod::Radial360;
  img->fillAmount = 0.5f;
  img->fillOrigin = 2;  // from the top, clockwise: the right half
  const UIGeometry& r = img->GetGeometry(1);
  ASSERT_FALSE(r.vertices.empty());
  for (auto& v : r.vertices) EXPECT_GE(v.position.x, -1e-3f);
  // Nothing filled must give no vertices at all, not a quad of zero width.
  img->fillAmount = 0;
  EXPECT_TRUE(img->GetGeometry(1).vertices.empty());
}

TEST(ImageTest, PreserveAspectFitsTheSpriteInside) {
  UiScene s;
  Image* img = AddImage(s, {0, 0}, {300, 100}, Sprites::Find("circle"));
  img->preserveAspect = true;
  const UIGeometry& g = img->GetGeometry(1);
  // The sprite is square, so the height of 100 limits it to 100 wide, centred in the 300: -50 to
  // 50.
  EXPECT_NEAR(g.vertices[0].position.x, -50, 1e-4f);
  EXPECT_NEAR(g.vertices[2].position.x, 50, 1e-4f);
}

TEST(SpritesTest, GeneratedShapesIconsAndTheNamedTable) {
  for (const char* name : {"coin", "hammer", "pill", "circle", "gradient", "icon_settings", "icon_lock"}) {
    const Sprite* s = Sprites::Find(name);
    ASSERT_NE(s, nullptr) << name;
    EXPECT_GT(std::max(s->rect.width, s->rect.height), 8) << name;
    EXPECT_EQ(Sprites::Find(name), s) << name;  // made once
  }
  EXPECT_EQ(Sprites::Find("icon_no_such_icon_anywhere"), nullptr);
  EXPECT_EQ(Sprites::Find("nothing"), nullptr);
  // The coin is opaque in its middle and clear in its corners.
  const Sprite* coin = Sprites::Find("coin");
  ASSERT_NE(coin->texture, nullptr);
  // Coordinates count from the sprite's own corner. The texture is an atlas page, so the rect's
  // offset has to be added to reach the coin's pixels.
  auto alphaAt = [&](int x, int y) {
    return coin->texture->GetPixel(static_cast<int>(coin->rect.x) + x, static_cast<int>(coin->rect.y) + y).a;
  };
  EXPECT_GT(alphaAt(64, 64), 0.99f);
  EXPECT_LT(alphaAt(1, 1), 0.01f);
}

TEST(UiBatchTest, ASharedAtlasDrawsAScreenInOneCommandPerClipState) {
  UiScene s;
  // The two sprites alternate, so a batch that broke at each change of sprite would give 20
  // commands. On one atlas texture they form a single command of 20 quads with 6 indices each, 120
  // in all.
  for (int i = 0; i < 20; ++i) AddImage(s, {i * 10.0f, 0}, {50, 50}, Sprites::Find(i % 2 ? "rounded" : "circle"));
  s.Frame();
  const DrawList2D* list = s.ui().drawList(s.canvas);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->commands.size(), 1u);
  EXPECT_EQ(list->commands[0].indexCount, 20u * 6u);
  // A canvas group at zero alpha hides its children from the draw list.
  auto* group = s.root->gameObject()->AddComponent<CanvasGroup>();
  group->alpha = 0;
  s.Frame();
  // The list is fetched again after the frame instead of reusing the earlier pointer.
  EXPECT_TRUE(s.ui().drawList(s.canvas)->commands.empty());
}

TEST(UiBatchTest, TheAtlasSurvivesSceneLoads) {
  UiScene s;
  const Sprite* coin = Sprites::Find("coin");
  // Read after the coin was found, so a page made for it is already counted.
  int pages = UIAtlas::Shared().pageCount();
  s.harness.LoadScene("Other", [] {});
  s.harness.LoadScene("Again", [] {});
  EXPECT_EQ(Sprites::Find("coin"), coin);
  EXPECT_EQ(UIAtlas::Shared().pageCount(), pages);
}

TEST(UiBatchTest, ASpriteMadeAgainKeepsItsPlaceInTheAtlas) {
  // Screens generate their gradients and icons as they are built, at every scene load.
  const Sprite* first = Sprites::VerticalGradient("test_remade_gradient", 256, Color::White(), Color::White());
  // A copy, not a reference: remaking writes to the same Sprite object, and a reference would
  // compare the rect with itself.
  const Rect place = first->rect;
  const int pages = UIAtlas::Shared().pageCount();
  const Sprite* last = first;
  for (int i = 0; i < 200; ++i) last = Sprites::VerticalGradient("test_remade_gradient", 256, Color::Black(), Color::Black());
  EXPECT_EQ(last, first);
  EXPECT_EQ(last->rect, place);
  EXPECT_EQ(UIAtlas::Shared().pageCount(), pages);
  // The first gradient was white, so a black pixel at the old place proves that the pixels were
  // written again and not just the sprite returned.
  EXPECT_LT(last->texture->GetPixel(static_cast<int>(place.x) + 1, static_cast<int>(place.y) + 1).r, 0.01f);
  // Another size takes a new place under the same name.
  const Sprite* taller = Sprites::VerticalGradient("test_remade_gradient", 300, Color::White(), Color::White());
  // The Sprite object stays the same and only its rect changes, so pointers held from before see
  // the new size.
  EXPECT_EQ(taller, first);
  EXPECT_EQ(taller->rect.height, 300);
}

TEST(CanvasGroupTest, NestedGroupsMultiplyAlphaAndCombineFlags) {
  UiScene s;
  RectTransform* outer = s.Centered("Outer", {0, 0}, {400, 400});
  RectTransform* inner = s.Centered("Inner", {0, 0}, {200, 200}, outer);
  RectTransform* leaf = s.Centered("Leaf", {0, 0}, {100, 100}, inner);
  auto* a = outer->gameObject()->AddComponent<CanvasGroup>();
  auto* b = inner->gameObject()->AddComponent<CanvasGroup>();
  a->alpha = 0.5f;
  b->alpha = 0.5f;
  EXPECT_FLOAT_EQ(CanvasGroup::GroupAlpha(leaf->gameObject()), 0.25f);
  a->interactable = false;
  EXPECT_FALSE(CanvasGroup::AllowsInteraction(leaf->gameObject()));
  b->ignoreParentGroups = true;
  EXPECT_TRUE(CanvasGroup::AllowsInteraction(leaf->gameObject()));
  // Inner now ignores Outer, so its own 0.5 is what remains.
  EXPECT_FLOAT_EQ(CanvasGroup::GroupAlpha(leaf->gameObject()), 0.5f);
  b->ignoreParentGroups = false;
  b->SetEnabled(false);
  // Again 0.5, but from the other group: a disabled group drops out of the product and leaves
  // Outer's alpha.
  EXPECT_FLOAT_EQ(CanvasGroup::GroupAlpha(leaf->gameObject()), 0.5f);
  // The draw list carries the product as vertex alpha.
  b->SetEnabled(true);
  auto* img = leaf->gameObject()->AddComponent<Image>();
  img->color = Color(1, 1, 1, 0.8f);
  s.Frame();
  const DrawList2D* list = s.ui().drawList(s.canvas);
  ASSERT_EQ(list->vertices.size(), 4u);
  // Groups give 0.5 * 0.5 = 0.25, and the image's 0.8 makes it 0.2. Alpha sits in the top byte,
  // about 51 of 255, and the tolerance allows one step of rounding.
  EXPECT_NEAR(static_cast<float>(list->vertices[0].rgba >> 24) / 255.0f, 0.2f, 1.0f / 255);
}

}  // namespace
