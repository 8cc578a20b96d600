#pragma once
#include <functional>

#include "engine/core/Behaviour.h"

namespace game {

// The full-screen fader that covers scene changes. Lives across scene loads.
// Runs on game time.
class Fader : public engine::Behaviour {
 public:
  static Fader* Instance();

  void Awake() override;
  void OnDestroy() override;
  void Update() override;

  static void SetAlpha(float alpha);
  // Covers the screen at once and reveals it over `duration` after 0.25 s.
  static void FadeIn(float duration, std::function<void()> done = {});
  // From `from` to `to` over `duration` after `delay`.
  void FadeTo(float from, float to, std::function<void()> done, float delay, float duration);

  float alpha() const { return alpha_; }

 private:
  float alpha_ = 0;
  float from_ = 0, to_ = 0, delay_ = 0, duration_ = 0, elapsed_ = 0;
  bool fading_ = false;
  std::function<void()> done_;
};

}  // namespace game
