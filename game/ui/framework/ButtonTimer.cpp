/*
 * Counts down on unscaled time and calls a callback at a fixed interval, for as long as a callback
 * is set. SetWatch starts or restarts both clocks.
 */
#include "game/ui/framework/ButtonTimer.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace game {

void ButtonTimer::Awake() { label = GetComponentInChildren<engine::Text>(true); }

void ButtonTimer::SetWatch(float seconds, float every, std::function<void()> tick) {
  onTick = std::move(tick);
  remaining = seconds;
  interval = every;
  untilNextTick = every;
}

void ButtonTimer::Update() {
  if (!onTick) return;
  const float dt = engine::Time::unscaledDeltaTime();
  remaining -= dt;
  // The text changes once a second, not every frame.
  const int seconds = remaining > 0 ? static_cast<int>(std::floor(remaining)) : -1;
  // Seconds are rounded down: 2.7 left shows "2", 0.4 shows "0", and 0 or less empties the label.
  if (label && seconds != shownSeconds_) {
    shownSeconds_ = seconds;
    label->text = seconds >= 0 ? std::to_string(seconds) : std::string();
  }
  untilNextTick -= dt;
  if (untilNextTick < 0) {
    std::function<void()> tick = onTick;  // the tick may stop the timer
    tick();
    // Read after the call, so a tick that calls SetWatch gets its new interval. Time overrun is
    // not carried over.
    untilNextTick = interval;
  }
}

}  // namespace game
