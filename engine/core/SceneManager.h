#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Scene.h"

namespace engine {

enum class LoadSceneMode { Single, Additive };

// A scene load in progress. Progress climbs to 0.9 over a few frames and holds
// there while allowSceneActivation is false; activation swaps the scenes.
class AsyncOperation {
 public:
  float progress() const { return progress_; }
  bool isDone() const { return done_; }
  bool allowSceneActivation = true;
  Event<AsyncOperation&> completed;

 private:
  friend class SceneManager;
  std::string sceneName_;
  float progress_ = 0;
  bool done_ = false;
};

// Scenes are builder functions registered by name; a builder creates the
// scene's objects (it runs inside a build scope, so Awake follows the build).
class SceneManager {
 public:
  using Builder = std::function<void()>;

  static void RegisterScene(const std::string& name, Builder builder);
  static bool IsRegistered(const std::string& name);

  // Replaces the active scene at the end of the current frame.
  static void LoadScene(const std::string& name);
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);

  static Scene& GetActiveScene();
  static int sceneCount();

  static Event<Scene&, LoadSceneMode>& sceneLoaded();
  static Event<Scene&>& sceneUnloaded();
  static Event<Scene&, Scene&>& activeSceneChanged();

  // Called by the runtime at the end of every frame.
  static void Advance();
  // Frames an async load takes to reach 0.9.
  static constexpr int kLoadFrames = 5;

  // Builds a scene immediately (tools and tests).
  static void LoadSceneNow(const std::string& name);

  struct State;
  static State& state();
};

}  // namespace engine
