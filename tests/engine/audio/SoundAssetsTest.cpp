// The sounds tools/sfxgen writes at build time: every sound the game names is
// there, loads, is audible, does not clip and carries no DC offset.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/audio/AudioClip.h"
#include "support/LogCapture.h"

namespace {

// The sounds catalogue's effects, letter for letter, then the sounds of guns,
// box impacts, wind, rope, currency, timers and the two music loops.
const char* const kCatalogue[] = {
    "testSound", "playerReadyToFire", "tonalRopeSnap", "ropeSnapWhoosh", "tonalHitConfirm", "tonalLastHit3",
    "tonalLastHit2", "tonalLastHit1", "cofettiBurst", "coinCollectableCollect", "click", "preclick",
    "uiWeaponEquip", "uiWinCompleted", "uiLoseFailed", "ropeHolderAppear", "trailSfx", "distanceCounter",
    "ropeHookCollision", "bigParticleExplosionSfx", "boxExplode", "boxParticles", "attachRocket", "flyRocket",
    "explodeRocket", "boostConveyor", "jumpTrampoline", "explodeMine", "flyDrone", "buildObject", "selectObject",
};
const char* const kOthers[] = {
    "gunM16A4", "gunUMP", "gunShotgun", "gunKAR98", "gunAK47", "gunM249", "gunMinigun", "gunBazooka",
    "bulletHit", "bulletHitAddon", "collisionLow", "collisionMid", "collisionHigh", "windNoise", "ropeCreak",
    "currencySpawn", "currencyCount", "timerTick",
};
const char* const kMusic[] = {"music", "music2"};

struct Stats {
  int peak = 0;
  int atRail = 0;
  double dc = 0;
};

Stats Measure(const engine::AudioClip& clip) {
  Stats s;
  double sum = 0;
  for (int16_t v : clip.data()) {
    s.peak = std::max(s.peak, std::abs(int(v)));
    s.atRail += (v >= 32767 || v <= -32767) ? 1 : 0;
    sum += v;
  }
  s.dc = clip.data().empty() ? 0 : sum / double(clip.data().size()) / 32768.0;
  return s;
}

void ExpectGoodSound(const std::string& name, int channels, float minSeconds, float maxSeconds) {
  SCOPED_TRACE(name);
  auto clip = engine::AudioClip::LoadSound(name);
  ASSERT_NE(clip, nullptr) << engine::AudioClip::SoundPath(name);
  EXPECT_EQ(clip->channels(), channels);
  EXPECT_GE(clip->length(), minSeconds);
  EXPECT_LE(clip->length(), maxSeconds);
  Stats s = Measure(*clip);
  EXPECT_GT(s.peak, 32768 / 8) << "audible";
  EXPECT_EQ(s.atRail, 0) << "clipping";
  EXPECT_LT(std::fabs(s.dc), 0.005) << "DC offset";
}

}  // namespace

TEST(SoundAssets, EveryCatalogueEffectIsAnAudibleCleanMonoClip) {
  for (const char* name : kCatalogue) ExpectGoodSound(name, 1, 0.03f, 5.0f);
}

TEST(SoundAssets, GunsImpactsWindRopeAndCurrencySoundsExist) {
  for (const char* name : kOthers) ExpectGoodSound(name, 1, 0.03f, 5.0f);
}

TEST(SoundAssets, MusicLoopsAreStereo) {
  for (const char* name : kMusic) ExpectGoodSound(name, 2, 10.0f, 40.0f);
}

TEST(SoundAssets, LoopsJoinWithoutAJump) {
  for (const char* name : {"music", "music2", "windNoise", "trailSfx", "flyRocket", "flyDrone"}) {
    auto clip = engine::AudioClip::LoadSound(name);
    ASSERT_NE(clip, nullptr) << name;
    // The step from the last frame to the first is no bigger than the usual step inside.
    const auto& d = clip->data();
    const size_t ch = static_cast<size_t>(clip->channels()), n = d.size();
    for (size_t c = 0; c < ch; ++c) {
      int seam = std::abs(d[c] - d[n - ch + c]);
      double mean = 0;
      for (size_t i = ch + c; i < n; i += ch) mean += std::abs(d[i] - d[i - ch]);
      mean /= double(n / ch - 1);
      EXPECT_LE(seam, 4 * mean + 50) << name << " channel " << c;
    }
  }
}

TEST(SoundAssets, UnreadableFilesGiveNoClipAndAWarning) {
  testing_support::LogCapture log;
  EXPECT_EQ(engine::AudioClip::LoadSound("no-such-sound"), nullptr);
  EXPECT_EQ(engine::AudioClip::Load(BOXFLING_BUILD_ASSET_DIR "/audio/sounds.txt"), nullptr);
  EXPECT_EQ(log.Count(engine::LogKind::Warning), 2);
}
