#pragma once
#include "engine/core/Event.h"

namespace testing_support {

// Counts an event's raises while alive, and unsubscribes when it goes:
//   EventCounter completed(GameEvents::levelCompleted());
//   ...
//   EXPECT_EQ(completed, 1);
template <class... Args>
class EventCounter {
 public:
  explicit EventCounter(engine::Event<Args...>& event)
      : event_(event), handle_(event += [this](Args...) { ++count_; }) {}
  ~EventCounter() { event_ -= handle_; }
  EventCounter(const EventCounter&) = delete;
  EventCounter& operator=(const EventCounter&) = delete;

  int count() const { return count_; }
  operator int() const { return count_; }

 private:
  engine::Event<Args...>& event_;
  typename engine::Event<Args...>::Handle handle_;
  int count_ = 0;
};

}  // namespace testing_support
