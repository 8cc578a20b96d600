#pragma once

// Checks of the engine's own invariants: a broken one is a bug in the engine or
// in how it is driven, never bad input (bad input is handled where it is read).
// On in debug and sanitizer builds, where a failure prints where and why and
// stops the run; compiled out of release builds, where the condition is not
// evaluated, so keep it free of side effects.
#if !defined(NDEBUG) || defined(BOXFLING_ENGINE_CHECKS)
#define ENGINE_CHECKS_ON 1
#define ENGINE_ASSERT(cond, message)                                                  \
  do {                                                                               \
    if (!(cond)) ::engine::detail::AssertFailed(#cond, message, __FILE__, __LINE__); \
  } while (false)
#else
#define ENGINE_CHECKS_ON 0
#define ENGINE_ASSERT(cond, message) \
  do {                               \
    (void)sizeof(cond);              \
  } while (false)
#endif

namespace engine {
// Whether this build runs the checks (death tests of a check skip where it is off).
inline constexpr bool kChecksOn = ENGINE_CHECKS_ON != 0;
}  // namespace engine

namespace engine::detail {
[[noreturn]] void AssertFailed(const char* condition, const char* message, const char* file, int line);
}  // namespace engine::detail
