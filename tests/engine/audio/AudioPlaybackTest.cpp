// Playback measured on the loopback device: levels, distance, filters, timing, pitch.
#include <gtest/gtest.h>

#include "AudioTestSupport.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSettings.h"
#include "engine/core/Objects.h"
#include "support/LogCapture.h"

using namespace audio_test;
using engine::AudioRolloffMode;
using engine::Vector3;

namespace {

// Plays the source and returns the level of one channel over the last 0.15 s of a 0.2 s block,
// skipping the first 0.05 s where the level may still be settling. The source is left playing, so
// callers stop it before measuring another one.
double ToneRms(LoopbackWorld& w, engine::AudioSource* s, int channel = 0) {
  s->Play();
  auto mixed = w.Render(0.2);
  return Rms(Channel(mixed, channel), kRate / 20);  // past the start
}

// Frequency from upward zero crossings.
double MeasuredHz(const std::vector<float>& s, size_t from) {
  int crossings = 0;
  size_t first = 0, last = 0;
  for (size_t i = from + 1; i < s.size(); ++i) {
    if (s[i - 1] < 0 && s[i] >= 0) {
      if (crossings == 0) first = i;
      last = i;
      ++crossings;
    }
  }
  // N crossings span N - 1 periods. Five crossings over 4800 samples at 48000 Hz would be 4 *
  // 48000 / 4800 = 40 Hz. Fewer than two crossings return 0, which also avoids dividing by a zero
  // span.
  return crossings > 1 ? (crossings - 1) * double(kRate) / double(last - first) : 0.0;
}

}  // namespace

TEST(AudioPlayback, TwoDSourcePlaysAtItsVolumeOnBothChannels) {
  LoopbackWorld w;
  auto clip = Tone(440, 1.0f, 0.5f);
  struct Case {
    float volume, expectedAmplitude;
  } cases[] = {{1.0f, 0.5f}, {0.5f, 0.25f}, {0.2f, 0.1f}, {1.7f, 0.5f}, {-0.4f, 0.0f}};
  for (auto c : cases) {
    auto* s = w.Source(clip);
    s->volume = c.volume;
    double left = ToneRms(w, s, 0), right = ToneRms(w, s, 1);
    // A sine's amplitude is its RMS times the square root of 2.
    EXPECT_NEAR(left * std::sqrt(2.0), c.expectedAmplitude, 0.01) << "volume " << c.volume;
    EXPECT_NEAR(right, left, 1e-4) << "volume " << c.volume;
    EXPECT_EQ(s->volume, c.volume) << "kept as given";
    // Otherwise this source would still be mixed into the next case.
    s->Stop();
  }
}

TEST(AudioPlayback, StereoClipKeepsItsChannels) {
  LoopbackWorld w;
  std::vector<float> lr(44100 * 2);
  for (size_t i = 0; i < lr.size(); i += 2) {
    // Samples are interleaved, so i / 2 is the frame number that sets the phase; only the left
    // channel carries the tone.
    lr[i] = 0.4f * std::sin(2.0f * 3.14159265f * 300.0f * (i / 2) / 44100.0f);
    lr[i + 1] = 0.0f;
  }
  auto* s = w.Source(engine::AudioClip::FromSamples("left", lr, 2, 44100));
  s->Play();
  auto mixed = w.Render(0.2);
  EXPECT_NEAR(Rms(Channel(mixed, 0), 2400) * std::sqrt(2.0), 0.4, 0.01);
  EXPECT_LT(Rms(Channel(mixed, 1), 2400), 1e-3);
}

TEST(AudioPlayback, ThreeDSourceFallsOffLinearlyBetweenMinAndMaxDistance) {
  LoopbackWorld w;
  auto clip = Tone(440, 1.0f);
  auto level = [&](float distance) {
    auto* s = w.Source(clip, Vector3(0, 0, distance));
    s->spatialBlend = 1;
    s->rolloffMode = AudioRolloffMode::Linear;
    s->minDistance = 2;
    s->maxDistance = 12;
    double rms = ToneRms(w, s);
    s->Stop();
    return rms;
  };
  // The level at the minimum distance is the reference, so the panning of a source straight ahead
  // cancels out of the ratios.
  double full = level(2);
  ASSERT_GT(full, 0.1);
  struct Case {
    float distance, gain;
  } cases[] = {{0.5f, 1.0f}, {4.5f, 0.75f}, {7.0f, 0.5f}, {9.5f, 0.25f}, {12.0f, 0.0f}, {40.0f, 0.0f}};
  for (auto c : cases) EXPECT_NEAR(level(c.distance) / full, c.gain, 0.01) << "distance " << c.distance;
}

