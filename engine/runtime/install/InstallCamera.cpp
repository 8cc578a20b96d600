#include "engine/camera/CameraRegistry.h"
#include "engine/core/Context.h"
#include "engine/core/Time.h"
#include "engine/render/AnimatorRegistry.h"
#include "engine/runtime/Modules.h"
#include "engine/runtime/Runtime.h"

namespace engine {

void InstallCamera(Runtime& runtime) {
  // Animators pose the objects after Update, its sequences and tweens (installed
  // before this), so LateUpdate and the camera rig see this frame's pose.
  AnimatorRegistry* animators = &runtime.context().Require<AnimatorRegistry>();
  runtime.AddHook(FramePhase::Update,
                  [animators] { animators->UpdateAll(Time::deltaTime(), Time::unscaledDeltaTime()); });

  // The brains follow the behaviours' LateUpdate, where the game moves targets and offsets.
  CameraRegistry* cameras = &runtime.context().Require<CameraRegistry>();
  runtime.AddHook(FramePhase::LateUpdate,
                  [cameras] { cameras->UpdateBrains(Time::deltaTime(), Time::unscaledDeltaTime()); });
}

}  // namespace engine
