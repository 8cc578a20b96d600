#pragma once

namespace engine {

// The engine's clocks, kept in double. During a fixed step, deltaTime and time
// read the fixed step and the fixed clock.
struct TimeState {
  double time = 0;
  double unscaledTime = 0;
  double realtimeSinceStartup = 0;
  double deltaTime = 0;
  double unscaledDeltaTime = 0;
  double fixedDeltaTime = 0.02;
  double fixedTime = 0;
  double fixedUnscaledTime = 0;
  double timeScale = 1;
  double maximumDeltaTime = 1.0 / 3.0;
  int frameCount = 0;
  int targetFrameRate = -1;
  bool inFixedStep = false;
};

class Time {
 public:
  static float deltaTime();
  static float unscaledDeltaTime();
  static float time();
  static double timeAsDouble();
  static float unscaledTime();
  static double unscaledTimeAsDouble();
  static float realtimeSinceStartup();
  static double realtimeSinceStartupAsDouble();
  static float fixedDeltaTime();
  static void SetFixedDeltaTime(float seconds);
  static float fixedTime();
  static float timeScale();
  static void SetTimeScale(float scale);
  static int frameCount();
  static bool inFixedTimeStep();
  static float maximumDeltaTime();
  static void SetMaximumDeltaTime(float seconds);
};

// Source of real time. The runtime reads it once per frame; tests inject a manual one.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual double Now() = 0;  // seconds since an arbitrary start
};

class SteadyClock final : public Clock {
 public:
  SteadyClock();
  double Now() override;

 private:
  double start_;
};

class ManualClock final : public Clock {
 public:
  double Now() override { return now_; }
  void Advance(double seconds) { now_ += seconds; }
  void Set(double seconds) { now_ = seconds; }

 private:
  double now_ = 0;
};

}  // namespace engine
