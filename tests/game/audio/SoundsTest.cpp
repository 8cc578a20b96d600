// The sounds catalogue: mixer parameter moves and the tonal cues of throws and rope hits.
#include <gtest/gtest.h>

#include <map>

#include "AudioWorld.h"
#include "engine/audio/AudioMixer.h"
#include "game/audio/Sounds.h"

using audio_world::AudioWorld;
using game::Sounds;
using game::SoundEffect;

namespace {

// A catalogue whose every field is its own short effect, on a mixer with the four parameters.
struct Catalogue {
  // Holds plain pointers to effects owned by the map below, so the two have to live and go
  // together.
  Sounds sounds;
  std::map<std::string, std::unique_ptr<SoundEffect>> effects;

  // Each field gets an effect named after it, so a test can reach one through its member or
  // through its name in the map.
  Catalogue() {
    auto mixer = std::make_shared<engine::AudioMixer>();
    auto music = mixer->AddGroup("Music");
    mixer->ExposeParameter(Sounds::kWeaponsFreq, mixer->AddGroup("Weapons"), engine::MixerParameter::LowpassCutoff);
    mixer->ExposeParameter(Sounds::kMusicFreq, music, engine::MixerParameter::LowpassCutoff);
    mixer->ExposeParameter(Sounds::kMusicMufflerGlobal, mixer->AddGroup("Muffler", music),
                           engine::MixerParameter::LowpassCutoff);
    auto wind = mixer->AddGroup("Wind");
    // This is the level the wind fade-in has to come back to.
    wind->volume = -5;
    mixer->ExposeParameter(Sounds::kWindNoiseVol, wind, engine::MixerParameter::Volume);
    sounds.mixer = mixer;
    for (const Sounds::Field& f : Sounds::Fields()) {
      auto e = AudioWorld::Effect(1, 0.5f);
      e->name = f.name;
      e->maxConcurrentSounds = 0;
      // The pointer is taken before the unique_ptr moves into the map; the move changes the owner,
      // not the address of the effect.
      sounds.*f.member = e.get();
      effects[f.name] = std::move(e);
    }
  }
  float Get(const char* parameter) const {
    // Stays 0 when there is no such parameter, a value none of the tests expects.
    float v = 0;
    sounds.mixer->GetFloat(parameter, v);
    return v;
  }
  // Played since the last call (and forgotten).
  bool Played(SoundEffect* e) {
    // A play stores its clip index, 0 for these one-clip effects, so any value from 0 up means
    // played. Resetting it to -1 makes the next call report new plays only.
    bool played = e->lastIndex >= 0;
    e->lastIndex = -1;
    return played;
  }
  // The source the effect was last handed, when it still plays.
  static engine::AudioSource* SourceOf(const SoundEffect* e) {
    // Null once the 0.5 s clip has ended, so call it soon after the play.
    engine::AudioSource* found = nullptr;
    for (const auto& [ref, mapped] : game::AudioManager::Instance()->sourceEffects)
      if (mapped == e && ref && ref->isPlaying()) found = ref.get();
    return found;
  }
};

TEST(Sounds, CatalogueNamesThirtyOneEffects) {
  EXPECT_EQ(Sounds::Fields().size(), 31u);
  // Pinning both ends as well as the count also catches a list that was reordered there or had one
  // entry swapped for another.
  EXPECT_STREQ(Sounds::Fields().front().name, "testSound");
  EXPECT_STREQ(Sounds::Fields().back().name, "selectObject");
}

TEST(Sounds, DistanceChangesTickTheCounterAndOpenTheMuffler) {
  struct Case {
    float d;
    bool counter;
    // Counter pitch is 1 + d / 20: 20 gives 2, 150 gives 8.5 and -3 gives 0.85. From the 12 case
    // on, the muffler follows 22000 - 120 * d, so 20 gives 19600 and 300 gives -14000. At 5 and -3
    // it stays at 22000. The entries at 12 and 5 expect no tick.
    float pitch, muffler;
  } cases[] = {
      {12, false, 0, 20560}, {20, true, 2, 19600}, {-3, true, 0.85f, 22000}, {5, false, 0, 22000}, {150, true, 8.5f, 4000},
      {300, true, 16, -14000},  // past the far end the line carries on
  };
  for (const Case& c : cases) {
    AudioWorld w;
    w.Manager();
    Catalogue cat;
    cat.sounds.OnDistanceChanged(c.d);
    EXPECT_EQ(cat.Played(cat.sounds.distanceCounter), c.counter) << c.d;
    if (c.counter) {
      engine::AudioSource* s = Catalogue::SourceOf(cat.sounds.distanceCounter);
      ASSERT_NE(s, nullptr) << c.d;
      EXPECT_FLOAT_EQ(s->pitch, c.pitch) << c.d;
    }
    EXPECT_NEAR(cat.Get(Sounds::kMusicMufflerGlobal), c.muffler, 0.01f) << c.d;
  }
}

TEST(Sounds, RopeDamagePlaysTheToneForTheHitsLeft) {
  struct Case {
    float h;
    bool confirm;
    float pitch;
    const char* lastTone;  // or null
    // The confirm pitch is 0.5 + h / 20, so 3 gives 0.65 and 14 gives 1.2. Zero and below count as
    // the rope snapping: no confirm, but snap, whoosh and dip. The fractional 2.5 is confirmed and
    // dips the filters, yet has no last-hit tone; 20 does nothing.
    bool snap, dip;
  } cases[] = {
      {3, true, 0.65f, "tonalLastHit3", false, true}, {4, true, 0.7f, "tonalLastHit3", false, true},
      {1, true, 0.55f, "tonalLastHit2", false, true}, {14, true, 1.2f, nullptr, false, false},
      {0, false, 0, nullptr, true, true},             {-2, false, 0, nullptr, true, true},
      {20, false, 0, nullptr, false, false},          {2.5f, true, 0.625f, nullptr, false, true},
  };
  for (const Case& c : cases) {
    AudioWorld w;
    w.Manager();
    Catalogue cat;
    cat.sounds.OnRopeDamaged(c.h);
    EXPECT_EQ(cat.Played(cat.sounds.tonalHitConfirm), c.confirm) << c.h;
    if (c.confirm) {
      engine::AudioSource* s = Catalogue::SourceOf(cat.sounds.tonalHitConfirm);
      ASSERT_NE(s, nullptr) << c.h;
      EXPECT_NEAR(s->pitch, c.pitch, 1e-5) << c.h;
    }
    for (const char* tone : {"tonalLastHit3", "tonalLastHit2", "tonalLastHit1"})
      EXPECT_EQ(cat.Played(cat.effects[tone].get()), c.lastTone && std::string(c.lastTone) == tone) << c.h << tone;
    EXPECT_EQ(cat.Played(cat.sounds.tonalRopeSnap), c.snap) << c.h;
    EXPECT_EQ(cat.Played(cat.sounds.ropeSnapWhoosh), c.snap) << c.h;
    // The dip is a movement over time, so frames have to pass before the filter leaves 22000. The
    // 21000 mark then separates moved from untouched.
    w.Step(2);
    EXPECT_EQ(cat.Get(Sounds::kWeaponsFreq) < 21000, c.dip) << c.h;
  }
}

TEST(Sounds, TheSnapDipRecoversOverThreeSecondsAndTheCoinDipAtOnce) {
  AudioWorld w;
  w.Manager();
  Catalogue cat;
  cat.sounds.OnRopeDamaged(0);
  // One frame after the snap the filter is near its lowest point. About 1.5 s later it is still
  // below 21000, and after a further 1.6 s, some 3.1 s in all, the three-second recovery is over.
  w.Step(1);
  EXPECT_NEAR(cat.Get(Sounds::kWeaponsFreq), 150, 200);
  EXPECT_FLOAT_EQ(cat.Get(Sounds::kWeaponsFreq), cat.Get(Sounds::kMusicFreq)) << "both filters move together";
  w.StepSeconds(1.5);
  EXPECT_LT(cat.Get(Sounds::kMusicFreq), 21000);
  w.StepSeconds(1.6);
  EXPECT_FLOAT_EQ(cat.Get(Sounds::kMusicFreq), 22000);

  cat.sounds.PlayCoinCollect();
  EXPECT_TRUE(cat.Played(cat.sounds.coinCollectableCollect));
  // The coin dip is much shorter: well down after one frame and fully back within about 0.57 s.
  w.Step(1);
  EXPECT_LT(cat.Get(Sounds::kWeaponsFreq), 2000);
  w.StepSeconds(0.55);
  EXPECT_FLOAT_EQ(cat.Get(Sounds::kWeaponsFreq), 22000);
}

TEST(Sounds, MufflerFollowsGameTimeAndTheWindFadesOnRealTime) {
  AudioWorld w;
  w.Manager();
  Catalogue cat;
  engine::Time::SetTimeScale(0);
  // Both moves last 0.25 s and start while paused. After 0.35 s the wind has finished and the
  // muffler has not moved; it needs another 0.35 s with the time scale back at 1.
  cat.sounds.MuffleMusic(0.25f);
  cat.sounds.FadeOutWindNoise(0.25f);
  w.StepSeconds(0.35);
  EXPECT_FLOAT_EQ(cat.Get(Sounds::kMusicMufflerGlobal), 22000) << "held while paused";
  EXPECT_FLOAT_EQ(cat.Get(Sounds::kWindNoiseVol), -80);
  engine::Time::SetTimeScale(1);
  w.StepSeconds(0.35);
  EXPECT_FLOAT_EQ(cat.Get(Sounds::kMusicMufflerGlobal), 2500);

  cat.sounds.UnmuffleMusic(0.25f);
  cat.sounds.FadeInWindNoise(0.25f);
  w.StepSeconds(0.35);
  EXPECT_FLOAT_EQ(cat.Get(Sounds::kMusicMufflerGlobal), 22000);
  EXPECT_FLOAT_EQ(cat.Get(Sounds::kWindNoiseVol), -5);
}

TEST(Sounds, UnsetEffectsAndAMissingMixerAreSkipped) {
  AudioWorld w;
  w.Manager();
  Sounds empty;
  // 0 takes the snap path and 3 the confirm and last-hit path, so both branches meet unset effects
  // and the missing mixer.
  empty.OnRopeDamaged(0);
  empty.OnRopeDamaged(3);
  empty.OnDistanceChanged(40);
  empty.PlayCoinCollect();
  empty.MuffleMusic(0.1f);
  empty.FadeInWindNoise(0.1f);
  // The frames let anything these calls started run, so a filter move or fade that used the
  // missing mixer later on would show up too.
  w.Step(3);
  EXPECT_TRUE(game::AudioManager::Instance()->sources2D.empty());
}

}  // namespace
