// Sound effect assets: cooldowns, clip choice, limits, pitch, 3D settings, and
// what reaches the speakers.
#include <gtest/gtest.h>

#include "AudioWorld.h"
#include "engine/audio/AudioMixer.h"
#include "game/audio/SoundSettings3D.h"
#include "support/LogCapture.h"

using audio_world::AudioWorld;
using game::SoundEffect;
using Mode = game::SoundEffect::ClipMode;
using Limit = game::SoundEffect::ConcurrentLimitMode;

namespace {

// Plays small tone effects through a manager and checks which source, clip and settings come back.
// Null means a refusal, and ClipIndex turns a source's clip back into its place in the effect.
// Rules can mask one another, so tests set maxConcurrentSounds to 0, which lifts the limit, when
// cooldown, clip choice or pitch is the subject. Cooldown tests step the manual clock, while tests
// of what is heard render audio directly and measure its level.
TEST(SoundEffect, MinDelayRefusesASecondPlayInTheSameFrame) {
  AudioWorld w;
  w.Manager();
  w.StepSeconds(1);
  auto e = AudioWorld::Effect();
  e->minDelay = 0.1f;
  e->maxConcurrentSounds = 0;
  EXPECT_NE(e->Play(1), nullptr);
  EXPECT_EQ(e->Play(1), nullptr);
  // After 0.05 s the 0.1 s cooldown still holds. The next wait brings the total since the accepted
  // play to 0.15 s, past it.
  w.StepSeconds(0.05);
  EXPECT_EQ(e->Play(1), nullptr);
  w.StepSeconds(0.1);
  EXPECT_NE(e->Play(1), nullptr);
}

TEST(SoundEffect, RandomNonLastNeverRepeatsWithTwoClipsAndKeepsASingleClip) {
  AudioWorld w;
  w.Manager();
  auto one = AudioWorld::Effect(1, 0.1f), two = AudioWorld::Effect(2, 0.1f);
  one->mode = two->mode = Mode::RandomNonLast;
  // No frame is stepped in the loop, so all the plays overlap; a limit would refuse them or
  // restart a source.
  one->maxConcurrentSounds = two->maxConcurrentSounds = 0;
  int last = -1;
  for (int i = 0; i < 12; ++i) {
    EXPECT_EQ(AudioWorld::ClipIndex(*one, one->Play(1)), 0);
    int now = AudioWorld::ClipIndex(*two, two->Play(1));
    if (last >= 0) {
      // With two clips, excluding the last one leaves just one choice, so the order must
      // alternate: after 0 comes 1, then 0. The first play is free, which is why last starts at
      // -1. A single clip has no alternative and must repeat instead of failing.
      EXPECT_EQ(now, 1 - last) << "play " << i;
    }
    last = now;
  }
}

TEST(SoundEffect, SequentialAutoResetStepsThroughTheClipsHoldsOnTheLastAndRestartsAfterAPause) {
  AudioWorld w;
  w.Manager();
  auto e = AudioWorld::Effect(3, 0.1f);
  e->mode = Mode::SequentialAutoReset;
  e->maxConcurrentSounds = 0;
  w.StepSeconds(1);
  struct Step {
    double wait;
    int clip;
  } steps[] = {{0, 0}, {0.5, 1}, {0.4, 2}, {0.3, 2}, {1.0, 0}, {0.5, 1}, {1.5, 0}};
  for (const Step& s : steps) {
    w.StepSeconds(s.wait);
    EXPECT_EQ(AudioWorld::ClipIndex(*e, e->Play(1)), s.clip) << "after " << s.wait << " s";
  }
}

TEST(SoundEffect, DontPlayAtTheLimitRefusesAndTheFlatRefusalStartsACooldown) {
  AudioWorld w;
  w.Manager();
  w.StepSeconds(1);
  auto e = AudioWorld::Effect(1, 2);
  e->concurrentLimit = Limit::DontPlay;
  e->maxConcurrentSounds = 1;
  e->minDelay = 0.2f;
  ASSERT_NE(e->Play(1), nullptr);
  // 0.25 s is past the 0.2 s cooldown but well inside the 2 s clip, so the refusal can only come
  // from the limit.
  w.StepSeconds(0.25);
  EXPECT_EQ(e->Play(1), nullptr) << "still sounding";
  const float refusedAt = e->lastPlayTime;
  EXPECT_NEAR(refusedAt, engine::Time::unscaledTime(), 1e-6) << "the refusal restarted the cooldown";

  // A separate effect, since limits are counted per effect and the clip of e is still sounding.
  auto p = AudioWorld::Effect(1, 2);
  p->concurrentLimit = Limit::DontPlay;
  p->minDelay = 0.2f;
  ASSERT_NE(p->Play3D({0, 0, 1}), nullptr);
  const float accepted = p->lastPlayTime;
  w.StepSeconds(0.25);
  EXPECT_EQ(p->Play3D({0, 0, 1}), nullptr);
  EXPECT_FLOAT_EQ(p->lastPlayTime, accepted) << "a positional refusal leaves the cooldown alone";
}

TEST(SoundEffect, NoLimitWhenTheMaximumIsZero) {
  AudioWorld w;
  w.Manager();
  for (Limit mode : {Limit::DontPlay, Limit::RestartOldest}) {
    auto e = AudioWorld::Effect(1, 2);
    e->concurrentLimit = mode;
    e->maxConcurrentSounds = 0;
    std::vector<engine::AudioSource*> got;
    // All four plays fall in one frame with 2 s clips. Distinct sources then prove that neither
    // mode refused a play or took over a running source.
    for (int i = 0; i < 4; ++i) got.push_back(e->Play(1));
    for (size_t i = 0; i < got.size(); ++i) {
      ASSERT_NE(got[i], nullptr);
      for (size_t j = 0; j < i; ++j) EXPECT_NE(got[i], got[j]);
    }
  }
}

TEST(SoundEffect, PitchIsClampedOrDrawnFromItsRange) {
  AudioWorld w;
  w.Manager();
  auto e = AudioWorld::Effect();
  e->maxConcurrentSounds = 0;
  struct Case {
    float pitch, expected;
  } cases[] = {{5, 3}, {-7, -3}, {1.5f, 1.5f}};
  for (auto c : cases) {
    e->pitch = c.pitch;
    EXPECT_FLOAT_EQ(e->Play(1)->pitch, c.expected);
  }
  // pitch is still 1.5 from the last case, outside the range, so a play that ignored the range
  // would break the upper check.
  e->pitchRange = true;
  e->pitchSlider = {0.8f, 1.2f};
  // Both start outside the range on the far side, so the first draw replaces each of them.
  float lo = 2, hi = 0;
  for (int i = 0; i < 40; ++i) {
    float p = e->Play(1)->pitch;
    lo = std::min(lo, p), hi = std::max(hi, p);
  }
  EXPECT_GE(lo, 0.8f);
  EXPECT_LE(hi, 1.2f);
  EXPECT_GT(hi - lo, 0.2f) << "spread across the range";
}

TEST(SoundEffect, PositionalPlaysTakeTheDistanceSettingsButAlwaysFallOffLinearly) {
  AudioWorld w;
  w.Manager();
  auto e = AudioWorld::Effect();
  auto settings = std::make_shared<game::SoundSettings3D>();
  // Set to a curve other than the expected one, so the check for Linear below shows that this
  // setting is overridden while the distances are taken over.
  settings->volumeRolloff = engine::AudioRolloffMode::Logarithmic;
  settings->minDistance = 4;
  settings->maxDistance = 40;
  settings->dopplerLevel = 0;
  e->soundSettings3D = settings;
  e->volume = 0.5f;
  e->priority = 7;
  auto group = std::make_shared<engine::AudioMixerGroup>("G", nullptr);
  e->mixerAttach = group;
  engine::AudioSource* s = e->Play3D({5, 1, 2}, 0.5f);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->rolloffMode, engine::AudioRolloffMode::Linear);
  EXPECT_EQ(s->transform()->position(), engine::Vector3(5, 1, 2));
  EXPECT_FLOAT_EQ(s->minDistance, 4);
  EXPECT_FLOAT_EQ(s->maxDistance, 40);
  EXPECT_FLOAT_EQ(s->dopplerLevel, 0);
  // The effect's volume and the one passed to the play multiply: 0.5 * 0.5 = 0.25.
  EXPECT_FLOAT_EQ(s->volume, 0.25f);
  EXPECT_EQ(s->priority, 7);
  EXPECT_EQ(s->outputAudioMixerGroup, group);
}

