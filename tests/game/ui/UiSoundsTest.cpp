/*
 * Boots the game scene through the harness, triggers button feedback and flying currency icons
 * directly, and checks that the expected catalogue sounds are heard. A sound counts as heard when
 * the audio manager holds a source that was given that effect and is still playing it. The checks
 * therefore depend on timing: they run right after the trigger, and frames are stepped where
 * earlier sounds have to die away.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/ui/Button.h"
#include "game/audio/AudioManager.h"
#include "game/audio/SoundEffect.h"
#include "game/audio/Sounds.h"
#include "game/core/SceneRefs.h"
#include "game/ui/framework/ButtonScale.h"
#include "game/ui/framework/UIController.h"
#include "game/ui/screens/FlyingCurrency.h"
#include "game/ui/screens/UIPause.h"
#include "support/GameHarness.h"

using namespace game;
using testing_support::GameHarness;

namespace {

// How many of the audio manager's sources are playing `effect` now.
int Playing(const SoundEffect* effect) {
  int n = 0;
  // The source is tested before it is asked whether it plays, so an entry whose source is empty is
  // skipped. The same effect on two sources counts twice.
  for (const auto& [source, played] : AudioManager::Instance()->sourceEffects)
    if (source && played == effect && source->isPlaying()) ++n;
  return n;
}

TEST(UiSounds, StyledButtonsPressAndClickThroughTheCatalogue) {
  GameHarness h;
  ASSERT_GE(h.StepUntilPlaying(), 0);
  Sounds* sounds = SceneRefs::sounds();
  ASSERT_NE(sounds, nullptr);
  auto* pause = SceneRefs::uiController()->GetPanel<UIPause>(PanelType::Pause);
  pause->Show();
  h.Step();
  ButtonScale* feedback = pause->transform()->Find("Card")->Find("Resume")->gameObject()->GetComponent<ButtonScale>();
  ASSERT_NE(feedback, nullptr);
  feedback->Press();
  EXPECT_EQ(Playing(sounds->preclick), 1);
  feedback->Release();
  EXPECT_EQ(Playing(sounds->click), 1);

  // A button that cannot be pressed gives no press sound, but its release still clicks.
  feedback->GetComponent<engine::Button>()->SetInteractable(false);
  // Lets the press and click sounds from above run out. Without these frames the earlier preclick
  // could still be counted and the expected 0 would not hold.
  h.Step(60);
  feedback->Press();
  EXPECT_EQ(Playing(sounds->preclick), 0);
  feedback->Release();
  EXPECT_EQ(Playing(sounds->click), 1);
}

TEST(UiSounds, FlyingCurrencyPopsAndTicksWhenItLands) {
  GameHarness h;
  ASSERT_GE(h.StepUntilPlaying(), 0);
  for (const char* name : {"FlyingCoin", "FlyingHammer"}) {
    SCOPED_TRACE(name);
    engine::GameObject* go = engine::Instantiate(*engine::Prefab::Find(name));
    auto* icon = go->GetComponent<FlyingCurrency>();
    ASSERT_NE(icon->spawnSfx, nullptr);
    ASSERT_NE(icon->countSfx, nullptr);
    EXPECT_EQ(icon->spawnSfx->name, "currencySpawn");
    EXPECT_EQ(icon->countSfx->name, "currencyCount");
    icon->AnimateSpawnUIInRect(1);
    // At least one, not exactly one: both prefabs use the same two effects, so on the second pass
    // a sound of the first icon may still be playing.
    EXPECT_GE(Playing(icon->spawnSfx), 1);
    icon->OnReachedUI();
    EXPECT_GE(Playing(icon->countSfx), 1);
    h.Step(30);
  }
}

}  // namespace
