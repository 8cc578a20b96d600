#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "support/EngineHarness.h"

namespace {
using namespace engine;

RectTransform* Node(const std::string& name, Transform* parent, Vector2 size) {
  auto* rt = static_cast<RectTransform*>(GameObject::CreateWith<RectTransform>(name, parent)->transform());
  rt->SetSizeDelta(size);
  return rt;
}

// 300 elements with 2,000 glyphs: 60 rows of a sliced panel, an icon, a
// button and two labels, in a vertical layout group.
struct HeavyScreen {
  testing_support::EngineHarness harness;
  std::vector<Text*> texts;

  // `scrollView`: a camera canvas whose list sits in a mask, as the shops' are
  // (every object in it is looked at for 3D previews).
  explicit HeavyScreen(bool scrollView = false) {
    Screen::SetSize(540, 960);
    GameObject* canvas = GameObject::CreateWith<RectTransform>("Canvas");
    Canvas* c = canvas->AddComponent<Canvas>();
    canvas->AddComponent<CanvasScaler>();
    Transform* parent = canvas->transform();
    if (scrollView) {
      c->renderMode = RenderMode::ScreenSpaceCamera;
      c->worldCamera = GameObject::Create("UICamera")->AddComponent<Camera>();
      RectTransform* viewport = Node("Viewport", parent, {1000, 1700});
      viewport->gameObject()->AddComponent<Image>();
      viewport->gameObject()->AddComponent<Mask>()->showMaskGraphic = false;
      parent = viewport;
    }
    RectTransform* list = Node("List", parent, {1000, 1800});
    list->gameObject()->AddComponent<VerticalLayoutGroup>()->spacing = 2;
    for (int i = 0; i < 60; ++i) {
      RectTransform* row = Node("Row", list, {1000, 28});
      auto* panel = row->gameObject()->AddComponent<Image>();
      panel->sprite = Sprites::Find("rounded");
      panel->type = Image::Type::Sliced;
      Node("Icon", row, {26, 26})->gameObject()->AddComponent<Image>()->sprite = Sprites::Find("coin");
      auto* button = Node("Button", row, {120, 26})->gameObject();
      button->AddComponent<Image>()->sprite = Sprites::Find("pill");
      button->AddComponent<Button>();
      for (int k = 0; k < 2; ++k) {
        auto* t = Node("Label", row, {420, 26})->gameObject()->AddComponent<Text>();
        t->fontSize = 22;
        t->text = k == 0 ? "Row " + std::to_string(i) + " reward <color=#FF8A3D>+250</color>" : "Distance 1280 m best ever";
        texts.push_back(t);
      }
    }
    harness.Step(2);
  }
  UISystem& ui() { return *UISystem::Current(); }
  void Frame() {
    ui().UpdateCanvases();
    ui().Layout();
    ui().Batch();
  }
};

void BM_UiFrameUnchanged(benchmark::State& state) {
  HeavyScreen s;
  for (auto _ : state) s.Frame();
  state.counters["draws"] = s.ui().lastCommandCount();
  state.counters["vertices"] = s.ui().lastVertexCount();
}
BENCHMARK(BM_UiFrameUnchanged)->Unit(benchmark::kMicrosecond);

void BM_UiFrameUnchangedInMask(benchmark::State& state) {
  HeavyScreen s(true);
  for (auto _ : state) s.Frame();
  state.counters["draws"] = s.ui().lastCommandCount();
}
BENCHMARK(BM_UiFrameUnchangedInMask)->Unit(benchmark::kMicrosecond);

void BM_UiFullRelayout(benchmark::State& state) {
  HeavyScreen s;
  bool big = false;
  for (auto _ : state) {
    // A new window size: every rectangle, every text shaping and every glyph quad is redone.
    big = !big;
    Screen::SetSize(big ? 600 : 540, big ? 1066 : 960);
    s.Frame();
  }
  Screen::SetSize(540, 960);
  state.counters["draws"] = s.ui().lastCommandCount();
}
BENCHMARK(BM_UiFullRelayout)->Unit(benchmark::kMicrosecond);

void BM_UiTextChange(benchmark::State& state) {
  HeavyScreen s;
  int n = 0;
  for (auto _ : state) {
    // A counter ticking: one label reshaped per frame, the rest cached.
    s.texts[0]->text = std::to_string(++n);
    s.Frame();
  }
}
BENCHMARK(BM_UiTextChange)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

void BM_UiAllTextsReshaped(benchmark::State& state) {
  HeavyScreen s;
  int n = 0;
  for (auto _ : state) {
    // Every label gets new content (a language switch): all 2,000 glyphs are shaped again.
    ++n;
    for (Text* t : s.texts) t->text.back() = static_cast<char>('a' + n % 20);
    s.Frame();
  }
}
BENCHMARK(BM_UiAllTextsReshaped)->Unit(benchmark::kMicrosecond);

}  // namespace