TEST(SoundEffect, WithoutClipsItWarnsOnEveryPlayAndReturnsNothing) {
  AudioWorld w;
  w.Manager();
  testing_support::LogCapture log;
  auto e = AudioWorld::Effect(0);
  e->name = "Empty";
  EXPECT_EQ(e->Play(1), nullptr);
  EXPECT_EQ(e->Play3D({0, 0, 0}), nullptr);
  // The check for missing clips has to come before the index is brought into range, since an empty
  // list has no nearest clip. The three entry points log one warning each, which gives the count
  // of 3.
  EXPECT_EQ(e->PlayClip(-4), nullptr);
  EXPECT_EQ(log.Count(engine::LogKind::Warning), 3);
  EXPECT_TRUE(log.Contains("Trying to play sound effect Empty, but no clips are assigned"));
}

TEST(SoundEffect, ABadClipIndexPlaysTheNearestClip) {
  AudioWorld w;
  w.Manager();
  auto e = AudioWorld::Effect(2);
  e->maxConcurrentSounds = 0;
  EXPECT_EQ(AudioWorld::ClipIndex(*e, e->PlayClip(9)), 1);
  EXPECT_EQ(AudioWorld::ClipIndex(*e, e->PlayClip(-3)), 0);
}

TEST(SoundEffect, IsHeardAtItsVolumeOnlyWhileTheSoundSwitchIsOn) {
  AudioWorld w;
  game::AudioManager* m = w.Manager();
  auto e = AudioWorld::Effect(1, 2);
  e->maxConcurrentSounds = 0;
  // Returns the measured level of one play at the given volume. The first 2400 frames are thrown
  // away so the start of the sound does not count. The 4800 measured ones, 0.1 s, hold 30 whole
  // periods of the 300 Hz tone. Stopping the source keeps it from adding to the next measurement.
  auto level = [&](float volume) {
    e->volume = volume;
    engine::AudioSource* s = e->Play(1);
    w.audio().Render(2400);
    double rms = audio_world::Rms(w.audio().Render(4800));
    s->Stop();
    return rms;
  };
  const double full = level(1);
  EXPECT_GT(full, 0.1);
  // Compared as a ratio, so the result does not depend on how loud the mix is overall.
  EXPECT_NEAR(level(0.5f) / full, 0.5, 0.02);
  m->OnSoundStateChanged(false);
  EXPECT_LT(level(1), 1e-4);
}

