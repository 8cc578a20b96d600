#include "game/audio/AudioManager.h"

#include "engine/core/Context.h"
#include "engine/core/Mathf.h"
#include "engine/core/Objects.h"

namespace game {
namespace {
struct Slot {
  engine::Ref<AudioManager> instance;
};
Slot& slot() { return engine::Context::Current().Extension<Slot>(); }
}  // namespace

AudioManager* AudioManager::Instance() { return slot().instance.get(); }

void AudioManager::Awake() {
  if (slot().instance && slot().instance.get() != this) {
    engine::Destroy(gameObject());
    return;
  }
  slot().instance = this;
  engine::DontDestroyOnLoad(gameObject());
}

void AudioManager::OnDestroy() {
  if (slot().instance.get() == this) slot().instance.Reset();
}

void AudioManager::OnSoundStateChanged(bool on) { soundVolume = on ? 1.0f : 0.0f; }

void AudioManager::OnMusicStateChanged(bool on) { musicVolume = on ? storedMusicVolume : 0.0f; }

bool AudioManager::IsMusicMuted() const { return engine::Mathf::Approximately(musicVolume, 0.0f); }

}  // namespace game
