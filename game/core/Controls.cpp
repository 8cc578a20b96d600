/*
 * Passes finger events to the player and announces the first touch. Updates go through the
 * enabled, safe-area and UI checks, and releases through the enabled check alone. Both reach the
 * player through ReceiveInput, whose flag is true while aiming and false on release.
 */
#include "game/core/Controls.h"

#include "engine/input/Finger.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "game/core/GameEvents.h"
#include "game/core/Player.h"
#include "game/core/SceneRefs.h"

namespace game {

void Controls::Awake() { SceneRefs::controls() = this; }

void Controls::OnEnable() {
  ListenWhileEnabled(engine::Input::onFingerUpdate(), [this](engine::Finger& f) { OnFingerUpdate(f); });
  ListenWhileEnabled(engine::Input::onFingerUp(), [this](engine::Finger& f) { OnFingerUp(f); });
}

void Controls::SetPlayer(Player* p) { player = p; }

void Controls::OnFingerUpdate(engine::Finger& finger) {
  if (!enabled_) return;
  if (!engine::Screen::safeArea().Contains(finger.screenPosition) || finger.startedOverGui) return;
  // The first-input event is raised even when no player is set.
  if (Player* p = player.get()) p->ReceiveInput(&finger, true);
  RaiseFirstInput();
}

// Releases are not filtered: a finger that started on the level may end anywhere.
void Controls::OnFingerUp(engine::Finger& finger) {
  if (!enabled_) return;
  if (Player* p = player.get()) p->ReceiveInput(&finger, false);
}

void Controls::OnLoadoutTouch() {
  // There is no finger behind a loadout press, so ReceiveInput has to accept null here.
  if (Player* p = player.get()) p->ReceiveInput(nullptr, true);
  RaiseFirstInput();
}

void Controls::RaiseFirstInput() {
  if (firstInputRaised) return;
  // Set before the event goes out, so a listener that causes another touch cannot raise it twice.
  firstInputRaised = true;
  GameEvents::firstInput().Invoke();
}

}  // namespace game
