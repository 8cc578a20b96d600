#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace testing_support {

// The game's screen set-up in small: a black main camera that skips the UI
// layer, a UI camera far below the world with an icon camera under it that
// draws only the UI layer, and a camera canvas on the UI camera. Hands back
// the canvas's object.
inline engine::GameObject* BuildCameraCanvasScene() {
  using namespace engine;
  auto* main = GameObject::Create("Main Camera")->AddComponent<Camera>();
  main->clearFlags = CameraClearFlags::SolidColor;
  main->backgroundColor = Color::Black();
  main->cullingMask = ~LayerMask::Of(Layers::UI).value;
  auto uiCamera = [](const char* name, Transform* parent, float depth, LayerMask mask) {
    auto* c = GameObject::Create(name, parent)->AddComponent<Camera>();
    c->orthographic = true;
    c->orthographicSize = 5;
    c->clearFlags = CameraClearFlags::Depth;
    c->depth = depth;
    c->cullingMask = mask;
    c->farClipPlane = 100;
    return c;
  };
  Camera* ui = uiCamera("UICamera", nullptr, 10, LayerMask::Nothing());
  ui->transform()->SetPosition({0, -2000, 0});
  uiCamera("UIIconCamera", ui->transform(), 11, LayerMask::Of(Layers::UI));
  GameObject* canvasGo = GameObject::CreateWith<RectTransform>("Canvas");
  auto* canvas = canvasGo->AddComponent<Canvas>();
  canvas->renderMode = RenderMode::ScreenSpaceCamera;
  canvas->worldCamera = ui;
  canvas->planeDistance = 10;
  return canvasGo;
}

}  // namespace testing_support
