/*
 * Turns a table of authored values into the run's sound library and wires it to a scene. Each
 * public function goes through Library(), which builds the mixer, the effects and the `sounds`
 * fields on the first call and returns the same library afterwards, so lookups may come before
 * BuildAudio. BuildAudio adds what belongs to the scene: a listener and a new manager with its
 * music source. AddObjectSounds points a single box at entries of that shared library.
 */
#include "game/content/AudioContent.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/render/Camera.h"
#include "game/audio/AudioManager.h"
#include "game/audio/ObjectSounds.h"
#include "game/audio/SoundEffect.h"
#include "game/audio/SoundLibrary.h"
#include "game/audio/SoundSettings3D.h"

namespace game::content {
namespace {

using Limit = SoundEffect::ConcurrentLimitMode;

// Where an effect is mixed. Tonal cues and the interface stay out of the
// weapons group, so that the low-pass dips muffle the world while they ring out.
enum class Bus { Weapons, Ui, Sfx };

// Table rows fill these fields by position, so a field put in the middle shifts the values of
// longer rows. A short row takes the defaults: timerTick sets only its bus and volume 0.6. A row
// that needs a pitch must spell out the limit pair first, as cofettiBurst does.
struct EffectEntry {
  const char* name;
  Bus bus;
  float volume = 1;
  float minDelay = 0;
  Limit limit = Limit::None;
  int maxConcurrent = 1;
  float pitchMin = 1, pitchMax = 1;
  bool looping = false;
};

// The authored values of every effect. Sounds that fire in bursts get a short
// cooldown and a little pitch spread; loops restart instead of stacking.
constexpr EffectEntry kEffects[] = {
    {"testSound", Bus::Ui},
    {"playerReadyToFire", Bus::Ui, 0.8f},
    {"tonalRopeSnap", Bus::Ui, 1.0f},
    {"ropeSnapWhoosh", Bus::Ui, 0.8f},
    {"tonalHitConfirm", Bus::Ui, 0.7f, 0.05f},
    {"tonalLastHit3", Bus::Ui, 0.8f, 0.05f},
    {"tonalLastHit2", Bus::Ui, 0.85f, 0.05f},
    {"tonalLastHit1", Bus::Ui, 0.9f, 0.05f},
    {"cofettiBurst", Bus::Sfx, 0.9f, 0.1f, Limit::None, 0, 0.95f, 1.05f},
    {"coinCollectableCollect", Bus::Ui, 0.7f, 0.03f, Limit::None, 0, 0.97f, 1.03f},
    {"click", Bus::Ui, 0.8f, 0.03f},
    {"preclick", Bus::Ui, 0.6f, 0.03f},
    {"uiWeaponEquip", Bus::Ui, 0.8f, 0.1f},
    {"uiWinCompleted", Bus::Ui, 0.9f, 0.5f},
    {"uiLoseFailed", Bus::Ui, 0.9f, 0.5f},
    {"ropeHolderAppear", Bus::Sfx, 0.8f, 0.1f},
    {"trailSfx", Bus::Sfx, 0.5f, 0, Limit::RestartOldest, 1, 1, 1, true},
    {"distanceCounter", Bus::Ui, 0.5f, 0.12f, Limit::RestartOldest, 2},
    {"ropeHookCollision", Bus::Sfx, 0.9f, 0.1f, Limit::None, 0, 0.95f, 1.05f},
    {"bigParticleExplosionSfx", Bus::Weapons, 1.0f, 0.1f, Limit::DontPlay, 3},
    {"boxExplode", Bus::Weapons, 1.0f, 0.1f},
    {"boxParticles", Bus::Weapons, 0.8f, 0.1f},
    {"attachRocket", Bus::Sfx, 0.8f, 0.1f},
    {"flyRocket", Bus::Sfx, 0.7f, 0, Limit::RestartOldest, 1, 1, 1, true},
    {"explodeRocket", Bus::Weapons, 1.0f, 0.1f},
    {"boostConveyor", Bus::Sfx, 0.8f, 0.2f, Limit::None, 0, 0.95f, 1.05f},
    {"jumpTrampoline", Bus::Sfx, 0.8f, 0.2f, Limit::None, 0, 0.95f, 1.05f},
    {"explodeMine", Bus::Weapons, 1.0f, 0.1f, Limit::DontPlay, 3},
    {"flyDrone", Bus::Sfx, 0.6f, 0, Limit::RestartOldest, 1, 1, 1, true},
    {"buildObject", Bus::Ui, 0.8f, 0.05f},
    {"selectObject", Bus::Ui, 0.7f, 0.05f},
    // Beyond the catalogue: the box, the guns, the currency and the timer.
    {"collisionLow", Bus::Sfx, 1.0f, 0.08f, Limit::DontPlay, 3, 0.9f, 1.1f},
    {"collisionMid", Bus::Sfx, 1.0f, 0.08f, Limit::DontPlay, 3, 0.9f, 1.1f},
    {"collisionHigh", Bus::Sfx, 1.0f, 0.08f, Limit::DontPlay, 3, 0.9f, 1.1f},
    {"bulletHit", Bus::Weapons, 0.6f, 0.03f, Limit::RestartOldest, 4, 0.9f, 1.1f},
    {"bulletHitAddon", Bus::Ui, 0.5f, 0.05f, Limit::RestartOldest, 2, 0.95f, 1.05f},
    {"ropeCreak", Bus::Sfx, 0.6f, 0.4f, Limit::DontPlay, 1, 0.9f, 1.1f},
    {"currencySpawn", Bus::Ui, 0.7f, 0.1f},
    {"currencyCount", Bus::Ui, 0.5f, 0.04f, Limit::None, 0, 0.98f, 1.02f},
    {"timerTick", Bus::Ui, 0.6f},
    {"gunM16A4", Bus::Weapons, 0.7f, 0, Limit::RestartOldest, 4, 0.95f, 1.05f},
    {"gunUMP", Bus::Weapons, 0.7f, 0, Limit::RestartOldest, 4, 0.95f, 1.05f},
    {"gunKAR98", Bus::Weapons, 0.8f, 0, Limit::RestartOldest, 2, 0.97f, 1.03f},
    {"gunAK47", Bus::Weapons, 0.7f, 0, Limit::RestartOldest, 4, 0.95f, 1.05f},
    {"gunM249", Bus::Weapons, 0.65f, 0, Limit::RestartOldest, 5, 0.95f, 1.05f},
    {"gunMinigun", Bus::Weapons, 0.55f, 0, Limit::RestartOldest, 6, 0.95f, 1.05f},
    {"gunShotgun", Bus::Weapons, 0.8f, 0, Limit::RestartOldest, 2, 0.97f, 1.03f},
    {"gunBazooka", Bus::Weapons, 0.85f, 0, Limit::RestartOldest, 2, 0.97f, 1.03f},
};

constexpr float kMusicVolume = 0.55f;
// Decibels, because it goes to a mixer group, while kMusicVolume is a plain factor on a source. -5
// dB is an amplitude of about 0.56.
constexpr float kWindNoiseDb = -5;

// MusicMuffler sits under Music; Weapons, UI and WindNoise sit under Sfx. UI and Weapons being
// siblings, a cutoff on Weapons leaves UI alone. The group names are looked up again as strings in
// BusGroup, BuildMusic and AddObjectSounds, so rename them together.
std::shared_ptr<engine::AudioMixer> BuildMixer() {
  auto mixer = std::make_shared<engine::AudioMixer>("GameMixer");
  auto music = mixer->AddGroup("Music");
  auto muffler = mixer->AddGroup("MusicMuffler", music);
  auto sfx = mixer->AddGroup("Sfx");
  auto weapons = mixer->AddGroup("Weapons", sfx);
  mixer->AddGroup("UI", sfx);
  auto wind = mixer->AddGroup("WindNoise", sfx);
  wind->volume = kWindNoiseDb;
  mixer->ExposeParameter(Sounds::kWeaponsFreq, weapons, engine::MixerParameter::LowpassCutoff);
  mixer->ExposeParameter(Sounds::kMusicFreq, music, engine::MixerParameter::LowpassCutoff);
  // Music plays into the muffler and on through its parent, so this cutoff and the one on Music
  // both act on it, each under its own parameter.
  mixer->ExposeParameter(Sounds::kMusicMufflerGlobal, muffler, engine::MixerParameter::LowpassCutoff);
  mixer->ExposeParameter(Sounds::kWindNoiseVol, wind, engine::MixerParameter::Volume);
  return mixer;
}

const char* BusGroup(Bus bus) {
  switch (bus) {
    case Bus::Weapons: return "Weapons";
    case Bus::Ui: return "UI";
    // Leaves the switch for the return below, which also gives a value outside the enum a group.
    case Bus::Sfx: break;
  }
  return "Sfx";
}

void AddEffect(SoundLibrary& library, const EffectEntry& entry,
               const std::shared_ptr<const SoundSettings3D>& world3D) {
  SoundEffect& e = library.Add(entry.name);
  // The entry's name serves both as the library key and as the name of the clip to load, so the
  // two must match.
  e.clips = {engine::AudioClip::LoadSound(entry.name)};
  e.mixerAttach = library.mixer->FindGroup(BusGroup(entry.bus));
  e.volume = entry.volume;
  e.minDelay = entry.minDelay;
  e.concurrentLimit = entry.limit;
  e.maxConcurrentSounds = entry.maxConcurrent;
  e.looping = entry.looping;
  // Equal ends switch the range off: click keeps 1 and 1, so false; bulletHit has 0.9 and 1.1, so
  // true.
  e.pitchRange = entry.pitchMin != entry.pitchMax;
  e.pitchSlider = {entry.pitchMin, entry.pitchMax};
  e.soundSettings3D = world3D;
}

// The run's assets, made the first time the game scene (or a builder) asks.
SoundLibrary& Library() {
  SoundLibrary& library = SoundLibrary::Current();
  // Holding any effect counts as built. An effect added elsewhere before the first call would skip
  // the whole setup, mixer included.
  if (!library.empty()) return library;
  // Must precede the effects, since AddEffect resolves each one's group through library.mixer.
  library.mixer = BuildMixer();
  // Positional sounds carry across the track: full up close, gone past 150 m.
  auto world3D = std::make_shared<SoundSettings3D>();
  world3D->minDistance = 8;
  world3D->maxDistance = 150;
  for (const EffectEntry& entry : kEffects) AddEffect(library, entry, world3D);
  library.sounds.mixer = library.mixer;
  // Comes after the effects, as Find can only return what has been added. Each pointer to member
  // sets the field that goes with the name.
  for (const Sounds::Field& f : Sounds::Fields()) library.sounds.*f.member = library.Find(f.name);
  return library;
}

void BuildMusic(AudioManager& manager, SoundLibrary& library) {
  engine::GameObject* go = engine::GameObject::Create("Music", manager.transform());
  auto* music = go->AddComponent<engine::AudioSource>();
  music->playOnAwake = false;
  music->loop = true;
  music->volume = kMusicVolume;
  music->clip = engine::AudioClip::LoadSound("music");
  music->outputAudioMixerGroup = library.mixer->FindGroup("MusicMuffler");
  manager.music = music;
}

void HearFromTheMainCamera() {
  engine::Camera* camera = engine::Camera::main();
  // Checked first so that a second call doesn't stack listeners. Without a main camera nothing is
  // added, which is why the cameras come first.
  if (camera && !camera->gameObject()->GetComponent<engine::AudioListener>())
    camera->gameObject()->AddComponent<engine::AudioListener>();
}

}  // namespace

SoundEffect* SoundEffectAsset(std::string_view name) { return Library().Find(name); }

std::shared_ptr<engine::AudioMixerGroup> MixerGroup(std::string_view name) {
  return Library().mixer->FindGroup(name);
}

void BuildAudio() {
  SoundLibrary& library = Library();
  HearFromTheMainCamera();
  // Wired while inactive, so that the manager wakes with its catalogue and music set.
  engine::GameObject* go = engine::GameObject::Create("AudioManager");
  go->SetActive(false);
  auto* manager = go->AddComponent<AudioManager>();
  manager->mixer = library.mixer;
  // A raw pointer into the library, which must therefore outlive the manager.
  manager->sfx = &library.sounds;
  BuildMusic(*manager, library);
  go->SetActive(true);
}

// Reuses the box's AudioSource for the wind but adds a new ObjectSounds every time, so call it
// once per box.
ObjectSounds* AddObjectSounds(engine::GameObject& box) {
  SoundLibrary& library = Library();
  auto* wind = box.GetComponent<engine::AudioSource>();
  if (!wind) wind = box.AddComponent<engine::AudioSource>();
  wind->clip = engine::AudioClip::LoadSound("windNoise");
  wind->loop = true;
  wind->playOnAwake = true;
  // The loop runs silently from the start, so the wind can be brought in by volume alone, without
  // restarting the clip.
  wind->volume = 0;
  wind->outputAudioMixerGroup = library.mixer->FindGroup("WindNoise");
  // The source woke before it had its clip; later enables start it by themselves.
  if (wind->isActiveAndEnabled() && !wind->isPlaying()) wind->Play();
  auto* sounds = box.AddComponent<ObjectSounds>();
  sounds->wind = wind;
  sounds->collisionLow = library.Find("collisionLow");
  sounds->collisionMid = library.Find("collisionMid");
  sounds->collisionHigh = library.Find("collisionHigh");
  sounds->bulletHitAddon = library.Find("bulletHitAddon");
  // The bits of three layers joined into one mask; Layers::Box is not among them.
  sounds->collisionLayerMask = engine::LayerMask::Of(engine::Layers::Default).value |
                               engine::LayerMask::Of(engine::Layers::Ground).value |
                               engine::LayerMask::Of(engine::Layers::Debris).value;
  return sounds;
}

}  // namespace game::content
