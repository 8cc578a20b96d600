#pragma once
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace game {

// A countdown label with a repeating tick, on real time. The tick goes on after
// the countdown has reached 0, until Stop.
class ButtonTimer : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> label;
  float remaining = 0;
  float interval = 0;
  float untilNextTick = 0;
  std::function<void()> onTick;

  void Awake() override;
  void Update() override;

  void SetWatch(float seconds, float interval, std::function<void()> tick);
  void Stop() { onTick = nullptr; }

 private:
  int shownSeconds_ = -2;  // what the label shows: -1 for empty
};

}  // namespace game
