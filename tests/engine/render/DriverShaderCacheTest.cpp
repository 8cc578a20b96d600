#include <gtest/gtest.h>

#include "engine/render/DriverShaderCache.h"

namespace {
using engine::DriverShaderCache;

// Only a pinned width turns the cache off, and never against an explicit choice.
TEST(DriverShaderCache, OffOnlyWhenTheWidthIsPinnedAndNoCacheChoiceWasMade) {
  struct Case {
    const char* width;
    const char* disable;
    bool off;
  };
  const Case cases[] = {
      {nullptr, nullptr, false}, {"", nullptr, false},   {"128", nullptr, true},
      {"256", nullptr, true},    {"128", "false", false}, {"128", "true", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(DriverShaderCache::MustDisable(c.width, c.disable), c.off)
        << "width " << (c.width ? c.width : "unset") << ", disable " << (c.disable ? c.disable : "unset");
}

}  // namespace
