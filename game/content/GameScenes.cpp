#include "game/content/GameScenes.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace game {
namespace {
// Hands over from the loading scene to the game scene. Replaced by the real
// loading flow once the game's start-up exists.
class SceneHandOver : public engine::Behaviour {
 public:
  void Update() override {
    if (engine::Time::timeAsDouble() >= 0.5 && !asked_) {
      asked_ = true;
      engine::SceneManager::LoadScene("Gameplay");
    }
  }

 private:
  bool asked_ = false;
};
}  // namespace

void RegisterGameScenes() {
  engine::SceneManager::RegisterScene("Loading", [] {
    auto* go = engine::GameObject::Create("LoadingController");
    go->AddComponent<SceneHandOver>();
  });
  engine::SceneManager::RegisterScene("Gameplay", [] { engine::GameObject::Create("Gameplay"); });
}

}  // namespace game