TEST(AudioPlayback, ThreeDSourceIsHeardFromItsSideAndTheListenerFollowsItsObject) {
  LoopbackWorld w;
  // Three blocks of 0.2 s are rendered from one Play, so the clip must be longer than 0.6 s.
  auto clip = Tone(440, 2.0f);
  auto* s = w.Source(clip, Vector3(3, 0, 0));  // to the listener's right
  s->spatialBlend = 1;
  s->Play();
  auto mixed = w.Render(0.2);
  EXPECT_GT(Rms(Channel(mixed, 1), 2400), 4 * Rms(Channel(mixed, 0), 2400));

  // Moving the listener past the source puts it on the left.
  w.listener->transform()->SetPosition(Vector3(6, 0, 0));
  mixed = w.Render(0.2);
  EXPECT_GT(Rms(Channel(mixed, 0), 2400), 4 * Rms(Channel(mixed, 1), 2400));

  // Turning the listener around (facing -Z) swaps the sides again.
  w.listener->transform()->SetRotation(engine::Euler(0, 180, 0));
  mixed = w.Render(0.2);
  EXPECT_GT(Rms(Channel(mixed, 1), 2400), 4 * Rms(Channel(mixed, 0), 2400));
}

TEST(AudioPlayback, StereoClipOnAThreeDSourceIsPlacedInSpace) {
  LoopbackWorld w;
  // By default OpenAL places only mono buffers in space, so a two-channel clip would otherwise
  // play on both sides whatever its position.
  auto* s = w.Source(Tone(440, 1.0f, 0.5f, 2), Vector3(-3, 0, 0));
  s->spatialBlend = 1;
  s->Play();
  auto mixed = w.Render(0.2);
  EXPECT_GT(Rms(Channel(mixed, 0), 2400), 4 * Rms(Channel(mixed, 1), 2400));
}

TEST(AudioPlayback, LowPassCutoffThroughAnExposedParameterFiltersHighTones) {
  LoopbackWorld w;
  engine::AudioMixer mixer;
  auto music = mixer.AddGroup("Music");
  mixer.ExposeParameter("musicFreq", music, engine::MixerParameter::LowpassCutoff);
  // Squared RMS is proportional to power, so the ratios below compare energy. Each call uses a
  // source of its own and stops it again.
  auto energy = [&](float hz) {
    auto* s = w.Source(Tone(hz, 1.0f));
    s->outputAudioMixerGroup = music;
    double rms = ToneRms(w, s);
    s->Stop();
    return rms * rms;
  };
  // Every frequency is measured with the filter open first and later compared only with itself, so
  // differences in level between tones do not matter.
  double open1k = energy(1000), open4k = energy(4000), open100 = energy(100);
  ASSERT_TRUE(mixer.SetFloat("musicFreq", 150));
  // Below 1% of the energy means at least 20 dB down.
  EXPECT_LT(energy(4000) / open4k, 0.01);
  EXPECT_LT(energy(1000) / open1k, 0.05);
  EXPECT_GT(energy(100) / open100, 0.7) << "a low-pass, not a gain cut";
  ASSERT_TRUE(mixer.SetFloat("musicFreq", 22000));
  EXPECT_NEAR(energy(4000) / open4k, 1.0, 0.02);
}

TEST(AudioPlayback, LowPassCutoffTableMeetsTheMeasuredResponse) {
  LoopbackWorld w;
  engine::AudioMixer mixer;
  auto group = mixer.AddGroup("Weapons");
  for (float cutoff : {250.0f, 600.0f, 1200.0f, 2500.0f, 4000.0f}) {
    auto* s = w.Source(Tone(cutoff, 1.0f));
    s->outputAudioMixerGroup = group;
    group->lowpassCutoff = 22000;
    double open = ToneRms(w, s);
    group->lowpassCutoff = cutoff;
    double cut = ToneRms(w, s);
    // The tone sits exactly at the cutoff, where the response should be 3 dB down. The 1 dB
    // tolerance accepts level ratios from about 0.63 to 0.79.
    EXPECT_NEAR(20 * std::log10(cut / open), -3.0, 1.0) << cutoff << " Hz";
    s->Stop();
  }
}

