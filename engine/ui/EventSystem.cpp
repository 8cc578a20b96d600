/*
 * Turns finger events into pointer events for UI objects. Each finger event raycasts the enabled
 * root canvases, takes the topmost hit and goes to Press, Move or Release, which call the handlers
 * found on the objects. Between events the state of each finger lives in `pointers_`, from its
 * press until its lift. The raycasts reuse member buffers, so their contents last only until the
 * next one.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/Context.h"
#include "engine/input/Finger.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRegistry.h"
#include "engine/ui/CanvasWalker.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Collects the graphics of one canvas under a screen point.
class HitCollector : public CanvasWalker::Visitor {
 public:
  // `masks` is scratch space the caller keeps, so a raycast allocates nothing once warm.
  HitCollector(Canvas& canvas, const Vector2& screen, int order, std::vector<EventSystem::RaycastResult>& out,
               std::vector<Graphic*>& masks)
      : canvas_(canvas), screen_(screen), order_(order), out_(out), masks_(masks) {
    masks_.clear();
    // The ray depends only on the canvas and the point, so one serves every graphic of the walk.
    canvas.ScreenToWorldRay(screen, origin_, direction_);
  }

  void OnGraphic(Graphic& g, const CanvasWalker::State& s) override {
    // Counted before any test, so depth follows drawing order even when graphics in between are
    // rejected.
    ++depth_;
    if (!g.raycastTarget || !s.blocksRaycasts) return;
    if (s.scissor && !s.scissorRect.Contains(screen_)) return;
    // Every enclosing mask must be on the list before its shape can be tested; otherwise the
    // graphic takes no hit.
    if (s.stencilDepth > static_cast<int>(masks_.size())) return;
    for (int i = 0; i < s.stencilDepth; ++i)
      if (!Inside(*masks_[static_cast<size_t>(i)])) return;
    if (!Inside(g)) return;
    out_.push_back({&g, g.gameObject(), order_, depth_});
  }

  // A hidden mask graphic still takes hits, as a seen one does.
  void OnMaskGraphic(Graphic& g, const CanvasWalker::State& outer, const CanvasWalker::State&, bool) override {
    // Drops the masks of branches already finished, which makes OnMaskEnd unnecessary here. After
    // mask A (outer depth 0) and B inside it (outer depth 1) the list is A, B; a later sibling C
    // of A, with outer depth 0, cuts it to nothing and leaves just C.
    masks_.resize(static_cast<size_t>(outer.stencilDepth));
    masks_.push_back(&g);
    // Tested with the outer state, so the mask's graphic is limited by the masks around it and not
    // by itself.
    OnGraphic(g, outer);
  }

 private:
  bool Inside(Graphic& g) const {
    RectTransform* rt = g.rectTransform();
    Vector2 local;
    if (!rt || !rt->WorldRayToLocal(origin_, direction_, local)) return false;
    const Rect& r = rt->rect();
    // Edges count as inside. The graphic can still refuse the point afterwards, through its own
    // test.
    bool in = local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
    return in && g.IsRaycastLocationValid(local);
  }

  Canvas& canvas_;
  Vector2 screen_;
  int order_;
  std::vector<EventSystem::RaycastResult>& out_;
  std::vector<Graphic*>& masks_;
  Vector3 origin_{0}, direction_{0, 0, 1};
  int depth_ = 0;
};

}  // namespace

EventSystem* EventSystem::current() {
  Context* c = Context::TryCurrent();
  return c ? c->Find<EventSystem>() : nullptr;
}

void EventSystem::RaycastAll(const Vector2& screen, std::vector<RaycastResult>& out) const {
  out.clear();
  std::vector<Canvas*>& roots = rootsScratch_;
  roots.clear();
  for (Canvas* c : Context::Current().Require<CanvasRegistry>().canvases())
    if (c->isActiveAndEnabled() && c->isRootCanvas()) roots.push_back(c);
  for (size_t i = 0; i < roots.size(); ++i) {
    // An overlay canvas with sortingOrder 2 at index 3 gets 16777216 + 2048 + 3 = 16779267; a
    // camera canvas with the same values gets 2051.
    Canvas& c = *roots[i];
    // Overlay canvases lie over every camera canvas; then sorting order, then
    // the later enabled on top.
    int order = (c.eventCamera() ? 0 : 1 << 24) + c.sortingOrder * 1024 + static_cast<int>(i);
    HitCollector collect(c, screen, order, out, masksScratch_);
    CanvasWalker::Walk(c, collect);
  }
  // Stable, and in place (hits are few; std::stable_sort would take a buffer from the heap).
  auto above = [](const RaycastResult& a, const RaycastResult& b) {
    // Within one canvas a greater depth was drawn later and so lies on top.
    return a.canvasOrder != b.canvasOrder ? a.canvasOrder > b.canvasOrder : a.depth > b.depth;
  };
  // Insertion sort, front to back. An entry moves only past one it is strictly above, so equal
  // entries keep their order.
  for (size_t i = 1; i < out.size(); ++i)
    for (size_t j = i; j > 0 && above(out[j], out[j - 1]); --j) std::swap(out[j], out[j - 1]);
}

GameObject* EventSystem::Raycast(const Vector2& screen) const {
  RaycastAll(screen, hits_);
  return hits_.empty() ? nullptr : hits_.front().gameObject;
}

// Answers from the finger's last processed event without a new raycast; false for a finger that is
// not pressed.
bool EventSystem::IsPointerOverGameObject(int pointerId) const {
  const PointerEventData* p = pointer(pointerId);
  return p && p->pointerCurrentRaycast;
}

// The pointer refers to the stored entry, which is erased when the finger lifts, so it should not
// be kept.
const PointerEventData* EventSystem::pointer(int pointerId) const {
  auto it = pointers_.find(pointerId);
  return it == pointers_.end() ? nullptr : &it->second;
}

void EventSystem::OnFingerDown(Finger& f) { ProcessPointer(f.index, f.screenPosition, PointerPhase::Down); }
void EventSystem::OnFingerUpdate(Finger& f) {
  // An update with `down` set is not treated as a move.
  if (!f.down) ProcessPointer(f.index, f.screenPosition, PointerPhase::Move);
}
void EventSystem::OnFingerUp(Finger& f) { ProcessPointer(f.index, f.screenPosition, PointerPhase::Up); }

void EventSystem::ProcessPointer(int pointerId, const Vector2& screen, PointerPhase phase) {
  if (phase == PointerPhase::Down) {
    auto existing = pointers_.find(pointerId);
    // A second press without a lift in between: the old press is finished first, at its last
    // position, so its handlers still get their up and end-drag events.
    if (existing != pointers_.end()) Release(existing->second, Raycast(existing->second.position));
    pointers_.erase(pointerId);
  }
  auto it = pointers_.find(pointerId);
  if (it == pointers_.end()) {
    if (phase != PointerPhase::Down) return;  // a move or lift without a press
    it = pointers_.emplace(pointerId, PointerEventData{}).first;
    it->second.pointerId = pointerId;
    // Starting from the current point makes the first delta zero.
    it->second.position = screen;
  }
  PointerEventData& e = it->second;
  e.delta = screen - e.position;
  e.position = screen;
  e.used = false;
  GameObject* hit = Raycast(screen);
  // Stored before `sendEvents` is looked at, so IsPointerOverGameObject keeps working while events
  // are off.
  e.pointerCurrentRaycast = hit;
  // Without a hit the hover is left and new presses find no target, but a drag already under way
  // continues, since it uses the stored `pointerDrag`.
  if (!sendEvents) hit = nullptr;
  switch (phase) {
    case PointerPhase::Down:
      Press(e, hit);
      break;
    case PointerPhase::Move:
      Move(e, hit);
      break;
    case PointerPhase::Up:
      Release(e, hit);
      // Erased only after Release, because `e` refers to this entry.
      pointers_.erase(pointerId);
      break;
  }
}

// Moving from child B to child C of the same parent A exits B and enters C; both loops stop at A,
// which gets no event.
void EventSystem::UpdateHover(PointerEventData& e, GameObject* hit) {
  GameObject* old = e.pointerEnter.get();
  if (old == hit) return;
  // Exit what the pointer left and enter what it reached, sharing ancestors.
  for (Transform* t = old ? old->transform() : nullptr; t; t = t->parent()) {
    if (hit && hit->transform()->IsChildOf(*t)) break;
    ExecuteEvents::Execute<IPointerExitHandler>(t->gameObject(), [&](IPointerExitHandler& h) { h.OnPointerExit(e); });
  }
  for (Transform* t = hit ? hit->transform() : nullptr; t; t = t->parent()) {
    if (old && old->transform()->IsChildOf(*t)) break;
    ExecuteEvents::Execute<IPointerEnterHandler>(t->gameObject(), [&](IPointerEnterHandler& h) { h.OnPointerEnter(e); });
  }
  // Set last, so the exit and enter handlers still see the previous object here.
  e.pointerEnter = hit;
}

void EventSystem::Press(PointerEventData& e, GameObject* hit) {
  e.pressPosition = e.position;
  e.delta = {0, 0};
  e.eligibleForClick = true;
  e.dragging = false;
  UpdateHover(e, hit);
  GameObject* press =
      ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(hit, [&](IPointerDownHandler& h) { h.OnPointerDown(e); });
  // With no down handler, the object that would take the click counts as pressed; otherwise
  // Release would have nothing to compare and a click-only component would never fire.
  if (!press) press = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
  e.pointerPress = press;
  e.rawPointerPress = hit;
  // Only remembered here; the drag begins in Move.
  e.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(hit);
}

void EventSystem::Move(PointerEventData& e, GameObject* hit) {
  UpdateHover(e, hit);
  GameObject* drag = e.pointerDrag.get();
  if (!drag) return;
  // Measured from the press and not from the last move, so slow drags count too. With a threshold
  // of 10 and a press at (0, 0), a move to (6, 0) does nothing and one to (6, 8), at distance 10,
  // begins the drag.
  if (!e.dragging && Distance(e.position, e.pressPosition) >= pixelDragThreshold) {
    ExecuteEvents::Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(e); });
    e.dragging = true;
    // Dragging something else than what was pressed takes the press away.
    GameObject* press = e.pointerPress.get();
    // When both are the same object the press is kept, so its up event comes at the lift.
    if (press && press != drag) {
      ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
      e.pointerPress = nullptr;
    }
    // From here on the lift is no click, even if it happens over the pressed object.
    e.eligibleForClick = false;
  }
  // Runs in the same move that began the drag as well. `pointerDrag` is read again because the
  // handlers above were given `e` and may have changed it.
  if (e.dragging && e.pointerDrag)
    ExecuteEvents::Execute<IDragHandler>(e.pointerDrag.get(), [&](IDragHandler& h) { h.OnDrag(e); });
}

// Sends up, then click, then end drag; the state is cleared only afterwards, so handlers can still
// read it.
void EventSystem::Release(PointerEventData& e, GameObject* hit) {
  GameObject* press = e.pointerPress.get();
  if (press) ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
  GameObject* clickTarget = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
  // A click needs the lift to resolve to the same handler object as the press, so sliding off a
  // button before lifting cancels it.
  if (press && e.eligibleForClick && press == clickTarget)
    ExecuteEvents::Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(e); });
  if (e.dragging && e.pointerDrag)
    ExecuteEvents::Execute<IEndDragHandler>(e.pointerDrag.get(), [&](IEndDragHandler& h) { h.OnEndDrag(e); });
  e.dragging = false;
  e.pointerPress = nullptr;
  e.pointerDrag = nullptr;
  // A lifted finger hovers over nothing, so everything it had entered gets its exit event.
  UpdateHover(e, nullptr);
}

}  // namespace engine
