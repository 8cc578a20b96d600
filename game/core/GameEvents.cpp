/*
 * Gives the game's code shared events to raise and listen to without knowing each other. The
 * events live together in one Hub, and each accessor fetches that Hub from the current engine
 * context and returns a reference to one member. Raiser and listener must therefore run under the
 * same context to meet.
 */
#include "game/core/GameEvents.h"

#include "engine/core/Context.h"

namespace game {

// A new event needs a member here as well as an accessor below.
struct GameEvents::Hub {
  engine::Event<BoxController*> boxSpawned;
  engine::Event<BoxController*> launcherDamaged;
  engine::Event<Box*> boxHardLanding;
  engine::Event<> levelFailed;
  engine::Event<> levelCompleted;
  engine::Event<> boxLaunched;
  engine::Event<> boxStopped;
  engine::Event<> throwFailed;
  engine::Event<> firstInput;
  engine::Event<> finishCelebration;
  engine::Event<engine::Transform*> boxMoved;
  engine::Event<> hammersChanged;
  engine::Event<> lastMultiplierReached;
};

namespace {
// Looked up on every call rather than cached, so a change of context takes effect at once.
GameEvents::Hub& hub() { return engine::Context::Current().Require<GameEvents::Hub>(); }
}  // namespace

engine::Event<BoxController*>& GameEvents::boxSpawned() { return hub().boxSpawned; }
engine::Event<BoxController*>& GameEvents::launcherDamaged() { return hub().launcherDamaged; }
engine::Event<Box*>& GameEvents::boxHardLanding() { return hub().boxHardLanding; }
engine::Event<>& GameEvents::levelFailed() { return hub().levelFailed; }
engine::Event<>& GameEvents::levelCompleted() { return hub().levelCompleted; }
engine::Event<>& GameEvents::boxLaunched() { return hub().boxLaunched; }
engine::Event<>& GameEvents::boxStopped() { return hub().boxStopped; }
engine::Event<>& GameEvents::throwFailed() { return hub().throwFailed; }
engine::Event<>& GameEvents::firstInput() { return hub().firstInput; }
engine::Event<>& GameEvents::finishCelebration() { return hub().finishCelebration; }
engine::Event<engine::Transform*>& GameEvents::boxMoved() { return hub().boxMoved; }
engine::Event<>& GameEvents::hammersChanged() { return hub().hammersChanged; }
engine::Event<>& GameEvents::lastMultiplierReached() { return hub().lastMultiplierReached; }

}  // namespace game
