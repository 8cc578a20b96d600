#pragma once
#include <cstddef>
#include <functional>
#include <vector>

namespace engine {

// A multicast callback. `+=` returns a handle for `-=`. Handlers run in
// subscription order. A raise calls the handlers subscribed when it began:
// handlers added during it wait for the next raise, and handlers removed during
// it still get this one (as an immutable invocation list would). Raising with no
// handler does nothing.
template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;
  using Handle = int;

  Handle operator+=(Handler h) { return Add(std::move(h)); }
  void operator-=(Handle id) { Remove(id); }

  Handle Add(Handler h) {
    Handle id = nextId_++;
    entries_.push_back({id, std::move(h), serial_, kAlive});
    return id;
  }

  void Remove(Handle id) {
    for (auto& e : entries_) {
      if (e.id == id && e.removedAt == kAlive) {
        e.removedAt = serial_;
        dead_ = true;
      }
    }
    Compact();
  }

  void Clear() {
    for (auto& e : entries_)
      if (e.removedAt == kAlive) e.removedAt = serial_;
    dead_ = true;
    Compact();
  }

  void Invoke(Args... args) {
    const unsigned long long raise = ++serial_;
    ++raising_;
    const size_t n = entries_.size();
    for (size_t i = 0; i < n; ++i) {
      const Entry& e = entries_[i];
      if (e.addedAt >= raise || e.removedAt < raise) continue;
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
    for (auto& e : entries_) c += e.removedAt == kAlive ? 1 : 0;
    return c;
  }
  bool Empty() const { return Count() == 0; }

 private:
  static constexpr unsigned long long kAlive = ~0ull;
  struct Entry {
    Handle id;
    Handler handler;
    unsigned long long addedAt;    // raise serial current when added
    unsigned long long removedAt;  // raise serial current when removed, kAlive while subscribed
  };

  void Compact() {
    if (raising_ > 0 || !dead_) return;
    std::erase_if(entries_, [](const Entry& e) { return e.removedAt != kAlive; });
    dead_ = false;
  }

  std::vector<Entry> entries_;
  unsigned long long serial_ = 0;
  Handle nextId_ = 1;
  int raising_ = 0;
  bool dead_ = false;
};

}  // namespace engine
