#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Subscription.h"

namespace engine {

// A multicast callback. `+=` returns a handle for `-=`; `Subscribe` returns a
// Subscription that takes the handler off when it ends, and behaviours listen
// through Behaviour::ListenWhileEnabled / ListenUntilDestroyed, which end with
// them. Handlers run in subscription order. A raise calls the handlers that
// were subscribed when it began and still are when their turn comes: handlers
// added during it wait for the next raise, and a handler removed during it (its
// listener disabled or destroyed by an earlier handler) hears no more of it.
// Raising with no handler does nothing.
template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;
  using Handle = int;

  Event() = default;
  // A copy has the handlers but none of the subscriptions: those stay with the original.
  Event(const Event& other)
      : entries_(other.entries_), serial_(other.serial_), nextId_(other.nextId_), dead_(other.dead_) {}
  Event& operator=(const Event& other) {
    if (this != &other) {
      entries_ = other.entries_;
      serial_ = other.serial_;
      nextId_ = other.nextId_;
      dead_ = other.dead_;
    }
    return *this;
  }

  Handle operator+=(Handler h) { return Add(std::move(h)); }
  void operator-=(Handle id) { Remove(id); }

  // Adds `h` for as long as the returned subscription lives.
  [[nodiscard]] Subscription Subscribe(Handler h) {
    const Handle id = Add(std::move(h));
    if (!anchor_) anchor_ = std::make_shared<detail::EventAnchor>(detail::EventAnchor{this, &RemoveFrom});
    return Subscription(anchor_, id);
  }

  Handle Add(Handler h) {
    Handle id = nextId_++;
    entries_.push_back({id, std::move(h), serial_, false});
    return id;
  }

  void Remove(Handle id) {
    for (auto& e : entries_) {
      if (e.id == id && !e.removed) {
        e.removed = true;
        dead_ = true;
      }
    }
    Compact();
  }

  void Clear() {
    for (auto& e : entries_)
      e.removed = true;
    dead_ = true;
    Compact();
  }

  void Invoke(Args... args) {
    const unsigned long long raise = ++serial_;
    ++raising_;
    const size_t n = entries_.size();
    for (size_t i = 0; i < n; ++i) {
      const Entry& e = entries_[i];
      if (e.addedAt >= raise || e.removed) continue;
      // Copy: the handler may change the list, which may reallocate.
      Handler h = e.handler;
      h(args...);
    }
    --raising_;
    Compact();
  }
  void operator()(Args... args) { Invoke(args...); }

  size_t Count() const {
    size_t c = 0;
    for (auto& e : entries_) c += e.removed ? 0 : 1;
    return c;
  }
  bool Empty() const { return Count() == 0; }

 private:
  struct Entry {
    Handle id;
    Handler handler;
    unsigned long long addedAt;    // raise serial current when added
    bool removed;                // taken off: skipped by any raise under way, erased after it
  };

  static void RemoveFrom(void* event, int id) { static_cast<Event*>(event)->Remove(id); }

  void Compact() {
    if (raising_ > 0 || !dead_) return;
    std::erase_if(entries_, [](const Entry& e) { return e.removed; });
    dead_ = false;
  }

  std::vector<Entry> entries_;
  unsigned long long serial_ = 0;
  Handle nextId_ = 1;
  int raising_ = 0;
  bool dead_ = false;
  // Made on the first Subscribe; subscriptions hold it weakly, so they know when the event is gone.
  std::shared_ptr<detail::EventAnchor> anchor_;
};

}  // namespace engine
