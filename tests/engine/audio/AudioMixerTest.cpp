// Mixer groups and exposed parameters, and the cut-off to EFX gain mapping.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/EfxLowPass.h"

using engine::AudioMixer;
using engine::EfxLowPass;
using engine::MixerParameter;

TEST(AudioMixer, ExposedParametersAreSetAndReadByNameAndKeptAsGiven) {
  AudioMixer mixer("Main");
  auto weapons = mixer.AddGroup("Weapons");
  auto music = mixer.AddGroup("Music");
  auto muffler = mixer.AddGroup("MusicMuffler", music);
  auto wind = mixer.AddGroup("WindNoise");
  mixer.ExposeParameter("weaponsFreq", weapons, MixerParameter::LowpassCutoff);
  mixer.ExposeParameter("musicFreq", music, MixerParameter::LowpassCutoff);
  mixer.ExposeParameter("MusicMufflerGlobal", muffler, MixerParameter::LowpassCutoff);
  // Set before exposing, so ClearFloat further down has a value other than the default to return
  // to: -5, not the -80 written in between.
  wind->volume = -5;
  mixer.ExposeParameter("windNoiseVol", wind, MixerParameter::Volume);

  float v = 0;
  EXPECT_TRUE(mixer.GetFloat("windNoiseVol", v));
  EXPECT_EQ(v, -5);
  // Distance remaps run past their ends; the value is stored as given.
  EXPECT_TRUE(mixer.SetFloat("MusicMufflerGlobal", -1234.5f));
  EXPECT_TRUE(mixer.GetFloat("MusicMufflerGlobal", v));
  EXPECT_EQ(v, -1234.5f);
  EXPECT_EQ(muffler->lowpassCutoff, -1234.5f);
  // Writing to the child's parameter leaves the parent's own cutoff at its default; the two are
  // combined only when the effective value is asked for.
  EXPECT_EQ(music->lowpassCutoff, 22000);

  EXPECT_TRUE(mixer.SetFloat("windNoiseVol", -80));
  EXPECT_EQ(wind->volume, -80);
  EXPECT_TRUE(mixer.ClearFloat("windNoiseVol"));
  EXPECT_EQ(wind->volume, -5);

  EXPECT_FALSE(mixer.SetFloat("musicfreq", 100)) << "names are exact";
  EXPECT_FALSE(mixer.GetFloat("nope", v));
  EXPECT_EQ(mixer.FindGroup("MusicMuffler"), muffler);
  // A group added without a parent hangs under the master group, so the chain is muffler, music,
  // master.
  EXPECT_EQ(muffler->parent(), music.get());
  EXPECT_EQ(music->parent(), mixer.master().get());
}

TEST(AudioMixer, GroupsCombineVolumesAndTheLowestCutoffAlongTheChain) {
  AudioMixer mixer;
  auto music = mixer.AddGroup("Music");
  auto muffler = mixer.AddGroup("Muffler", music);
  // -6.0206 dB is a factor of 10^(-6.0206/20) = 0.5. Two such groups in the chain give 0.25.
  mixer.master()->volume = -6.0206f;
  music->volume = -6.0206f;
  EXPECT_NEAR(muffler->EffectiveGain(), 0.25f, 1e-4);
  // -80 dB counts as full silence: the gain is exactly 0, not the 0.0001 the formula would give.
  music->volume = -80;
  EXPECT_EQ(muffler->EffectiveGain(), 0.0f);
  // +20 dB is a factor of 10, so the 100 has no further effect.
  music->volume = 100;  // limited to +20 dB
  mixer.master()->volume = 0;
  EXPECT_NEAR(muffler->EffectiveGain(), 10.0f, 1e-3);

  music->lowpassCutoff = 2500;
  muffler->lowpassCutoff = 8000;
  EXPECT_EQ(muffler->EffectiveCutoff(), 2500);
  // The lowest cutoff wins wherever it sits in the chain, and a parent is not affected by its
  // children.
  muffler->lowpassCutoff = 150;
  EXPECT_EQ(muffler->EffectiveCutoff(), 150);
  EXPECT_EQ(mixer.master()->EffectiveCutoff(), 22000);
}

TEST(EfxLowPass, GainFallsSteadilyFromOpenToTheDeepestShelf) {
  EXPECT_EQ(EfxLowPass::GainHFForCutoff(22000), 1.0f);
  EXPECT_EQ(EfxLowPass::GainHFForCutoff(96000), 1.0f);
  // NaN leaves the filter open instead of passing NaN on as a gain.
  EXPECT_EQ(EfxLowPass::GainHFForCutoff(NAN), 1.0f);
  EXPECT_FLOAT_EQ(EfxLowPass::GainHFForCutoff(10), 0.001f);
  EXPECT_FLOAT_EQ(EfxLowPass::GainHFForCutoff(-500), 0.001f);
  // Starts above any possible gain so that the first comparison passes. The sweep then lowers the
  // frequency by 3% a step; equal neighbours are allowed, a rise is not.
  float last = 2;
  for (float hz = 20000; hz > 100; hz *= 0.97f) {
    float g = EfxLowPass::GainHFForCutoff(hz);
    EXPECT_LE(g, last) << hz;
    EXPECT_GE(g, 0.001f);
    last = g;
  }
}