TEST(AudioPlayback, GroupVolumeInDecibelsMultipliesDownTheTree) {
  LoopbackWorld w;
  engine::AudioMixer mixer;
  auto sfx = mixer.AddGroup("Sfx");
  auto wind = mixer.AddGroup("Wind", sfx);
  mixer.ExposeParameter("windNoiseVol", wind, engine::MixerParameter::Volume);
  auto* s = w.Source(Tone(440, 1.0f));
  s->outputAudioMixerGroup = wind;
  double open = ToneRms(w, s);
  mixer.SetFloat("windNoiseVol", -6.0206f);
  EXPECT_NEAR(ToneRms(w, s) / open, 0.5, 0.005);
  sfx->volume = -6.0206f;
  EXPECT_NEAR(ToneRms(w, s) / open, 0.25, 0.005);
  // Back to 0 dB, so the exact silence checked next comes from the wind group's -80 alone.
  sfx->volume = 0;
  mixer.SetFloat("windNoiseVol", -80);
  s->Play();
  EXPECT_EQ(Peak(Channel(w.Render(0.2), 0)), 0.0f);
}

TEST(AudioPlayback, DelayedAndScheduledStartsCountAsPlayingBeforeTheySound) {
  LoopbackWorld w;
  auto clip = Tone(440, 0.5f);
  auto* delayed = w.Source(clip);
  delayed->PlayDelayed(0.25f);
  EXPECT_TRUE(delayed->isPlaying());
  EXPECT_EQ(delayed->time(), 0.0f);
  auto before = Channel(w.Render(0.2), 0);
  EXPECT_EQ(Peak(before), 0.0f);
  EXPECT_TRUE(delayed->isPlaying());
  auto after = Channel(w.Render(0.2), 0);
  // The tone begins on the sample 0.25 s after the call: 0.05 s into this block.
  size_t first = 0;
  while (first < after.size() && after[first] == 0.0f) ++first;
  // 0.25 s of delay minus the 0.2 s already rendered leaves 0.05 s. Two samples of tolerance show
  // that the start is placed within the block and not rounded to its edge.
  EXPECT_NEAR(double(first), 0.05 * kRate, 2.0);
  delayed->Stop();

  auto* scheduled = w.Source(clip);
  double at = engine::AudioSettings::dspTime() + 0.3;
  scheduled->PlayScheduled(at);
  // Stops 0.01 s short of the start time. The next 0.11 s reaches 0.4 s, which is 0.1 s into the
  // clip, and the last render passes its end at 0.8 s.
  w.Render(0.29);
  EXPECT_TRUE(scheduled->isPlaying());
  EXPECT_EQ(scheduled->time(), 0.0f);
  w.Render(0.11);
  EXPECT_NEAR(scheduled->time(), 0.1, 0.01);
  w.Render(0.5);
  EXPECT_FALSE(scheduled->isPlaying()) << "ended with its clip";

  auto* cancelled = w.Source(clip);
  cancelled->PlayDelayed(0.1f);
  // Stopping during the delay has to cancel the pending start as well; the render covers three
  // times the delay.
  cancelled->Stop();
  EXPECT_FALSE(cancelled->isPlaying());
  EXPECT_EQ(Peak(Channel(w.Render(0.3), 0)), 0.0f);
}

TEST(AudioPlayback, PitchChangesThePlaybackRate) {
  LoopbackWorld w;
  auto clip = Tone(440, 1.0f);
  struct Case {
    float pitch, hz;
  } cases[] = {{1.0f, 440}, {2.0f, 880}, {0.5f, 220}, {5.0f, 1320} /* OpenAL gets 3 at most */};
  for (auto c : cases) {
    auto* s = w.Source(clip);
    s->pitch = c.pitch;
    s->Play();
    auto left = Channel(w.Render(0.2), 0);
    // Pitch 5 is limited to 3 for playback, so 440 Hz becomes 1320 Hz, while the field still reads
    // 5.
    EXPECT_NEAR(MeasuredHz(left, 480), c.hz, c.hz * 0.01) << "pitch " << c.pitch;
    EXPECT_EQ(s->pitch, c.pitch);
    s->Stop();
  }
  // At pitch 2 a one-second clip is over after half a second.
  auto* fast = w.Source(clip);
  fast->pitch = 2;
  fast->Play();
  w.Render(0.45);
  EXPECT_TRUE(fast->isPlaying());
  // 0.45 s at double speed is 0.9 s of clip. Another 0.1 s would need 1.1 s and runs past the end.
  EXPECT_NEAR(fast->time(), 0.9, 0.01);
  w.Render(0.1);
  EXPECT_FALSE(fast->isPlaying());
}

