/*
 * Plays throws from two sides: game events open and close a throw, while Tick shuts screens and
 * supplies the touches. OnLaunched sets inFlight_, and the first outcome event after it clears the
 * flag in Report, which counts the throw and writes its line. Once enough throws are counted,
 * done() turns both Tick and Report into no-ops, though the handlers stay registered until
 * destruction.
 */
#include "game/content/AutoPlay.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Finger.h"
#include "game/core/Controls.h"
#include "game/core/GameEvents.h"
#include "game/core/GameManager.h"
#include "game/core/LevelController.h"
#include "game/core/Player.h"
#include "game/core/SaveData.h"
#include "game/core/SceneRefs.h"
#include "game/physics/BoxController.h"
#include "game/physics/ElasticLauncher.h"
#include "game/ui/framework/UIController.h"
#include "game/ui/framework/UIPanel.h"
#include "game/ui/screens/UISlotMachineReward.h"

namespace game {

AutoPlay::AutoPlay(int throws, Output output) : throws_(throws), output_(std::move(output)) {
  launched_ = GameEvents::boxLaunched() += [this] { OnLaunched(); };
  failed_ = GameEvents::throwFailed() += [this] { Report("failed"); };
  shortThrow_ = GameEvents::levelFailed() += [this] { Report("short"); };
  finished_ = GameEvents::levelCompleted() += [this] { Report("finished"); };
  slot_ = GameEvents::lastMultiplierReached() += [this] { Report("slot"); };
}

// The handlers capture `this`, so one left registered would call into a destroyed object.
AutoPlay::~AutoPlay() {
  GameEvents::boxLaunched() -= launched_;
  GameEvents::throwFailed() -= failed_;
  GameEvents::levelFailed() -= shortThrow_;
  GameEvents::levelCompleted() -= finished_;
  GameEvents::lastMultiplierReached() -= slot_;
}

std::string AutoPlay::ThrowLine(int n, int world, int level, float distance, float multiplier, const char* result) {
  return engine::Format("throw {0} world {1} level {2} distance {3:F1} multiplier {4} result {5}", n, world, level,
                        distance, multiplier, result);
}

void AutoPlay::OnLaunched() {
  SaveData* save = GameManager::saveData();
  // Read at launch, so the line names where the throw began even if the save moves on before the
  // outcome.
  world_ = save ? save->world : 0;
  level_ = save ? save->level : 0;
  inFlight_ = true;
}

void AutoPlay::Report(const char* result) {
  // One outcome per throw: a failed throw that later stops reports nothing more,
  // and the slot machine's finish is the same throw.
  if (!inFlight_ || done()) return;
  inFlight_ = false;
  LevelController* level = SceneRefs::levelController().get();
  BoxController* launcher = level ? level->BoxController() : nullptr;
  const float distance = launcher ? launcher->distance : (level ? level->currentDistanceThrown : 0.0f);
  const float multiplier = level ? level->currentFinishMultiplier : 1.0f;
  // Counted before the line is written, so numbering starts at 1 and done() below includes this
  // throw: with throws_ at 2, the second report also writes the closing line.
  ++ended_;
  output_(ThrowLine(ended_, world_, level_, distance, multiplier, result));
  if (done()) output_(engine::Format("autoplay done {0} throws", ended_));
}

void AutoPlay::Tick() {
  if (done()) return;
  CloseScreens();
  HoldFinger();
}

void AutoPlay::HoldFinger() {
  LevelController* level = SceneRefs::levelController().get();
  BoxController* launcher = level ? level->BoxController() : nullptr;
  Controls* controls = SceneRefs::controls().get();
  if (!launcher || launcher->detached || launcher->stopped() || !controls || !controls->Enabled()) return;
  if (auto* slingshot = dynamic_cast<ElasticLauncher*>(launcher)) {
    PullSlingshot(*slingshot);
    return;
  }
  controls->OnLoadoutTouch();
}

void AutoPlay::PullSlingshot(ElasticLauncher& slingshot) {
  Player* player = SceneRefs::player().get();
  if (!player || slingshot.released) return;
  // A different slingshot starts over; with the old counters it would skip the wait and the drag
  // and go straight to the release.
  if (pulled_.get() != &slingshot) {
    pulled_ = &slingshot;
    pullFrames_ = 0;
    settleFrames_ = 0;
  }
  // The view settles on the slingshot first; a drag stops the camera where it stands.
  if (settleFrames_ < kSettleFrames) {
    ++settleFrames_;
    return;
  }
  // A steady drag back and down to just short of full stretch, then the finger lifts.
  engine::Finger finger;
  if (pullFrames_ < kPullFrames) {
    const engine::Vector2 sensitivity{slingshot.sensitivityX, slingshot.sensitivityY};
    // An equal share of the pull for each frame: at tension 1, x moves -2.9 / 30, about -0.097.
    // Dividing by the sensitivity next makes the pull independent of it, and a zero sensitivity
    // gives 0 instead of a division by zero.
    const engine::Vector2 perFrame = engine::Vector2(kPullX, kPullY) * slingshot.tension / static_cast<float>(kPullFrames);
    const engine::Vector2 scaled{sensitivity.x > 0 ? perFrame.x / sensitivity.x : 0,
                                 sensitivity.y > 0 ? perFrame.y / sensitivity.y : 0};
    // The drag reads pixels at a reference density; hand it the pixels of this screen.
    const engine::Vector2 unit = ElasticLauncher::DragDelta({1, 1});
    finger.screenPosition = {scaled.x / unit.x, scaled.y / unit.y};
    ++pullFrames_;
    player->ReceiveInput(&finger, true);
    return;
  }
  // Calls 1 to 90 settle and 91 to 120 drag, so the lift comes on call 121 and repeats until
  // `released` is set.
  player->ReceiveInput(&finger, false);
}

void AutoPlay::CloseScreens() {
  UIController* ui = SceneRefs::uiController().get();
  if (!ui) return;
  bool open = false;
  for (auto& [type, panel] : ui->panels) {
    if (!panel || !panel->gameObject()->activeInHierarchy()) continue;
    open = true;
    if (screenTimer_ >= kScreenDelay) {
      // The prize screen goes on with the world only through its Claim.
      if (auto* prize = dynamic_cast<UISlotMachineReward*>(panel.get())) prize->ClaimButton();
      else ui->Hide(type);
      // Restarting the timer and leaving the loop closes one screen per delay, and avoids walking
      // on through panels the call may have changed.
      screenTimer_ = 0;
      return;
    }
  }
  // Unscaled time keeps the delay running while game time is paused.
  screenTimer_ = open ? screenTimer_ + engine::Time::unscaledDeltaTime() : 0;
}

}  // namespace game
