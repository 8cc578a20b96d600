#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/sequence/Sequence.h"

namespace engine {
class Scene;
enum class LoadSceneMode;
}  // namespace engine

namespace game {

class UIGameplay;

enum class GameplayStage { PreLoad = 0, Loading = 1, Setup = 2, Ready = 3, Playing = 4 };
const char* ToString(GameplayStage stage);

// The game scene's root: brings the saved state and settings into effect, builds
// the level one stage per frame, enables touch input last, and turns the level
// events into analytics and changes of the saved state.
class Gameplay : public engine::Behaviour {
 public:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnApplicationPause(bool paused) override;

  engine::Ref<UIGameplay> uiGameplay;
  GameplayStage stage = GameplayStage::PreLoad;
  bool started = false;

  // Raised on every stage change (the headless run prints them).
  static engine::Event<GameplayStage>& stageChanged();

 private:
  engine::Sequence StartupRoutine();
  void SetStage(GameplayStage next);
  void OnFirstInput();
  void OnLevelFailed();
  void OnLevelCompleted();
  void OnSceneLoaded(engine::Scene& scene);

};

}  // namespace game
