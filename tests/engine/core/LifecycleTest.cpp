/*
 * Drives game objects through whole frames and checks which callbacks run, in what order and when.
 * Recorder appends each callback to a log that the fixture owns, and the tests compare that log
 * after calls such as Destroy, SetActive, Instantiate or a harness step. Most expectations turn on
 * timing: Awake and OnEnable run inside the call that brings an object to life, Start waits for a
 * frame, and Destroy takes effect at a frame's end. Further tests cover prefab copies, transforms,
 * component lookup and exceptions thrown by callbacks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Prefab.h"
#include "support/EngineHarness.h"

using namespace engine;
using testing_support::EngineHarness;

namespace {

// Recorders are made inside engine calls and prefab builders, which can't hand them the fixture's
// log, so they reach it here. It is null outside a LifecycleTest, and Note then writes nothing.
std::vector<std::string>* g_log = nullptr;

class Recorder : public Behaviour {
 public:
  // Read at the moment of each note, so an id set before Awake already shows in the Awake entry.
  std::string id = "r";
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  void Note(const char* what) {
    if (g_log) g_log->push_back(id + "." + what);
  }
};

class LifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override { g_log = &log; }
  // Runs before the members are destroyed, so callbacks set off by the harness going away find no
  // log.
  void TearDown() override { g_log = nullptr; }
  std::vector<std::string> log;
  EngineHarness h;
};

TEST_F(LifecycleTest, CallbacksRunInEngineOrder) {
  auto* go = GameObject::Create("a");
  go->AddComponent<Recorder>();
  // Both ran inside AddComponent, because the object was already active; Start is left for the
  // first frame.
  EXPECT_EQ(log, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
  log.clear();
  // 1/60 s frames with 0.02 s fixed steps: the second frame owes one fixed step.
  h.Step();
  EXPECT_EQ(log, (std::vector<std::string>{"r.Start", "r.Update", "r.LateUpdate"}));
  log.clear();
  h.Step();
  EXPECT_EQ(log, (std::vector<std::string>{"r.FixedUpdate", "r.Update", "r.LateUpdate"}));
  log.clear();
  Destroy(go);
  EXPECT_TRUE(log.empty()) << "destroy waits for the end of the frame";
  h.Step();
  // After three frames 0.05 s have passed and one fixed step of 0.02 s is used up, so another is
  // due. The doomed object still gets the full frame, then OnDisable before OnDestroy.
  EXPECT_EQ(log, (std::vector<std::string>{"r.FixedUpdate", "r.Update", "r.LateUpdate", "r.OnDisable", "r.OnDestroy"}));
}

TEST_F(LifecycleTest, BuildersSetFieldsBeforeAwake) {
  const Prefab& p = Prefab::Register("Thing", [] {
    auto* root = GameObject::Create("Thing");
    auto* r = root->AddComponent<Recorder>();
    // Set after AddComponent has returned, yet Awake must see it: inside a builder, callbacks wait
    // until the copy is finished.
    r->id = "built";
    return root;
  });
  GameObject* copy = Instantiate(p);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->name, "Thing(Clone)");
  EXPECT_EQ(log, (std::vector<std::string>{"built.Awake", "built.OnEnable"}));
}

TEST_F(LifecycleTest, RegisteringANameAgainKeepsTheTemplateWhereItStands) {
  auto builds = [](const char* id) {
    // Captures the pointer by value. It points to a string literal, which outlives the builder
    // kept by the registry.
    return [id] {
      auto* root = GameObject::Create("Twice");
      root->AddComponent<Recorder>()->id = id;
      return root;
    };
  };
  const Prefab& first = Prefab::Register("Twice", builds("first"));
  const Prefab* held = Prefab::Find("Twice");  // as a data table or a screen keeps it
  const Prefab& second = Prefab::Register("Twice", builds("second"));
  // The address must stay the same, because others hold pointers to the template. Only the way
  // copies are built changes, as the copy made through held shows below.
  ASSERT_EQ(&second, &first);
  ASSERT_EQ(Prefab::Find("Twice"), held);
  GameObject* copy = Instantiate(*held);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->GetComponent<Recorder>()->id, "second");
  EXPECT_EQ(held->name(), "Twice");
}

TEST_F(LifecycleTest, DeactivatingParentDisablesChildrenAndReactivationEnablesThem) {
  auto* parent = GameObject::Create("parent");
  auto* child = GameObject::Create("child", parent->transform());
  auto* r = child->AddComponent<Recorder>();
  // Gets Start out of the way, so the log that follows holds nothing but the effects of SetActive.
  h.Step();
  log.clear();
  parent->SetActive(false);
  EXPECT_FALSE(child->activeInHierarchy());
  // The child's own flag is untouched; it is inactive only through its parent, which is why it
  // comes back with it.
  EXPECT_TRUE(child->activeSelf());
  EXPECT_FALSE(r->isActiveAndEnabled());
  EXPECT_EQ(log, (std::vector<std::string>{"r.OnDisable"}));
  log.clear();
  h.Step();
  EXPECT_TRUE(log.empty()) << "no Update while inactive";
  parent->SetActive(true);
  // Coming back brings OnEnable alone; Awake is not repeated.
  EXPECT_EQ(log, (std::vector<std::string>{"r.OnEnable"}));
}

TEST_F(LifecycleTest, AwakeOfObjectCreatedInactiveWaitsForActivation) {
  const Prefab& p = Prefab::Register("Sleeper", [] {
    auto* root = GameObject::Create("Sleeper");
    // Has to come before AddComponent, so that the component joins an object that is already
    // inactive.
    root->SetActive(false);
    root->AddComponent<Recorder>();
    return root;
  });
  GameObject* copy = Instantiate(p);
  h.Step(3);
  EXPECT_TRUE(log.empty());
  copy->SetActive(true);
  // SetActive itself runs both, with no frame needed in between.
  EXPECT_EQ(log, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
}

TEST_F(LifecycleTest, DisabledBehaviourIsAwokenButNotEnabled) {
  const Prefab& p = Prefab::Register("Off", [] {
    auto* root = GameObject::Create("Off");
    root->AddComponent<Recorder>()->SetEnabled(false);
    return root;
  });
  GameObject* copy = Instantiate(p);
  // Awake depends on the object being active and OnEnable also on the behaviour being enabled, so
  // only Awake has run.
  EXPECT_EQ(log, (std::vector<std::string>{"r.Awake"}));
  log.clear();
  copy->GetComponent<Recorder>()->SetEnabled(true);
  h.Step();
  // Start was held back while the behaviour was disabled and comes in its first enabled frame. No
  // FixedUpdate yet, as 1/60 s is less than one fixed step.
  EXPECT_EQ(log, (std::vector<std::string>{"r.OnEnable", "r.Start", "r.Update", "r.LateUpdate"}));
}

TEST_F(LifecycleTest, DeferredDestroyKeepsObjectUsableUntilEndOfFrame) {
  auto* go = GameObject::Create("doomed");
  // A Ref turns false once its object is gone. The raw pointer go can't tell, so it must not be
  // used after the step below.
  Ref<GameObject> ref(go);
  Ref<Transform> tref(go->transform());
  Destroy(go);
  EXPECT_TRUE(ref);
  EXPECT_EQ(ref->name, "doomed");
  EXPECT_TRUE(go->IsDestroyPending());
  h.Step();
  EXPECT_FALSE(ref);
  EXPECT_FALSE(tref) << "components die with their object";
}

TEST_F(LifecycleTest, DelayedDestroyUsesGameTime) {
  auto* go = GameObject::Create("later");
  Ref<GameObject> ref(go);
  Destroy(go, 0.5f);
  // At 1/60 s a frame, 29 frames make 0.483 s and 31 make 0.517 s. The test avoids checking at
  // frame 30, where rounding of 0.5 s would decide.
  h.Step(29);
  EXPECT_TRUE(ref);
  h.Step(2);
  EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, DestroyingChildrenInsideALoopDestroysAll) {
  auto* parent = GameObject::Create("parent");
  for (int i = 0; i < 5; ++i) GameObject::Create("c" + std::to_string(i), parent->transform());
  // Destroy leaves the child list as it is until the end of the frame, so the loop's iterators
  // stay valid.
  for (Transform* c : parent->transform()->children()) Destroy(c->gameObject());
  EXPECT_EQ(parent->transform()->childCount(), 5) << "still there until the end of the frame";
  h.Step();
  EXPECT_EQ(parent->transform()->childCount(), 0);
}

TEST_F(LifecycleTest, DestroyImmediateInsideUpdateLoopIsSafe) {
  struct Killer : Behaviour {
    Ref<GameObject> victim;
    void Update() override {
      // In the second frame the victim is already gone and the Ref is false, so nothing is
      // destroyed twice.
      if (victim) DestroyImmediate(victim.get());
    }
  };
  auto* a = GameObject::Create("a");
  auto* victim = GameObject::Create("victim");
  victim->AddComponent<Recorder>();
  a->AddComponent<Killer>()->victim = victim;
  h.Step(2);
  // OnDestroy being last shows that no callback reached the recorder after its destruction.
  EXPECT_EQ(log.back(), "r.OnDestroy");
}

TEST_F(LifecycleTest, InstantiatePlacesCopies) {
  const Prefab& p = Prefab::Register("Crate", [] {
    auto* root = GameObject::Create("Crate");
    root->transform()->SetLocalPosition({1, 2, 3});
    return root;
  });
  auto* parent = GameObject::Create("parent");
  parent->transform()->SetPosition({10, 0, 0});

  // With only a parent given, the template's position counts as local: 10 + 1 = 11 in x.
  GameObject* local = Instantiate(p, parent->transform());
  EXPECT_EQ(local->transform()->parent(), parent->transform());
  EXPECT_EQ(local->transform()->localPosition(), Vector3(1, 2, 3));
  EXPECT_EQ(local->transform()->position(), Vector3(11, 2, 3));

  // With true it counts as a world position, so the parent's offset is not added.
  GameObject* world = Instantiate(p, parent->transform(), true);
  EXPECT_EQ(world->transform()->position(), Vector3(1, 2, 3));

  // The given position replaces the template's own, and 90 degrees about Y turns forward from +Z
  // to +X.
  GameObject* placed = Instantiate(p, Vector3(5, 6, 7), Euler(0, 90, 0));
  EXPECT_EQ(placed->transform()->position(), Vector3(5, 6, 7));
  Vector3 f = placed->transform()->forward();
  EXPECT_NEAR(f.x, 1, 1e-5);
  EXPECT_NEAR(f.z, 0, 1e-5);
}

TEST_F(LifecycleTest, ComponentLookupsFollowHierarchyAndActivity) {
  auto* root = GameObject::Create("root");
  auto* mid = GameObject::Create("mid", root->transform());
  auto* leaf = GameObject::Create("leaf", mid->transform());
  auto* r = leaf->AddComponent<Recorder>();
  EXPECT_EQ(root->GetComponentInChildren<Recorder>(), r);
  // The search starts at the object itself, so leaf finds its own Transform and not that of mid.
  EXPECT_EQ(leaf->GetComponentInParent<Transform>(), leaf->transform());
  EXPECT_EQ(root->transform()->Find("mid/leaf"), leaf->transform());
  EXPECT_EQ(FindObjectOfType<Recorder>(), r);
  mid->SetActive(false);
  // The recorder is hidden by mid two levels down from root; passing true makes the search include
  // inactive objects.
  EXPECT_EQ(root->GetComponentInChildren<Recorder>(), nullptr);
  EXPECT_EQ(root->GetComponentInChildren<Recorder>(true), r);
  EXPECT_EQ(FindObjectOfType<Recorder>(), nullptr);
}

TEST_F(LifecycleTest, ExceptionInCallbackIsLoggedAndFrameGoesOn) {
  struct Thrower : Behaviour {
    void Update() override { throw std::runtime_error("boom"); }
  };
  struct StartThrower : Behaviour {
    void Start() override { throw std::runtime_error("bang"); }
  };
  std::vector<std::string> exceptions;
  int handler = engine::Log::AddHandler([&](engine::LogKind kind, const std::string& message, const std::string& stack) {
    if (kind == engine::LogKind::Exception) exceptions.push_back(message + " | " + stack);
  });
  GameObject::Create("t")->AddComponent<Thrower>();
  GameObject::Create("Starter")->AddComponent<StartThrower>();
  GameObject::Create("r")->AddComponent<Recorder>();
  log.clear();
  h.Step();
  // The handler holds a reference to the local vector, so it must be removed before the test
  // returns.
  engine::Log::RemoveHandler(handler);
  EXPECT_NE(std::find(log.begin(), log.end(), "r.Update"), log.end());
  // Where it came from: the component type, the callback and the object.
  EXPECT_EQ(exceptions, (std::vector<std::string>{"bang | StartThrower.Start () on \"Starter\"",
                                                  "boom | Thrower.Update () on \"t\""}));
}

TEST(TransformTest, EulerAnglesRoundTripInZXYOrder) {
  EngineHarness h;
  auto* go = GameObject::Create("t");
  struct Case {
    Vector3 euler;
  } cases[] = {{{30, 45, 60}}, {{0, 270, 0}}, {{10, 0, 350}}, {{80, 120, 10}}};
  // The angles must come back within 0 to 360, as with 270 and 350, not as -90 and -10. X stays
  // below 90, where the three angles can still be told apart.
  for (auto& c : cases) {
    go->transform()->SetEulerAngles(c.euler);
    Vector3 back = go->transform()->eulerAngles();
    EXPECT_NEAR(back.x, c.euler.x, 1e-3);
    EXPECT_NEAR(back.y, c.euler.y, 1e-3);
    EXPECT_NEAR(back.z, c.euler.z, 1e-3);
  }
  // Y first turns +Z towards +X; X turns +Y towards +Z (left-handed, +Y up).
  go->transform()->SetEulerAngles({0, 90, 0});
  EXPECT_NEAR(go->transform()->forward().x, 1, 1e-5);
  go->transform()->SetEulerAngles({90, 0, 0});
  EXPECT_NEAR(go->transform()->up().z, 1, 1e-5);
}

TEST(TransformTest, ReparentingKeepsWorldPoseAndSiblingOrder) {
  EngineHarness h;
  auto* a = GameObject::Create("a");
  a->transform()->SetPosition({5, 0, 0});
  a->transform()->SetLocalScale({2, 2, 2});
  auto* b = GameObject::Create("b");
  b->transform()->SetPosition({7, 1, 0});
  b->transform()->SetParent(a->transform());
  // The world offset (2, 1, 0) divided by the parent's scale of 2 gives (1, 0.5, 0).
  EXPECT_EQ(b->transform()->localPosition(), Vector3(1, 0.5f, 0));
  EXPECT_EQ(b->transform()->position(), Vector3(7, 1, 0));
  auto* c = GameObject::Create("c", a->transform());
  c->transform()->SetAsFirstSibling();
  EXPECT_EQ(a->transform()->GetChild(0), c->transform());
  // b was the first child until c was moved ahead of it.
  EXPECT_EQ(b->transform()->GetSiblingIndex(), 1);
  uint64_t v = b->transform()->worldVersion();
  a->transform()->SetPosition({0, 0, 0});
  EXPECT_NE(b->transform()->worldVersion(), v) << "an ancestor's move changes the child's world pose";
}

}  // namespace

namespace {
// Shows another object when it is disabled, as a screen shows the HUD as it closes.
class ShowsOnDisable : public Behaviour {
 public:
  Ref<GameObject> other;
  void OnDisable() override {
    if (other) other->SetActive(true);
  }
};
}  // namespace

// A behaviour enabled again while its scene is torn down (by an earlier object's
// OnDisable) hears OnDisable before it is freed, so nothing it subscribed in
// OnEnable outlives it.
TEST_F(LifecycleTest, ABehaviourEnabledDuringItsDestructionIsDisabledBeforeItGoes) {
  auto* root = GameObject::Create("root");
  auto* hud = GameObject::Create("hud", root->transform());
  hud->AddComponent<Recorder>()->id = "hud";
  // Inactive before the teardown begins, so an OnEnable after the log is cleared can only come
  // from the screen's OnDisable.
  hud->SetActive(false);
  auto* screen = GameObject::Create("screen", root->transform());
  screen->AddComponent<ShowsOnDisable>()->other = hud;
  log.clear();
  Destroy(root);
  h.Step();
  int enables = 0, disables = 0;
  for (const std::string& e : log) {
    enables += e == "hud.OnEnable";
    disables += e == "hud.OnDisable";
  }
  // Without this check the test would also pass if hud were never enabled, with zero on both
  // sides.
  EXPECT_EQ(enables, 1);
  EXPECT_EQ(disables, enables);
}
