/*
 * Keeps tweens in reusable slots and advances the top-level ones in creation order. Killing only
 * marks a tween, so references held further up the call stack stay valid while callbacks run;
 * Compact, at the end of Update, takes marked tweens off the active list and frees them. Handles
 * come back through Find, which compares generations to turn away ids of freed tweens.
 */
#include "engine/tween/TweenManager.h"

#include "engine/core/Context.h"
#include "engine/tween/TimelineTween.h"

namespace engine::tween {

TweenManager::TweenManager(Context& context) : context_(context) {}
TweenManager::~TweenManager() = default;

void TweenManager::Register(std::unique_ptr<TweenCore> core) {
  uint32_t slot;
  if (!freeSlots_.empty()) {
    slot = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    slot = static_cast<uint32_t>(slots_.size());
    slots_.emplace_back();
  }
  core->SetSlot(slot);
  // The raw pointer stays valid when slots_ grows, because the vector moves the owning pointers
  // and not the tweens.
  active_.push_back(core.get());
  slots_[slot].core = std::move(core);
}

TweenCore* TweenManager::Find(TweenId id) const {
  // A default id has slot UINT32_MAX and fails the range check. A killed tween is still found
  // until Compact frees it.
  if (id.slot >= slots_.size() || slots_[id.slot].generation != id.generation) return nullptr;
  return slots_[id.slot].core.get();
}

TweenId TweenManager::IdOf(const TweenCore& core) const { return {core.slot(), slots_[core.slot()].generation}; }

void TweenManager::Update() {
  const TimeState& t = context_.time();
  Update(t.deltaTime, t.unscaledDeltaTime);
}

void TweenManager::Update(double scaledDelta, double unscaledDelta) {
  const size_t n = active_.size();
  // Callbacks may create tweens and reallocate active_, so the loop goes by index; the count taken
  // beforehand leaves new ones for the next update.
  for (size_t i = 0; i < n; ++i) {
    TweenCore& t = *active_[i];
    if (!Live(t)) continue;
    if (!t.TargetAlive()) {
      // Its callbacks would reach for the object that is gone: it ends silently.
      MarkKilled(t);
      continue;
    }
    if (t.Advance(t.unscaled() ? unscaledDelta : scaledDelta)) Kill(t, false);
  }
  Compact();
}

void TweenManager::Kill(TweenCore& tween, bool complete) {
  if (!Live(tween)) return;
  // Completing comes before marking, since TweenCore::Complete ignores a killed tween. Marking
  // comes before onKill, so a Kill from that callback returns at once.
  if (complete) tween.Complete(false);
  MarkKilled(tween);
  tween.Fire(&TweenCallbacks::onKill);
}

void TweenManager::Complete(TweenCore& tween, bool withCallbacks) {
  if (!Live(tween)) return;
  tween.Complete(withCallbacks);
  // Advance returns false for a tween that is already complete, so Update would not kill this one
  // later.
  if (tween.complete() && tween.autoKill()) Kill(tween, false);
}

bool TweenManager::Nest(TimelineTween& sequence, TweenCore& tween, double at) {
  if (sequence.killed()) return false;
  if (!sequence.Insert(at, tween)) return false;
  needsCompact_ = true;  // it leaves the top-level list
  return true;
}

int TweenManager::KillTarget(const Object* target, bool complete) {
  int killed = 0;
  // The size is read again on each pass, so a tween that a callback adds for the same target is
  // killed too.
  for (size_t i = 0; i < active_.size(); ++i) {
    TweenCore& t = *active_[i];
    if (Live(t) && t.TargetIs(target)) {
      Kill(t, complete);
      ++killed;
    }
  }
  return killed;
}

int TweenManager::KillAll(bool complete) {
  int killed = 0;
  for (size_t i = 0; i < active_.size(); ++i) {
    if (!Live(*active_[i])) continue;
    Kill(*active_[i], complete);
    ++killed;
  }
  return killed;
}

bool TweenManager::IsTweening(const Object* target) const {
  for (const TweenCore* t : active_)
    if (Live(*t) && t->TargetIs(target)) return true;
  return false;
}

void TweenManager::Reserve(size_t tweens) {
  slots_.reserve(tweens);
  active_.reserve(tweens);
  freeSlots_.reserve(tweens);
}

size_t TweenManager::activeCount() const {
  size_t n = 0;
  for (const TweenCore* t : active_) n += Live(*t) ? 1 : 0;
  return n;
}

void TweenManager::Compact() {
  if (!needsCompact_) return;
  needsCompact_ = false;
  releasing_.clear();
  std::erase_if(active_, [this](TweenCore* t) {
    // A nested tween leaves the list but keeps its slot, and is freed when Release walks the
    // sequence holding it.
    if (t->killed() && !t->nested()) releasing_.push_back(t);
    return !Live(*t);
  });
  for (TweenCore* t : releasing_) Release(*t);
  releasing_.clear();
}

void TweenManager::MarkKilled(TweenCore& core) {
  core.MarkKilled();
  needsCompact_ = true;
  if (auto* timeline = dynamic_cast<TimelineTween*>(&core)) {
    timeline->ForEachNested([this](TweenCore& nested) { MarkKilled(nested); });
  }
}

// Frees a tween and whatever it holds; the slot's generation retires old ids.
void TweenManager::Release(TweenCore& core) {
  if (auto* timeline = dynamic_cast<TimelineTween*>(&core)) {
    timeline->ForEachNested([this](TweenCore& nested) { Release(nested); });
  }
  Slot& slot = slots_[core.slot()];
  ++slot.generation;
  // The slot number is read from the core, so this must come before the reset that destroys it.
  freeSlots_.push_back(core.slot());
  slot.core.reset();
}

}  // namespace engine::tween
