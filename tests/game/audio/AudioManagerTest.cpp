// The audio manager: switches, music start, source pools and hand-out rules.
#include <gtest/gtest.h>

#include "AudioWorld.h"
#include "engine/audio/AudioSettings.h"
#include "engine/core/Objects.h"
#include "engine/render/Camera.h"
#include "game/core/SceneRefs.h"

using audio_world::AudioWorld;
using game::AudioManager;
using game::SoundEffect;

namespace {

// Drives an AudioManager through play requests and frames of 1/60 s, then reads its pools, levels
// and the sources it handed out. Effects are played through SoundEffect, which asks the current
// manager for a source, so each test needs a manager before its first Play. Manager() wakes the
// component at once, but its start work waits for the first Step, and some tests act in that gap.
// Source pointers are kept and compared, since reuse and takeover show up as the same pointer
// coming back.
TEST(AudioManager, MusicStartsShortlyAfterStartAndTheSwitchRestoresItsLevelWhilePaused) {
  AudioWorld w;
  auto* track = w.MusicTrack(0.6f);
  AudioManager* m = w.Manager(track);
  w.Step();
  EXPECT_FLOAT_EQ(m->storedMusicVolume, 0.6f);
  EXPECT_FLOAT_EQ(m->musicVolume, 0.6f) << "a level that is on follows the track";
  EXPECT_TRUE(track->isPlaying()) << "scheduled on the DSP clock";

  // With the time scale at 0 only a fade on unscaled time can advance. Each fade has to finish
  // within two frames, about 0.033 s.
  engine::Time::SetTimeScale(0);
  m->OnMusicStateChanged(false);
  w.Step(2);
  EXPECT_FLOAT_EQ(track->volume, 0.0f);
  EXPECT_TRUE(m->IsMusicMuted());
  m->OnMusicStateChanged(true);
  w.Step(2);
  EXPECT_FLOAT_EQ(track->volume, 0.6f) << "faded over real time while paused";
  // The time scale is set through a static call, so it is put back here. The checks above are
  // EXPECTs, which means a failure still reaches this line.
  engine::Time::SetTimeScale(1);
}

TEST(AudioManager, MusicSwitchedOffBeforeStartStaysSilent) {
  AudioWorld w;
  auto* track = w.MusicTrack(0.6f);
  AudioManager* m = w.Manager(track);
  // The switch arrives after the manager has woken but before its first frame, so starting the
  // music must not bring back the track's 0.6.
  m->OnMusicStateChanged(false);
  w.Step(3);
  EXPECT_FLOAT_EQ(m->musicVolume, 0.0f);
  EXPECT_FLOAT_EQ(track->volume, 0.0f);
}

TEST(AudioManager, SoundOffStillHandsOutAndPlaysAtVolumeZero) {
  AudioWorld w;
  AudioManager* m = w.Manager();
  auto effect = AudioWorld::Effect();
  m->OnSoundStateChanged(false);
  // A muted play still returns a source, so callers get the same result whichever way the switch
  // stands. The level is fixed when the play begins: this source stays at 0 after the switch
  // returns, and the next play gets 1.
  engine::AudioSource* s = effect->Play(1);
  ASSERT_NE(s, nullptr);
  EXPECT_FLOAT_EQ(s->volume, 0.0f);
  EXPECT_TRUE(s->isPlaying());
  m->OnSoundStateChanged(true);
  EXPECT_FLOAT_EQ(s->volume, 0.0f) << "a sound already playing keeps its level";
  EXPECT_FLOAT_EQ(effect->Play(1)->volume, 1.0f);
}

TEST(AudioManager, BusyPoolsGrowOneSourcePerPlayAndNeverShrink) {
  AudioWorld w;
  AudioManager* m = w.Manager();
  // Two separate effects keep the per-effect limit out of the picture; the second play needs a new
  // source just because the first one is busy.
  auto a = AudioWorld::Effect(1, 0.2f), b = AudioWorld::Effect(1, 0.2f);
  engine::AudioSource* first = a->Play(1);
  engine::AudioSource* second = b->Play(1);
  EXPECT_NE(first, second);
  EXPECT_EQ(m->sources2D.size(), 2u);
  EXPECT_EQ(first->gameObject(), m->sourcesRoot.get()) << "2D sources sit on AUDIO_SOURCES";
  EXPECT_EQ(m->sourcesRoot->name, "AUDIO_SOURCES");

  // Half a second outlasts the 0.2 s clips, so both sources are idle again. The pool is then
  // searched from the front: a takes the first source, and b has to pass over it, now busy, to
  // reach the second.
  w.StepSeconds(0.5);
  EXPECT_FALSE(first->isPlaying());
  EXPECT_EQ(a->Play(1), first) << "the first idle source in pool order";
  EXPECT_EQ(b->Play(1), second);
  EXPECT_EQ(m->sources2D.size(), 2u);

  // Positional plays draw on their own pool. Each such source needs a position, so it sits on its
  // own object under the manager instead of sharing AUDIO_SOURCES.
  engine::AudioSource* positional = a->Play3D({3, 0, 0});
  ASSERT_NE(positional, nullptr);
  EXPECT_EQ(m->sources3D.size(), 1u);
  EXPECT_EQ(positional->gameObject()->name, "Source");
  EXPECT_EQ(positional->transform()->parent(), m->transform());
  EXPECT_FLOAT_EQ(positional->spatialBlend, 1.0f);
}

TEST(AudioManager, RestartOldestTakesOverTheSourceFurthestIntoItsClip) {
  AudioWorld w;
  AudioManager* m = w.Manager();
  auto e = AudioWorld::Effect(1, 2.0f);
  e->concurrentLimit = SoundEffect::ConcurrentLimitMode::RestartOldest;
  e->maxConcurrentSounds = 2;
  engine::AudioSource* early = e->Play(1);
  // The clips last 2 s, so both sources are still sounding when compared: after 0.3 s and 0.2 s,
  // early is about 0.5 s in and late about 0.2 s.
  w.StepSeconds(0.3);
  engine::AudioSource* late = e->Play(1);
  w.StepSeconds(0.2);
  ASSERT_NE(early, late);
  EXPECT_GT(early->time(), late->time());
  EXPECT_FALSE(m->IsBelowConcurrentLimit(e.get()));

  EXPECT_EQ(e->Play(1), early) << "the one furthest into its clip";
  EXPECT_EQ(m->sources2D.size(), 2u) << "no new source at the limit";
  // Taking over early rewound it, so by now it is about 0.2 s in, while late had reached about 0.4
  // s before being stopped.
  w.StepSeconds(0.2);
  late->Stop();
  EXPECT_EQ(m->GetOldestSource(e.get()), late) << "a stopped source of the effect comes first";

  // An effect that has not been played has no source to restart, and the lookup gives null even
  // though the pool holds sources of another effect.
  auto other = AudioWorld::Effect();
  EXPECT_EQ(m->GetOldestSource(other.get()), nullptr);
}

TEST(AudioManager, StopAllSourcesOfEffectStopsOnlyThatEffect) {
  AudioWorld w;
  w.Manager();
  auto loop = AudioWorld::Effect(), other = AudioWorld::Effect();
  loop->looping = true;
  // A limit of 0 means no limit, so both loops get a source of their own and Stop has more than
  // one to find.
  loop->maxConcurrentSounds = 0;
  engine::AudioSource* a = loop->Play(1);
  engine::AudioSource* b = loop->Play(1);
  engine::AudioSource* c = other->Play(1);
  loop->Stop();
  EXPECT_FALSE(a->isPlaying());
  EXPECT_FALSE(b->isPlaying());
  EXPECT_TRUE(c->isPlaying());
}

TEST(AudioManager, ASecondManagerRemovesItselfAndTheFirstKeepsItsPoolsAndSwitches) {
  AudioWorld w;
  AudioManager* first = w.Manager();
  auto e = AudioWorld::Effect();
  e->Play(1);
  // Muting leaves a mark that can be checked later: if the second manager reset the shared state,
  // soundVolume would no longer be 0.
  first->OnSoundStateChanged(false);
  w.Step();
  engine::AudioConfiguration config = engine::AudioSettings::GetConfiguration();
  EXPECT_EQ(config.dspBufferSize, 512);

  // A Ref is used because the object is about to be destroyed: it then tests false, where a plain
  // pointer would dangle.
  engine::Ref<AudioManager> second = w.Manager();
  EXPECT_EQ(AudioManager::Instance(), first);
  w.Step();
  EXPECT_FALSE(second) << "destroyed at the end of the frame";
  EXPECT_EQ(AudioManager::Instance(), first);
  EXPECT_EQ(first->sources2D.size(), 1u);
  EXPECT_FLOAT_EQ(first->soundVolume, 0.0f);
}

TEST(AudioManager, FollowsTheMainCameraSoPositionalSoundsKeepTheirOffset) {
  AudioWorld w;
  auto* cam = engine::GameObject::Create("Main Camera");
  cam->tag = "MainCamera";
  cam->AddComponent<engine::Camera>();
  AudioManager* m = w.Manager();
  cam->transform()->SetPosition({10, 2, 0});
  w.Step();
  EXPECT_EQ(m->transform()->position(), engine::Vector3(10, 2, 0));
  // Positional sources are children of the manager, which follows the camera. The source starts 2
  // to the right of the camera (12 against 10), so with the camera at 20 it must be at 22. The
  // Step is needed for the manager to catch up.
  auto e = AudioWorld::Effect();
  engine::AudioSource* s = e->Play3D({12, 2, 0});
  cam->transform()->SetPosition({20, 2, 0});
  w.Step();
  EXPECT_NEAR(s->transform()->position().x, 22, 1e-4);
}

}  // namespace
