/*
 * Builds synthetic clips, measures rendered samples and runs an engine whose audio is mixed into
 * memory, so sound can be checked as numbers. LoopbackWorld starts the runtime, creates the
 * listener and hands out sources that stay silent until a test plays them. Render then returns
 * interleaved stereo, which Channel splits for Rms and Peak.
 */
#pragma once
#include <cmath>
#include <memory>
#include <span>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "support/EngineHarness.h"

namespace audio_test {

constexpr int kRate = engine::AudioDevice::kLoopbackRate;

inline std::shared_ptr<engine::AudioClip> Tone(float hz, float seconds, float amplitude = 0.5f, int channels = 1,
                                               int rate = 44100) {
  // The cast drops a partial frame: 0.5 s at 44100 gives 22050 frames, each holding one sample per
  // channel.
  int frames = static_cast<int>(seconds * rate);
  std::vector<float> s(static_cast<size_t>(frames) * channels);
  for (int i = 0; i < frames; ++i)
    for (int c = 0; c < channels; ++c)
      s[static_cast<size_t>(i) * channels + c] = amplitude * std::sin(2.0f * 3.14159265f * hz * i / rate);
  return engine::AudioClip::FromSamples("tone", s, channels, rate);
}

// One stereo channel of interleaved samples.
inline std::vector<float> Channel(std::span<const float> lr, int channel) {
  std::vector<float> out(lr.size() / 2);
  for (size_t i = 0; i < out.size(); ++i) out[i] = lr[2 * i + channel];
  return out;
}

inline double Rms(const std::vector<float>& s, size_t from = 0) {
  double e = 0;
  for (size_t i = from; i < s.size(); ++i) e += double(s[i]) * s[i];
  // A start at or past the end gives 0, which also keeps the unsigned subtraction from wrapping
  // and the division from meeting zero.
  return s.size() > from ? std::sqrt(e / double(s.size() - from)) : 0.0;
}

inline float Peak(const std::vector<float>& s) {
  float p = 0;
  for (float v : s) p = std::max(p, std::fabs(v));
  return p;
}

// A runtime mixing into memory, with a listener at the origin looking along +Z.
class LoopbackWorld {
 public:
  explicit LoopbackWorld(bool mute = false) {
    engine::RuntimeOptions o;
    o.dataDir = dir_.path();
    o.seed = 1;
    o.loopbackAudio = true;
    o.mute = mute;
    o.clock = std::make_unique<engine::ManualClock>();
    runtime_ = std::make_unique<engine::Runtime>(std::move(o));
    // Create takes no context argument, so the runtime must already exist here.
    listener = engine::GameObject::Create("Listener")->AddComponent<engine::AudioListener>();
  }
  engine::AudioSystem& audio() { return *runtime_->context().Find<engine::AudioSystem>(); }
  engine::Runtime& runtime() { return *runtime_; }

  engine::AudioSource* Source(std::shared_ptr<engine::AudioClip> clip, engine::Vector3 position = {0, 0, 0}) {
    auto* go = engine::GameObject::Create("Source");
    go->transform()->SetPosition(position);
    auto* s = go->AddComponent<engine::AudioSource>();
    s->playOnAwake = false;
    s->clip = std::move(clip);
    return s;
  }
  std::span<const float> Render(double seconds) { return audio().Render(static_cast<int>(seconds * kRate)); }

  engine::AudioListener* listener = nullptr;

 private:
  // Declared before the runtime because members are destroyed in reverse order: the runtime ends
  // while its data directory still exists.
  testing_support::TempDir dir_;
  std::unique_ptr<engine::Runtime> runtime_;
};

}  // namespace audio_test
