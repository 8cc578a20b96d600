/*
 * Builds small trees of layout groups, runs one frame and compares the children's places and sizes
 * with sums worked out by hand. Most children start at 1 by 1, so any other size must come from
 * the layout. Left and TopDown measure a child inside its parent, which keeps the expected numbers
 * free of pivots. The tests go from single rows, columns and grids to text that sizes its parent
 * and to groups nested in each other.
 */
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

using namespace engine;
using ui_test::UiScene;

namespace {

// The child's left edge and width (or top edge from the parent's top and height) in the parent.
float Left(RectTransform& c) { return c.localPosition().x + c.rect().x; }
// The y axis points up, so the child's top is taken from the parent's. In a column 600 high the
// parent's top is 300; a child whose top is at 65 gives 235.
float TopDown(RectTransform& c, RectTransform& parent) {
  return parent.rect().yMax() - (c.localPosition().y + c.rect().yMax());
}

// With the default of -1 the element claims no spare room, as A and C show in the row test.
LayoutElement* Element(RectTransform* rt, float prefW, float prefH, float flexW = -1) {
  auto* e = rt->gameObject()->AddComponent<LayoutElement>();
  e->preferredWidthValue = prefW;
  e->preferredHeightValue = prefH;
  e->flexibleWidthValue = flexW;
  return e;
}

TEST(LayoutTest, HorizontalGroupSharesRoomByPreferredThenFlexible) {
  UiScene s;
  RectTransform* row = s.Centered("Row", {0, 0}, {500, 100});
  auto* group = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
  group->padding = {10, 10, 5, 5};
  group->spacing = 20;
  // Off, so that flexible width alone decides who gets the spare room.
  group->childForceExpandWidth = false;
  RectTransform* a = s.Centered("A", {0, 0}, {1, 1}, row);
  RectTransform* b = s.Centered("B", {0, 0}, {1, 1}, row);
  RectTransform* c = s.Centered("C", {0, 0}, {1, 1}, row);
  Element(a, 100, 40);
  Element(b, 50, 40, 1);
  Element(c, 50, 40);
  s.Frame();
  // 500 - 20 padding - 40 spacing = 440; preferred 200; b takes the 240 left.
  EXPECT_NEAR(Left(*a), -240, 1e-3f);
  EXPECT_NEAR(a->rect().width, 100, 1e-3f);
  // Each child starts where the last one ended plus the spacing: -240 + 100 + 20 = -120, then -120
  // + 290 + 20 = 190. C ends at 240, which leaves the right padding of 10.
  EXPECT_NEAR(Left(*b), -120, 1e-3f);
  EXPECT_NEAR(b->rect().width, 290, 1e-3f);
  EXPECT_NEAR(Left(*c), 190, 1e-3f);
  // Controlled and expanded across: full inner height.
  EXPECT_NEAR(a->rect().height, 90, 1e-3f);
  // Padding, spacing and preferred widths add up to 260; the 240 that B gained by flexing is not
  // part of it.
  EXPECT_NEAR(group->preferredWidth(), 20 + 40 + 200, 1e-3f);
}

TEST(LayoutTest, VerticalGroupWithoutSizeControlAlignsChildren) {
  UiScene s;
  RectTransform* column = s.Centered("Column", {0, 0}, {300, 600});
  auto* group = column->gameObject()->AddComponent<VerticalLayoutGroup>();
  // With size control and expansion off, the children keep the sizes given below and the group
  // only places them.
  group->childControlWidth = group->childControlHeight = false;
  group->childForceExpandWidth = group->childForceExpandHeight = false;
  group->childAlignment = TextAnchor::MiddleCenter;
  group->spacing = 10;
  RectTransform* a = s.Centered("A", {0, 0}, {100, 50}, column);
  RectTransform* b = s.Centered("B", {0, 0}, {200, 70}, column);
  s.Frame();
  // Block of 130 centred in 600: starts 235 from the top.
  EXPECT_NEAR(TopDown(*a, *column), 235, 1e-3f);
  // A starts at 235, is 50 high and is followed by 10 of spacing, so B starts at 295.
  EXPECT_NEAR(TopDown(*b, *column), 295, 1e-3f);
  EXPECT_NEAR(Left(*a), -50, 1e-3f);
  EXPECT_NEAR(b->rect().width, 200, 1e-3f);
  // An inactive child leaves no gap.
  a->gameObject()->SetActive(false);
  s.Frame();
  // Both A's height and the spacing are gone: (600 - 70) / 2 = 265.
  EXPECT_NEAR(TopDown(*b, *column), 265, 1e-3f);
}

TEST(LayoutTest, GridFillsRowsAndFitterGrowsWithContent) {
  UiScene s;
  // The height starts at 0, so the height checked below comes from the fitter.
  RectTransform* grid = s.Rect("Grid", s.root, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0}, {340, 0});
  auto* g = grid->gameObject()->AddComponent<GridLayoutGroup>();
  g->cellSize = {100, 80};
  g->spacing = {20, 10};
  auto* fitter = grid->gameObject()->AddComponent<ContentSizeFitter>();
  fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  std::vector<RectTransform*> cells;
  for (int i = 0; i < 7; ++i) cells.push_back(s.Centered("Cell", {0, 0}, {1, 1}, grid));
  s.Frame();
  // Three columns fit in 340; seven cells make three rows.
  EXPECT_NEAR(grid->rect().height, 3 * 80 + 2 * 10, 1e-3f);
  EXPECT_NEAR(Left(*cells[1]), -170 + 120, 1e-3f);
  // The fourth cell opens the second row, one cell height and one gap down: 80 + 10.
  EXPECT_NEAR(TopDown(*cells[3], *grid), 90, 1e-3f);
  EXPECT_NEAR(cells[6]->rect().width, 100, 1e-3f);
}

