#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "support/EngineHarness.h"

namespace ui_test {

// A headless engine with one overlay canvas scaled from 1080x1920 onto a
// 540x960 screen (half scale), so canvas units map to half pixels.
struct UiScene {
  testing_support::EngineHarness harness;
  engine::Canvas* canvas = nullptr;
  engine::RectTransform* root = nullptr;

  explicit UiScene(int width = 540, int height = 960) {
    engine::Screen::SetSize(width, height);
    engine::GameObject* go = engine::GameObject::CreateWith<engine::RectTransform>("Canvas");
    canvas = go->AddComponent<engine::Canvas>();
    go->AddComponent<engine::CanvasScaler>();
    root = static_cast<engine::RectTransform*>(go->transform());
    Frame();
  }
  ~UiScene() { engine::Screen::SetSize(540, 960); }

  // A child rectangle: anchors, pivot, anchored position and size in one go.
  static engine::RectTransform* Rect(const std::string& name, engine::Transform* parent, engine::Vector2 amin,
                                     engine::Vector2 amax, engine::Vector2 pivot, engine::Vector2 pos,
                                     engine::Vector2 size) {
    engine::GameObject* go = engine::GameObject::CreateWith<engine::RectTransform>(name, parent);
    auto* rt = static_cast<engine::RectTransform*>(go->transform());
    rt->SetAnchors(amin, amax);
    rt->SetPivot(pivot);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(pos);
    return rt;
  }
  engine::RectTransform* Centered(const std::string& name, engine::Vector2 pos, engine::Vector2 size,
                                  engine::Transform* parent = nullptr) {
    return Rect(name, parent ? parent : root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, pos, size);
  }

  void Frame(int n = 1) { harness.Step(n); }
  engine::UISystem& ui() { return *engine::UISystem::Current(); }
};

}  // namespace ui_test
