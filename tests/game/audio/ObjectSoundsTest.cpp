// The box's own sounds: impacts by relative speed, wind by speed, launcher hits.
#include <gtest/gtest.h>

#include "AudioWorld.h"
#include "engine/core/Layers.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "game/audio/AnimationSound.h"
#include "game/audio/AudioManager.h"
#include "game/audio/ObjectSounds.h"
#include "game/audio/Sounds.h"
#include "game/physics/BoxTrailOverDistance.h"
#include "game/core/GameEvents.h"
#include "game/core/SceneRefs.h"

using audio_world::AudioWorld;
using game::ObjectSounds;
using game::SoundEffect;

namespace {

// Sets up a box with a body, a collider, a wind source and an ObjectSounds, with a separate effect
// for each role so that a test can tell which one played. Tests call OnCollisionEnter or
// FixedUpdate directly, raise game events, or step frames, then read the manager's source table.
// The manager, the catalogue reference and the wind source are in place before ObjectSounds is
// added, as that component looks the wind up itself. SceneRefs points at the sounds member, so a
// BoxWorld has to outlive whatever reads it. AudioWorld is declared first and is therefore
// destroyed last.
struct BoxWorld {
  AudioWorld w;
  std::unique_ptr<SoundEffect> low = AudioWorld::Effect(), mid = AudioWorld::Effect(), high = AudioWorld::Effect(),
                               addon = AudioWorld::Effect(), trail = AudioWorld::Effect(1, 5);
  game::Sounds sounds;
  engine::GameObject* box = nullptr;
  ObjectSounds* os = nullptr;
  engine::Rigidbody* body = nullptr;
  engine::Collider* self = nullptr;

  BoxWorld() {
    w.Manager();
    // The trail is left out of this list on purpose: a limit of 0 means no limit, and then
    // IsBelowConcurrentLimit could not show whether the trail still sounds.
    for (auto* e : {low.get(), mid.get(), high.get(), addon.get()}) e->maxConcurrentSounds = 0;
    trail->looping = true;
    sounds.trailSfx = trail.get();
    game::SceneRefs::sounds() = &sounds;
    box = engine::GameObject::Create("Box");
    box->transform()->SetPosition({4, 1, 0});
    body = box->AddComponent<engine::Rigidbody>();
    // Without gravity a stepped frame does not change the velocity a test has set, which the wind
    // depends on.
    body->SetUseGravity(false);
    self = box->AddComponent<engine::BoxCollider>();
    auto* wind = box->AddComponent<engine::AudioSource>();
    wind->clip = audio_world::Tone(2);
    wind->loop = true;
    wind->Play();
    os = box->AddComponent<ObjectSounds>();
    os->collisionLow = low.get();
    os->collisionMid = mid.get();
    os->collisionHigh = high.get();
    os->bulletHitAddon = addon.get();
    os->collisionLayerMask = engine::LayerMask::Of(engine::Layers::Ground);
  }

