#pragma once
#include <charconv>

namespace engine {

// Clocks are summed frame by frame in double; a moment due within rounding is due.
inline constexpr double kDueTolerance = 1e-9;

// Seconds given as float mean the decimal that was written: 0.2f is 0.2, not
// 0.2000000030, so a wait or tween of 0.2 s ends on the frame that reaches 0.2.
inline double DecimalSeconds(float seconds) {
  char text[32];
  const auto written = std::to_chars(text, text + sizeof text, seconds);
  double value = seconds;
  std::from_chars(text, written.ptr, value);
  return value;
}

}  // namespace engine
