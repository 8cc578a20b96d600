#pragma once
#include <cstdint>

namespace bench {

// Heap allocations through operator new since the process started (the bench
// binary replaces the global operator new to count them). Bullet's and the
// drivers' own mallocs are not in it.
std::uint64_t Allocations();

}  // namespace bench