TEST(SoundEffect, DelayedPlaysStartWithinTheirRange) {
  AudioWorld w;
  w.Manager();
  auto e = AudioWorld::Effect(1, 1);
  e->playDelayed = true;
  // Equal ends make the drawn delay exactly 0.3 s. The first render covers 0 to 0.25 s and must be
  // silent; the second runs to 0.35 s, so about half of it holds the tone.
  e->playDelayedSlider = {0.3f, 0.3f};
  engine::AudioSource* s = e->Play(1);
  ASSERT_NE(s, nullptr);
  EXPECT_LT(audio_world::Rms(w.audio().Render(48000 * 25 / 100)), 1e-4) << "silent before the delay";
  EXPECT_GT(audio_world::Rms(w.audio().Render(48000 / 10)), 0.05);
}

TEST(SoundGroup, PlaysEachSetEffectAtTheGroupVolume) {
  AudioWorld w;
  w.Manager();
  auto a = AudioWorld::Effect(), b = AudioWorld::Effect();
  // The unset entry in the middle must be skipped without ending the loop: b still plays, and each
  // pool ends with two sources.
  game::SoundGroup group{{a.get(), nullptr, b.get()}, 0.4f};
  group.Play();
  group.Play3D({1, 0, 0});
  auto* m = game::AudioManager::Instance();
  EXPECT_EQ(m->sources2D.size(), 2u);
  EXPECT_EQ(m->sources3D.size(), 2u);
  for (auto& s : m->sources2D) EXPECT_FLOAT_EQ(s->volume, 0.4f);
}

}  // namespace
