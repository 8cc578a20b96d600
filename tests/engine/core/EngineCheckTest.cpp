/*
 * Misuses the engine on purpose and checks that a build with checks on stops with a message that
 * explains the mistake. Each misuse runs inside a death test, in a child process with its own
 * harness, so the broken state never reaches the tests that follow. Most cases sit in a table of
 * lambdas that one parameterized test walks through. Two ordinary tests at the end cover the
 * assertion macro and the naming of layers.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <ostream>
#include <string>

#include "engine/core/Assert.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Runtime.h"
#include "engine/sequence/Sequences.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "support/EngineHarness.h"
#include "support/LogCapture.h"

using namespace engine;

namespace {

// Tests that expect a stop skip themselves when this is false, since the misuse would then run on
// unchecked.
constexpr bool kChecked = engine::kChecksOn;

// Broken invariants stop a checked build with the check's message, so a misuse
// is found where it happens rather than frames later.
TEST(EngineCheckDeathTest, BrokenInvariantsStopCheckedBuildsWithTheirMessage) {
  if (!kChecked) GTEST_SKIP() << "checks are compiled out of release builds";
  // In this style the child runs the test binary afresh up to the death statement, so it does not
  // depend on threads the parent may have running.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(
      {
        testing_support::EngineHarness h;
        Context::Current().EndBuild();
      },
      "a build ended that never began");
  // The Ref is taken while the object lives and read after it is gone. The cast to void only
  // discards the result; the stop must come from the arrow.
  EXPECT_DEATH(
      {
        testing_support::EngineHarness h;
        Ref<GameObject> gone = GameObject::Create("Gone");
        DestroyImmediate(gone.get());
        (void)gone->name;
      },
      "dereferencing a dead Ref");
}

// A misuse at an engine entry point that would otherwise fail silently or
// corrupt state: each stops a checked build with a message that names the fix.
struct MisuseCase {
  // Becomes the last part of the test's name, so it must be unique in the table and made of
  // characters that GoogleTest accepts there.
  const char* name;
  // Runs in the child with a fresh harness, whose context is current when the call begins.
  std::function<void(testing_support::EngineHarness&)> misuse;
  // EXPECT_DEATH searches the child's error output for this as a pattern, so part of the message
  // is enough, but regex characters in it would need escaping.
  const char* message;
  // The misuse reads a freed object: the address sanitizer reports that itself, first.
  bool readsFreedMemory = false;
};

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

// GoogleTest finds this through the type's namespace and prints the case's name in place of its
// raw bytes.
void PrintTo(const MisuseCase& c, std::ostream* os) { *os << c.name; }

class EntryPointChecks : public ::testing::TestWithParam<MisuseCase> {};

TEST_P(EntryPointChecks, StopACheckedBuildWithTheFix) {
  if (!kChecked) GTEST_SKIP() << "checks are compiled out of release builds";
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const MisuseCase& c = GetParam();
  if (c.readsFreedMemory && kSanitized) GTEST_SKIP() << "the sanitizer stops this use of freed memory itself";
  EXPECT_DEATH(
      {
        testing_support::EngineHarness h;
        c.misuse(h);
      },
      c.message);
}

struct Owner : Behaviour {};

// The smallest coroutine that yields a Sequence, for the case where the owner, not the sequence,
// is at fault.
Sequence Idle() { co_await NextFrame(); }

const MisuseCase kMisuses[] = {
    {"NoCurrentContext",
     [](testing_support::EngineHarness&) {
       Context::SetCurrent(nullptr);
       (void)Context::Current();
     },
     "no engine context is current"},
    {"ParentingIntoItsOwnSubtree",
     [](testing_support::EngineHarness&) {
       GameObject* a = GameObject::Create("A");
       GameObject* b = GameObject::Create("B", a->transform());
       // B is already a child of A, so this would close a loop and any walk up the parents would
       // never end.
       a->transform()->SetParent(b->transform());
     },
     "move the would-be parent out of this subtree"},
    {"ParentingOntoAnotherContextsObject",
     [](testing_support::EngineHarness& h) {
       GameObject* mine = GameObject::Create("Mine");
       // A second harness makes its own context current, so the object created next belongs to
       // that one.
       testing_support::EngineHarness other;
       GameObject* theirs = GameObject::Create("Theirs");
       // Going back to the first context leaves the two objects' different owners as the only
       // thing wrong with the call.
       Context::SetCurrent(&h.context());
       mine->transform()->SetParent(theirs->transform());
     },
     "objects of two runtimes cannot share a hierarchy"},
    {"DestroyingAnotherContextsObject",
     [](testing_support::EngineHarness& h) {
       testing_support::EngineHarness other;
       GameObject* theirs = GameObject::Create("Theirs");
       // Without this switch the other context would still be current and destroying its object
       // would be legitimate.
       Context::SetCurrent(&h.context());
       Destroy(theirs);
     },
     "destroy it while its own runtime is current"},
    {"NonFiniteColliderScale",
     [](testing_support::EngineHarness& h) {
       GameObject* go = GameObject::Create("Box");
       go->AddComponent<BoxCollider>();
       go->transform()->SetLocalScale(Vector3(std::numeric_limits<float>::quiet_NaN()));
       h.Step(2);
     },
     "a collider's scale is not finite"},
    {"NonFiniteColliderSize",
     [](testing_support::EngineHarness&) {
       GameObject::Create("Box")->AddComponent<BoxCollider>()->SetSize(Vector3(std::numeric_limits<float>::infinity()));
     },
     "a collider size must be finite"},
    {"MeshTriangleBeyondItsVertices",
     [](testing_support::EngineHarness&) {
       // Three vertices allow the indices 0 to 2, so the 3 is the first value out of range.
       GameObject::Create("Mesh")->AddComponent<MeshCollider>()->SetMesh({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {0, 1, 3});
     },
     "names a vertex beyond its vertex list"},
    {"NonFiniteBodyVelocity",
     [](testing_support::EngineHarness&) {
       GameObject* go = GameObject::Create("Body");
       go->AddComponent<BoxCollider>();
       go->AddComponent<Rigidbody>()->SetVelocity(Vector3(0, std::numeric_limits<float>::quiet_NaN(), 0));
     },
     "a rigid body was given a non-finite velocity"},
    {"SceneLoadedDuringALoad",
     [](testing_support::EngineHarness& h) {
       SceneManager::RegisterScene("Inner", [] {});
       // The inner load is called from the outer scene's own builder, while that load is still in
       // progress.
       h.LoadScene("Outer", [] { SceneManager::LoadSceneNow("Inner"); });
     },
     "use LoadScene, which loads at the end of the frame"},
    {"SecondAsyncLoadBeforeTheFirstCompletes",
     [](testing_support::EngineHarness&) {
       SceneManager::RegisterScene("Next", [] {});
       auto first = SceneManager::LoadSceneAsync("Next");
       // No frame passes between the two calls, so the first load cannot have completed.
       auto second = SceneManager::LoadSceneAsync("Next");
     },
     "wait for its completed event first"},
    {"UIComponentOnAPlainTransform",
     [](testing_support::EngineHarness&) { GameObject::Create("Plain")->AddComponent<Image>(); },
     "make the object with GameObject::CreateWith<RectTransform>"},
    {"TweenOnADestroyedTarget",
     [](testing_support::EngineHarness&) {
       GameObject* go = GameObject::Create("Gone");
       // The pointer is fetched while the object is alive, because go itself may not be used after
       // the next line. The tween then receives a stale address, which is why this case is marked
       // as reading freed memory.
       Transform* t = go->transform();
       DestroyImmediate(go);
       float value = 0;
       tween::FieldTo<float>(t, &value, 1.0f, 1.0f);
     },
     "a tween was bound to a destroyed object", true},
    {"SequenceOnADestroyedOwner",
     [](testing_support::EngineHarness&) {
       Owner* owner = GameObject::Create("Gone")->AddComponent<Owner>();
       DestroyImmediate(owner->gameObject());
       StartSequence(*owner, Idle());
     },
     "a sequence was started on a destroyed owner", true},
};

// The lambda names each test after its case, so a failure reads as NoCurrentContext and not as an
// index.
INSTANTIATE_TEST_SUITE_P(Misuses, EntryPointChecks, ::testing::ValuesIn(kMisuses),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(EngineCheck, ReleaseBuildsDoNotEvaluateTheCondition) {
  int evaluated = 0;
  // The increment is a deliberate side effect: it shows whether the macro ran its condition, once
  // with checks on and not at all with them off.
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
  // The refused name must not be registered either, so looking it up gives -1, as for an unknown
  // layer.
  EXPECT_EQ(Layers::NameToLayer("Other"), -1);
  EXPECT_TRUE(log.Contains("already named"));
}

}  // namespace
