#pragma once

namespace engine {

class Runtime;

// Each subsystem's installer creates its service, keeps it on the runtime and
// adds its frame hooks. One file each under runtime/install/.
void InstallInput(Runtime& runtime);
void InstallSequences(Runtime& runtime);
void InstallTweens(Runtime& runtime);
void InstallPhysics(Runtime& runtime);  // physics world, then the rope solver
void InstallAudio(Runtime& runtime);
void InstallPlatformServices(Runtime& runtime);  // web requests, device info, phone-service stand-ins
void InstallCamera(Runtime& runtime);
void InstallUI(Runtime& runtime);
void InstallRender(Runtime& runtime);

// In the order the frame needs them: input first, the renderer last.
inline void InstallModules(Runtime& runtime) {
  InstallInput(runtime);
  InstallPlatformServices(runtime);
  InstallPhysics(runtime);
  InstallSequences(runtime);
  InstallTweens(runtime);
  InstallAudio(runtime);
  InstallCamera(runtime);
  InstallUI(runtime);
  InstallRender(runtime);
}

}  // namespace engine
