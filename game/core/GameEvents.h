#pragma once
#include "engine/core/Event.h"

namespace engine {
class Transform;
}

namespace game {

class BoxController;
class Box;

// The one broadcast channel between subsystems. Listeners subscribe when their
// object is enabled and unsubscribe when it is disabled. One hub per running
// engine, so every run (and every test) starts with empty lists.
class GameEvents {
 public:
  static engine::Event<BoxController*>& boxSpawned();
  static engine::Event<BoxController*>& launcherDamaged();
  static engine::Event<Box*>& boxHardLanding();
  static engine::Event<>& levelFailed();
  static engine::Event<>& levelCompleted();
  static engine::Event<>& boxLaunched();
  static engine::Event<>& boxStopped();
  static engine::Event<>& throwFailed();
  static engine::Event<>& firstInput();
  static engine::Event<>& finishCelebration();
  static engine::Event<engine::Transform*>& boxMoved();
  static engine::Event<>& hammersChanged();
  static engine::Event<>& lastMultiplierReached();

  struct Hub;
};

}  // namespace game
