#pragma once
#include <memory>

namespace engine {

namespace detail {
// What a subscription knows of its event: where the event is and how to take a
// handler off it. The event owns it and subscriptions hold it weakly, so a
// subscription that outlives its event ends as a no-op.
struct EventAnchor {
  void* event;
  void (*remove)(void* event, int handle);
};
}  // namespace detail

// One handler's place on an event, owned by whoever listens: the handler is
// taken off when the subscription ends, at `End()` or when it is destroyed, so
// a handler that captures its listener can never outlive it. Behaviours keep
// theirs with Behaviour::ListenWhileEnabled / ListenUntilDestroyed, which the
// engine ends for them.
class Subscription {
 public:
  Subscription() = default;
  Subscription(std::weak_ptr<detail::EventAnchor> anchor, int handle);
  ~Subscription() { End(); }
  Subscription(Subscription&& other) noexcept;
  Subscription& operator=(Subscription&& other) noexcept;
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;

  // Takes the handler off its event now (it hears no more of a raise under way);
  // ending again, or after the event is gone, does nothing.
  void End();
  // Still on a live event.
  bool active() const { return handle_ != 0 && !anchor_.expired(); }

 private:
  std::weak_ptr<detail::EventAnchor> anchor_;
  int handle_ = 0;
};

}  // namespace engine
