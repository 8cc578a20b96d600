// Frames of a busy scene: 500 meshes, 1,000 particles and a full-screen UI layer.
// Submission (culling, sorting, batching) runs on the null device; whole frames
// run offscreen on llvmpipe at 540x960 (budget 8 ms) and 1080x1920 (reported).
// glFinish closes each frame so the rasteriser's threads are inside the time;
// nothing is read back. The frame is bound by llvmpipe's set-up on this thread
// (the "CPU" column) plus what rasterising does not overlap, and it swings with
// the machine's load: compare minimums of repeated runs.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Color32.h"
#include "engine/render/DrawList2D.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderService.h"
#include "engine_gl/GlHarness.h"
#include "engine_gl/LitTestScene.h"
#include "support/EngineHarness.h"

namespace {
using namespace engine;

void BuildBusyScene() {
  testing_support::BuildLitTestScene(0);
  const Color palette[] = {Color::Hex(0xFF6B6B), Color::Hex(0xFFC145), Color::Hex(0x4ECDC4), Color::Hex(0x5B8DEF)};
  auto box = Primitives::Box();
  auto crate = Primitives::RoundedBox({1, 1, 1}, 0.08f, 2);
  auto material = Material::Create(ShaderKind::Lit);
  for (int i = 0; i < 494; ++i) {  // with the scene's own six meshes: 500
    GameObject* go = GameObject::Create("Box");
    auto* r = MeshRenderer::AddTo(*go, i % 2 ? box : crate, material);
    r->material()->SetColor(palette[i % 4]);
    go->transform()->SetPosition({(i % 19) * 1.1f - 10, 0.5f + (i / 19 % 3), 2 + (i / 57) * 3.0f});
    go->transform()->SetLocalScale(Vector3(0.7f));
  }
  GameObject* fx = GameObject::Create("Fountain");
  fx->transform()->SetPosition({0, 1, 6});
  fx->transform()->SetRotation(Euler(-90, 0, 0));
  auto* ps = fx->AddComponent<ParticleSystem>();
  ps->main.maxParticles = 1000;
  ps->main.startLifetime = 2;
  ps->main.startSize = 0.2f;
  ps->main.startSpeed = 5;
  ps->main.gravityModifier = 0.5f;
  ps->emission.rateOverTime = 1000;
}

// A full-screen tint plus a grid of buttons, as a menu over the game.
DrawList2D MakeUiLayer(float w, float h) {
  DrawList2D list;
  auto quad = [&](float x, float y, float qw, float qh, const Color& c) {
    const uint32_t b = static_cast<uint32_t>(list.vertices.size());
    const uint32_t rgba = PackRGBA(c);
    list.vertices.push_back({{x, y}, {0, 0}, rgba});
    list.vertices.push_back({{x, y + qh}, {0, 1}, rgba});
    list.vertices.push_back({{x + qw, y + qh}, {1, 1}, rgba});
    list.vertices.push_back({{x + qw, y}, {1, 0}, rgba});
    list.indices.insert(list.indices.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
  };
  quad(0, 0, w, h, Color(0, 0, 0, 0.25f));
  for (int i = 0; i < 200; ++i) quad((i % 10) * w / 10 + 4, (i / 10) * h / 20 + 4, w / 10 - 8, h / 20 - 8, Color(1, 1, 1, 0.6f));
  DrawCommand2D all;
  all.indexCount = static_cast<uint32_t>(list.indices.size());
  list.commands.push_back(all);
  return list;
}

void BM_RenderSubmission(benchmark::State& state) {
  testing_support::EngineHarness harness;
  BuildBusyScene();
  harness.Step(150);  // particles reach their cap
  RenderService& renderer = *RenderService::Current();
  const DrawList2D ui = MakeUiLayer(540, 960);
  for (auto _ : state) {
    renderer.SubmitOverlay(ui, 0, nullptr);
    renderer.RenderFrame();
  }
  state.counters["drawCalls"] = renderer.lastFrameStats().drawCalls;
  state.counters["items"] = renderer.lastFrameStats().items;
  state.counters["triangles"] = renderer.lastFrameStats().triangles;
}
BENCHMARK(BM_RenderSubmission)->Unit(benchmark::kMillisecond);

void BM_RenderFrameGl(benchmark::State& state) {
  const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
  testing_support::GlHarness gl(w, h);
  if (!gl.hasGl()) {
    state.SkipWithError("no GL context");
    return;
  }
  BuildBusyScene();
  gl.Step(150);
  RenderService& renderer = gl.renderer();
  const DrawList2D ui = MakeUiLayer(static_cast<float>(w), static_cast<float>(h));
  for (auto _ : state) {
    renderer.SubmitOverlay(ui, 0, nullptr);
    renderer.RenderFrame();
    glFinish();
  }
  state.counters["drawCalls"] = renderer.lastFrameStats().drawCalls;
  state.counters["triangles"] = renderer.lastFrameStats().triangles;
}
BENCHMARK(BM_RenderFrameGl)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
