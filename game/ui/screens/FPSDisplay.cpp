/*
 * Averages the frame rate over an interval, then moves a running average and a median estimate
 * towards the result before the text is refreshed.
 */
#include "game/ui/screens/FPSDisplay.h"

#include <cmath>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace game {

void FPSDisplay::Start() {
  if (!text) text = GetComponent<engine::Text>();
}

std::string FPSDisplay::Label(float fps) { return engine::Format("{0:F2} FPS ({1:F1} ms)", fps, 1000.0f / fps); }

void FPSDisplay::Update() { Sample(engine::Time::deltaTime(), engine::Time::timeScale()); }

void FPSDisplay::Sample(float scaledDelta, float timeScale) {
  // A paused game has no scaled frame time to measure.
  if (scaledDelta <= 0) return;
  timeleft -= scaledDelta;
  // Multiplying by the time scale cancels slow motion: scale 0.5 with a scaled delta of 0.01
  // counts as 50.
  accum += timeScale / scaledDelta;
  frames += 1;
  if (timeleft > 0) return;
  currentFPS = accum / static_cast<float>(frames);
  average += (std::fabs(currentFPS) - average) * 0.1f;
  const float gap = currentFPS - median;
  const float sign = gap > 0 ? 1.0f : (gap < 0 ? -1.0f : 0.0f);
  // The gap caps the step so the median cannot overshoot: average 60 at rate 0.05 moves it by at
  // most 3.
  median += sign * std::min(average * medianLearnrate, std::fabs(gap));
  const float shown = showMedian ? median : currentFPS;
  if (text) text->text = Label(shown);
  accum = 0;
  frames = 0;
  timeleft = updateInterval;
}

void FPSDisplay::ResetMedianAndAverage() {
  median = 0;
  average = 0;
}

}  // namespace game