TEST(AudioPlayback, NegativeValuesAreKeptAndSentAsSilenceOrStillness) {
  LoopbackWorld w;
  auto* s = w.Source(Tone(440, 1.0f));
  // Looping keeps the clip from ending, so isPlaying further down depends only on the negative
  // values.
  s->loop = true;
  s->Play();
  w.Render(0.1);
  s->volume = -0.3f;
  s->pitch = -0.2f;
  auto left = Channel(w.Render(0.1), 0);
  // OpenAL ramps gain changes over one mixer update.
  EXPECT_LT(Peak(std::vector<float>(left.begin() + 2400, left.end())), 1e-3);
  EXPECT_EQ(s->volume, -0.3f);
  EXPECT_EQ(s->pitch, -0.2f);
  EXPECT_TRUE(s->isPlaying());
  // With a negative pitch the position must stand still; it neither advances nor runs backwards.
  float held = s->time();
  w.Render(0.1);
  EXPECT_NEAR(s->time(), held, 1e-3);
}

TEST(AudioPlayback, LoopingSourceKeepsPlayingAndTimeWraps) {
  LoopbackWorld w;
  auto* s = w.Source(Tone(440, 0.3f));
  s->loop = true;
  s->Play();
  w.Render(0.7);
  EXPECT_TRUE(s->isPlaying());
  // 0.7 s is two full passes of 0.3 s plus 0.1 s.
  EXPECT_NEAR(s->time(), 0.1, 0.01);
}

TEST(AudioPlayback, FramesMixTheirOwnDuration) {
  LoopbackWorld w;
  double start = engine::AudioSettings::dspTime();
  w.runtime().StepFrames(30);
  // Thirty frames of 1/60 s mix exactly half a second, which keeps the audio clock in step with
  // game time.
  EXPECT_NEAR(engine::AudioSettings::dspTime() - start, 0.5, 1e-4);
  auto* s = w.Source(Tone(440, 0.1f));
  s->Play();  // between frames: sounds from the next frame's first sample
  EXPECT_TRUE(s->isPlaying());
  w.runtime().StepFrames(3);
  EXPECT_NEAR(s->time(), 3.0 / 60.0, 0.002);
  // Nine frames in all are 0.15 s, longer than the 0.1 s clip.
  w.runtime().StepFrames(6);
  EXPECT_FALSE(s->isPlaying());
}

TEST(AudioPlayback, MuteSilencesEverything) {
  LoopbackWorld w(/*mute=*/true);
  auto* s = w.Source(Tone(440, 1.0f));
  s->Play();
  EXPECT_EQ(Peak(Channel(w.Render(0.2), 0)), 0.0f);
  EXPECT_TRUE(s->isPlaying());
  // The source kept running while muted, so unmuting is heard at once without another Play.
  w.audio().SetMuted(false);
  EXPECT_GT(Peak(Channel(w.Render(0.2), 0)), 0.4f);
}

TEST(AudioPlayback, DisabledSourcesDoNotPlayAndDisablingStops) {
  LoopbackWorld w;
  testing_support::LogCapture log;
  auto* s = w.Source(Tone(440, 1.0f));
  s->Play();
  s->gameObject()->SetActive(false);
  EXPECT_FALSE(s->isPlaying());
  s->Play();
  EXPECT_FALSE(s->isPlaying());
  EXPECT_TRUE(log.Contains("Can not play a disabled audio source"));
  // Enabled again with playOnAwake, it starts by itself.
  s->playOnAwake = true;
  s->gameObject()->SetActive(true);
  EXPECT_TRUE(s->isPlaying());
}

