// The game's audio content: the mixer, every effect with its synthesised clip, the music.
#include <gtest/gtest.h>

#include "AudioWorld.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Objects.h"
#include "engine/render/Camera.h"
#include "game/audio/ObjectSounds.h"
#include "game/audio/SoundLibrary.h"
#include "game/audio/Sounds.h"
#include "game/content/AudioContent.h"
#include "game/core/SceneRefs.h"

using audio_world::AudioWorld;

namespace {

// Builds the real audio content into a fresh AudioWorld and inspects what results. A tagged camera
// is made before BuildAudio in each test, because the listener is then looked for on that camera's
// object. The tests reach effects in two ways, through the member pointers of the catalogue and by
// asset name, and compare mixer groups by identity with MixerGroup lookups. Building twice must
// leave the first manager and catalogue in place.
engine::Camera* MainCamera() {
  auto* cam = engine::GameObject::Create("Main Camera");
  cam->tag = "MainCamera";
  return cam->AddComponent<engine::Camera>();
}

TEST(AudioContent, EveryCatalogueEffectHasItsClipAndTheMixerItsFourParameters) {
  AudioWorld w;
  MainCamera();
  game::content::BuildAudio();
  game::Sounds* sounds = game::SceneRefs::sounds();
  ASSERT_NE(sounds, nullptr);
  // Walks the catalogue through its member pointers, so a field added to Fields() without a built
  // effect fails here under its own name. The ASSERTs guard the dereferences that follow them; the
  // EXPECTs let the remaining checks run.
  for (const game::Sounds::Field& f : game::Sounds::Fields()) {
    game::SoundEffect* e = sounds->*f.member;
    ASSERT_NE(e, nullptr) << f.name;
    ASSERT_EQ(e->clips.size(), 1u) << f.name;
    ASSERT_NE(e->clips[0], nullptr) << f.name;
    EXPECT_GT(e->clips[0]->length(), 0.01f) << f.name;
    EXPECT_NE(e->mixerAttach, nullptr) << f.name;
  }
  // These effects are fetched by asset name instead of through a catalogue field, so the loop
  // above says nothing about them.
  for (const char* extra : {"gunAK47", "gunShotgun", "gunBazooka", "bulletHit", "bulletHitAddon", "collisionHigh",
                            "ropeCreak", "currencySpawn", "currencyCount", "timerTick"})
    EXPECT_NE(game::content::SoundEffectAsset(extra), nullptr) << extra;
  // An unknown name must give null, not a substitute; otherwise the loop above could pass for a
  // misspelt name.
  EXPECT_EQ(game::content::SoundEffectAsset("nope"), nullptr);

  struct Param {
    const char* name;
    float value;
  } params[] = {{"weaponsFreq", 22000}, {"musicFreq", 22000}, {"MusicMufflerGlobal", 22000}, {"windNoiseVol", -5}};
  for (const Param& p : params) {
    // Starting from 0 matters: no expected value is 0, so a GetFloat that reports success without
    // writing v still fails the comparison below.
    float v = 0;
    EXPECT_TRUE(sounds->mixer->GetFloat(p.name, v)) << p.name;
    EXPECT_EQ(v, p.value) << p.name;
  }
}

TEST(AudioContent, TheManagerPlaysTheMusicAndSurvivesARebuiltScene) {
  AudioWorld w;
  engine::Camera* cam = MainCamera();
  game::content::BuildAudio();
  EXPECT_NE(cam->gameObject()->GetComponent<engine::AudioListener>(), nullptr) << "heard from the camera";
  game::AudioManager* first = game::AudioManager::Instance();
  ASSERT_NE(first, nullptr);
  // Music begins a little after the manager starts, so 30 frames pass before its state is read.
  w.StepSeconds(0.5);
  ASSERT_TRUE(first->music);
  EXPECT_TRUE(first->music->isPlaying());
  EXPECT_TRUE(first->music->loop);
  EXPECT_EQ(first->music->outputAudioMixerGroup, game::content::MixerGroup("MusicMuffler"));
  EXPECT_FALSE(first->music2) << "one track";
  EXPECT_GT(audio_world::Rms(w.audio().Render(4800)), 0.01) << "the music is heard";

  // The catalogue and manager pointers from the first build are kept, so the second build is
  // judged by identity and not merely by equal content.
  game::Sounds* sounds = game::SceneRefs::sounds();
  game::content::BuildAudio();
  // A surplus manager is only destroyed at the end of a frame, so frames must run before the
  // managers are counted.
  w.Step(2);
  EXPECT_EQ(game::AudioManager::Instance(), first);
  EXPECT_EQ(game::SceneRefs::sounds(), sounds);
  EXPECT_EQ(engine::FindObjectsOfType<game::AudioManager>().size(), 1u);
}

TEST(AudioContent, TheBoxGetsImpactSoundsAndAWindOnItsOwnGroup) {
  AudioWorld w;
  MainCamera();
  // The content has to be built first: the box's wind group and impact effect are compared with
  // the ones BuildAudio made.
  game::content::BuildAudio();
  auto* box = engine::GameObject::Create("Box");
  game::ObjectSounds* os = game::content::AddObjectSounds(*box);
  ASSERT_TRUE(os->wind);
  EXPECT_EQ(os->wind->clip->name(), "windNoise");
  EXPECT_EQ(os->wind->outputAudioMixerGroup, game::content::MixerGroup("WindNoise"));
  EXPECT_EQ(os->collisionHigh, game::content::SoundEffectAsset("collisionHigh"));
  EXPECT_TRUE(os->collisionLayerMask.Contains(engine::Layers::Ground));
  EXPECT_TRUE(os->wind->isPlaying()) << "the wind loops from the start, silent until the box moves";
}

}  // namespace
