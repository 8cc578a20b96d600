#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "support/EngineHarness.h"

using namespace engine;

namespace {

// Notes which context was current when its object was torn down.
class TeardownWitness : public Behaviour {
 public:
  Context** seen = nullptr;
  void OnDestroy() override { *seen = Context::TryCurrent(); }
};

// Contexts end in any order (tests and tools hold more than one); the current
// pointer must never be left naming one that is gone.
TEST(ContextLifetime, EndingInAnyOrderNeverLeavesAFreedContextCurrent) {
  struct Case {
    const char* name;
    bool firstInFirstOut;
  };
  for (const Case& c : {Case{"first in, first out", true}, Case{"last in, first out", false}}) {
    SCOPED_TRACE(c.name);
    auto a = std::make_unique<Context>();
    auto b = std::make_unique<Context>();
    EXPECT_EQ(Context::TryCurrent(), b.get()) << "a new context is current";
    (c.firstInFirstOut ? a : b).reset();
    (c.firstInFirstOut ? b : a).reset();
    EXPECT_EQ(Context::TryCurrent(), nullptr);
  }
  testing_support::TempDir one, two;
  RuntimeOptions first, second;
  first.dataDir = one.path();
  second.dataDir = two.path();
  auto ra = std::make_unique<Runtime>(std::move(first));
  auto rb = std::make_unique<Runtime>(std::move(second));
  ra.reset();
  rb.reset();
  EXPECT_EQ(Context::TryCurrent(), nullptr);
}

TEST(ContextLifetime, ATeardownRunsInItsOwnContextAndLeavesTheCurrentOneCurrent) {
  auto a = std::make_unique<Context>();
  Context* seen = nullptr;
  GameObject::Create("Witness")->AddComponent<TeardownWitness>()->seen = &seen;
  auto b = std::make_unique<Context>();
  Context* const expected = a.get();
  a.reset();
  EXPECT_EQ(seen, expected) << "the object of a context is destroyed inside that context";
  EXPECT_EQ(Context::TryCurrent(), b.get());
  b.reset();
}

}  // namespace
