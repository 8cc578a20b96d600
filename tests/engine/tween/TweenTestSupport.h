#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "support/EngineHarness.h"

namespace tween_tests {

// A headless engine, a float to animate and a journal for callbacks.
struct TweenFixture {
  testing_support::EngineHarness harness;
  float value = 0;
  std::vector<std::string> journal;

  engine::tween::TweenOf<float> ToValue(float end, float duration, const engine::Object* target = nullptr) {
    return engine::tween::To<float>(
        target, [this] { return value; }, [this](const float& v) { value = v; }, end, duration);
  }
  std::function<void()> Note(std::string what) {
    return [this, what] { journal.push_back(what); };
  }
  // Frames of `dt` seconds until `seconds` have passed.
  void Play(double seconds, double dt = 0.1) {
    const int frames = static_cast<int>(seconds / dt + 0.5);
    harness.Step(frames, dt);
  }
};

}  // namespace tween_tests
