#include <memory>

#include "engine/render/NullRenderDevice.h"
#include "engine/render/RenderService.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Modules.h"
#include "engine/runtime/Runtime.h"

namespace engine {

void InstallRender(Runtime& runtime) {
  const RuntimeOptions& o = runtime.options();
  Screen::SetSize(o.windowWidth, o.windowHeight);
  auto service = std::make_shared<RenderService>(std::make_unique<NullRenderDevice>());
  runtime.context().SetService<RenderService>(service.get());
  RenderService* renderer = &runtime.Keep(std::move(service));
  runtime.AddHook(FramePhase::Render, [renderer] { renderer->RenderFrame(); });
}

}  // namespace engine
