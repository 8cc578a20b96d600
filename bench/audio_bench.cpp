// The audio system's share of a frame: sending 32 sources and the listener to
// OpenAL, and (null and loopback devices) mixing the frame's 1/60 s.
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "support/EngineHarness.h"

namespace {

void BM_AudioFrame(benchmark::State& state) {
  testing_support::EngineHarness harness;  // headless: the null device
  auto* audio = harness.context().Find<engine::AudioSystem>();
  std::vector<float> samples(44100);
  for (size_t i = 0; i < samples.size(); ++i) samples[i] = 0.3f * std::sin(0.0627f * float(i));
  auto clip = engine::AudioClip::FromSamples("tone", samples, 1, 44100);
  engine::AudioMixer mixer;
  auto group = mixer.AddGroup("Sfx");
  mixer.ExposeParameter("sfxFreq", group, engine::MixerParameter::LowpassCutoff);
  std::vector<engine::AudioSource*> sources;
  for (int i = 0; i < static_cast<int>(state.range(0)); ++i) {
    auto* go = engine::GameObject::Create("Source");
    go->transform()->SetPosition(engine::Vector3(float(i), 0, 5));
    auto* s = go->AddComponent<engine::AudioSource>();
    s->clip = clip;
    s->loop = true;
    s->spatialBlend = float(i % 2);
    s->outputAudioMixerGroup = group;
    s->Play();
    sources.push_back(s);
  }
  float t = 0;
  for (auto _ : state) {
    t += 1.0f / 60.0f;
    mixer.SetFloat("sfxFreq", 2000 + 1000 * std::sin(t));  // a tweened cut-off, as the game does
    for (auto* s : sources) s->transform()->SetPosition(engine::Vector3(std::sin(t), 0, 5));
    audio->Update(1.0 / 60.0);
  }
}
BENCHMARK(BM_AudioFrame)->Arg(8)->Arg(32)->Unit(benchmark::kMicrosecond);

}  // namespace
