#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace game {

// A frame-rate readout for developers, refreshed every `updateInterval` seconds,
// with a running average and a median that learns slowly.
class FPSDisplay : public engine::Behaviour {
 public:
  float updateInterval = 0.5f;
  bool showMedian = false;
  float medianLearnrate = 0.05f;
  float accum = 0;
  int frames = 0;
  float timeleft = 0;
  float currentFPS = 0;
  float median = 0;
  float average = 0;
  engine::Ref<engine::Text> text;

  float CurrentFPS() const { return currentFPS; }
  float FPSMedian() const { return median; }
  float FPSAverage() const { return average; }

  void Start() override;
  void Update() override;
  void ResetMedianAndAverage();
  // "60.00 FPS (16.7 ms)"
  static std::string Label(float fps);

 private:
  void Sample(float scaledDelta, float timeScale);
};

}  // namespace game
