#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// The event object of buttons, toggles and scene-bound callbacks. It holds two
// kinds of listeners: persistent ones, bound when the scene or prefab is built
// (each with the name of the method it calls), and runtime ones added by code.
// Game code tells them apart: "has a listener bound in the scene" is
// GetPersistentEventCount() > 0, and RemoveAllListeners() removes only the
// runtime ones. Invoking runs the persistent listeners first, then the runtime
// ones, each in the order added. Listeners added or removed while the event is
// being invoked take effect from the next invocation.
template <class... Args>
class UIEvent {
 public:
  using Listener = std::function<void(Args...)>;
  using Handle = int;

  Handle AddListener(Listener fn) { return Add(runtime_, std::string(), std::move(fn)); }
  void RemoveListener(Handle handle) {
    for (auto& e : runtime_)
      if (e.handle == handle) e.alive = false;
    Compact();
  }
  void RemoveAllListeners() {
    for (auto& e : runtime_) e.alive = false;
    Compact();
  }
  int GetRuntimeListenerCount() const { return Count(runtime_); }

  // Scene binding: what a builder wires up; `methodName` names the target it calls.
  Handle AddPersistentListener(std::string methodName, Listener fn) {
    return Add(persistent_, std::move(methodName), std::move(fn));
  }
  int GetPersistentEventCount() const { return Count(persistent_); }
  // "" for an index out of range.
  std::string GetPersistentMethodName(int index) const {
    int i = 0;
    for (auto& e : persistent_) {
      if (!e.alive) continue;
      if (i++ == index) return e.method;
    }
    return std::string();
  }

  void Invoke(Args... args) {
    ++invoking_;
    InvokeList(persistent_, args...);
    InvokeList(runtime_, args...);
    --invoking_;
    Compact();
  }

 private:
  struct Entry {
    Handle handle;
    std::string method;
    Listener fn;
    bool alive;
  };

  Handle Add(std::vector<Entry>& list, std::string method, Listener fn) {
    Handle h = next_++;
    list.push_back({h, std::move(method), std::move(fn), true});
    return h;
  }
  static int Count(const std::vector<Entry>& list) {
    int n = 0;
    for (auto& e : list) n += e.alive ? 1 : 0;
    return n;
  }
  void InvokeList(std::vector<Entry>& list, Args&... args) {
    const size_t n = list.size();
    for (size_t i = 0; i < n; ++i) {
      if (!list[i].alive || !list[i].fn) continue;
      Listener fn = list[i].fn;  // the listener may remove itself or add others
      fn(args...);
    }
  }
  void Compact() {
    if (invoking_ > 0) return;
    std::erase_if(persistent_, [](const Entry& e) { return !e.alive; });
    std::erase_if(runtime_, [](const Entry& e) { return !e.alive; });
  }

  std::vector<Entry> persistent_;
  std::vector<Entry> runtime_;
  Handle next_ = 1;
  int invoking_ = 0;
};

// A button's click event. Held by shared pointer so a screen can remember it,
// swap in another and put it back, or give two buttons the same one.
using ButtonClickedEvent = UIEvent<>;
using ButtonClickedEventPtr = std::shared_ptr<ButtonClickedEvent>;

}  // namespace engine
