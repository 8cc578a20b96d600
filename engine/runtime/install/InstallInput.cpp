/*
 * Wires input into the runtime, which keeps the input system and the SDL pump built on it, while
 * one Input hook drives both each frame. Pause and focus changes reported by the pump go on to the
 * runtime.
 */
#include <SDL.h>

#include <memory>

#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/input/SdlEventPump.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Modules.h"
#include "engine/runtime/Runtime.h"

namespace engine {

void InstallInput(Runtime& runtime) {
  auto input = std::make_shared<InputSystem>();
  runtime.context().SetService<InputSystem>(input.get());
  InputSystem* system = &runtime.Keep(std::move(input));

  SdlEventPump* pump = &runtime.Keep(std::make_shared<SdlEventPump>(*system));
  pump->onPause = [&runtime](bool paused) { runtime.SetApplicationPaused(paused); };
  pump->onFocus = [&runtime](bool focused) { runtime.SetApplicationFocused(focused); };

  const float dpiOverride = runtime.options().dpi;
  if (dpiOverride > 0) Screen::SetDpi(dpiOverride);

  // The window opens after the installers ran, so the display's density is read
  // on the first frame that has one.
  auto dpiKnown = std::make_shared<bool>(dpiOverride > 0);
  runtime.AddHook(FramePhase::Input, [system, pump, dpiKnown] {
    // With an override above 0 the flag starts out true, so the display's density doesn't replace
    // it. It is shared because this lambda isn't mutable and must still set it.
    if (!*dpiKnown && SDL_WasInit(SDL_INIT_VIDEO)) {
      Screen::SetDpi(SdlEventPump::DisplayDpi());
      *dpiKnown = true;
    }
    system->BeginFrame(Time::unscaledDeltaTime());
    pump->Poll();
    system->ApplyQueued();
  });
}

}  // namespace engine
