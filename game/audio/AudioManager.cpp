/*
 * Keeps one manager per engine context, hands pooled audio sources to sound effects and drives the
 * music level. Awake has to claim the slot first, because the later engine callbacks do nothing on
 * a copy that does not hold it. The limit, stop and playing queries scan sourceEffects rather than
 * the pools. Music loudness is the product of musicVolume, set by the player's switch, and
 * musicFadeVolume, tweened by track changes.
 */
#include "game/audio/AudioManager.h"

#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSettings.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Objects.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "game/audio/SoundEffect.h"
#include "game/core/SceneRefs.h"

namespace game {
namespace {
struct Slot {
  engine::Ref<AudioManager> instance;
};
Slot& slot() { return engine::Context::Current().Require<Slot>(); }

constexpr const char* kSourcesRootName = "AUDIO_SOURCES";
constexpr float kSwitchFadeSeconds = 0.01f;
constexpr double kMusicStartDelay = 0.15;
// Phones other than iOS get the larger buffer: fewer underruns on slow devices.
constexpr int kDspBufferSize = 512;
}  // namespace

AudioManager* AudioManager::Instance() { return slot().instance.get(); }

bool AudioManager::IsInstance() const { return slot().instance.get() == this; }

void AudioManager::Awake() {
  // The duplicate skips Initialize, so it does not replace the shared sound table, and its
  // OnDestroy leaves the slot alone.
  if (slot().instance && !IsInstance()) {
    engine::Destroy(gameObject());
    return;
  }
  slot().instance = this;
  engine::DontDestroyOnLoad(gameObject());
  Initialize();
}

void AudioManager::Initialize() {
  SceneRefs::sounds() = sfx;
  if (!sourcesRoot) {
    engine::Transform* child = transform()->Find(kSourcesRootName);
    sourcesRoot = child ? child->gameObject() : engine::GameObject::Create(kSourcesRootName, transform());
  }
  // Starting from the current configuration keeps the other audio settings as they are.
  engine::AudioConfiguration config = engine::AudioSettings::GetConfiguration();
  config.dspBufferSize = kDspBufferSize;
  engine::AudioSettings::Reset(config);
}

void AudioManager::OnEnable() {
  if (IsInstance()) mainCamera = engine::Camera::main();
}

void AudioManager::Start() {
  if (!IsInstance()) return;
  StartMusic(music);
  StartMusic(music2);
}

// Music switched off before this point stays silent: only a level that is on
// follows the track's own volume.
void AudioManager::StartMusic(engine::Ref<engine::AudioSource>& track) {
  // The track is passed by reference so that this fallback is stored in the member, where later
  // volume changes find it.
  if (!track) track = GetComponent<engine::AudioSource>();
  if (!track) return;
  storedMusicVolume = track->volume;
  // With musicVolume 1 and a track set to 0.6, the level becomes 0.6. At 0 it stays 0, and
  // switching music on later takes 0.6 from storedMusicVolume.
  if (musicVolume > 0 && std::fabs(musicVolume - track->volume) > 0.01f) musicVolume = track->volume;
  track->volume = musicVolume * musicFadeVolume;
  track->PlayScheduled(engine::AudioSettings::dspTime() + kMusicStartDelay);
}

void AudioManager::Update() {
  if (!IsInstance()) return;
  // A reloaded scene brings a new camera; follow that one once the old is gone.
  if (!mainCamera) mainCamera = engine::Camera::main();
  if (mainCamera) transform()->SetPosition(mainCamera->transform()->position());
}

void AudioManager::OnDestroy() {
  if (!IsInstance()) return;
  slot().instance.Reset();
  // A table that someone else has put there since is left in place.
  if (SceneRefs::sounds() == sfx) SceneRefs::sounds() = nullptr;
}

// HandOut copies this level into the sources it picks; nothing here changes those already playing.
void AudioManager::OnSoundStateChanged(bool on) { soundVolume = on ? 1.0f : 0.0f; }

void AudioManager::OnMusicStateChanged(bool on) {
  musicVolume = on ? storedMusicVolume : 0.0f;
  if (music) FadeMusicTo(*music);
  if (music2) FadeMusicTo(*music2);
}

// Real time, so that the switch is heard while the game is paused.
void AudioManager::FadeMusicTo(engine::AudioSource& track) {
  // Ends an earlier fade first, so that two quick switches do not both write the volume.
  engine::tween::Kill(&track);
  engine::tween::FieldTo(&track, &track.volume, musicVolume * musicFadeVolume, kSwitchFadeSeconds).SetUpdate(true);
}

bool AudioManager::IsMusicMuted() const { return engine::Mathf::Approximately(musicVolume, 0.0f); }

void AudioManager::ApplyMusicVolume() {
  if (music) music->volume = musicVolume * musicFadeVolume;
  if (music2) music2->volume = musicVolume * musicFadeVolume;
}

void AudioManager::ChangeMusic(float delay, float fade, std::shared_ptr<engine::AudioClip> clip) {
  if (music && music->clip != clip) ChangeTrack(*music, delay, fade, clip);
  if (music2 && music2->clip != clip) ChangeTrack(*music2, delay, fade, clip);
}

// The delay counts from the call, not from the end of the fade-out: with a fade of 1 and a delay
// of 1 the clip changes at silence, with a shorter delay while the old one is still audible.
void AudioManager::ChangeTrack(engine::AudioSource& track, float delay, float fade,
                               const std::shared_ptr<engine::AudioClip>& clip) {
  engine::tween::FieldTo(this, &musicFadeVolume, 0.0f, fade).OnUpdate([this] { ApplyMusicVolume(); });
  // The track may be destroyed during the delay, so the callback holds a Ref and checks it.
  engine::Ref<engine::AudioSource> ref(&track);
  engine::tween::DelayedCall(
      delay,
      [this, ref, clip, fade] {
        if (!ref) return;
        ref->clip = clip;
        engine::tween::FieldTo(this, &musicFadeVolume, 1.0f, fade).OnUpdate([this] { ApplyMusicVolume(); });
        ref->Play();
      },
      true)
      .SetTarget(this);
}

engine::AudioSource* AudioManager::GetFreeAudioSource(const SoundEffect* effect) {
  return HandOut(sources2D, effect, false);
}

engine::AudioSource* AudioManager::GetFreeAudioSource3D(const SoundEffect* effect) {
  return HandOut(sources3D, effect, true);
}

engine::AudioSource* AudioManager::GetFreeTimeAudioSource(const SoundEffect* effect) {
  return HandOut(sourcesSpare, effect, false);
}

// Only RestartOldest effects are held to their limit here; for other modes a source is handed out
// regardless. The restarted source is searched among the effect's sources in all pools, and keeps
// its volume and mapping.
engine::AudioSource* AudioManager::HandOut(Pool& pool, const SoundEffect* effect, bool positional) {
  if (effect && effect->concurrentLimit == SoundEffect::ConcurrentLimitMode::RestartOldest &&
      !IsBelowConcurrentLimit(effect))
    return GetOldestSource(effect);
  engine::AudioSource* source = nullptr;
  for (const auto& s : pool) {
    // Free means not playing: a source handed out but not yet started can be handed out again.
    if (s && !s->isPlaying()) {
      source = s.get();
      break;
    }
  }
  if (!source) {
    source = NewSource(positional);
    pool.emplace_back(source);
  }
  source->volume = soundVolume;
  // Overwriting the old entry stops the previous effect from counting this source.
  sourceEffects[engine::Ref<engine::AudioSource>(source)] = effect;
  return source;
}

// Flat sources share one object, while each positional source gets its own because it needs its
// own position.
engine::AudioSource* AudioManager::NewSource(bool positional) {
  if (!positional) {
    if (!sourcesRoot) sourcesRoot = engine::GameObject::Create(kSourcesRootName, transform());
    auto* source = sourcesRoot->AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    return source;
  }
  auto* source = engine::GameObject::Create("Source", transform())->AddComponent<engine::AudioSource>();
  source->playOnAwake = false;
  source->spatialBlend = 1;
  return source;
}

// Playback position stands in for age: of two sources at 0.4 and 1.2 seconds, the second is
// returned. An idle source of the effect wins at once, and null means it has none.
engine::AudioSource* AudioManager::GetOldestSource(const SoundEffect* effect) const {
  engine::AudioSource* oldest = nullptr;
  float furthest = 0;
  for (const auto& [ref, mapped] : sourceEffects) {
    engine::AudioSource* s = ref.get();
    if (!s || mapped != effect) continue;
    if (!s->isPlaying()) return s;
    const float t = s->time();
    if (!oldest || t > furthest) {
      oldest = s;
      furthest = t;
    }
  }
  return oldest;
}

bool AudioManager::IsBelowConcurrentLimit(const SoundEffect* effect) const {
  // A limit of 0 means no limit. With 3, two playing sources leave room and three do not.
  if (!effect || effect->maxConcurrentSounds == 0) return true;
  int playing = 0;
  for (const auto& [ref, mapped] : sourceEffects)
    if (mapped == effect && ref && ref->isPlaying()) ++playing;
  return playing < effect->maxConcurrentSounds;
}

bool AudioManager::IsPlaying(const SoundEffect* effect) const {
  for (const auto& [ref, mapped] : sourceEffects)
    if (mapped == effect && ref && ref->isPlaying()) return true;
  return false;
}

void AudioManager::StopAllSourcesOfEffect(const SoundEffect* effect) {
  for (const auto& [ref, mapped] : sourceEffects)
    if (mapped == effect && ref && ref->isPlaying()) ref->Stop();
}

}  // namespace game
