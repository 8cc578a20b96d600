#pragma once
#include <functional>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace engine::tween {

// A tween sequence: nested tweens and callbacks placed on one timeline. The
// sequence's own ease remaps that timeline; each nested tween keeps its own ease.
// Nested tweens start (read their start values) when the timeline reaches them; with
// incremental loops each nested tween goes on from where it ended.
class TimelineTween final : public TweenCore {
 public:
  TimelineTween() : TweenCore(0, Ease::Linear) {}

  // Placing returns false once the sequence has started, or for a tween that can't join.
  bool Insert(double at, TweenCore& tween);
  // Where the tween placed last starts (a joined tween starts with it).
  double lastInsert() const { return lastInsert_; }
  bool InsertCallback(double at, std::function<void()> callback);
  bool AppendCallback(std::function<void()> callback) { return InsertCallback(duration(), std::move(callback)); }
  bool AppendInterval(double seconds);
  bool PrependInterval(double seconds);

  template <class F>
  void ForEachNested(F&& f) const {
    for (const Item& item : items_)
      if (item.tween) f(*item.tween);
  }

 protected:
  void Startup() override;
  void Evaluate(double progress, int cycle, int increment, GotoMode mode) override;

 private:
  struct Item {
    double start;
    double length;
    TweenCore* tween;  // or a callback
    std::function<void()> callback;
  };

  bool Editable() const;
  void MoveInner(double to, int increment, GotoMode mode);
  void MoveForward(double from, double to, int increment, GotoMode mode);
  void MoveBackward(double from, double to, int increment, GotoMode mode);
  void Rewind(int increment);

  std::vector<Item> items_;
  double lastInsert_ = 0;
  double inner_ = -1;  // last inner position shown; -1 before the start of a loop
  int lastCycle_ = 0;
  int lastIncrement_ = 0;
};

}  // namespace engine::tween
