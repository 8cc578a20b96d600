/*
 * Checks that a callable bound weakly to a component forwards while the component lives, and
 * afterwards does nothing or returns zero.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/WeakBind.h"
#include "support/EngineHarness.h"

using namespace engine;

namespace {

struct Counter : Behaviour {
  int calls = 0;
  int last = 0;
  void Add(int n) {
    ++calls;
    last = n;
  }
};

TEST(WeakBind, CallsThroughWhileTheObjectLivesAndDoesNothingOnceItIsGone) {
  testing_support::EngineHarness h;
  Counter* c = GameObject::Create("C")->AddComponent<Counter>();
  std::function<void(int)> method = WeakBind(c, &Counter::Add);
  // Adding 100 makes a live answer, 101 after one call, impossible to mistake for the 0 returned
  // once the object is gone.
  std::function<int()> read = WeakBind(c, [](Counter& self) { return self.calls + 100; });
  method(7);
  EXPECT_EQ(c->calls, 1);
  EXPECT_EQ(c->last, 7);
  EXPECT_EQ(read(), 101);
  DestroyImmediate(c->gameObject());
  method(9);  // would write into freed memory without the weak hold
  EXPECT_EQ(read(), 0);
}

}  // namespace
