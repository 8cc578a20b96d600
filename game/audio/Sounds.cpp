/*
 * Plays catalogue effects and moves mixer parameters in response to distance, rope damage and
 * pick-ups. Gameplay values enter through OnDistanceChanged and OnRopeDamaged, which choose by
 * threshold between tones, pitches and filter changes. Timed filter changes are built from
 * ParameterTo, while the distance muffler writes its parameter directly. Without a mixer the
 * filter work does nothing and the effects still play.
 */
#include "game/audio/Sounds.h"

#include <array>
#include <string>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/tween/Tweens.h"
#include "game/audio/SoundEffect.h"
#include "game/core/GameUtils.h"

namespace game {
namespace {

constexpr float kOpenHz = 22000;
constexpr float kDipHz = 150;
constexpr float kMuffledHz = 2500;
constexpr float kWindOffDb = -80;
constexpr float kWindOnDb = -5;

// A tween of one exposed parameter from wherever it stands when the tween starts.
engine::tween::TweenOf<float> ParameterTo(const std::shared_ptr<engine::AudioMixer>& mixer, const char* name,
                                          float end, float duration) {
  if (!mixer) return {};
  std::string parameter = name;
  // Both callbacks hold their own copies of the mixer pointer and the name, so they stay valid
  // after this function returns.
  return engine::tween::To<float>(
      [mixer, parameter] {
        float v = 0;
        mixer->GetFloat(parameter, v);
        return v;
      },
      [mixer, parameter](const float& v) { mixer->SetFloat(parameter, v); }, end, duration);
}

// The name and the member pointer come from the same token, so they cannot drift apart when a
// field is renamed.
#define BOXFLING_SOUND_FIELD(n) Sounds::Field{#n, &Sounds::n}
constexpr std::array kFields = {
    BOXFLING_SOUND_FIELD(testSound),         BOXFLING_SOUND_FIELD(playerReadyToFire),
    BOXFLING_SOUND_FIELD(tonalRopeSnap),     BOXFLING_SOUND_FIELD(ropeSnapWhoosh),
    BOXFLING_SOUND_FIELD(tonalHitConfirm),   BOXFLING_SOUND_FIELD(tonalLastHit3),
    BOXFLING_SOUND_FIELD(tonalLastHit2),     BOXFLING_SOUND_FIELD(tonalLastHit1),
    BOXFLING_SOUND_FIELD(cofettiBurst),      BOXFLING_SOUND_FIELD(coinCollectableCollect),
    BOXFLING_SOUND_FIELD(click),             BOXFLING_SOUND_FIELD(preclick),
    BOXFLING_SOUND_FIELD(uiWeaponEquip),     BOXFLING_SOUND_FIELD(uiWinCompleted),
    BOXFLING_SOUND_FIELD(uiLoseFailed),      BOXFLING_SOUND_FIELD(ropeHolderAppear),
    BOXFLING_SOUND_FIELD(trailSfx),          BOXFLING_SOUND_FIELD(distanceCounter),
    BOXFLING_SOUND_FIELD(ropeHookCollision), BOXFLING_SOUND_FIELD(bigParticleExplosionSfx),
    BOXFLING_SOUND_FIELD(boxExplode),        BOXFLING_SOUND_FIELD(boxParticles),
    BOXFLING_SOUND_FIELD(attachRocket),      BOXFLING_SOUND_FIELD(flyRocket),
    BOXFLING_SOUND_FIELD(explodeRocket),     BOXFLING_SOUND_FIELD(boostConveyor),
    BOXFLING_SOUND_FIELD(jumpTrampoline),    BOXFLING_SOUND_FIELD(explodeMine),
    BOXFLING_SOUND_FIELD(flyDrone),          BOXFLING_SOUND_FIELD(buildObject),
    BOXFLING_SOUND_FIELD(selectObject),
};
#undef BOXFLING_SOUND_FIELD

}  // namespace

std::span<const Sounds::Field> Sounds::Fields() { return kFields; }

engine::AudioSource* Sounds::PlayIfSet(SoundEffect* effect) { return effect ? effect->Play(1) : nullptr; }

void Sounds::LowPassDip(float t1, float t2) {
  if (!mixer) return;
  // Each Join runs beside the Append before it, so both parameters fall together for t1 and then
  // rise together for t2. Times of 0.015 and 0.15 make a dip of 0.165 seconds.
  engine::tween::NewSequence()
      .Append(ParameterTo(mixer, kWeaponsFreq, kDipHz, t1))
      .Join(ParameterTo(mixer, kMusicFreq, kDipHz, t1))
      .Append(ParameterTo(mixer, kWeaponsFreq, kOpenHz, t2))
      .Join(ParameterTo(mixer, kMusicFreq, kOpenHz, t2));
}

void Sounds::MuffleMusic(float t) { ParameterTo(mixer, kMusicMufflerGlobal, kMuffledHz, t); }

void Sounds::UnmuffleMusic(float t) { ParameterTo(mixer, kMusicMufflerGlobal, kOpenHz, t); }

// Opens from 4000 Hz at 150 m to fully open at the start, and keeps going past both ends.
void Sounds::SetMusicMufflerByDistance(float d) {
  // Halfway, at 75, the result is 13000 Hz.
  if (mixer) mixer->SetFloat(kMusicMufflerGlobal, GameUtils::Remap(d, 150, 0, 4000, 22000));
}

void Sounds::FadeOutWindNoise(float t) { ParameterTo(mixer, kWindNoiseVol, kWindOffDb, t).SetUpdate(true); }

void Sounds::FadeInWindNoise(float t) { ParameterTo(mixer, kWindNoiseVol, kWindOnDb, t).SetUpdate(true); }

void Sounds::PlayDistanceCounter(float d) {
  // The pitch is set after the play because starting an effect writes its own pitch to the source.
  // A distance of 20 gives 2, and -4 gives 0.8.
  if (engine::AudioSource* s = PlayIfSet(distanceCounter)) s->pitch = 1 + 0.05f * d;
}

// Above 15 both the counter and the muffler respond, above 10 up to 15 only the muffler, from 0 to
// 10 neither, and below 0 only the counter.
void Sounds::OnDistanceChanged(float d) {
  if (d > 15) PlayDistanceCounter(d);
  if (d > 10)
    SetMusicMufflerByDistance(d);
  else if (d < 0)
    PlayDistanceCounter(d);
}

void Sounds::PlayCoinCollect() {
  PlayIfSet(coinCollectableCollect);
  LowPassDip(0.0015f, 0.5f);
}

void Sounds::OnRopeDamaged(float h) {
  // Any health left gives a hit tone; at zero or below the snap, its whoosh and a far longer dip
  // play instead.
  if (h > 0) {
    PlayHitConfirm(h);
    return;
  }
  PlayIfSet(tonalRopeSnap);
  LowPassDip(0.0125f, 3);
  PlayIfSet(ropeSnapWhoosh);
}

// The two ranges overlap: 20 is silent, 10 plays the confirm tone at pitch 1, and 4 plays it at
// 0.7 together with a last-hit tone and a dip.
void Sounds::PlayHitConfirm(float h) {
  if (h < 15) {
    if (engine::AudioSource* s = PlayIfSet(tonalHitConfirm)) s->pitch = 0.5f + 0.05f * h;
  }
  if (h < 5) {
    PlayLastHitTone(h);
    LowPassDip(0.015f, 0.15f);
  }
}

void Sounds::PlayLastHitTone(float h) {
  // These are exact comparisons, so a fractional value such as 2.5 plays no tone.
  if (h == 4 || h == 3 || h == 2)
    PlayIfSet(tonalLastHit3);
  else if (h == 1)
    PlayIfSet(tonalLastHit2);
  else if (h == 0)
    PlayIfSet(tonalLastHit1);
}

}  // namespace game
