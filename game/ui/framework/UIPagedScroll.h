#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIEvent.h"

namespace game {

// A drag-to-page carousel: the finger drags the content with a rubber band of at
// most one page; on release a flick turns one page, else the nearest page by a
// weighted distance wins; the content then glides there on game time.
class UIPagedScroll : public engine::Behaviour,
                      public engine::IBeginDragHandler,
                      public engine::IDragHandler,
                      public engine::IEndDragHandler {
 public:
  enum class Direction { Vertical = 0, Horizontal = 1 };

  engine::Ref<engine::RectTransform> Content;
  engine::Ref<engine::RectTransform> ViewPort;
  Direction direction = Direction::Horizontal;
  float snapDuration = 0.3f;
  float snapElapsed = 0;
  engine::Vector2 snapStart{0, 0};
  int currentPage = 0;
  float dragStartTime = 0;
  float dragDistance = 0;
  bool isDragging = false;
  engine::UIEvent<> OnDragStopped;

  void Update() override;
  void OnBeginDrag(engine::PointerEventData& e) override;
  void OnDrag(engine::PointerEventData& e) override;
  void OnEndDrag(engine::PointerEventData& e) override;

  // The drag steps by their values, for callers without a pointer event.
  void BeginDrag();
  void Drag(float delta);
  void EndDrag();
  void ScrollToPage(int page, bool animate);

  float GetPageX(int n) const;
  float GetPageY(int n) const;
  // Builds a viewport and a row content under the widget, for a fresh carousel.
  void AddRequiredElements();

 private:
  bool horizontal() const { return direction == Direction::Horizontal; }
  float ViewSize() const;
  float Spacing() const;
  float PagePosition(int n) const { return horizontal() ? GetPageX(n) : GetPageY(n); }
  float ContentPosition() const;
  void SetContentPosition(float value);
  int PageCount() const;
  int ChoosePage(float elapsed) const;
};

}  // namespace game
