/*
 * Plays through the two rewarded ads of build mode: one builds several copies of the selected
 * obstacle, the other pays hammers. SetUp waits until an ad is ready, Watch presses a button until
 * the scripted ad is shown, and the test then waits for the effect it expects. Results are read
 * twice, from the obstacles standing in the scene and from the save, because the two can differ.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "BuildModeFixture.h"
#include "engine/core/Format.h"
#include "engine/ui/Text.h"
#include "game/publishing/Kelvora.h"
#include "game/ui/framework/ButtonInteraction.h"
#include "game/ui/screens/UICurrencies.h"
#include "game/ui/screens/WatchAdButton.h"

using namespace game;

namespace {

class BuildModeAds : public build_mode_test::BuildModeWithAds {
 protected:
  void SetUp() override {
    BuildModeWithAds::SetUp();
    ASSERT_TRUE(h.StepUntil([] { return GameManager::IsRewardedAvailable(UISpawnShop::kMultiBuildPlacement); }, 900));
  }
  void Watch(WatchAdButton* button) {
    // The call count runs on over the whole test, so the wait is for one more than before the
    // press. Watch returns once the ad is shown; reward and closing follow in later frames, so
    // callers wait for those themselves.
    const int shown = ads.CountCalls("ShowRewardedAd");
    button->GetComponent<engine::Button>()->Press();
    ASSERT_TRUE(h.StepUntil([&] { return ads.CountCalls("ShowRewardedAd") > shown; }, 60));
  }
  std::vector<float> BuiltX() const {
    std::vector<float> xs;
    for (Spawnable* s : Built()) xs.push_back(s->transform()->position().x);
    // Sorted because the scene lists obstacles in child order, while the tests compare positions
    // along the track.
    std::sort(xs.begin(), xs.end());
    return xs;
  }
};

}  // namespace

// The ad builds the selected type at the box's point and its extra copies 20, -20,
// 40... units away, each saved and counted, then the screen closes; after the
// allowed number of multi-builds the button only says so.
TEST_F(BuildModeAds, TheAdBuildsSeveralCopiesAlongTheTrackUntilItsAllowanceIsUsed) {
  level->distanceToFinish = 300;  // a long track, so no copy is clamped to its ends
  ParkBoxAt(level->initialStartOffset + 100);
  Open();
  const float x = shop->holderPosition.x;
  UISpawnCell* cell = shop->selectedCell.get();
  // A mine comes with three extra copies and other types with two, so the label reads BUILD x4 or
  // BUILD x3.
  const int extra = cell->type == SpawnableType::Mine ? 3 : 2;
  EXPECT_EQ(shop->xWatchAdText->text, engine::Format("BUILD x{0}", extra + 1));
  const int hammers = save->hammers;

  Watch(shop->adBuildButton.get());
  ASSERT_TRUE(h.StepUntil([&] { return closed; }, 600));
  // The ad pays for the build, so the hammer balance must stay as it was.
  EXPECT_EQ(save->hammers, hammers);
  // This field of the save counts multi-builds already used, while the remote config field of the
  // same name holds the limit.
  EXPECT_EQ(save->multiple_spawnables_reward_count_available, 1);
  std::vector<float> expected{x, x + 20, x - 20};
  if (extra == 3) expected.push_back(x + 40);
  std::sort(expected.begin(), expected.end());
  std::vector<float> xs = BuiltX();
  ASSERT_EQ(xs.size(), expected.size());
  for (size_t i = 0; i < xs.size(); ++i) EXPECT_NEAR(xs[i], expected[i], 1e-3);
  EXPECT_EQ(save->spawns.worldSpawns.size(), expected.size());
  EXPECT_EQ(save->spawns.GetSpawnCounter(cell->type), static_cast<int>(expected.size()));

  // Raising the used count to the limit spends the allowance without more ads; opening again makes
  // the shop set up its button from it.
  save->multiple_spawnables_reward_count_available = Kelvora::remoteConfig().multiple_spawnables_reward_count_available;
  Open();
  auto* interaction = shop->adBuildButton->GetComponent<ButtonInteraction>();
  EXPECT_EQ(interaction->message, "NOT POSSIBLE TO BUILD");
  EXPECT_EQ(shop->adBuildButton->GetComponent<engine::Button>()->onClick, interaction->_showTextEvent);
}

// Blocked at the box's point, the ad places one more copy along the track instead.
TEST_F(BuildModeAds, ABlockedPointMovesTheCopyAlongTheTrack) {
  ParkBoxAt(level->initialStartOffset + 100);
  const float x = level->BoxController()->boxVisual->position().x;
  const engine::Prefab* conveyor = SceneRefs::gameResources()->Spawnables.Find(SpawnableType::Conveyor)->spawnable.get();
  // Put straight into the scene, past the shop, so this conveyor blocks the point but has no entry
  // in the save. That is why four obstacles stand at the end and three are saved.
  engine::Instantiate(*conveyor, {x, 0, 0}, engine::IdentityQuaternion(), level->spawnablesHolder.get());
  Open();
  for (UISpawnCell* c : Cells())
    if (c->type == SpawnableType::Conveyor) shop->SelectCell(c);
  ASSERT_EQ(shop->selectedCell->type, SpawnableType::Conveyor);
  ASSERT_FALSE(shop->overlapping.empty());
  Watch(shop->adBuildButton.get());
  ASSERT_TRUE(h.StepUntil([&] { return closed; }, 600));
  // The one already there and three copies at +20, -20, +40.
  EXPECT_EQ(BuiltX().size(), 4u);
  EXPECT_EQ(save->spawns.worldSpawns.size(), 3u);
  // The nearest free place is 20 units off, so a distance above 10 shows that no copy was saved at
  // the blocked point.
  for (const WorldSpawn& s : save->spawns.worldSpawns) EXPECT_GT(std::abs(s.xPos - x), 10);
}

TEST_F(BuildModeAds, TheHammerAdPaysItsRewardAndSlidesAway) {
  Kelvora::remoteConfig().watch_ad_hammer_enabled = 1;
  Open();
  WatchAdButton* ad = shop->adRewardButton.get();
  ASSERT_TRUE(ad->gameObject()->activeSelf());
  EXPECT_EQ(shop->rewardHammerAmount->text, "+10");
  // From an empty balance, reaching 10 can come from the reward alone. The save is changed behind
  // the shop's back, so the buttons are refreshed by hand.
  save->hammers = 0;
  shop->UpdateBuildButtons(shop->selectedCell.get());
  Watch(ad);
  ASSERT_TRUE(h.StepUntil([&] { return save->hammers == 10; }, 120));
  // The button stops taking presses as soon as the reward is paid, while it is still sliding out.
  EXPECT_FALSE(ad->GetComponent<engine::Button>()->interactable());
  ASSERT_TRUE(h.StepUntil([&] { return !ad->gameObject()->activeSelf(); }, 600));
  EXPECT_FLOAT_EQ(static_cast<engine::RectTransform*>(ad->transform())->anchoredPosition().x, -485);
  // Unlike the multi-build ad, this one leaves build mode open.
  EXPECT_FALSE(closed);
}
