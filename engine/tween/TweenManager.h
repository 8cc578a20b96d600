#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/tween/TweenCore.h"

namespace engine {
class Context;
}

namespace engine::tween {

class TimelineTween;

// Names one tween; safe to keep after the tween has gone.
struct TweenId {
  uint32_t slot = UINT32_MAX;
  uint32_t generation = 0;
  bool operator==(const TweenId&) const = default;
};

// Owns and updates every tween of one context, once per frame after the
// sequences. Tweens created during the update wait for the next frame; killed
// ones are freed after it, never inside a callback.
class TweenManager {
 public:
  explicit TweenManager(Context& context);
  ~TweenManager();
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  template <class Core, class... Args>
  Core& Create(Args&&... args) {
    auto owned = std::make_unique<Core>(std::forward<Args>(args)...);
    Core& core = *owned;
    Register(std::move(owned));
    return core;
  }

  TweenCore* Find(TweenId id) const;
  TweenId IdOf(const TweenCore& core) const;

  // The frame's update with the context's clocks.
  void Update();
  void Update(double scaledDelta, double unscaledDelta);

  // Kills a top-level tween, completing it first when asked; its OnKill runs.
  void Kill(TweenCore& tween, bool complete);
  void Complete(TweenCore& tween, bool withCallbacks);
  // Moves a new tween into a sequence at `at` seconds.
  bool Nest(TimelineTween& sequence, TweenCore& tween, double at);
  int KillTarget(const Object* target, bool complete);
  int KillAll(bool complete);
  bool IsTweening(const Object* target) const;
  void Reserve(size_t tweens);
  // Top-level tweens alive (sequences count once).
  size_t activeCount() const;

 private:
  struct Slot {
    std::unique_ptr<TweenCore> core;
    uint32_t generation = 1;
  };

  void Register(std::unique_ptr<TweenCore> core);
  void MarkKilled(TweenCore& core);  // with whatever it holds
  void Release(TweenCore& core);
  void Compact();
  static bool Live(const TweenCore& t) { return !t.killed() && !t.nested(); }

  Context& context_;
  std::vector<Slot> slots_;
  std::vector<uint32_t> freeSlots_;
  std::vector<TweenCore*> active_;  // top-level, in creation order
  std::vector<TweenCore*> releasing_;
  bool needsCompact_ = false;
};

}  // namespace engine::tween
