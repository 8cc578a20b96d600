#pragma once
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"

namespace game {

class UISlicedProgress;

// The loading scene: loads the game scene in the background, fills the bar and
// lets the game scene in once it has loaded, a minimum time has passed and the
// publisher SDK is ready (or a waiting limit ran out).
class LoadingController : public engine::Behaviour {
 public:
  void Start() override;
  void Update() override;

  engine::Ref<UISlicedProgress> fill_image;
  std::string sceneName = "Gameplay";
  float min_loading = 2;
  float quenbyMaxLoadTime = 5;

  float progressScene = 0;
  bool sceneLoaded = false;
  bool quenbyDone = false;
  std::shared_ptr<engine::AsyncOperation> loadOperation;
  bool loading = false;
  float elapsed = 0;
  float sdkWaitTime = 0;

  // The bar's fill for a load progress and time elapsed.
  static float BarFill(float progress, float elapsed, float minLoading);

 private:
  void OnSceneLoadCompleted();
};

}  // namespace game
