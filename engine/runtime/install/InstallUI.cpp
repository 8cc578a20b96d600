/*
 * Sets up the UI and event systems as context services, forwards finger events to the event system
 * and runs the UI system's late update through a hook.
 */
#include <memory>

#include "engine/input/Input.h"
#include "engine/runtime/Modules.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UISystem.h"

namespace engine {

void InstallUI(Runtime& runtime) {
  auto ui = std::make_shared<UISystem>();
  // Registered before the move below, which empties `ui`; the object itself stays at the same
  // address.
  runtime.context().SetService<UISystem>(ui.get());
  UISystem* system = &runtime.Keep(std::move(ui));

  auto events = std::make_shared<EventSystem>();
  runtime.context().SetService<EventSystem>(events.get());
  EventSystem* es = &runtime.Keep(std::move(events));

  // Fingers reach the UI in the Input phase, before any Update sees them.
  Input::onFingerDown() += [es](Finger& f) { es->OnFingerDown(f); };
  Input::onFingerUpdate() += [es](Finger& f) { es->OnFingerUpdate(f); };
  Input::onFingerUp() += [es](Finger& f) { es->OnFingerUp(f); };
  Input::SetPointerOverUiQuery([es](Vector2 p) { return es->IsPointerOverGameObject(p); });

  runtime.AddHook(FramePhase::LateUpdate, [system] { system->LateUpdate(); });
}

}  // namespace engine
