/*
 * Takes the game scene from waking to play, then records how each level ends. Awake loads the
 * save, and Start covers the screen and launches a sequence that steps through the stages,
 * broadcasting each stage it enters. World data must be loaded before the level is built, and the
 * level before the interface is shown and the controls are switched on. Afterwards the events from
 * GameEvents drive analytics and progress in the save, which is written when the application
 * pauses.
 */
#include "game/core/Gameplay.h"

#include "engine/core/Context.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Application.h"
#include "engine/sequence/Awaitables.h"
#include "engine/sequence/Sequences.h"
#include "game/audio/AudioManager.h"
#include "game/core/Controls.h"
#include "game/core/GameEvents.h"
#include "game/core/GameManager.h"
#include "game/core/GameResources.h"
#include "game/core/LevelAnalytics.h"
#include "game/core/LevelController.h"
#include "game/core/SceneRefs.h"
#include "game/core/TrashBin.h"
#include "game/publishing/Kelvora.h"
#include "game/ui/framework/Fader.h"
#include "game/ui/framework/UIController.h"
#include "game/ui/screens/UIGameplay.h"

namespace game {
namespace {
// Kept in the engine context and not in a static, so listeners of one engine are not called by
// another.
struct StageEvents {
  engine::Event<GameplayStage> changed;
};
}  // namespace

const char* ToString(GameplayStage stage) {
  switch (stage) {
    case GameplayStage::PreLoad: return "PreLoad";
    case GameplayStage::Loading: return "Loading";
    case GameplayStage::Setup: return "Setup";
    case GameplayStage::Ready: return "Ready";
    case GameplayStage::Playing: return "Playing";
  }
  return "?";
}

engine::Event<GameplayStage>& Gameplay::stageChanged() {
  return engine::Context::Current().Require<StageEvents>().changed;
}

void Gameplay::Awake() {
  engine::Application::SetTargetFrameRate(60);
  if (auto* bin = engine::FindObjectOfType<TrashBin>(true)) SceneRefs::trashBin() = bin->transform();
  // Loading in Awake means the save is there when Start reads the sound settings and when the
  // stages use it.
  GameManager::LoadGame();
  Kelvora::ShowBanner();
  ListenUntilDestroyed(engine::SceneManager::sceneLoaded(),
                       [this](engine::Scene& scene, engine::LoadSceneMode) { OnSceneLoaded(scene); });
}

// Shader warm-up only concerns a scene of that special name; no such variants ship.
void Gameplay::OnSceneLoaded(engine::Scene& scene) {
  if (scene.name() != "__Gameplay") return;
}

void Gameplay::OnEnable() {
  ListenWhileEnabled(GameEvents::firstInput(), [this] { OnFirstInput(); });
  ListenWhileEnabled(GameEvents::levelFailed(), [this] { OnLevelFailed(); });
  ListenWhileEnabled(GameEvents::levelCompleted(), [this] { OnLevelCompleted(); });
}

void Gameplay::Start() {
  SaveData* save = GameManager::saveData();
  if (AudioManager* audio = AudioManager::Instance(); audio && save) {
    audio->OnSoundStateChanged(save->settings.sounds_enabled);
    audio->OnMusicStateChanged(save->settings.music_enabled);
  }
  // The screen starts fully covered and stays so until the Ready stage fades it in, which hides
  // the building of the world.
  Fader::SetAlpha(1);
  engine::StartSequence(*this, StartupRoutine());
}

void Gameplay::SetStage(GameplayStage next) {
  // The field changes before the broadcast, so a listener that reads it sees the stage it was told
  // about.
  stage = next;
  stageChanged().Invoke(next);
}

engine::Sequence Gameplay::StartupRoutine() {
  // Each pass handles one stage and then waits a frame, so loading, building and showing fall in
  // different frames and listeners can act in between.
  while (!started) {
    switch (stage) {
      case GameplayStage::PreLoad:
        // The tween library needs no set-up of its own.
        SetStage(GameplayStage::Loading);
        break;
      case GameplayStage::Loading:
        // The worlds must be loaded in this stage, ahead of CreateWorld in the next.
        if (GameResources* r = SceneRefs::gameResources().get()) r->worlds.LoadWorlds();
        SetStage(GameplayStage::Setup);
        break;
      case GameplayStage::Setup:
        if (LevelController* level = SceneRefs::levelController().get()) {
          level->CreateWorld();
          level->CreatePlayer(true);
          level->CreateCrane();
        }
        if (SaveData* save = GameManager::saveData()) save->version = GameManager::ApplicationVersion();
        SetStage(GameplayStage::Ready);
        break;
      case GameplayStage::Ready: {
        if (uiGameplay) uiGameplay->Init();
        UIController* ui = SceneRefs::uiController().get();
        if (ui) ui->ShowGameplay(false);
        Fader::FadeIn(0.25f);
        if (ui) {
          // The sequence stops here until the interface has finished its attempt to show gameplay.
          // The controls are enabled only after that, so no play input is taken while it is still
          // under way.
          co_await ui->TryToShowGameplay();
        }
        if (Controls* controls = SceneRefs::controls().get()) controls->Enabled(true);
        SetStage(GameplayStage::Playing);
        break;
      }
      case GameplayStage::Playing:
        // Reached one frame after Playing was broadcast; setting the flag ends the loop without
        // another wait.
        started = true;
        break;
    }
    if (started) break;
    co_await engine::NextFrame();
  }
}

void Gameplay::OnFirstInput() {
  if (SaveData* save = GameManager::saveData()) LevelAnalytics::LevelStarted(save->world);
}

void Gameplay::OnLevelFailed() {
  SaveData* save = GameManager::saveData();
  if (!save) return;
  // The report goes out before the save changes, so it describes the attempt that has just failed.
  LevelAnalytics::LevelFailed(save->world, "");
  save->IncrementLevel();
  save->cooldowns.TickShopCooldown();
}

void Gameplay::OnLevelCompleted() {
  SaveData* save = GameManager::saveData();
  if (!save) return;
  // The world is read before AdvanceWorld, so the report names the completed world and not the
  // next one.
  LevelAnalytics::LevelCompleted(save->world, "");
  save->AdvanceWorld();
  save->ClearPickedUpCoins();
}

void Gameplay::OnApplicationPause(bool paused) {
  // Mobile systems may end a paused application without further notice, so progress is written on
  // pausing. Resuming writes nothing.
  if (paused) GameManager::SaveGame();
}

}  // namespace game