TEST(LayoutTest, TextReportsItsSizeToTheGroup) {
  UiScene s;
  RectTransform* row = s.Rect("Row", s.root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0.5f}, {0, 0}, {0, 100});
  auto* group = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
  group->childForceExpandWidth = false;
  auto* fitter = row->gameObject()->AddComponent<ContentSizeFitter>();
  fitter->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
  auto* label = s.Centered("Label", {0, 0}, {1, 1}, row)->gameObject()->AddComponent<Text>();
  label->text = "1250";
  label->fontSize = 50;
  s.Frame();
  // The row began with no width and has no padding, so it must end up exactly as wide as its one
  // label.
  float w = row->rect().width;
  EXPECT_NEAR(w, label->preferredWidth(), 1e-3f);
  // Setting the text is enough: the next frame measures it and widens the row. Seven digits
  // instead of four should take well over 1.5 times the width.
  label->text = "1250000";
  s.Frame();
  EXPECT_GT(row->rect().width, w * 1.5f);
}

TEST(LayoutTest, AParentIsLaidOutBeforeItsChildrenWhateverOrderTheyWereMadeIn) {
  UiScene s;
  RectTransform* column = s.Centered("Column", {0, 0}, {400, 200});
  RectTransform* first = s.Centered("First", {0, 0}, {1, 1}, column);
  RectTransform* second = s.Centered("Second", {0, 0}, {1, 1}, column);
  // The rows' groups exist before the column's, and the second row is moved to the front.
  std::vector<RectTransform*> cells;
  for (RectTransform* row : {first, second}) {
    row->gameObject()->AddComponent<HorizontalLayoutGroup>();
    cells.push_back(s.Centered("Cell", {0, 0}, {1, 1}, row));
    cells.push_back(s.Centered("Cell", {0, 0}, {1, 1}, row));
  }
  column->gameObject()->AddComponent<VerticalLayoutGroup>();
  // Sibling order now differs from creation order, so the layout cannot rely on the order in which
  // the groups were made.
  second->SetSiblingIndex(0);
  s.Frame();
  // One frame: each row already has the column's width to share between its cells.
  for (RectTransform* cell : cells) EXPECT_NEAR(cell->rect().width, 200, 1e-3f);
  EXPECT_NEAR(TopDown(*second, *column), 0, 1e-3f);
  // The column's 200 is shared by two rows of 100, so First starts at 100, below Second.
  EXPECT_NEAR(TopDown(*first, *column), 100, 1e-3f);
}

}  // namespace
