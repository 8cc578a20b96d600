/*
 * Static front for the current Context's InputSystem: each call looks the system up again, so
 * nothing is cached here and switching contexts switches the input. Reads and events pass straight
 * through, while the Inject functions hand simulated fingers and keys to the system's queue
 * methods.
 */
#include "engine/input/Input.h"

#include "engine/core/Context.h"
#include "engine/input/InputSystem.h"

namespace engine {

InputSystem& Input::system() { return Context::Current().Require<InputSystem>(); }

const std::vector<Finger>& Input::fingers() { return system().fingers(); }
Event<Finger&>& Input::onFingerDown() { return system().fingerDown; }
Event<Finger&>& Input::onFingerUpdate() { return system().fingerUpdate; }
Event<Finger&>& Input::onFingerUp() { return system().fingerUp; }

bool Input::GetKey(KeyCode key) { return system().GetKey(key); }
bool Input::GetKeyDown(KeyCode key) { return system().GetKeyDown(key); }
bool Input::GetKeyUp(KeyCode key) { return system().GetKeyUp(key); }

void Input::SetPointerOverUiQuery(std::function<bool(Vector2)> query) { system().pointerOverUi = std::move(query); }

void Input::InjectFingerDown(int id, const Vector2& screenPosition) {
  // The third argument repeats a non-negative id and folds the others into -1: 2 stays 2, -5
  // becomes -1.
  system().QueueFingerDown(id, screenPosition, id >= 0 ? id : -1);
}
void Input::InjectFingerMove(int id, const Vector2& screenPosition) { system().QueueFingerMove(id, screenPosition); }
void Input::InjectFingerUp(int id) { system().QueueFingerUp(id); }
void Input::InjectKeyDown(KeyCode key) { system().QueueKey(key, true); }
void Input::InjectKeyUp(KeyCode key) { system().QueueKey(key, false); }

}  // namespace engine
