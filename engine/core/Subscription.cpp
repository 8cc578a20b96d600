/*
 * Ends a handler's registration at most once, with handle 0 meaning nothing to end; moving passes
 * that duty on and zeroes the source.
 */
#include "engine/core/Subscription.h"

#include <utility>

namespace engine {

Subscription::Subscription(std::weak_ptr<detail::EventAnchor> anchor, int handle)
    : anchor_(std::move(anchor)), handle_(handle) {}

Subscription::Subscription(Subscription&& other) noexcept
    : anchor_(std::move(other.anchor_)), handle_(std::exchange(other.handle_, 0)) {}

Subscription& Subscription::operator=(Subscription&& other) noexcept {
  if (this != &other) {
    End();
    anchor_ = std::move(other.anchor_);
    handle_ = std::exchange(other.handle_, 0);
  }
  return *this;
}

void Subscription::End() {
  if (handle_ == 0) return;
  // Zeroed before the removal, so a nested End set off by destroying the handler returns at once.
  const int handle = std::exchange(handle_, 0);
  if (auto anchor = anchor_.lock()) anchor->remove(anchor->event, handle);
  anchor_.reset();
}

}  // namespace engine
