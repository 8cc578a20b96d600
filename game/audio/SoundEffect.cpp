/*
 * Chooses a clip, checks whether the effect may sound now, obtains an audio source, configures it
 * and starts it. Play picks an index and hands it to PlayClip, while Play3D runs its own checks
 * before picking one and also sets position and distance settings. Both paths share lastPlayTime
 * and lastIndex, so a 2D play delays a positional one and moves the clip sequence on for it.
 */
#include "game/audio/SoundEffect.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/audio/AudioManager.h"
#include "game/audio/SoundSettings3D.h"

namespace game {
namespace {

float SoundVolume() {
  AudioManager* manager = AudioManager::Instance();
  // Without a manager the global level counts as full, so the effect's own volume and the caller's
  // scale decide.
  return manager ? manager->soundVolume : 1.0f;
}

}  // namespace

bool SoundEffect::WarnIfNoClips() const {
  if (!clips.empty()) return false;
  engine::Log::Warning("Trying to play sound effect " + name + ", but no clips are assigned");
  return true;
}

// Only DontPlay can refuse a play here; RestartOldest passes like None. Without a manager nothing
// is limited.
bool SoundEffect::Limited() const {
  if (concurrentLimit != ConcurrentLimitMode::DontPlay) return false;
  AudioManager* manager = AudioManager::Instance();
  return manager && !manager->IsBelowConcurrentLimit(this);
}

int SoundEffect::NextClipIndex() {
  const int count = static_cast<int>(clips.size());
  int i = engine::Random::Range(0, count);
  if (mode == ClipMode::RandomNonLast) {
    while (count > 1 && i == lastIndex) i = engine::Random::Range(0, count);
  } else if (mode == ClipMode::SequentialAutoReset) {
    const float now = engine::Time::unscaledTime();
    if (now >= nextResetTime) {
      lastIndex = -1;
      i = 0;
    } else {
      // With three clips and a reset time of 1, plays at 0, 0.5, 1.2 and 1.9 seconds give clips 0,
      // 1, 2 and 2. Each call moves the reset time on, so only a gap of at least 1 second returns
      // to clip 0.
      i = lastIndex + 1;
    }
    // The sequence holds on its last clip rather than wrapping.
    i = std::min(i, count - 1);
    nextResetTime = now + sequentialResetTime;
  }
  return i;
}

engine::AudioSource* SoundEffect::Play(float volumeScale, engine::AudioSource* source) {
  return PlayClip(NextClipIndex(), volumeScale, source);
}

engine::AudioSource* SoundEffect::PlayClip(int index, float volumeScale, engine::AudioSource* source) {
  if (WarnIfNoClips()) return nullptr;
  // The empty check must come first, since clamp needs an upper bound that is not below 0.
  index = std::clamp(index, 0, static_cast<int>(clips.size()) - 1);
  const float now = engine::Time::unscaledTime();
  if (now < lastPlayTime + minDelay) return nullptr;
  // A play the limit refuses still starts a new cooldown.
  lastPlayTime = now;
  if (Limited()) return nullptr;
  // Recorded only after the cooldown and limit checks, so a play they refuse does not advance the
  // sequence.
  lastIndex = index;

  const bool pooled = source == nullptr;
  if (pooled) {
    AudioManager* manager = AudioManager::Instance();
    source = manager ? manager->GetFreeAudioSource(this) : nullptr;
    if (!source) return nullptr;
  }
  source->priority = priority;
  // Only a pooled source is recentred on its parent; a source supplied by the caller stays where
  // it is.
  if (pooled) source->transform()->SetLocalPosition({0, 0, 0});
  Configure(*source, index, volumeScale);
  Start(*source);
  return source;
}

engine::AudioSource* SoundEffect::Play3D(const engine::Vector3& position, float volumeScale,
                                         engine::AudioSource* source) {
  if (WarnIfNoClips()) return nullptr;
  const float now = engine::Time::unscaledTime();
  // Unlike the 2D play, a refused positional play leaves the cooldown alone.
  if (now < lastPlayTime + minDelay || Limited()) return nullptr;
  lastPlayTime = now;
  const int index = std::clamp(NextClipIndex(), 0, static_cast<int>(clips.size()) - 1);
  lastIndex = index;

  if (!source) {
    AudioManager* manager = AudioManager::Instance();
    source = manager ? manager->GetFreeAudioSource3D(this) : nullptr;
    if (!source) return nullptr;
  }
  source->priority = priority;
  source->transform()->SetPosition(position);
  Configure(*source, index, volumeScale);
  const SoundSettings3D defaults;
  const SoundSettings3D& s = soundSettings3D ? *soundSettings3D : defaults;
  source->dopplerLevel = s.dopplerLevel;
  source->spread = static_cast<float>(s.spread);
  source->rolloffMode = s.volumeRolloff;
  source->minDistance = s.minDistance;
  source->maxDistance = s.maxDistance;
  Start(*source);
  // Every positional sound of the game falls off linearly, whatever its settings ask.
  source->rolloffMode = engine::AudioRolloffMode::Linear;
  return source;
}

void SoundEffect::Configure(engine::AudioSource& source, int index, float volumeScale) const {
  source.clip = clips[static_cast<size_t>(index)];
  // The three levels multiply: an effect at 0.8, a global level of 0.5 and a scale of 1 give 0.4.
  source.volume = volume * SoundVolume() * volumeScale;
  source.outputAudioMixerGroup = mixerAttach;
  source.loop = looping;
  // A random pitch is used as drawn; only the fixed pitch is clamped.
  source.pitch = pitchRange ? engine::Random::Range(pitchSlider.x, pitchSlider.y)
                            : engine::Mathf::Clamp(pitch, -3.0f, 3.0f);
}

void SoundEffect::Start(engine::AudioSource& source) const {
  if (playDelayed)
    source.PlayDelayed(engine::Random::Range(playDelayedSlider.x, playDelayedSlider.y));
  else
    source.Play();
}

void SoundEffect::Stop() {
  // The effect keeps no list of its sources, so stopping them goes through the manager.
  if (AudioManager* manager = AudioManager::Instance()) manager->StopAllSourcesOfEffect(this);
}

// The group's volume is passed as a scale, so it multiplies each effect's own volume. Null entries
// are skipped.
void SoundGroup::Play() const {
  for (SoundEffect* e : soundEffects)
    if (e) e->Play(volume);
}

void SoundGroup::Play3D(const engine::Vector3& position) const {
  for (SoundEffect* e : soundEffects)
    if (e) e->Play3D(position, volume);
}

}  // namespace game
