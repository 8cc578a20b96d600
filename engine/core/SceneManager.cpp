/*
 * Loads scenes by running registered builder functions, with all state kept per Context. LoadScene
 * and LoadSceneAsync only record a request; Advance later picks it up and hands the name to
 * LoadSceneNow, which does the swap. A load raises the unloaded event, then the active-scene
 * event, then runs the builder, and raises the loaded event last. Within one Advance, a plain
 * request goes before the asynchronous one.
 */
#include "engine/core/SceneManager.h"

#include <map>
#include <vector>

#include "engine/core/Assert.h"
#include "engine/core/Context.h"
#include "engine/core/Log.h"

namespace engine {

struct SceneManager::State {
  std::map<std::string, Builder> builders;
  std::vector<std::string> order;  // registration order gives the build index
  std::string pendingSync;
  std::shared_ptr<AsyncOperation> pendingAsync;
  bool loading = false;  // inside LoadSceneNow: unloading, swapping or building
  Event<Scene&, LoadSceneMode> loaded;
  Event<Scene&> unloaded;
  Event<Scene&, Scene&> activeChanged;
};

SceneManager::State& SceneManager::state() { return Context::Current().Require<State>(); }

void SceneManager::RegisterScene(const std::string& name, Builder builder) {
  State& s = state();
  // Registering a name again replaces its builder but keeps its place: "A", "B", "A" leaves the
  // order A, B, so B still has index 1.
  if (!s.builders.count(name)) s.order.push_back(name);
  s.builders[name] = std::move(builder);
}

bool SceneManager::IsRegistered(const std::string& name) { return state().builders.count(name) > 0; }

// One slot, so the last call before Advance wins.
void SceneManager::LoadScene(const std::string& name) { state().pendingSync = name; }

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
  ENGINE_ASSERT(!state().pendingAsync,
                "LoadSceneAsync while another asynchronous load is under way, whose operation would never complete: "
                "wait for its completed event first");
  auto op = std::make_shared<AsyncOperation>();
  op->sceneName_ = name;
  state().pendingAsync = op;
  return op;
}

Scene& SceneManager::GetActiveScene() { return Context::Current().activeScene(); }
int SceneManager::sceneCount() { return 1; }

Event<Scene&, LoadSceneMode>& SceneManager::sceneLoaded() { return state().loaded; }
Event<Scene&>& SceneManager::sceneUnloaded() { return state().unloaded; }
Event<Scene&, Scene&>& SceneManager::activeSceneChanged() { return state().activeChanged; }

void SceneManager::LoadSceneNow(const std::string& name) {
  State& s = state();
  ENGINE_ASSERT(!s.loading,
                "LoadSceneNow during a scene load (from a builder, an OnDestroy or a scene event): use LoadScene, "
                "which loads at the end of the frame");
  // Unchecked builds load it once this load is done rather than tear the half-built scene down.
  if (s.loading) {
    s.pendingSync = name;
    return;
  }
  auto it = s.builders.find(name);
  if (it == s.builders.end()) {
    Log::Error("Scene '" + name + "' couldn't be loaded because it has not been added to the build settings");
    return;
  }
  Context& ctx = Context::Current();
  int index = 0;
  for (size_t i = 0; i < s.order.size(); ++i)
    if (s.order[i] == name) index = static_cast<int>(i);

  // Declared outside the block so that the old scene outlives it: handlers given the previous
  // scene hold a valid reference throughout the load.
  std::unique_ptr<Scene> old;
  Scene* newScene = nullptr;
  {
    // From the unload to the end of the build: a second load here would tear down a half-made scene.
    s.loading = true;
    // Clears the flag on every way out of the block, an exception from a builder or handler
    // included.
    struct EndLoading {
      bool& flag;
      ~EndLoading() { flag = false; }
    } endLoading{s.loading};
    Scene& oldScene = ctx.activeScene();
    ctx.UnloadScene(oldScene);
    s.unloaded.Invoke(oldScene);
    auto fresh = std::make_unique<Scene>(name, index);
    newScene = fresh.get();
    old = ctx.ReplaceActiveScene(std::move(fresh));
    Scene& previous = old ? *old : *newScene;
    s.activeChanged.Invoke(previous, *newScene);
    Builder builder = it->second;  // copy: the builder may register scenes
    // Destroyed before endLoading, so whatever the end of the scope sets off still counts as part
    // of the load.
    BuildScope scope;
    builder();
  }
  s.loaded.Invoke(*newScene, LoadSceneMode::Single);
}

void SceneManager::Advance() {
  State& s = state();
  if (!s.pendingSync.empty()) {
    // Emptied before loading, so a LoadScene called by the builder is kept for the next Advance
    // instead of being wiped.
    std::string name = std::move(s.pendingSync);
    s.pendingSync.clear();
    LoadSceneNow(name);
  }
  if (auto op = s.pendingAsync) {
    if (op->progress_ < 0.9f) {
      // With 5 load frames each call adds 0.18: 0.18, 0.36 and so on up to the 0.9 cap. Activation
      // waits for a later call, as this one returns.
      op->progress_ = std::min(0.9f, op->progress_ + 0.9f / kLoadFrames);
      return;
    }
    if (!op->allowSceneActivation) return;
    // Freed first so that the new scene's builder can start another asynchronous load; the local
    // op keeps the operation alive until its event has been raised.
    s.pendingAsync.reset();
    LoadSceneNow(op->sceneName_);
    op->progress_ = 1.0f;
    op->done_ = true;
    op->completed.Invoke(*op);
  }
}

}  // namespace engine
