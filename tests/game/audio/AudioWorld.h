#pragma once
#include <cmath>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/runtime/Runtime.h"
#include "game/audio/AudioManager.h"
#include "game/audio/SoundEffect.h"
#include "game/core/GameManager.h"
#include "support/EngineHarness.h"

namespace audio_world {

// A silent-by-default clip of `seconds` (a steady tone, so levels can be measured).
inline std::shared_ptr<engine::AudioClip> Tone(float seconds, float hz = 440, float amplitude = 0.5f) {
  const int rate = 48000;
  std::vector<float> s(static_cast<size_t>(seconds * rate));
  for (size_t i = 0; i < s.size(); ++i) s[i] = amplitude * std::sin(2.0f * 3.14159265f * hz * i / rate);
  return engine::AudioClip::FromSamples("tone", s, 1, rate);
}

inline double Rms(std::span<const float> lr) {
  double e = 0;
  for (float v : lr) e += double(v) * v;
  return lr.empty() ? 0.0 : std::sqrt(e / double(lr.size()));
}

// A game run that mixes into memory: a manual clock, a temporary data folder, a
// listener at the origin and the saved state loaded.
class AudioWorld {
 public:
  AudioWorld() {
    engine::RuntimeOptions o;
    o.dataDir = dir_.path();
    o.seed = 1;
    o.loopbackAudio = true;
    o.clock = std::make_unique<engine::ManualClock>();
    runtime_ = std::make_unique<engine::Runtime>(std::move(o));
    engine::GameObject::Create("Listener")->AddComponent<engine::AudioListener>();
    game::GameManager::LoadGame();
  }

  engine::Runtime& runtime() { return *runtime_; }
  engine::AudioSystem& audio() { return *runtime_->context().Find<engine::AudioSystem>(); }
  void Step(int frames = 1) { runtime_->StepFrames(frames, 1.0 / 60.0); }
  void StepSeconds(double seconds) { Step(static_cast<int>(std::lround(seconds * 60))); }

  // A manager woken with its fields set, as the scene builder makes it.
  game::AudioManager* Manager(engine::AudioSource* music = nullptr) {
    auto* go = engine::GameObject::Create("AudioManager");
    go->SetActive(false);
    auto* m = go->AddComponent<game::AudioManager>();
    m->music = music;
    go->SetActive(true);
    return m;
  }

  engine::AudioSource* MusicTrack(float volume, float seconds = 5) {
    auto* s = engine::GameObject::Create("Music")->AddComponent<engine::AudioSource>();
    s->playOnAwake = false;
    s->loop = true;
    s->volume = volume;
    s->clip = Tone(seconds, 220);
    return s;
  }

  // An effect with `clips` tones of `seconds`, each at its own frequency.
  static std::unique_ptr<game::SoundEffect> Effect(int clips = 1, float seconds = 1) {
    auto e = std::make_unique<game::SoundEffect>();
    e->name = "TestEffect";
    for (int i = 0; i < clips; ++i) e->clips.push_back(Tone(seconds, 300.0f + 100.0f * i));
    return e;
  }

  static int ClipIndex(const game::SoundEffect& e, const engine::AudioSource* s) {
    for (size_t i = 0; s && i < e.clips.size(); ++i)
      if (e.clips[i] == s->clip) return static_cast<int>(i);
    return -1;
  }

 private:
  testing_support::TempDir dir_;
  std::unique_ptr<engine::Runtime> runtime_;
};

}  // namespace audio_world
