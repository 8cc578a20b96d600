/*
 * Drags a three-page carousel through BeginDrag, Drag and EndDrag and checks which page it settles
 * on. The page is chosen inside EndDrag from the distance and speed of the drag, so currentPage
 * can be read at once, while the content needs further frames to glide to its place. Tests
 * therefore count frames between the calls: they set the drag's duration, and with it whether it
 * is a slow drag or a flick.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/UiTestScene.h"
#include "engine/ui/Image.h"
#include "game/ui/framework/UIPagedScroll.h"
#include "support/LogCapture.h"

using namespace game;
using ui_test::UiScene;

namespace {

// Three pages behind an 800-unit viewport, 200 apart: a page step is 1000.
struct Carousel {
  UiScene s;
  UIPagedScroll* scroll = nullptr;
  engine::RectTransform* content = nullptr;

  explicit Carousel(float viewportWidth = 800) {
    auto* widget = s.Centered("Pages", {0, 0}, {viewportWidth, 600});
    auto* viewport = UiScene::Rect("ViewPort", widget, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0},
                                   {viewportWidth, 600});
    // Three pages of 800 and two gaps of 200 make 2800, so page i rests at x = -1000 * i.
    content = UiScene::Rect("Content", viewport, {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {0, 0}, {2800, 600});
    content->gameObject()->AddComponent<engine::HorizontalLayoutGroup>()->spacing = 200;
    for (int i = 0; i < 3; ++i) UiScene::Rect("Page", content, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {800, 600});
    scroll = widget->gameObject()->AddComponent<UIPagedScroll>();
    scroll->Content = content;
    scroll->ViewPort = viewport;
  }
  // A slow drag that leaves the content `shift` from page 1.
  int SlowDragFromPageOne(float shift) {
    scroll->currentPage = 1;
    content->SetAnchoredPosition({-1000, 0});
    scroll->BeginDrag();
    // Half a second keeps the drag slow: 380 units is then 760 per second, under one 800-unit
    // viewport per second. The content is placed directly because Drag would damp the distance.
    s.Frame(30);
    content->SetAnchoredPosition({-1000 + shift, 0});
    scroll->EndDrag();
    return scroll->currentPage;
  }
};

TEST(PagedScroll, SlowDragsTurnPastWeightedThresholds) {
  Carousel c;
  // Each pair brackets a threshold: 0.36 of a page turns back and 0.35 does not, 0.38 turns
  // forward and 0.37 does not.
  EXPECT_EQ(c.SlowDragFromPageOne(360), 0) << "0.355 of a page towards the previous one";
  EXPECT_EQ(c.SlowDragFromPageOne(350), 1);
  EXPECT_EQ(c.SlowDragFromPageOne(-380), 2) << "0.375 of a page towards the next one";
  EXPECT_EQ(c.SlowDragFromPageOne(-370), 1);
}

TEST(PagedScroll, FlickTurnsExactlyOnePageAndGlidesThere) {
  Carousel c;
  c.scroll->BeginDrag();
  c.s.Frame(18);  // 0.3 s
  // This is only 0.3 of a page, too short for a slow drag to turn, so the speed alone decides.
  c.scroll->Drag(-300);  // 1000 units per second: more than a viewport
  c.scroll->EndDrag();
  EXPECT_EQ(c.scroll->currentPage, 1);
  c.s.Frame(30);
  EXPECT_FLOAT_EQ(c.content->anchoredPosition().x, -1000.0f);
}

TEST(PagedScroll, DragIsDampedToOneViewport) {
  Carousel c;
  c.scroll->BeginDrag();
  // The raw movement adds up to 10000 units, yet the content must stay short of 800.
  for (int i = 0; i < 100; ++i) c.scroll->Drag(-100);
  EXPECT_GT(c.content->anchoredPosition().x, -800.0f) << "never a full viewport";
  EXPECT_LT(c.content->anchoredPosition().x, -699.0f) << "but close to it";
}

TEST(PagedScroll, DragEndingInItsFirstFrameNeverDividesByZero) {
  Carousel c;
  c.scroll->BeginDrag();
  c.scroll->EndDrag();
  EXPECT_EQ(c.scroll->currentPage, 0) << "no distance: nothing happens";
  c.scroll->BeginDrag();
  // No frame passes during this drag, and 40 units is 0.04 of a page, so only its speed can turn
  // it.
  c.scroll->Drag(-40);
  c.scroll->EndDrag();
  EXPECT_EQ(c.scroll->currentPage, 1) << "a distance in no time is a flick";
  c.s.Frame(30);
  EXPECT_FLOAT_EQ(c.content->anchoredPosition().x, -1000.0f);
}

TEST(PagedScroll, ZeroWideViewportMovesNothing) {
  Carousel c(0);
  c.scroll->BeginDrag();
  c.scroll->Drag(-100);
  c.scroll->EndDrag();
  c.s.Frame(30);
  EXPECT_FLOAT_EQ(c.content->anchoredPosition().x, 0.0f);
  EXPECT_EQ(c.scroll->currentPage, 0);
}

TEST(PagedScroll, ScrollToPageClampsAndSkipsTheCurrentPage) {
  Carousel c;
  int stops = 0;
  c.scroll->OnDragStopped.AddListener([&] { ++stops; });
  c.scroll->ScrollToPage(7, false);
  EXPECT_EQ(c.scroll->currentPage, 2);
  EXPECT_FLOAT_EQ(c.content->anchoredPosition().x, -2000.0f);
  // Page 2 is already current, so this call must not raise OnDragStopped a second time.
  c.scroll->ScrollToPage(2, true);
  EXPECT_EQ(stops, 1);
}

TEST(PagedScroll, RequiredElementsAreBuiltOnceAndPage) {
  testing_support::LogCapture log;
  UiScene s;
  auto* widget = s.Centered("Pages", {0, 0}, {1000, 600});
  auto* scroll = widget->gameObject()->AddComponent<UIPagedScroll>();
  scroll->AddRequiredElements();
  ASSERT_TRUE(scroll->ViewPort && scroll->Content);
  EXPECT_EQ(scroll->ViewPort->parent(), widget);
  EXPECT_EQ(scroll->Content->parent(), scroll->ViewPort.get());
  EXPECT_FLOAT_EQ(scroll->ViewPort->rect().width, 900.0f);
  EXPECT_FLOAT_EQ(scroll->ViewPort->rect().height, 600.0f);
  EXPECT_TRUE(scroll->Content->GetComponent<engine::Image>()->raycastTarget) << "the content takes the drags";
  EXPECT_FALSE(log.Contains("[AddRequiredElements()] Not executing. Elements already exist."));

  for (int i = 0; i < 3; ++i) UiScene::Rect("Page", scroll->Content.get(), {0, 0}, {0, 0}, {0, 0}, {0, 0}, {900, 600});
  s.Frame();
  // The built viewport takes 900 of the widget's 1000 units and these pages have no gap, so page 2
  // rests at -2 * 900.
  scroll->ScrollToPage(2, false);
  EXPECT_FLOAT_EQ(scroll->Content->anchoredPosition().x, -1800.0f);

  scroll->AddRequiredElements();
  EXPECT_TRUE(log.Contains("[AddRequiredElements()] Not executing. Elements already exist."));
  EXPECT_EQ(widget->childCount(), 1) << "nothing built twice";
}

}  // namespace
