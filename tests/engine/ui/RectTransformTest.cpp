/*
 * Checks that anchors, pivot, anchored position and size delta resolve to the right rectangles,
 * and that the canvas scale follows the screen size. Each test builds a fresh UiScene, whose
 * constructor sets the screen size and steps one frame, so the root canvas is already scaled when
 * children are added. With the default 540x960 screen the root is 1080x1920 units at scale 0.5,
 * and world corners come out in pixels. The scene's destructor puts the screen back to 540x960.
 */
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/core/Objects.h"

using namespace engine;
using ui_test::UiScene;

namespace {

void ExpectRect(const Rect& r, float x, float y, float w, float h, const std::string& what) {
  EXPECT_NEAR(r.x, x, 1e-3f) << what;
  EXPECT_NEAR(r.y, y, 1e-3f) << what;
  EXPECT_NEAR(r.width, w, 1e-3f) << what;
  EXPECT_NEAR(r.height, h, 1e-3f) << what;
}

// The rectangle's lower-left corner and size in the parent's local space.
Rect InParent(const RectTransform& rt) {
  const Rect& r = rt.rect();
  // rect() is measured from the pivot and localPosition() is where the pivot sits in the parent,
  // so their sum is the lower-left corner. This holds only while the child is neither scaled nor
  // rotated.
  Vector3 p = rt.localPosition();
  return {p.x + r.x, p.y + r.y, r.width, r.height};
}

TEST(RectTransformTest, AnchorsAndPivotPlaceTheRectangleInItsParent) {
  UiScene s;
  // Parent: 400x200 centred on the canvas; its local space has the origin at its centre.
  RectTransform* parent = s.Centered("Parent", {0, 0}, {400, 200});
  struct Case {
    const char* name;
    // On an axis where amin equals amax, size is the plain length; where they differ, it is added
    // to the anchor span. "stretch both" gives 400 - 20 = 380 wide. For "upper right corner" the
    // pivot lands at (200 - 5, 100 - 5) = (195, 95), and taking off 40x30 gives (155, 65).
    Vector2 amin, amax, pivot, pos, size;
    Rect expected;  // lower-left and size in the parent's space
  } cases[] = {
      {"centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {100, 50}, {-40, -5, 100, 50}},
      {"lower left corner", {0, 0}, {0, 0}, {0, 0}, {5, 5}, {40, 30}, {-195, -95, 40, 30}},
      {"upper right corner", {1, 1}, {1, 1}, {1, 1}, {-5, -5}, {40, 30}, {155, 65, 40, 30}},
      {"stretch both", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -10}, {-190, -95, 380, 190}},
      {"stretch width, top edge", {0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {0, 60}, {-200, 30, 400, 60}},
      {"stretch with shifted pivot", {0, 0}, {1, 1}, {0, 0}, {10, 0}, {-20, 0}, {-190, -100, 380, 200}},
  };
  for (auto& c : cases) {
    RectTransform* rt = UiScene::Rect(c.name, parent, c.amin, c.amax, c.pivot, c.pos, c.size);
    Rect got = InParent(*rt);
    ExpectRect(got, c.expected.x, c.expected.y, c.expected.width, c.expected.height, c.name);
  }
}

TEST(RectTransformTest, NestedStretchFollowsAParentResize) {
  UiScene s;
  RectTransform* parent = s.Centered("Parent", {0, 0}, {400, 200});
  RectTransform* mid = UiScene::Rect("Mid", parent, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -40});
  // The leaf has a fixed width of 50 on mid's right edge but takes mid's full height, 200 - 40 =
  // 160. Its pivot is on its right edge, so its rect starts at x = -50.
  RectTransform* leaf = UiScene::Rect("Leaf", mid, {1, 0}, {1, 1}, {1, 0.5f}, {0, 0}, {50, 0});
  ExpectRect(leaf->rect(), -50, -80, 50, 160, "before");
  // Only the grandparent changes, and no frame is stepped, so the new sizes must be visible as
  // soon as they are read.
  parent->SetSizeDelta({600, 300});
  ExpectRect(mid->rect(), -280, -130, 560, 260, "mid after");
  ExpectRect(leaf->rect(), -50, -130, 50, 260, "leaf after");
  // The leaf hugs the right edge of mid: its pivot sits on that edge.
  EXPECT_NEAR(leaf->localPosition().x, 280, 1e-3f);
}

TEST(RectTransformTest, OffsetsWorldCornersAndDirectMoves) {
  UiScene s;  // canvas scale 0.5: world units are screen pixels
  RectTransform* rt = UiScene::Rect("Panel", s.root, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  // Each setter must move its own corner and leave the opposite one in place; both offsets are
  // read back after the second call to prove it.
  rt->SetOffsetMin({100, 200});
  rt->SetOffsetMax({-100, -300});
  EXPECT_EQ(rt->offsetMin(), Vector2(100, 200));
  EXPECT_EQ(rt->offsetMax(), Vector2(-100, -300));
  auto corners = rt->GetWorldCorners();
  EXPECT_NEAR(corners[0].x, 50, 1e-3f);   // 100 units from the left = 50 px
  EXPECT_NEAR(corners[0].y, 100, 1e-3f);
  // Corner 2 is the upper right: (1080 - 100) * 0.5 = 490 and (1920 - 300) * 0.5 = 810.
  EXPECT_NEAR(corners[2].x, 490, 1e-3f);
  EXPECT_NEAR(corners[2].y, 810, 1e-3f);
  EXPECT_NEAR(rt->GetWorldCenter().x, 270, 1e-3f);
  // Moving the transform itself (a tween of the position) moves the anchored position.
  Vector2 before = rt->anchoredPosition();
  rt->SetLocalPosition(rt->localPosition() + Vector3(30, -20, 0));
  EXPECT_NEAR(rt->anchoredPosition().x, before.x + 30, 1e-3f);
  EXPECT_NEAR(rt->anchoredPosition().y, before.y - 20, 1e-3f);
}

TEST(RectTransformTest, ReparentingKeepsWorldPlaceOrLocalValues) {
  UiScene s;
  RectTransform* a = s.Centered("A", {-200, 0}, {300, 300});
  RectTransform* b = s.Centered("B", {200, 0}, {300, 300});
  RectTransform* child = s.Centered("Child", {10, 10}, {50, 50}, a);
  Vector3 world = child->position();
  child->SetParent(b, true);
  EXPECT_NEAR(Distance(child->position(), world), 0, 1e-3f);
  // The child stood at -200 + 10 = -190 on the canvas, which is -390 measured from B's centre at
  // 200.
  EXPECT_NEAR(child->anchoredPosition().x, -390, 1e-3f);
  child->SetParent(a, false);
  EXPECT_NEAR(child->anchoredPosition().x, -390, 1e-3f);  // local values kept
}

TEST(RectTransformTest, InsetFromParentEdge) {
  UiScene s;
  RectTransform* parent = s.Centered("Parent", {0, 0}, {400, 200});
  RectTransform* rt = s.Centered("Child", {0, 0}, {10, 10}, parent);
  // Each call sets one axis and must keep the other. Top: the upper edge is 100 - 20 = 80, so the
  // bottom is 80 - 50 = 30. Left: -200 + 30 = -170.
  rt->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 20, 50);
  rt->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, 30, 80);
  ExpectRect(InParent(*rt), -170, 30, 80, 50, "inset");
}

