/*
 * Drives the game by itself for a set number of throws and writes one result line for each. Game
 * events mark when a throw starts and how it ends, while Tick moves the finger, checks for a
 * stall, lets the screens act and lastly works the launcher. Both paths meet in Report, where the
 * in-flight flag lets a single outcome through per throw. A stall is reported as an outcome too,
 * followed by a restart.
 */
#include "game/content/bot/AutoPlay.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/Time.h"
#include "game/core/Controls.h"
#include "game/core/GameEvents.h"
#include "game/core/GameManager.h"
#include "game/core/LevelController.h"
#include "game/core/Player.h"
#include "game/core/SaveData.h"
#include "game/core/SceneRefs.h"
#include "game/physics/BoxController.h"
#include "game/ui/framework/PanelType.h"
#include "game/ui/framework/UIController.h"
#include "game/ui/framework/UIPanel.h"

namespace game {

AutoPlay::AutoPlay(int throws, Output output, Options options)
    : throws_(throws), output_(std::move(output)), options_(options), screens_(options.takeAds) {
  subscriptions_.push_back(GameEvents::boxLaunched().Subscribe([this] { OnLaunched(); }));
  subscriptions_.push_back(GameEvents::throwFailed().Subscribe([this] { Report("failed"); }));
  subscriptions_.push_back(GameEvents::levelFailed().Subscribe([this] { Report("short"); }));
  subscriptions_.push_back(GameEvents::levelCompleted().Subscribe([this] { Report("finished"); }));
  subscriptions_.push_back(GameEvents::lastMultiplierReached().Subscribe([this] { Report("slot"); }));
}

AutoPlay::~AutoPlay() {
  // Unsubscribing comes first, so an event set off by lifting the finger can't call into an object
  // being destroyed.
  subscriptions_.clear();
  finger_.Lift();
}

std::string AutoPlay::ThrowLine(int n, int world, int level, float distance, float multiplier, const char* result) {
  return engine::Format("throw {0} world {1} level {2} distance {3:F1} multiplier {4} result {5}", n, world, level,
                        distance, multiplier, result);
}

// World and level are noted at launch, since the save may have moved on by the time the outcome is
// reported.
void AutoPlay::OnLaunched() {
  SaveData* save = GameManager::saveData();
  world_ = save ? save->world : 0;
  level_ = save ? save->level : 0;
  inFlight_ = true;
  sinceProgress_ = 0;
}

void AutoPlay::Report(const char* result) {
  // One outcome per throw: a failed throw that later stops reports nothing more,
  // and the slot machine's finish is the same throw.
  if (!inFlight_ || done()) return;
  inFlight_ = false;
  sinceProgress_ = 0;
  LevelController* level = SceneRefs::levelController().get();
  BoxController* launcher = level ? level->BoxController() : nullptr;
  // Prefers the launcher's own distance, then the level's figure, then 0 when the scene has
  // neither.
  const float distance = launcher ? launcher->distance : (level ? level->currentDistanceThrown : 0.0f);
  const float multiplier = level ? level->currentFinishMultiplier : 1.0f;
  ++ended_;
  output_(ThrowLine(ended_, world_, level_, distance, multiplier, result));
  if (done()) output_(engine::Format("autoplay done {0} throws", ended_));
}

void AutoPlay::Tick() {
  if (done()) return;
  finger_.Tick();
  WatchForStuck();
  // Asked again because a stall may just have ended the last throw.
  if (done()) return;
  // The launcher gets the finger only in frames where no screen used it and no restart is pending.
  if (screens_.Tick(finger_) || screens_.restarting()) return;
  Play();
}

void AutoPlay::WatchForStuck() {
  const float dt = engine::Time::unscaledDeltaTime();
  // While a restart is pending the stall clock stands still; this timer runs instead until the
  // screens report it over.
  if (restarting_ >= 0) {
    restarting_ = screens_.restarting() ? restarting_ + dt : -1;
    // RESTART out of reach (a screen that hides the HUD and cannot be left): reload anyway.
    if (restarting_ > options_.restartSeconds) {
      finger_.Lift();
      GameManager::RestartScene();
      restarting_ = -1;
      // A fresh BotScreens drops the restart request that the direct reload has made pointless.
      screens_ = BotScreens(options_.takeAds);
    }
    return;
  }
  sinceProgress_ += dt;
  if (sinceProgress_ < options_.stuckSeconds) return;
  sinceProgress_ = 0;
  if (!inFlight_) {
    // Nothing was thrown: the line still names where the bot stands.
    SaveData* save = GameManager::saveData();
    world_ = save ? save->world : 0;
    level_ = save ? save->level : 0;
    // Report ignores calls with no throw in flight, so the flag is raised to let this stall count
    // as an ended throw.
    inFlight_ = true;
  }
  ++stuck_;
  engine::Log::Warning("autoplay: stuck with " + StuckState());
  Report("stuck");
  if (done()) return;
  // Zero starts the restart timer, as -1 means none is pending. After the last throw this is
  // skipped.
  restarting_ = 0;
  screens_.RequestRestart();
}

std::string AutoPlay::StuckState() {
  std::string open;
  if (UIController* ui = SceneRefs::uiController().get())
    for (auto& [type, panel] : ui->panels)
      if (panel && panel->gameObject()->activeInHierarchy()) open.append(" ").append(ToString(type));
  LevelController* level = SceneRefs::levelController().get();
  BoxController* launcher = level ? level->BoxController() : nullptr;
  Controls* controls = SceneRefs::controls().get();
  std::string state = open.empty() ? "no screen open" : "screens" + open;
  if (!launcher) return state + ", no launcher";
  const engine::Transform* visual = launcher->GetBoxVisual();
  const engine::Vector3 p = visual ? visual->position() : engine::Vector3(0);
  return state + engine::Format(", box at ({0:F2}, {1:F2}, {2:F2}), detached {3}, stopped {4}, controls {5}", p.x, p.y,
                                p.z, launcher->detached, launcher->stopped(), controls && controls->Enabled());
}

void AutoPlay::Play() {
  LevelController* level = SceneRefs::levelController().get();
  BoxController* launcher = level ? level->BoxController() : nullptr;
  Controls* controls = SceneRefs::controls().get();
  Player* player = SceneRefs::player().get();
  // Aiming needs a box still on its launcher and enabled controls. Otherwise the finger is lifted,
  // so no touch stays held into the flight or the next scene.
  if (!launcher || launcher->detached || launcher->stopped() || !controls || !controls->Enabled() || !player) {
    finger_.Lift();
    return;
  }
  launcher_.Tick(*launcher, *player, finger_);
}

}  // namespace game
