/*
 * Moves nested tweens and callbacks along one inner time. Insertions fill the item list and
 * stretch the duration until the sequence starts; Startup then sorts the list, which both walks
 * rely on. Evaluate turns eased progress into an inner position, and MoveInner compares it with
 * the last one to choose the forward or backward walk.
 */
#include "engine/tween/TimelineTween.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine::tween {

bool TimelineTween::Editable() const {
  if (!started()) return true;
  Log::Warning("A tween sequence can't change once it has started");
  return false;
}

bool TimelineTween::Insert(double at, TweenCore& tween) {
  if (!Editable()) return false;
  if (&tween == this || tween.nested() || tween.started() || tween.killed()) {
    Log::Error("Only a new tween of its own can be placed in a tween sequence");
    return false;
  }
  const double start = std::max(0.0, at) + tween.AdoptInto(*this);
  const double length = tween.FullDuration();
  items_.push_back({start, length, &tween, {}});
  lastInsert_ = start;
  SetDuration(std::max(duration(), start + length));
  return true;
}

bool TimelineTween::InsertCallback(double at, std::function<void()> callback) {
  if (!Editable() || !callback) return false;
  at = std::max(0.0, at);
  // A callback has no length and leaves lastInsert_ alone, so a joined tween still lines up with
  // the last tween.
  items_.push_back({at, 0, nullptr, std::move(callback)});
  SetDuration(std::max(duration(), at));
  return true;
}

bool TimelineTween::AppendInterval(double seconds) {
  if (!Editable()) return false;
  // No item is stored: the longer duration alone puts whatever is appended next later.
  SetDuration(duration() + std::max(0.0, seconds));
  return true;
}

bool TimelineTween::PrependInterval(double seconds) {
  if (!Editable()) return false;
  seconds = std::max(0.0, seconds);
  for (Item& item : items_) item.start += seconds;
  lastInsert_ += seconds;
  SetDuration(duration() + seconds);
  return true;
}

void TimelineTween::Startup() {
  // The stable sort keeps items with equal starts in the order they were placed.
  std::stable_sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) { return a.start < b.start; });
}

void TimelineTween::Evaluate(double progress, int cycle, int increment, GotoMode mode) {
  // A new restart or incremental loop: finish the last one, then start over.
  if (loopType() != LoopType::Yoyo && cycle > lastCycle_) {
    // Going from 0.9 of one loop to 0.2 of the next first plays the rest up to the duration with
    // the old increment, so callbacks near the end still fire.
    MoveInner(duration(), lastIncrement_, mode);
    Rewind(increment);
  }
  lastCycle_ = cycle;
  lastIncrement_ = increment;
  MoveInner(duration() * Eased(progress), increment, mode);
}

void TimelineTween::MoveInner(double to, int increment, GotoMode mode) {
  const double from = inner_;
  inner_ = to;
  // An ease that overshoots can bring the position back while progress still grows, so the
  // direction comes from the positions.
  if (to >= from) {
    MoveForward(from, to, increment, mode);
  } else {
    MoveBackward(from, to, increment, mode);
  }
}

// Items are sorted by start, so later ones win where they overlap.
void TimelineTween::MoveForward(double from, double to, int increment, GotoMode mode) {
  for (const Item& item : items_) {
    if (item.start > to) break;
    if (item.tween) {
      // A tween that ended between the two positions is still visited, so a long frame brings it
      // to its end.
      if (item.start + item.length >= from) item.tween->Goto(to - item.start, true, increment, mode);
    } else if (mode == GotoMode::Update && from < item.start) {
      // Fires for starts after `from` and up to `to`: a step from 0.5 to 1 fires a callback at 1,
      // and the next step from 1 doesn't repeat it.
      Invoke(item.callback);
    }
  }
}

// Backwards the earlier items are applied last, so they win where they overlap.
void TimelineTween::MoveBackward(double from, double to, int increment, GotoMode mode) {
  for (size_t i = items_.size(); i-- > 0;) {
    const Item& item = items_[i];
    if (item.start > from || item.start + item.length < to) continue;
    if (item.tween) {
      // A tween that never started has written nothing to take back.
      if (item.tween->started()) item.tween->Goto(to - item.start, false, increment, mode);
    } else if (mode == GotoMode::Update && item.start >= to && item.start < from) {
      Invoke(item.callback);
    }
  }
}

void TimelineTween::Rewind(int increment) {
  for (size_t i = items_.size(); i-- > 0;) {
    TweenCore* t = items_[i].tween;
    if (t && t->started()) t->Goto(0, false, increment, GotoMode::Jump);
  }
  // Being below 0, this lets a callback placed at 0 fire again in the new loop.
  inner_ = -1;
}

}  // namespace engine::tween
