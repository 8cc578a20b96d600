#pragma once
#include <cstddef>
#include <functional>
#include <vector>

namespace engine {

// A multicast callback. `+=` returns a handle for `-=`. Handlers run in
// subscription order; adding or removing handlers while the event is being
// raised does not disturb that raise (added ones wait for the next raise,
// removed ones are skipped). Raising with no handler does nothing.
template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;
  using Handle = int;

  Handle operator+=(Handler h) { return Add(std::move(h)); }
  void operator-=(Handle id) { Remove(id); }

  Handle Add(Handler h) {
    Handle id = nextId_++;
    entries_.push_back({id, std::move(h), true});
    return id;
  }

  void Remove(Handle id) {
    for (auto& e : entries_) {
      if (e.id == id && e.alive) {
        e.alive = false;
        dead_ = true;
      }
    }
    Compact();
  }

  void Clear() {
    for (auto& e : entries_) e.alive = false;
    dead_ = true;
    Compact();
  }

  void Invoke(Args... args) {
    ++raising_;
    const size_t n = entries_.size();
    for (size_t i = 0; i < n; ++i) {
      if (!entries_[i].alive) continue;
      // Copy: the handler may remove itself and the vector may grow.
      Handler h = entries_[i].handler;
      h(args...);
    }
    --raising_;
    Compact();
  }
  void operator()(Args... args) { Invoke(args...); }

  size_t Count() const {
    size_t c = 0;
    for (auto& e : entries_) c += e.alive ? 1 : 0;
    return c;
  }
  bool Empty() const { return Count() == 0; }

 private:
  struct Entry {
    Handle id;
    Handler handler;
    bool alive;
  };

  void Compact() {
    if (raising_ > 0 || !dead_) return;
    std::erase_if(entries_, [](const Entry& e) { return !e.alive; });
    dead_ = false;
  }

  std::vector<Entry> entries_;
  Handle nextId_ = 1;
  int raising_ = 0;
  bool dead_ = false;
};

}  // namespace engine