  engine::Collider* Other(int layer) {
    auto* go = engine::GameObject::Create("Other");
    go->SetLayer(layer);
    return go->AddComponent<engine::BoxCollider>();
  }
  void Hit(float speed, int layer = engine::Layers::Ground) {
    // The collision is built by hand with the wanted relative velocity and passed straight to the
    // handler. No physics step runs, so the speed is exact and the sound has been chosen by the
    // time Hit returns.
    engine::Collision c(self, Other(layer), nullptr, 0, false, {0, -speed, 0});
    os->OnCollisionEnter(c);
  }
  // The level of the effect's most recent play, or -1 when it never played.
  static float Played(const SoundEffect& e) {
    // -1 stands for no play at all, which differs from 0, the level of a play made while muted.
    // Entries whose source has been destroyed are skipped.
    float v = -1;
    for (const auto& [ref, mapped] : game::AudioManager::Instance()->sourceEffects)
      if (mapped == &e && ref) v = ref->volume;
    return v;
  }
};

TEST(ObjectSounds, ImpactsPickTheirSoundAndLevelFromTheRelativeSpeed) {
  struct Case {
    float speed;
    int which;  // 0 low, 1 mid, 2 high
    // The levels follow speed / 15 + 0.1, halved for the high sound: 2 gives 0.2333, 6.5 gives
    // 0.5333, and 9 gives 0.7 / 2 = 0.35. The pairs 3.99 and 4, and 6.5 and 7, sit around the
    // changes of sound; 4 already belongs to mid and 7 to high.
    float volume;
  } cases[] = {{2, 0, 0.23333333f}, {3.99f, 0, 0.366f}, {4, 1, 0.36666667f}, {6.5f, 1, 0.53333333f},
               {7, 2, 0.28333333f}, {9, 2, 0.35f}};
  for (const Case& c : cases) {
    // A new world for each case, so the -1 of the two effects that should stay quiet is not spoilt
    // by an earlier impact.
    BoxWorld b;
    b.trail->Play(1);
    b.Hit(c.speed);
    // The impact may reuse the trail's source, so ask whether the trail still sounds.
    EXPECT_TRUE(game::AudioManager::Instance()->IsBelowConcurrentLimit(b.trail.get())) << "the trail stops";
    const SoundEffect* effects[] = {b.low.get(), b.mid.get(), b.high.get()};
    for (int i = 0; i < 3; ++i) {
      if (i == c.which)
        EXPECT_NEAR(BoxWorld::Played(*effects[i]), c.volume, 1e-3) << c.speed;
      else
        EXPECT_EQ(BoxWorld::Played(*effects[i]), -1) << c.speed << " " << i;
    }
  }
}

TEST(ObjectSounds, NothingSoundsWhenTheSoundSwitchIsOffOrTheLayerIsNotListed) {
  BoxWorld b;
  // Speed 9 would play the high sound on Ground, so silence here can only come from the layer
  // mask. The second hit reverses that: the layer is listed, but the switch is off.
  b.Hit(9, engine::Layers::Default);
  EXPECT_EQ(BoxWorld::Played(*b.high), -1);
  game::GameManager::saveData()->settings.sounds_enabled = false;
  // At speed 3 the wind would be audible, about 0.56, so the zero checked below comes from the
  // switch and not from a box at rest.
  b.body->SetVelocity({3, 0, 0});
  b.Hit(9);
  b.w.Step(3);
  EXPECT_EQ(BoxWorld::Played(*b.high), -1);
  EXPECT_FLOAT_EQ(b.os->wind->volume, 0.0f);
}

TEST(ObjectSounds, WindRisesWithSpeedUnclamped) {
  struct Case {
    float speed, volume, pitch;
  } cases[] = {{2.75f, 0.5f, 0.625f}, {0.5f, 0, 0}, {5, 1, 1.25f}, {9.5f, 2, 2.5f}, {0, -1.0f / 9, -1.25f / 9}};
  BoxWorld b;
  for (const Case& c : cases) {
    // The motion is along z, so the speed has to come from the length of the velocity and not from
    // one chosen axis.
    b.body->SetVelocity({0, 0, c.speed});
    b.os->FixedUpdate();
    EXPECT_NEAR(b.os->wind->volume, c.volume, 1e-5) << c.speed;
    EXPECT_NEAR(b.os->wind->pitch, c.pitch, 1e-5) << c.speed;
  }
}

TEST(ObjectSounds, ListensToTheLauncherAndTheLandingOnlyWhileEnabled) {
  BoxWorld b;
  game::GameEvents::launcherDamaged().Invoke(nullptr);
  auto* m = game::AudioManager::Instance();
  // Must be an ASSERT, because front() on an empty pool is undefined behaviour.
  ASSERT_EQ(m->sources3D.size(), 1u);
  EXPECT_EQ(m->sources3D.front()->transform()->position(), engine::Vector3(4, 1, 0));

  engine::AudioSource* trail = b.trail->Play(1);
  game::GameEvents::boxHardLanding().Invoke(nullptr);
  EXPECT_FALSE(trail->isPlaying());

  trail = b.trail->Play(1);
  b.w.Step();
  EXPECT_TRUE(b.os->wind->isPlaying());
  b.os->SetEnabled(false);
  EXPECT_FALSE(b.os->wind->isPlaying());
  EXPECT_FALSE(trail->isPlaying()) << "disabling stops the trail";
  // A play writes the index of its clip here, 0 for this one-clip effect. Presetting -1 therefore
  // reveals a play even when an existing source is reused and the pool size stays the same.
  b.addon->lastIndex = -1;
  game::GameEvents::launcherDamaged().Invoke(nullptr);
  EXPECT_EQ(b.addon->lastIndex, -1) << "no longer listening";
}

TEST(AnimationSound, PlaysFlatOrAtItsObjectAndSkipsWhatIsUnset) {
  AudioWorld w;
  w.Manager();
  auto e = AudioWorld::Effect();
  // The same effect is about to be played four times while still sounding; with a limit, later
  // plays could reuse a source and the pool counts below would not hold.
  e->maxConcurrentSounds = 0;
  auto* go = engine::GameObject::Create("Animated");
  go->transform()->SetPosition({0, 2, 5});
  auto* anim = go->AddComponent<game::AnimationSound>();
  game::SoundGroup group{{e.get()}, 0.5f};
  // None of the four calls may touch a pool when its asset is unset, hence the check for empty
  // pools before the real plays.
  anim->PlaySoundEffect(nullptr);
  anim->PlaySoundGroup(nullptr);
  anim->PlaySoundEffect3D(nullptr);
  anim->PlaySoundGroup3D(nullptr);
  auto* m = game::AudioManager::Instance();
  EXPECT_TRUE(m->sources2D.empty() && m->sources3D.empty());
  anim->PlaySoundEffect(e.get());
  anim->PlaySoundGroup(&group);
  anim->PlaySoundEffect3D(e.get());
  anim->PlaySoundGroup3D(&group);
  EXPECT_EQ(m->sources2D.size(), 2u);
  ASSERT_EQ(m->sources3D.size(), 2u);
  // Index 1 is the source of the group's play, the second positional one, so it carries both the
  // object's position and the group's 0.5.
  EXPECT_EQ(m->sources3D[1]->transform()->position(), engine::Vector3(0, 2, 5));
  EXPECT_FLOAT_EQ(m->sources3D[1]->volume, 0.5f);
}

// A hit in mid-air stops the whoosh, but the trail still shows: the whoosh comes
// back at once, and stops with the trail at the next ground contact.
TEST(ObjectSounds, TheTrailWhooshReturnsAfterAMidAirHitWhileTheTrailShows) {
  BoxWorld b;
  auto* trail = engine::GameObject::Create("Trail", b.box->transform())->AddComponent<game::BoxTrailOverDistance>();
  // The pieces show from distances 4 and 12, so the distances used below select both (13), the
  // short one only (6) or none (0).
  for (float from : {4.0f, 12.0f})
    trail->delayedArray.push_back({engine::GameObject::Create("Piece", trail->transform()), from});
  auto* audio = game::AudioManager::Instance();
  trail->SetDistance(13);
  b.w.Step();
  ASSERT_TRUE(audio->IsPlaying(b.trail.get())) << "the whoosh sounds with the trail";
  b.Hit(5);
  // Checked before any frame runs: the hit stops the whoosh at once, and the next Step is what
  // lets the trail start it again.
  ASSERT_FALSE(audio->IsPlaying(b.trail.get())) << "the hit stops it";
  b.w.Step();
  EXPECT_TRUE(audio->IsPlaying(b.trail.get())) << "and it comes back while the trail shows";
  trail->SetDistance(6);  // the short piece alone still shows
  b.w.Step(3);
  EXPECT_TRUE(audio->IsPlaying(b.trail.get())) << "a shorter trail still whooshes";
  trail->SetDistance(0);
  b.w.Step();
  EXPECT_FALSE(audio->IsPlaying(b.trail.get())) << "gone with the trail";
}

}  // namespace
