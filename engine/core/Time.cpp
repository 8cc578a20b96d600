/*
 * Reads and adjusts the current Context's TimeState, narrowing its doubles to float except in the
 * AsDouble getters. Scaled time and both deltas switch to fixed-step values while inFixedStep is
 * set; the unscaled and real-time clocks do not.
 */
#include "engine/core/Time.h"

#include <algorithm>
#include <chrono>

#include "engine/core/Context.h"

namespace engine {
namespace {
TimeState& ts() { return Context::Current().time(); }
}  // namespace

float Time::deltaTime() { return static_cast<float>(ts().inFixedStep ? ts().fixedDeltaTime : ts().deltaTime); }
float Time::unscaledDeltaTime() {
  return static_cast<float>(ts().inFixedStep ? ts().fixedDeltaTime : ts().unscaledDeltaTime);
}
// At 100000 seconds neighbouring floats lie about 0.008 seconds apart, so long sessions need
// timeAsDouble.
float Time::time() { return static_cast<float>(timeAsDouble()); }
double Time::timeAsDouble() { return ts().inFixedStep ? ts().fixedTime : ts().time; }
float Time::unscaledTime() { return static_cast<float>(ts().unscaledTime); }
double Time::unscaledTimeAsDouble() { return ts().unscaledTime; }
float Time::realtimeSinceStartup() { return static_cast<float>(ts().realtimeSinceStartup); }
double Time::realtimeSinceStartupAsDouble() { return ts().realtimeSinceStartup; }
float Time::fixedDeltaTime() { return static_cast<float>(ts().fixedDeltaTime); }
// The floor keeps the step above zero: 0 or -1 is stored as 0.0001.
void Time::SetFixedDeltaTime(float seconds) { ts().fixedDeltaTime = std::max(0.0001, static_cast<double>(seconds)); }
float Time::fixedTime() { return static_cast<float>(ts().fixedTime); }
float Time::timeScale() { return static_cast<float>(ts().timeScale); }
// Negative scales become 0, so scaled time can stop but not be set to run backwards.
void Time::SetTimeScale(float scale) { ts().timeScale = std::max(0.0, static_cast<double>(scale)); }
int Time::frameCount() { return ts().frameCount; }
bool Time::inFixedTimeStep() { return ts().inFixedStep; }
float Time::maximumDeltaTime() { return static_cast<float>(ts().maximumDeltaTime); }
void Time::SetMaximumDeltaTime(float seconds) { ts().maximumDeltaTime = seconds; }

// Now() subtracts start_, so it must be 0 for this first reading, which then becomes the origin.
SteadyClock::SteadyClock() : start_(0) { start_ = Now(); }
double SteadyClock::Now() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count() - start_;
}

}  // namespace engine
