/*
 * Positions a strip of pages by hand: pointer events feed BeginDrag, Drag and EndDrag, EndDrag
 * picks a page, and Update eases the content from snapStart to that page whenever no drag is on.
 * Pages are the children of Content, each taken to be as long as the viewport, with the layout
 * group's spacing between them. A new snap needs snapElapsed and snapStart reset together.
 */
#include "game/ui/framework/UIPagedScroll.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "game/ui/framework/MathUtils.h"

namespace game {

float UIPagedScroll::ViewSize() const {
  if (!ViewPort) return 0;
  const engine::Rect& r = ViewPort->rect();
  return horizontal() ? r.width : r.height;
}

float UIPagedScroll::Spacing() const {
  if (!Content) return 0;
  auto* layout = Content->GetComponent<engine::HorizontalOrVerticalLayoutGroup>();
  return layout ? layout->spacing : 0;
}

// Later pages need the content moved left, or up for a vertical strip, hence the opposite signs.
// With a view of 300 and spacing of 20, page 2 is at x -640 or y 640.
float UIPagedScroll::GetPageX(int n) const { return -static_cast<float>(n) * (ViewSize() + Spacing()); }
float UIPagedScroll::GetPageY(int n) const { return static_cast<float>(n) * (ViewSize() + Spacing()); }

float UIPagedScroll::ContentPosition() const {
  if (!Content) return 0;
  const engine::Vector2 p = Content->anchoredPosition();
  return horizontal() ? p.x : p.y;
}

void UIPagedScroll::SetContentPosition(float value) {
  if (!Content) return;
  engine::Vector2 p = Content->anchoredPosition();
  (horizontal() ? p.x : p.y) = value;
  Content->SetAnchoredPosition(p);
}

int UIPagedScroll::PageCount() const { return Content ? Content->childCount() : 0; }

void UIPagedScroll::Update() {
  // A viewport without a size gives no usable page positions, so nothing moves until it has one.
  if (isDragging || !Content || ViewSize() <= 0) return;
  const float target = PagePosition(currentPage);
  snapElapsed += engine::Time::deltaTime();
  const float t = snapDuration > 0 ? snapElapsed / snapDuration : 1.0f;
  const float start = horizontal() ? snapStart.x : snapStart.y;
  // Written on each undragged frame, even after the snap is over, so a position set from elsewhere
  // does not last.
  SetContentPosition(MathUtils::SineOutLerp(start, target, t));
}

void UIPagedScroll::OnBeginDrag(engine::PointerEventData&) { BeginDrag(); }
void UIPagedScroll::OnDrag(engine::PointerEventData& e) { Drag(horizontal() ? e.delta.x : e.delta.y); }
void UIPagedScroll::OnEndDrag(engine::PointerEventData&) { EndDrag(); }

void UIPagedScroll::BeginDrag() {
  if (!enabled()) return;
  isDragging = true;
  dragStartTime = engine::Time::time();
  dragDistance = 0;
  snapElapsed = 0;
}

void UIPagedScroll::Drag(float delta) {
  const float w = ViewSize();
  if (!enabled() || !Content || w <= 0) return;
  // The rubber band: the further the content has been pulled, the less it follows. With a view of
  // 300, a first delta of 30 eases from 270 / 300 = 0.9, while a pull nearing 300 eases from
  // nearly 0.
  const float k = MathUtils::SineOutLerp(0, 1, (w - std::fabs(dragDistance + delta)) / w);
  const float move = k * delta;
  SetContentPosition(ContentPosition() + move);
  // Adds up the damped movement of the content, not the finger's own travel.
  dragDistance += move;
}

// A drag that ends in the frame it began (or while the game is paused) has no
// speed to measure: any distance counts as a flick, none as no choice at all.
int UIPagedScroll::ChoosePage(float elapsed) const {
  const int n = PageCount();
  // At either end the missing neighbour becomes the current page, so a flick past the edge returns
  // to where it was.
  const int previous = currentPage > 0 ? currentPage - 1 : currentPage;
  const int next = currentPage + 1 < n ? currentPage + 1 : currentPage;
  const float w = ViewSize();
  const bool instant = elapsed <= 0;
  if (instant && dragDistance == 0) return currentPage;
  // With a view of 300, a drag of 120 in 0.2 seconds has a speed of 600 and is a flick; the same
  // drag in 0.5 seconds is too slow and falls to the distance test.
  const bool flick = instant ? true : (elapsed < 0.4f && std::fabs(dragDistance / elapsed) > w);
  if (flick) {
    const bool towardsPrevious = horizontal() ? dragDistance > 0 : dragDistance < 0;
    return towardsPrevious ? previous : next;
  }
  const float p = ContentPosition();
  // Weights below 1 make the neighbours count as nearer, so a page turns before the halfway point.
  // With pages 320 apart and a pull of 130 towards the next, 0.6 * 190 = 114 beats 130 and the
  // next page wins.
  const float toPrevious = 0.55f * std::fabs(PagePosition(currentPage - 1) - p);
  const float toNext = 0.6f * std::fabs(PagePosition(currentPage + 1) - p);
  const float toCurrent = std::fabs(PagePosition(currentPage) - p);
  const float nearest = std::min({toPrevious, toNext, toCurrent});
  if (nearest == toPrevious) return previous;
  if (nearest == toNext) return next;
  return currentPage;
}

void UIPagedScroll::EndDrag() {
  if (!enabled()) return;
  const float elapsed = engine::Time::time() - dragStartTime;
  isDragging = false;
  if (Content && ViewSize() > 0) currentPage = ChoosePage(elapsed);
  snapElapsed = 0;
  // The snap starts where the finger left the content, so there is no jump on release.
  if (Content) snapStart = Content->anchoredPosition();
  OnDragStopped.Invoke();
}

void UIPagedScroll::ScrollToPage(int page, bool animate) {
  if (!enabled() || !Content) return;
  // With no children the range shrinks to 0..0 and any request becomes page 0.
  page = std::clamp(page, 0, std::max(0, PageCount() - 1));
  // A request for the current page neither restarts the snap nor raises OnDragStopped.
  if (page == currentPage) return;
  currentPage = page;
  if (animate) {
    dragDistance = 0;
    snapElapsed = 0;
  } else {
    SetContentPosition(PagePosition(page));
  }
  // Read after the branch above: without animation it already equals the page position, so Update
  // eases between two equal points and nothing visibly moves.
  snapStart = Content->anchoredPosition();
  OnDragStopped.Invoke();
}

namespace {
engine::RectTransform* Child(const char* name, engine::Transform* parent, const engine::Color& color) {
  engine::GameObject* go = engine::GameObject::CreateWith<engine::RectTransform>(name, parent);
  auto* image = go->AddComponent<engine::Image>();
  image->color = color;
  image->raycastTarget = true;
  return static_cast<engine::RectTransform*>(go->transform());
}
}  // namespace

// The red viewport and green content make a carousel built this way easy to
// spot until it is dressed.
void UIPagedScroll::AddRequiredElements() {
  // One of the two references is enough to stop, so a half-wired carousel is left as it is.
  if (ViewPort || Content) {
    engine::Log::Warning("[AddRequiredElements()] Not executing. Elements already exist.");
    return;
  }
  auto* self = dynamic_cast<engine::RectTransform*>(transform());
  if (!self) return;
  const engine::Rect& size = self->rect();
  engine::Log::Info(engine::Format("({0}, {1})", size.width, size.height));

  engine::RectTransform* viewPort = Child("ViewPort", self, engine::Color::Red());
  viewPort->SetSizeDelta({size.width * 0.9f, size.height});
  viewPort->SetAnchoredPosition({0, 0});

  engine::RectTransform* content = Child("Content", viewPort, engine::Color::Green());
  // Anchored and pivoted at the left edge, the content shows its first page at x 0, which is what
  // GetPageX gives for page 0.
  content->SetAnchors({0, 0.5f}, {0, 0.5f});
  content->SetPivot({0, 0.5f});
  content->SetAnchoredPosition({0, 0});
  // The row suits the Horizontal direction; `direction` itself is not changed here.
  auto* row = content->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
  row->childControlWidth = false;
  row->childControlHeight = false;
  row->childForceExpandWidth = false;
  row->childForceExpandHeight = true;
  auto* fitter = content->gameObject()->AddComponent<engine::ContentSizeFitter>();
  fitter->horizontalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
  fitter->verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;

  ViewPort = viewPort;
  Content = content;
}

}  // namespace game
