#include <gtest/gtest.h>

#include "BuildModeFixture.h"
#include <set>
#include <utility>

#include "engine/input/Input.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/core/GameResources.h"
#include "game/core/NamedMeshes.h"
#include "game/core/NamedTextures.h"
#include "game/core/SceneRefs.h"
#include "game/publishing/Kelvora.h"
#include "game/ui/screens/UISkinUnlockProgress.h"
#include "game/ui/screens/UISkinUnlocked.h"
#include "game/ui/screens/WatchAdButton.h"

using namespace game;

TEST(SkinProgressRules, EachVisitAdvancesByTheStepAndAFullBarMakesASkinDue) {
  struct Row {
    int progress, step, critical, target;
    bool due;
  };
  const Row rows[] = {
      {30, 10, 80, 40, false}, {70, 10, 80, 80, false}, {80, 10, 80, 100, true}, {75, 10, 80, 85, false},
      {85, 10, 80, 100, true}, {95, 10, 99, 100, true}, {0, 10, 80, 10, false},  {90, 10, 200, 100, true},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(UISkinUnlockProgress::Target(r.progress, r.step, r.critical), r.target) << r.progress;
    EXPECT_EQ(UISkinUnlockProgress::IsDue(r.progress, r.step, r.critical), r.due) << r.progress;
  }
}

namespace {

class SkinReward : public build_mode_test::BuildModeWithAds {
 protected:
  void SetUp() override {
    BuildModeWithAds::SetUp();
    reward = ui->GetPanel<UISkinUnlocked>(PanelType::SkinUnlocked);
    ASSERT_NE(reward, nullptr);
  }
  bool RewardOpen() const { return reward->gameObject()->activeSelf(); }
  // Opens build mode with the bar at `progress` and waits for the skin panel's buttons.
  void OpenWithDueSkin(int progress) {
    save->unlocks.skin_unlock_progress = progress;
    shop->onClose = [this] { closed = true; };
    ui->Show(PanelType::SpawnShop);
    ASSERT_TRUE(shop->skinUnlockPending);
    EXPECT_EQ(save->unlocks.skin_unlock_progress, 0);
    ASSERT_TRUE(h.StepUntil([&] { return reward->noThanksBtn->activeSelf(); }, 600));
  }

  UISkinUnlocked* reward = nullptr;
};

}  // namespace

// A fresh save: the first visit shows 30 % rising to 40 %, saved at once, and no
// skin is due.
TEST_F(SkinReward, AFreshSaveRisesFromThirtyToForty) {
  ASSERT_EQ(save->unlocks.skin_unlock_progress, -1);
  Open();
  UISkinUnlockProgress* bar = shop->unlockProgress.get();
  EXPECT_TRUE(bar->gameObject()->activeSelf());
  EXPECT_EQ(save->unlocks.skin_unlock_progress, 40);
  EXPECT_FALSE(shop->skinUnlockPending);
  h.Step(90);
  EXPECT_EQ(bar->percentage->text, "40%");
  EXPECT_FLOAT_EQ(bar->slicedProgress->GetFill(), 0.4f);
  EXPECT_FALSE(RewardOpen());
}

// A full bar hands over to the skin panel first: the shop is invisible and pays
// nothing until the panel closes. Watching the ad makes the skin owned and
// selected; then the shop opens as usual.
TEST_F(SkinReward, AFullBarOffersTheNextSkinForAnAdBeforeTheShop) {
  const int hammers = save->hammers;
  OpenWithDueSkin(80);
  EXPECT_EQ(shop->canvasGroup->alpha, 0);
  EXPECT_FALSE(shop->canvasGroup->interactable);
  EXPECT_TRUE(shop->cells.empty());
  EXPECT_EQ(save->hammers, hammers);
  const int skin = shop->nextSkinId;
  EXPECT_EQ(skin, 1);  // the first of the built-in unlock order
  EXPECT_EQ(reward->skinIndex, skin);
  ASSERT_FALSE(save->unlocks.IsSkinUnlocked(skin));

  ASSERT_TRUE(h.StepUntil([&] { return GameManager::IsRewardedAvailable(UISkinUnlocked::kPlacement); }, 900));
  reward->panelAsButton->Press();  // anywhere on the panel counts as the ad button
  ASSERT_TRUE(h.StepUntil([&] { return save->unlocks.IsSkinUnlocked(skin); }, 120));
  EXPECT_EQ(save->unlocks.selected_skin, skin);
  EXPECT_TRUE(reward->okBtn->activeSelf());
  EXPECT_TRUE(reward->unlockedTitleRibbon->activeSelf());
  EXPECT_FALSE(reward->noThanksBtn->activeSelf());

  reward->okBtn->GetComponent<engine::Button>()->Press();
  EXPECT_FALSE(RewardOpen());
  EXPECT_FALSE(shop->skinUnlockPending);
  EXPECT_EQ(shop->canvasGroup->alpha, 1);
  EXPECT_EQ(shop->cells.size(), 3u);
  EXPECT_GT(save->hammers, hammers);
  ASSERT_TRUE(h.StepUntil([&] { return shop->selectedCell; }, 120));
}