TEST(AudioPlayback, DestroyingPlayingSourcesAndTheirClipsIsSafe) {
  LoopbackWorld w;
  auto* s = w.Source(Tone(440, 1.0f));
  s->Play();
  w.Render(0.05);
  // The object goes away while its sound is in the mix; the very next block must already be
  // silent.
  engine::DestroyImmediate(s->gameObject());
  EXPECT_EQ(Peak(Channel(w.Render(0.05), 0)), 0.0f);

  // A source whose clip is replaced while it plays keeps the old one alive until it stops.
  auto* t = w.Source(Tone(440, 1.0f));
  t->Play();
  w.Render(0.05);
  // Changing the field does not touch the running sound. The new value counts from the next Play,
  // which then finds no clip.
  t->clip = nullptr;
  EXPECT_GT(Peak(Channel(w.Render(0.05), 0)), 0.4f);
  t->Stop();
  t->Play();  // no clip: nothing
  EXPECT_EQ(Peak(Channel(w.Render(0.05), 0)), 0.0f);
}

TEST(AudioPlayback, HeadlessRunsWithoutLoopbackStillEndSoundsOnTime) {
  testing_support::EngineHarness h;
  auto* audio = h.context().Find<engine::AudioSystem>();
  ASSERT_NE(audio, nullptr);
  // Nothing is rendered here; the null device moves sounds along by the frame time alone.
  EXPECT_EQ(audio->deviceKind(), engine::AudioDeviceKind::Null);
  auto* go = engine::GameObject::Create("Source");
  auto* s = go->AddComponent<engine::AudioSource>();
  s->clip = Tone(440, 0.5f, 0.5f, 1, 48000);
  s->pitch = 1.5f;
  s->Play();
  // 12 frames are 0.2 s, or 0.3 s of clip at pitch 1.5. The 0.5 s clip lasts 1/3 s, which is 20
  // frames, so 22 frames are past its end.
  h.Step(12);
  EXPECT_TRUE(s->isPlaying());
  EXPECT_NEAR(s->time(), 0.3, 0.01);
  h.Step(10);
  EXPECT_FALSE(s->isPlaying()) << "a third of a second at pitch 1.5";
}

TEST(AudioPlayback, MissingOutputDeviceFallsBackToTheNullDeviceWithOneWarning) {
  testing_support::LogCapture log;
  engine::AudioDevice device(engine::AudioDeviceKind::Output);
  // The fallback can only be seen where opening a real output fails, so machines with a sound
  // device skip the rest.
  if (device.kind() == engine::AudioDeviceKind::Output) GTEST_SKIP() << "this machine has a sound device";
  EXPECT_EQ(device.kind(), engine::AudioDeviceKind::Null);
  // Falling back still leaves a usable device, so it does not count as a failure.
  EXPECT_FALSE(device.failed());
  EXPECT_EQ(log.Count(engine::LogKind::Warning), 1);
}

TEST(AudioPlayback, ValuesSetRightAfterPlayApplyFromTheFirstSample) {
  LoopbackWorld w;
  auto* s = w.Source(Tone(440, 1.0f, 0.5f));
  s->Play();
  // Set after Play but before anything is mixed. The peak covers the whole block and should be 0.5
  // * 0.25 = 0.125, so even a few samples at the old volume would raise it.
  s->volume = 0.25f;
  s->pitch = 2.0f;
  auto left = Channel(w.Render(0.1), 0);
  EXPECT_NEAR(Peak(left), 0.125f, 0.005f);
  EXPECT_NEAR(MeasuredHz(left, 0), 880, 9);
}

TEST(AudioPlayback, ApplicationPauseHoldsSoundsAndTheClockUntilResumed) {
  testing_support::EngineHarness h;
  auto* s = engine::GameObject::Create("Source")->AddComponent<engine::AudioSource>();
  s->clip = Tone(440, 0.5f, 0.5f, 1, 48000);
  s->Play();
  h.Step(12);
  const double clock = engine::AudioSettings::dspTime();
  const float at = s->time();
  h.runtime().SetApplicationPaused(true);
  // A full second of paused frames, twice the clip's length: if sound time went on, the source
  // would have ended.
  h.Step(60);
  EXPECT_TRUE(s->isPlaying());
  EXPECT_NEAR(s->time(), at, 1e-3);
  EXPECT_DOUBLE_EQ(engine::AudioSettings::dspTime(), clock);
  h.runtime().SetApplicationPaused(false);
  h.Step(12);
  // Resumes from the held position, and 12 frames add 0.2 s. The last 12 bring the total to 0.6 s,
  // past the 0.5 s clip.
  EXPECT_NEAR(s->time(), at + 0.2f, 0.01);
  h.Step(12);
  EXPECT_FALSE(s->isPlaying());
}
