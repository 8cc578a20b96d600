/*
 * Runs the whole game up to play, then opens the pause and settings screens and checks their
 * effect on game time, the HUD, the mixer, haptics and the stored save. Tests change the save in
 * memory and read it back through the store, which shows whether a screen really wrote it. A scene
 * reload replaces the panels, so pointers taken before it must be fetched again.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/audio/AudioManager.h"
#include "game/audio/TapticEngine.h"
#include "game/core/GameManager.h"
#include "game/core/SaveData.h"
#include "game/core/SceneRefs.h"
#include "game/publishing/GdprPopup.h"
#include "game/ui/framework/UIController.h"
#include "game/ui/screens/UIGameplay.h"
#include "game/ui/screens/UIPause.h"
#include "game/ui/screens/UISettings.h"
#include "support/GameHarness.h"

using namespace game;
using testing_support::GameHarness;

namespace {

// Boots a fresh game for each test that creates one. The panel pointers are borrowed from the
// scene and hold only until it reloads; call Bind again before using them after that.
struct Screens {
  GameHarness harness;
  UIPause* pause = nullptr;
  UISettings* settings = nullptr;

  Screens() {
    EXPECT_GE(harness.StepUntilPlaying(), 0);
    Bind();
  }
  void Bind() {
    pause = SceneRefs::uiController()->GetPanel<UIPause>(PanelType::Pause);
    settings = SceneRefs::uiController()->GetPanel<UISettings>(PanelType::Settings);
  }
  SaveData& save() { return *GameManager::saveData(); }
  static bool HudShown() { return SceneRefs::uiController()->uiGameplay->gameObject()->activeSelf(); }
  // The saved state as the store holds it now.
  static SaveData Stored() {
    std::optional<SaveData> stored;
    // The callback writes to a local by reference, so this relies on it running before LoadJson
    // returns. A missing record reads as a default SaveData.
    GameManager::LoadJson(GameManager::saveKey(), [&](bool, std::optional<SaveData> r) { stored = std::move(r); });
    return stored.value_or(SaveData{});
  }
  static bool ShowsOn(engine::GameObject* toggle) {
    // The toggle's second child holds the two looks, on first and off second. Exactly the on look
    // must be active, so showing both or neither counts as not on.
    engine::Transform* looks = toggle->transform()->GetChild(1);
    return looks->GetChild(0)->gameObject()->activeSelf() && !looks->GetChild(1)->gameObject()->activeSelf();
  }
};

TEST(Pause, StopsGameTimeWhileOpenAndResumesOnClose) {
  Screens s;
  const double before = engine::Time::timeAsDouble();
  s.pause->Show();
  s.harness.Step(30);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
  EXPECT_DOUBLE_EQ(engine::Time::timeAsDouble(), before);
  EXPECT_FALSE(Screens::HudShown());
  s.pause->Hide();
  s.harness.Step(30);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
  // Thirty frames at 60 per second are 0.5 s of game time; the tolerance is a little over one
  // frame.
  EXPECT_NEAR(engine::Time::timeAsDouble() - before, 0.5, 0.02);
  EXPECT_TRUE(Screens::HudShown());
}

TEST(Pause, SettingsOnTopHidePauseUntilTheyCloseAndTheGameStaysPaused) {
  Screens s;
  s.pause->Show();
  s.pause->OnSettings();
  EXPECT_TRUE(s.settings->gameObject()->activeSelf());
  // Pause is hidden by its alpha and stays active, so its own hide, which restarts time, has not
  // run yet.
  EXPECT_FLOAT_EQ(s.pause->canvasGroup->alpha, 0);
  EXPECT_TRUE(s.pause->gameObject()->activeSelf());
  s.settings->Exit();
  EXPECT_FLOAT_EQ(s.pause->canvasGroup->alpha, 1);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0) << "only the pause screen's own hide resumes";
  s.pause->Hide();
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
}

TEST(Pause, ExitRestoresTimeBeforeTheLevelStartsOver) {
  Screens s;
  s.save().coins = 77;
  s.pause->Show();
  const size_t loads = s.harness.scenesLoaded.size();
  s.pause->OnExit();
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
  // Without this frame the wait below could end at once on the old level, which is still playing.
  s.harness.Step();  // the reload begins
  ASSERT_GE(s.harness.StepUntilPlaying(), 0);
  EXPECT_GT(s.harness.scenesLoaded.size(), loads);
  EXPECT_EQ(s.save().coins, 77);
  EXPECT_EQ(Screens::Stored().coins, 77);
}

TEST(Settings, OpeningSavesEvenWithNothingSwitched) {
  Screens s;
  // Changed in memory only: the store can hold 321 only if Show itself saves.
  s.save().hammers = 321;
  s.settings->Show();
  EXPECT_EQ(Screens::Stored().hammers, 321);
  EXPECT_TRUE(Screens::ShowsOn(s.settings->soundsToggle.get()));
  EXPECT_TRUE(Screens::ShowsOn(s.settings->musicToggle.get()));
  EXPECT_TRUE(Screens::ShowsOn(s.settings->hapticToggle.get()));
}

TEST(Settings, SwitchesAreSavedAndReachTheMixerAndHaptics) {
  Screens s;
  s.settings->Show();
  AudioManager* audio = AudioManager::Instance();
  ASSERT_NE(audio, nullptr);

  s.settings->OnMusic();
  EXPECT_FALSE(s.save().settings.music_enabled);
  EXPECT_TRUE(audio->IsMusicMuted());
  EXPECT_FALSE(Screens::ShowsOn(s.settings->musicToggle.get()));

  s.settings->OnSounds();
  EXPECT_FALSE(s.save().settings.sounds_enabled);
  EXPECT_FLOAT_EQ(audio->GetSoundVolume(), 0);

  s.settings->OnHaptic();
  EXPECT_FALSE(s.save().settings.taptic_enabled);
  EXPECT_FALSE(TapticEngine::IsEnabledInSettings());
  EXPECT_FALSE(Screens::ShowsOn(s.settings->hapticToggle.get()));

  const SaveData stored = Screens::Stored();
  EXPECT_FALSE(stored.settings.music_enabled);
  EXPECT_FALSE(stored.settings.sounds_enabled);
  EXPECT_FALSE(stored.settings.taptic_enabled);

  // A reload keeps the music off.
  s.settings->Exit();
  GameManager::RestartScene();
  s.harness.Step();  // the reload begins
  ASSERT_GE(s.harness.StepUntilPlaying(), 0);
  EXPECT_TRUE(AudioManager::Instance()->IsMusicMuted());

  // The old settings panel went with the old scene; the audio manager is likewise fetched anew
  // rather than taken from `audio`.
  s.Bind();
  s.settings->Show();
  s.settings->OnMusic();
  EXPECT_FALSE(AudioManager::Instance()->IsMusicMuted());
  EXPECT_TRUE(Screens::ShowsOn(s.settings->musicToggle.get()));
}

TEST(Settings, PrivacyButtonAsksForConsentAgain) {
  Screens s;
  s.settings->Show();
  s.settings->OnWithdraw();
  GdprPopup* popup = GdprPopup::getInstance();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->gameObject()->activeInHierarchy());
}

}  // namespace