// The back key, pressed again and again while the bar fills towards a free skin,
// neither leaves build mode nor loses the skin or the throw's hammers.
TEST_F(SkinReward, TheBackKeyWhileTheBarFillsLosesNeitherTheSkinNorTheHammers) {
  const int hammers = save->hammers;
  level->currentDistanceThrown = 45;
  save->unlocks.skin_unlock_progress = 80;
  shop->onClose = [this] { closed = true; };
  ui->Show(PanelType::SpawnShop);
  ASSERT_TRUE(shop->skinUnlockPending);
  for (int i = 0; i < 60 && !RewardOpen(); ++i) {
    engine::Input::InjectKeyDown(engine::KeyCode::Escape);
    h.Step();
    engine::Input::InjectKeyUp(engine::KeyCode::Escape);
    h.Step();
  }
  EXPECT_FALSE(closed) << "build mode is still open";
  ASSERT_TRUE(h.StepUntil([&] { return RewardOpen(); }, 300)) << "the skin panel comes";
  auto* noThanks = reward->noThanksBtn->GetComponent<engine::Button>();
  ASSERT_TRUE(h.StepUntil([&] { return noThanks->isActiveAndEnabled() && noThanks->IsInteractable(); }, 300));
  noThanks->Press();
  ASSERT_TRUE(h.StepUntil([&] { return shop->selectedCell; }, 120));
  EXPECT_EQ(save->hammers, hammers + 4) << "the throw's hammers are paid once the panel closes";
  EXPECT_TRUE(shop->exitButton->interactable());
  engine::Input::InjectKeyDown(engine::KeyCode::Escape);
  h.Step();
  engine::Input::InjectKeyUp(engine::KeyCode::Escape);
  ASSERT_TRUE(h.StepUntil([&] { return closed; }, 120)) << "and the back key leaves once the offer is up";
}

// Each offered skin shows as it will be thrown: its own model, or, for the skin
// without one, the skin mesh wearing the skin's texture.
TEST_F(SkinReward, TheOfferShowsEachSkinsLook) {
  const GameResources& resources = *SceneRefs::gameResources();
  const auto& skins = resources.boxSkins;
  std::set<std::pair<const engine::Mesh*, const engine::Texture2D*>> looks;
  for (size_t i = 0; i < skins.size(); ++i) {
    reward->Setup(static_cast<int>(i));
    const auto& mesh = reward->boxMeshFilter->sharedMesh();
    const auto& texture = reward->boxMeshRenderer->sharedMaterial()->mainTexture();
    if (skins[i].throwable.empty()) {
      EXPECT_EQ(mesh, NamedMeshes::FindMesh(resources.BoxMeshOfSkin(static_cast<int>(i)))) << "skin " << i;
      ASSERT_NE(texture, nullptr) << "skin " << i;
      EXPECT_EQ(texture, NamedTextures::Find(skins[i].skin)) << "skin " << i;
    }
    looks.insert({mesh.get(), texture.get()});
  }
  EXPECT_EQ(looks.size(), skins.size());
}

TEST_F(SkinReward, DecliningKeepsTheSkinLockedAndTheBarStartsAgain) {
  OpenWithDueSkin(95);
  const int skin = shop->nextSkinId;
  auto* noThanks = reward->noThanksBtn->GetComponent<engine::Button>();
  // It comes late: a hurried tap does nothing, a patient one declines.
  noThanks->Press();
  EXPECT_TRUE(RewardOpen());
  ASSERT_TRUE(h.StepUntil([&] { return noThanks->IsInteractable(); }, 180));
  noThanks->Press();
  EXPECT_FALSE(RewardOpen());
  EXPECT_FALSE(save->unlocks.IsSkinUnlocked(skin));
  EXPECT_EQ(save->unlocks.selected_skin, 0);
  EXPECT_EQ(save->unlocks.skin_unlock_progress, 0);
  ASSERT_TRUE(h.StepUntil([&] { return shop->selectedCell; }, 120));
}

TEST_F(SkinReward, WithEverySkinOwnedTheBarIsNotShown) {
  save->unlocks.UnlockAllSkins();
  save->unlocks.skin_unlock_progress = 90;
  Open();
  EXPECT_FALSE(shop->unlockProgress->gameObject()->activeSelf());
  EXPECT_FALSE(shop->skinUnlockPending);
  EXPECT_EQ(save->unlocks.skin_unlock_progress, 90);
}

// The switch only stops the bar; whether it shows is whether a skin is left to win.
TEST_F(SkinReward, WithSkinsSwitchedOffTheBarShowsButStandsStill) {
  Kelvora::remoteConfig().skins_enabled = 0;
  save->unlocks.skin_unlock_progress = 90;
  Open();
  UISkinUnlockProgress* bar = shop->unlockProgress.get();
  EXPECT_TRUE(bar->gameObject()->activeSelf());
  h.Step(90);
  EXPECT_EQ(save->unlocks.skin_unlock_progress, 90);
  EXPECT_FALSE(shop->skinUnlockPending);
  EXPECT_EQ(bar->percentage->text, "90%");
  EXPECT_FLOAT_EQ(bar->slicedProgress->GetFill(), 0.9f);
  EXPECT_FALSE(RewardOpen());
}
