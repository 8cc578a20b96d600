#include <gtest/gtest.h>

#include "engine/core/Assert.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Objects.h"
#include "support/EngineHarness.h"
#include "support/LogCapture.h"

using namespace engine;

namespace {

#if !defined(NDEBUG) || defined(BOXFLING_ENGINE_CHECKS)
constexpr bool kChecked = true;
#else
constexpr bool kChecked = false;
#endif

// Broken invariants stop a checked build with the check's message, so a misuse
// is found where it happens rather than frames later.
TEST(EngineCheckDeathTest, BrokenInvariantsStopCheckedBuildsWithTheirMessage) {
  if (!kChecked) GTEST_SKIP() << "checks are compiled out of release builds";
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(
      {
        testing_support::EngineHarness h;
        Context::Current().EndBuild();
      },
      "a build ended that never began");
  EXPECT_DEATH(
      {
        testing_support::EngineHarness h;
        Ref<GameObject> gone = GameObject::Create("Gone");
        DestroyImmediate(gone.get());
        (void)gone->name;
      },
      "dereferencing a dead Ref");
}

TEST(EngineCheck, ReleaseBuildsDoNotEvaluateTheCondition) {
  int evaluated = 0;
  ENGINE_ASSERT(++evaluated > 0, "counts its evaluations");
  EXPECT_EQ(evaluated, kChecked ? 1 : 0);
}

}  // namespace

namespace {

// Layer names are per process: the first name a layer gets is the one every
// later mask is built from.
TEST(LayerNames, ALayerKeepsItsFirstNameAndARenameIsReported) {
  testing_support::LogCapture log;
  constexpr int kSpare = 31;
  Layers::SetName(kSpare, "CheckSpare");
  Layers::SetName(kSpare, "CheckSpare");  // the same name again is no rename
  EXPECT_EQ(log.Count(LogKind::Error), 0);
  Layers::SetName(kSpare, "Other");
  EXPECT_EQ(Layers::LayerToName(kSpare), "CheckSpare");
  EXPECT_EQ(Layers::NameToLayer("Other"), -1);
  EXPECT_TRUE(log.Contains("already named"));
}

}  // namespace
