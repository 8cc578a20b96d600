/*
 * Hides the slingshot hint on the first input or the launch and counts the touches in state shared
 * through the engine context.
 */
#include "game/ui/screens/UISlingshotTutorial.h"

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "game/core/GameEvents.h"

namespace game {

struct UISlingshotTutorial::State {
  int timesShow = 2;
  bool tutorialShown = false;
};

namespace {
UISlingshotTutorial::State& state() { return engine::Context::Current().Require<UISlingshotTutorial::State>(); }
}  // namespace

int& UISlingshotTutorial::timesShow() { return state().timesShow; }
bool& UISlingshotTutorial::tutorialShown() { return state().tutorialShown; }

void UISlingshotTutorial::OnEnable() {
  ListenWhileEnabled(GameEvents::firstInput(), [this] { OnFirstInput(); });
  ListenWhileEnabled(GameEvents::boxLaunched(), [this] { gameObject()->SetActive(false); });
}

// Only a touch counts: timesShow goes 2, 1, 0, and the second touch sets tutorialShown, while a
// launch just hides the hint.
void UISlingshotTutorial::OnFirstInput() {
  timesShow() -= 1;
  if (timesShow() <= 0) tutorialShown() = true;
  gameObject()->SetActive(false);
}

}  // namespace game
