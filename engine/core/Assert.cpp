#include "engine/core/Assert.h"

#include <cstdio>
#include <cstdlib>

namespace engine::detail {

void AssertFailed(const char* condition, const char* message, const char* file, int line) {
  // Straight to stderr: the log's handlers may be what is broken.
  std::fprintf(stderr, "%s:%d: engine check failed: %s (%s)\n", file, line, message, condition);
  std::fflush(stderr);
  std::abort();
}

}  // namespace engine::detail
