#pragma once
#include <cstdint>

namespace engine {

// What a suspended sequence is waiting for. Frame-based waits are tested in the
// Update pass from the frame after they began; end-of-frame and fixed-step waits
// resume in the next pass of their phase.
enum class WaitKind : uint8_t {
  None,
  NextFrame,
  ScaledTime,    // until the game clock reaches `until`
  RealTime,      // until the unscaled clock reaches `until`
  Poll,          // until `poll(context)` holds, tested once per frame
  EndOfFrame,
  FixedStep,
};

struct SequenceWait {
  WaitKind kind = WaitKind::None;
  int frame = 0;       // frame in which the wait began
  uint64_t pass = 0;   // scheduler pass count when it began
  double until = 0;
  bool (*poll)(void* context) = nullptr;
  void* context = nullptr;
};

}  // namespace engine
