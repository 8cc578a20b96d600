#include "engine/audio/AudioSystem.h"
#include "engine/runtime/Modules.h"
#include "engine/runtime/Runtime.h"

namespace engine {

// Tests mix into memory; other headless runs have no one listening, and muted
// ones want nothing heard, so they mix into nothing (sounds still end on time)
// and open no sound device; windowed runs use the default output.
void InstallAudio(Runtime& runtime) {
  const RuntimeOptions& o = runtime.options();
  AudioSystem::Options audio;
  audio.device = o.loopbackAudio           ? AudioDeviceKind::Loopback
                 : o.headless || o.mute    ? AudioDeviceKind::Null
                                           : AudioDeviceKind::Output;
  audio.mute = o.mute;
  auto system = std::make_shared<AudioSystem>(audio);
  AudioSystem* ptr = &runtime.Keep(system);
  runtime.context().SetService<AudioSystem>(ptr);
  Context* context = &runtime.context();
  runtime.AddPauseListener([ptr](bool paused) { ptr->SetPaused(paused); });
  runtime.AddHook(FramePhase::LateUpdate, [ptr, context] { ptr->Update(context->time().unscaledDeltaTime); });
}

}  // namespace engine
