#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList2D.h"
#include "engine/render/Gizmos.h"
#include "engine/render/GlRenderDevice.h"
#include "engine/render/GlWindow.h"
#include "engine/render/ImageFile.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/RenderService.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Modules.h"
#include "engine/runtime/Runtime.h"

namespace engine {
namespace {

constexpr float kGizmoLinePixels = 2;
constexpr int kGizmoSortOrder = 1 << 20;

bool DriverChosen() {
  const char* chosen = std::getenv("SDL_VIDEODRIVER");
  return chosen && *chosen;
}

// Whether a player can see the window: SDL falls back on its offscreen and dummy
// drivers when no display answers, unless those were asked for by name.
bool Shown() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver) return false;
  const std::string name = driver;
  return (name != "offscreen" && name != "dummy") || DriverChosen();
}

bool HasDisplay() { return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY"); }

std::string NoWindowMessage() {
  return std::string(HasDisplay() ? "cannot open a window on this display" : "no display (DISPLAY and WAYLAND_DISPLAY are unset)") +
         ": run with --headless to play without a window, or --screenshot PNG to render one frame offscreen";
}

// A window, or with a screenshot path an offscreen context; null device when neither opens.
std::unique_ptr<RenderDevice> OpenDevice(Runtime& runtime) {
  const RuntimeOptions& o = runtime.options();
  if (o.headless) return std::make_unique<NullRenderDevice>();
  const bool offscreen = !o.screenshotPath.empty();
  // Screenshots need no display: the offscreen driver still gives a real GL context.
  if (offscreen && !DriverChosen()) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  // A game nobody sees would run on at full speed: stop and say how to run without a display.
  auto unseen = [&runtime] {
    Log::Error(NoWindowMessage());
    runtime.SetExitStatus(1);
    Application::Quit();
    return std::make_unique<NullRenderDevice>();
  };
  if (!offscreen && !DriverChosen() && !HasDisplay()) return unseen();
  auto window = GlWindow::Open("boxfling", o.windowWidth, o.windowHeight, !offscreen);
  if (!offscreen && (!window || !Shown())) return unseen();
  if (!window) {
    Log::Warning("no GL context: drawing nothing");
    return std::make_unique<NullRenderDevice>();
  }
  int w = o.windowWidth, h = o.windowHeight;
  if (!offscreen) window->DrawableSize(w, h);
  Screen::SetSize(w, h);
  GlWindow* kept = &runtime.Keep(std::shared_ptr<GlWindow>(std::move(window)));
  return std::make_unique<GlRenderDevice>(kept, offscreen);
}

bool WriteScreenshot(RenderDevice& device, const std::string& path) {
  std::vector<uint8_t> pixels;
  int w = 0, h = 0;
  if (device.ReadPixels(pixels, w, h) && ImageFile::WritePng(path, w, h, pixels.data())) {
    Log::Info("screenshot written to " + path);
    return true;
  }
  Log::Error("could not write the screenshot " + path);
  return false;
}

}  // namespace

void InstallRender(Runtime& runtime) {
  const RuntimeOptions& o = runtime.options();
  Screen::SetSize(o.windowWidth, o.windowHeight);
  auto service = std::make_shared<RenderService>(OpenDevice(runtime));
  // A device that draws always needs the draws.
  service->SetCollecting(o.collectDraws || !service->device().isNull());
  runtime.context().SetService<RenderService>(service.get());
  RenderService* renderer = &runtime.Keep(std::move(service));
  runtime.AddHook(FramePhase::Render, [renderer] { renderer->RenderFrame(); });
  // Gizmos: behaviours draw their lines after their own late updates; the lines
  // go over everything else in the frame.
  auto gizmoList = std::make_shared<DrawList2D>();
  Context* context = &runtime.context();
  runtime.AddHook(FramePhase::LateUpdate, [renderer, gizmoList, context] {
    if (!Gizmos::enabled() || !renderer->collecting()) return;
    Gizmos::Clear();
    context->BroadcastDrawGizmos();
    Camera* camera = Camera::main();
    if (!camera) return;
    Gizmos::BuildOverlay(*camera, kGizmoLinePixels, *gizmoList);
    if (!gizmoList->commands.empty()) renderer->SubmitOverlay(*gizmoList, kGizmoSortOrder, nullptr);
  });
  if (o.screenshotPath.empty()) return;
  auto written = std::make_shared<bool>(false);
  Runtime* owner = &runtime;
  runtime.AddHook(FramePhase::Render, [owner, renderer, written, path = o.screenshotPath, frame = o.screenshotFrame] {
    if (*written || Time::frameCount() < frame) return;
    *written = true;
    if (!WriteScreenshot(renderer->device(), path)) owner->SetExitStatus(1);
    Application::Quit();
  });
}

}  // namespace engine
