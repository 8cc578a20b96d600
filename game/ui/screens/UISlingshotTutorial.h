#pragma once
#include "engine/core/Behaviour.h"

namespace game {

// The drag hint of the slingshot. It goes at the first touch of a throw, and at
// the latest when the box is launched (a skipped level throws without a touch);
// after the first two slingshot throws of a run it is no longer offered.
class UISlingshotTutorial : public engine::Behaviour {
 public:
  // Per run of the application: 2 and false when it starts.
  static int& timesShow();
  static bool& tutorialShown();

  void OnEnable() override;
  void OnFirstInput();

  struct State;

 private:
};

}  // namespace game
