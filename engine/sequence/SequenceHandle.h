#pragma once
#include <cstdint>

namespace engine {

// Names one started sequence; stays safe to use after the sequence has ended.
struct SequenceHandle {
  uint32_t slot = UINT32_MAX;
  uint32_t generation = 0;
  explicit operator bool() const { return slot != UINT32_MAX; }
  bool operator==(const SequenceHandle&) const = default;
};

}  // namespace engine