TEST(CanvasScalerTest, ScalesTheReferenceLayoutToTheScreen) {
  struct Case {
    int w, h;
    float match;
    float factor;
  } cases[] = {
      {540, 960, 0, 0.5f},      // the reference aspect at half size
      {1080, 1920, 1, 1.0f},    // the reference itself
      {1080, 2400, 0, 1.0f},    // a tall phone matched by width
      {1080, 2400, 1, 1.25f},   // ... and by height
      {720, 1280, 0.5f, 0.6666667f},
  };
  for (auto& c : cases) {
    UiScene s(c.w, c.h);
    s.root->gameObject()->GetComponent<CanvasScaler>()->matchWidthOrHeight = c.match;
    // The constructor's frame ran with the old match value, so the scale needs another frame to
    // pick up the new one.
    s.Frame();
    EXPECT_NEAR(s.canvas->scaleFactor(), c.factor, 1e-4f) << c.w << "x" << c.h;
    // Root size times scale must give back the screen: at factor 1.25 the root is 864 units wide,
    // and 864 * 1.25 = 1080.
    EXPECT_NEAR(s.root->rect().width * c.factor, static_cast<float>(c.w), 1e-2f);
    EXPECT_NEAR(s.root->rect().height * c.factor, static_cast<float>(c.h), 1e-2f);
    // A full-screen child covers the screen exactly, in pixels.
    RectTransform* full = UiScene::Rect("Full", s.root, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto corners = full->GetWorldCorners();
    EXPECT_NEAR(corners[0].x, 0, 1e-2f);
    EXPECT_NEAR(corners[2].x, static_cast<float>(c.w), 1e-2f);
    EXPECT_NEAR(corners[2].y, static_cast<float>(c.h), 1e-2f);
  }
}

TEST(CanvasScalerTest, ResizingTheWindowRescalesOnTheNextFrame) {
  UiScene s;
  RectTransform* bar = UiScene::Rect("Bar", s.root, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 200});
  s.Frame();
  // The bar is 200 units tall, so 100 px at half scale: 960 - 100 = 860. At full scale it is 1920
  // - 200 = 1720.
  EXPECT_NEAR(bar->GetWorldCorners()[0].y, 860, 1e-2f);
  Screen::SetSize(1080, 1920);
  s.Frame();
  EXPECT_NEAR(bar->GetWorldCorners()[0].y, 1720, 1e-2f);
  EXPECT_NEAR(bar->GetWorldCorners()[2].x, 1080, 1e-2f);
}

}  // namespace
