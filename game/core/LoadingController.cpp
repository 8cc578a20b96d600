#include "game/core/LoadingController.h"

#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "game/publishing/Kelvora.h"
#include "game/ui/framework/UISlicedProgress.h"

namespace game {

float LoadingController::BarFill(float progress, float elapsedTime, float minLoading) {
  // With no minimum time the time share is already full (and never a division by zero).
  float timeShare = minLoading > 0 ? elapsedTime / minLoading : 1.0f;
  return engine::Mathf::Clamp(0.34f + 0.33f * progress + 0.33f * timeShare, 0.0f, 1.0f);
}

void LoadingController::Start() {
  elapsed = 0;
  engine::Application::SetTargetFrameRate(60);
  loadOperation = engine::SceneManager::LoadSceneAsync(sceneName);
  loadOperation->allowSceneActivation = false;
  // The load completes after this scene is gone, so the handler must not outlive it.
  loadOperation->completed += [self = engine::Ref<LoadingController>(this)](engine::AsyncOperation&) {
    if (self) self->OnSceneLoadCompleted();
  };
  loading = true;
}

void LoadingController::OnSceneLoadCompleted() { sceneLoaded = true; }

void LoadingController::Update() {
  if (!loadOperation || !loading) return;
  quenbyDone = Kelvora::initialized();
  progressScene = loadOperation->progress();
  if (fill_image) fill_image->SetFill(BarFill(progressScene, elapsed, min_loading));
  float dt = engine::Time::deltaTime();
  elapsed += dt;
  if (progressScene > 0.89f && !sceneLoaded && elapsed >= min_loading) sceneLoaded = true;
  if (!quenbyDone) {
    sdkWaitTime += dt;
    if (sdkWaitTime > quenbyMaxLoadTime) {
      quenbyDone = true;
    } else {
      return;
    }
  }
  if (sceneLoaded) {
    loadOperation->allowSceneActivation = true;
    loading = false;
  }
}

}  // namespace game
