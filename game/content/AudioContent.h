#pragma once
#include <memory>
#include <string_view>

namespace engine {
class AudioMixerGroup;
class GameObject;
}  // namespace engine

namespace game {
class ObjectSounds;
class SoundEffect;
}  // namespace game

namespace game::content {

// The game scene's audio: the surviving audio manager with its music, the mixer,
// the sounds catalogue and every sound effect asset (made once per run), and an
// audio listener on the main camera. Call it after the cameras are built.
void BuildAudio();

// A sound effect asset by name: the catalogue's fields ("click", "trailSfx"...),
// the guns' shots ("gunAK47", "gunShotgun"...), "bulletHit", "bulletHitAddon",
// "collisionLow", "collisionMid", "collisionHigh", "ropeCreak", "currencySpawn",
// "currencyCount", "timerTick". Null when there is none of that name.
SoundEffect* SoundEffectAsset(std::string_view name);

// "Music", "MusicMuffler", "Sfx", "Weapons", "UI", "WindNoise"; null when unknown.
std::shared_ptr<engine::AudioMixerGroup> MixerGroup(std::string_view name);

// Gives a thrown box its impact sounds and the wind that rises with its speed.
ObjectSounds* AddObjectSounds(engine::GameObject& box);

}  // namespace game::content
