/*
 * Checks when listeners stop hearing an event, by having small behaviours note a name into one
 * shared log each time the event is raised. The fixture owns both the event and the log and
 * publishes them through two file-wide pointers, because the behaviours are built by AddComponent
 * and take no arguments. The pointers must therefore be set before a listener is enabled. Tests
 * compare whole logs, so the order of handlers counts as well as their presence.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Assert.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "support/EngineHarness.h"

using namespace engine;
using testing_support::EngineHarness;

namespace {

constexpr bool kChecked = engine::kChecksOn;

Event<>* g_ping = nullptr;
std::vector<std::string>* g_heard = nullptr;

// Pairs += and -= by hand, as listeners did before subscriptions were scoped;
// the handler notes into the test's log (not through `this`), so hearing after
// its end shows as a wrong log rather than a read of freed memory.
class ManualListener : public Behaviour {
 public:
  void OnEnable() override {
    // Assignment operators group from the right, so += subscribes first and the handle it returns
    // is what gets stored.
    handle_ = *g_ping += [] { g_heard->push_back("manual"); };
  }
  void OnDisable() override { *g_ping -= handle_; }

 private:
  Event<>::Handle handle_ = 0;
};

class EnabledListener : public Behaviour {
 public:
  std::string id = "enabled";
  void OnEnable() override {
    // The handler reads `id` through `this`, so it must not run once the behaviour is gone.
    ListenWhileEnabled(*g_ping, [this] { g_heard->push_back(id); });
  }
};

class LifetimeListener : public Behaviour {
 public:
  std::string id = "lifetime";
  void Awake() override {
    // Subscribing in Awake rather than OnEnable keeps disabling and re-enabling from adding a
    // second subscription.
    ListenUntilDestroyed(*g_ping, [this] { g_heard->push_back(id); });
  }
};

// Destroys another listener's object at once, from inside the raise.
class Destroyer : public Behaviour {
 public:
  std::vector<GameObject*> victims;
  void OnEnable() override {
    ListenWhileEnabled(*g_ping, [this] {
      g_heard->push_back("destroyer");
      // Destroying at once, not at the end of the frame, removes the victims while their own
      // handlers are still waiting in this same raise.
      for (GameObject* v : victims) DestroyImmediate(v);
      // The pointers dangle from here on, so a second raise must find none of them.
      victims.clear();
    });
  }
};

class SubscriptionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_ping = &ping;
    g_heard = &heard;
  }
  void TearDown() override {
    g_ping = nullptr;
    g_heard = nullptr;
  }
  std::vector<std::string> Raise() {
    // Emptied first, so the result holds just what this one raise produced.
    heard.clear();
    ping.Invoke();
    return heard;
  }
  Event<> ping;
  std::vector<std::string> heard;
  // Declared last and so destroyed first, while the event and the log still exist.
  EngineHarness h;
};

using Heard = std::vector<std::string>;

TEST_F(SubscriptionTest, AListenerDestroyedDuringARaiseHearsNoMoreOfIt) {
  // Subscribed before the others, so its handler runs first and the three later ones are still due
  // when their objects go.
  auto* destroyer = GameObject::Create("Destroyer")->AddComponent<Destroyer>();
  GameObject* manual = GameObject::Create("Manual");
  manual->AddComponent<ManualListener>();
  GameObject* scoped = GameObject::Create("Scoped");
  scoped->AddComponent<EnabledListener>();
  scoped->AddComponent<LifetimeListener>();
  destroyer->victims = {manual, scoped};
  EXPECT_EQ(Raise(), (Heard{"destroyer"}));
  EXPECT_EQ(ping.Count(), 1u) << "only the destroyer is still subscribed";
}

TEST_F(SubscriptionTest, ScopedListenersEndWithTheirOwnersDisableOrDestroy) {
  GameObject* go = GameObject::Create("Listener");
  auto* enabled = go->AddComponent<EnabledListener>();
  go->AddComponent<LifetimeListener>();
  EXPECT_EQ(Raise(), (Heard{"enabled", "lifetime"}));

  enabled->SetEnabled(false);
  EXPECT_EQ(Raise(), (Heard{"lifetime"})) << "a disabled behaviour's enabled-time subscription ended";
  enabled->SetEnabled(true);
  // The renewed subscription joins at the end, which turns the order around from the first raise.
  EXPECT_EQ(Raise(), (Heard{"lifetime", "enabled"})) << "re-enabling subscribes once, afresh";

  go->SetActive(false);
  EXPECT_EQ(Raise(), (Heard{"lifetime"})) << "a lifetime subscription hears while its object is inactive";
  go->SetActive(true);

  Destroy(go);
  h.Step();
  EXPECT_EQ(Raise(), Heard{});
  EXPECT_EQ(ping.Count(), 0u);
}

TEST(SubscriptionLifetime, EndsOnceAndOutlivesItsEventHarmlessly) {
  // The values sent are powers of two, so the sum shows which were heard: 1 + 2 = 3 with 4 missed
  // after End, then 8 through the copy makes 11.
  int heard = 0;
  Subscription outlives;
  {
    Event<int> e;
    Subscription s = e.Subscribe([&](int v) { heard += v; });
    e.Invoke(1);
    Subscription moved = std::move(s);
    EXPECT_FALSE(s.active());
    EXPECT_TRUE(moved.active());
    e.Invoke(2);
    moved.End();
    // Ending twice is allowed, and the second call changes nothing.
    moved.End();
    e.Invoke(4);
    EXPECT_EQ(heard, 3);
    EXPECT_EQ(e.Count(), 0u);
    outlives = e.Subscribe([&](int v) { heard += v; });
    Event<int> copy = e;  // the copy has the handler, not the subscription
    copy.Invoke(8);
    EXPECT_EQ(heard, 11);
  }
  EXPECT_FALSE(outlives.active()) << "its event is gone";
  outlives.End();  // no event to touch
}

class EarlyListener : public Behaviour {
 public:
  // Awake comes before OnEnable, so no enabled time has begun that could bound the subscription.
  void Awake() override { ListenWhileEnabled(*g_ping, [] {}); }
};

TEST_F(SubscriptionTest, ListeningWhileEnabledOutsideAnEnabledTimeIsACheckedMistake) {
  if (!kChecked) GTEST_SKIP() << "checks are compiled out of release builds";
  // This style runs the death check in a freshly started copy of the test program instead of a
  // bare fork.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(
      {
        auto* go = GameObject::Create("Early");
        auto* b = go->AddComponent<EarlyListener>();
        (void)b;
      },
      "call it from OnEnable");
}

}  // namespace
