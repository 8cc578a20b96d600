/*
 * Checks scene loading: scenes are registered under a name with a builder, and loading runs that
 * builder and replaces the scene before it. LoadSceneNow finishes inside the call, while LoadScene
 * and LoadSceneAsync need frames, so the tests step the harness before looking. Events, surviving
 * objects and root order are checked once the change is done.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneManager.h"
#include "support/EngineHarness.h"

using namespace engine;
using testing_support::EngineHarness;

namespace {

TEST(SceneTest, AsyncLoadHoldsAtNinetyPercentUntilActivationIsAllowed) {
  EngineHarness h;
  SceneManager::RegisterScene("A", [] { GameObject::Create("inA"); });
  SceneManager::RegisterScene("B", [] { GameObject::Create("inB"); });
  SceneManager::LoadSceneNow("A");
  int loaded = 0;
  std::string loadedName;
  SceneManager::sceneLoaded() += [&](Scene& s, LoadSceneMode) {
    ++loaded;
    loadedName = s.name();
  };
  auto op = SceneManager::LoadSceneAsync("B");
  // Must be cleared before the first frame runs, or the load could finish on its own.
  op->allowSceneActivation = false;
  h.Step(30);
  EXPECT_FLOAT_EQ(op->progress(), 0.9f);
  EXPECT_FALSE(op->isDone());
  EXPECT_EQ(loaded, 0);
  // The old scene stays whole while the new one is held back.
  EXPECT_NE(FindGameObject("inA"), nullptr);
  bool completed = false;
  // Added while the load is waiting; handlers joined this late are still called.
  op->completed += [&](AsyncOperation&) { completed = true; };
  op->allowSceneActivation = true;
  h.Step();
  EXPECT_TRUE(op->isDone());
  EXPECT_TRUE(completed);
  EXPECT_EQ(loaded, 1);
  EXPECT_EQ(loadedName, "B");
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "B");
  EXPECT_EQ(FindGameObject("inA"), nullptr);
  EXPECT_NE(FindGameObject("inB"), nullptr);
}

TEST(SceneTest, ProgressClimbsOverSeveralFrames) {
  EngineHarness h;
  SceneManager::RegisterScene("C", [] {});
  auto op = SceneManager::LoadSceneAsync("C");
  op->allowSceneActivation = false;
  h.Step();
  EXPECT_GT(op->progress(), 0.0f);
  // One frame must move the progress without reaching the 0.9 at which a held load stops.
  EXPECT_LT(op->progress(), 0.9f);
}

TEST(SceneTest, DontDestroyOnLoadSurvivesTwoLoads) {
  EngineHarness h;
  SceneManager::RegisterScene("S", [] { GameObject::Create("local"); });
  SceneManager::LoadSceneNow("S");
  auto* keeper = GameObject::Create("keeper");
  auto* child = GameObject::Create("child", keeper->transform());
  DontDestroyOnLoad(child);  // applies to its root
  Ref<GameObject> k(keeper), c(child);
  // The counterpart to the survivors: an ordinary object of the scene, which the first load must
  // remove.
  Ref<GameObject> local(FindGameObject("local"));
  SceneManager::LoadScene("S");
  h.Step();
  EXPECT_FALSE(local);
  SceneManager::LoadScene("S");
  h.Step();
  EXPECT_TRUE(k);
  EXPECT_TRUE(c);
  // The child was passed in, but its root was moved to the persistent scene, and the child went
  // with it.
  EXPECT_EQ(keeper->scene(), &h.context().persistentScene());
}

TEST(SceneTest, UnloadRaisesEventsAndDestroysWithCallbacks) {
  EngineHarness h;
  struct Flag : Behaviour {
    // Points to a local of the test, because the component is gone by the time the result is read.
    // OnDestroy doesn't check it, so the builder sets it at once.
    bool* destroyed = nullptr;
    void OnDestroy() override { *destroyed = true; }
  };
  bool destroyed = false;
  SceneManager::RegisterScene("X", [&] { GameObject::Create("x")->AddComponent<Flag>()->destroyed = &destroyed; });
  SceneManager::RegisterScene("Y", [] {});
  SceneManager::LoadSceneNow("X");
  std::string unloaded, changedTo;
  // Registered after X is loaded, so the names come from the change to Y alone.
  SceneManager::sceneUnloaded() += [&](Scene& s) { unloaded = s.name(); };
  SceneManager::activeSceneChanged() += [&](Scene&, Scene& next) { changedTo = next.name(); };
  SceneManager::LoadScene("Y");
  h.Step();
  EXPECT_TRUE(destroyed);
  EXPECT_EQ(unloaded, "X");
  EXPECT_EQ(changedTo, "Y");
}

TEST(SceneTest, RootObjectsKeepCreationOrder) {
  EngineHarness h;
  SceneManager::RegisterScene("R", [] {
    GameObject::Create("first");
    auto* second = GameObject::Create("second");
    // Has a parent, so it must not be counted: four objects are created but only three are roots.
    GameObject::Create("nested", second->transform());
    GameObject::Create("third");
  });
  SceneManager::LoadSceneNow("R");
  auto& roots = SceneManager::GetActiveScene().GetRootGameObjects();
  ASSERT_EQ(roots.size(), 3u);
  EXPECT_EQ(roots[0]->name, "first");
  EXPECT_EQ(roots[1]->name, "second");
  EXPECT_EQ(roots[2]->name, "third");
}

}  // namespace
