#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "BuildModeFixture.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/services/AdOverlayView.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/render/Material.h"
#include "engine/ui/Text.h"
#include "game/core/CameraController.h"
#include "game/core/GameEvents.h"
#include "game/physics/CraneLauncher.h"
#include "game/publishing/Kelvora.h"
#include "game/ui/framework/ButtonInteraction.h"
#include "game/ui/screens/UICurrency.h"
#include "game/ui/screens/UIGameplay.h"
#include "game/ui/screens/WatchAdButton.h"
#include "game/ui/screens/WorldTextHelper.h"
#include "support/LogCapture.h"

using namespace game;
using build_mode_test::BuildMode;

namespace {

ButtonInteraction* Interaction(engine::Component* c) { return c->GetComponent<ButtonInteraction>(); }

// The message a click on the build button shows; empty while it builds.
std::string BuildMessage(UISpawnShop* shop) {
  ButtonInteraction* b = Interaction(shop->buildButton.get());
  return shop->buildButton->onClick == b->_showTextEvent ? b->message : "";
}

}  // namespace

TEST(SpawnShopRules, ThrowRewardsFollowTheDistance) {
  struct Row {
    float distance;
    int hammers;
    int coins;
  };
  const Row rows[] = {{0, 1, 0}, {6, 1, 0}, {9.99f, 1, 0}, {10, 1, 1}, {25, 2, 2}, {143.7f, 14, 14}};
  for (const Row& r : rows) {
    EXPECT_EQ(UISpawnShop::HammersFor(r.distance, 0.1f), r.hammers) << r.distance;
    EXPECT_EQ(UISpawnShop::CoinsFor(r.distance, 0.1f), r.coins) << r.distance;
  }
}

TEST(SpawnShopRules, MultiBuildCopiesAlternateSidesAndStayOnTheTrack) {
  // From x 100 on a track [65, 335]: +20, -20, +40, then -40 would leave the track.
  EXPECT_EQ(UISpawnShop::MultiBuildX(100, 0, 65, 335), 120);
  EXPECT_EQ(UISpawnShop::MultiBuildX(100, 1, 65, 335), 80);
  EXPECT_EQ(UISpawnShop::MultiBuildX(100, 2, 65, 335), 140);
  EXPECT_EQ(UISpawnShop::MultiBuildX(100, 3, 65, 335), 140);  // 60 lies off the track: mirrored
  // Ten units before the end the copy meant for +20 goes to -20.
  EXPECT_EQ(UISpawnShop::MultiBuildX(325, 0, 65, 335), 305);
  // A mirrored value that is itself off the track is clamped onto it.
  EXPECT_EQ(UISpawnShop::MultiBuildX(70, 3, 65, 80), 80);
  EXPECT_EQ(UISpawnShop::MultiBuildX(70, 0, 65, 80), 65);
}

// A throw that stops short: build mode opens on the box, pays the hammers for the
// distance with the floating text, turns the build camera on and offers three
// different unlocked types.
TEST_F(BuildMode, AShortThrowOpensBuildModeOnTheBoxAndPaysHammersByDistance) {
  auto* crane = dynamic_cast<CraneLauncher*>(level->BoxController());
  ASSERT_NE(crane, nullptr);
  const float start = crane->transform()->position().x;
  const int hammersBefore = save->hammers;
  crane->Detach();
  ParkBoxAt(start + 31);
  ASSERT_TRUE(h.StepUntil([&] { return shop->gameObject()->activeSelf(); }, 900));
  const float distance = level->currentDistanceThrown;
  ASSERT_GT(distance, 25);
  EXPECT_EQ(save->hammers, hammersBefore + static_cast<int>(std::floor(distance * 0.1f)));
  EXPECT_NEAR(shop->holderPosition.x, crane->boxVisual->position().x, 1e-4);
  EXPECT_EQ(shop->holderPosition.y, 0);
  EXPECT_EQ(CameraController::Instance()->buildCam->priority, CameraController::kBuildPriority);
  EXPECT_FALSE(ui->uiGameplay->gameObject()->activeSelf());

  ASSERT_TRUE(h.StepUntil([&] { return shop->selectedCell; }, 120));
  std::set<SpawnableType> offered;
  for (UISpawnCell* c : Cells()) offered.insert(c->type);
  EXPECT_EQ(offered, (std::set<SpawnableType>{SpawnableType::Mine, SpawnableType::Conveyor, SpawnableType::Rocket}));
  EXPECT_EQ(shop->selectedCell.get(), Cells().front());
  ASSERT_NE(shop->Hologram(), nullptr);
  EXPECT_EQ(shop->Hologram()->gameObject()->layer(), UISpawnShop::kHologramLayer);
}

// The hammers' text pops up as the shop opens; only the flying icons wait.
// On a desktop a banner ad runs along the bottom of the screen: BUILD and BUILD x3
// stand wholly above it, so all of each button takes a tap.
TEST_F(BuildMode, TheBuildButtonsStandClearOfTheBannerStrip) {
  ParkBoxAt(level->initialStartOffset + 20);
  Open();
  h.Step(30);
  for (engine::Button* b : {shop->buildButton.get(), shop->adBuildButton->gameObject()->GetComponentInChildren<engine::Button>(true)}) {
    ASSERT_NE(b, nullptr);
    auto* rect = static_cast<engine::RectTransform*>(b->transform());
    engine::Canvas* canvas = b->GetComponentInParent<engine::Canvas>()->rootCanvas();
    float bottom = 1e9f;
    for (const engine::Vector3& corner : rect->GetWorldCorners()) bottom = std::min(bottom, canvas->WorldToScreen(corner).y);
    EXPECT_GE(bottom / canvas->scaleFactor(), engine::AdOverlayView::kBannerHeight) << b->gameObject()->name;
  }
}

// The build camera frames the spot in the free band of the screen: above the
// sheet and its BUILD MODE ribbon, below the counters, near the middle across;
// the hologram stands there, not behind the sheet.
TEST_F(BuildMode, TheBuildCameraShowsTheSpotAboveTheSheet) {
  for (float along : {12.0f, 40.0f}) {
    SCOPED_TRACE(along);
    ParkBoxAt(level->initialStartOffset + along);
    Open();
    h.Step(180);  // the blend to the build view has ended
    engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    const engine::Vector3 spot = camera->WorldToViewportPoint(shop->holder->position());
    engine::Canvas* canvas = shop->GetComponentInParent<engine::Canvas>()->rootCanvas();
    auto top = [&](engine::Transform* t) {
      float y = -1e9f;
      for (const engine::Vector3& c : static_cast<engine::RectTransform*>(t)->GetWorldCorners())
        y = std::max(y, canvas->WorldToScreen(c).y);
      return y / static_cast<float>(engine::Screen::height());
    };
    const float ribbon = top(shop->panel->Find("Ribbon"));
    EXPECT_GT(spot.y, ribbon + 0.06f) << "ribbon top at " << ribbon;
    EXPECT_LT(spot.y, 0.8f);
    EXPECT_NEAR(spot.x, 0.5f, 0.15f);
    shop->Exit();
    h.Step(120);
  }
}

TEST_F(BuildMode, TheHammerTextStartsAtOnce) {
  ui->Show(PanelType::SpawnShop);
  h.Step(6);
  WorldTextHelper* texts = SceneRefs::worldTextHelper().get();
  ASSERT_NE(texts, nullptr);
  const WorldTextHelper::Label& label = *texts->pool.back();
  EXPECT_TRUE(label.root->gameObject()->activeSelf());
  EXPECT_EQ(label.text->text, "+1 HAMMER");
  EXPECT_GT(label.root->localScale().x, 0.2f);
}

// A reward text over a box at the screen's edge is moved in until it shows whole.
TEST_F(BuildMode, AWorldTextAtTheScreensEdgeShowsWhole) {
  WorldTextHelper* texts = SceneRefs::worldTextHelper().get();
  engine::Camera* camera = engine::Camera::main();
  ASSERT_NE(texts, nullptr);
  ASSERT_NE(camera, nullptr);
  const float w = static_cast<float>(engine::Screen::width());
  h.Step(120);  // the view has settled
  engine::Transform* view = camera->transform();
  for (float side : {-1.0f, 1.0f}) {
    SCOPED_TRACE(side);
    // Just inside the view's edge, left or right, halfway up.
    engine::Vector3 at = view->position() + view->forward() * 12.0f;
    while (std::fabs(camera->WorldToScreenPoint(at).x - w * 0.5f) < w * 0.5f - 4) at += view->right() * (side * 0.05f);
    texts->ShowText("+4 HAMMERS", at, 0, 1.5f, engine::Color::White(), 4);
    h.Step(20);
    const WorldTextHelper::Label& label = *texts->pool.back();
    const float half = label.text->preferredWidth() * 0.5f * label.text->canvas()->scaleFactor();
    const float centre = label.root->position().x;
    EXPECT_GE(centre - half, 0);
    EXPECT_LE(centre + half, w);
  }
}

TEST_F(BuildMode, PricesFollowHowManyOfTheTypeThisWorldHasBuilt) {
  struct Row {
    int bought;
    int mine;
    int drone;
  };
  save->unlocks.SetSpawnableUnlocked(SpawnableType::Drone);
  SceneRefs::gameResources()->LoadSpawnPrices();
  const Row rows[] = {{0, 3, 5}, {1, 6, 10}, {8, 25, 44}, {9, 25, 48}, {30, 25, 48}};
  for (const Row& r : rows) {
    save->spawns.spawn_counters[SpawnableType::Mine] = r.bought;
    save->spawns.spawn_counters[SpawnableType::Drone] = r.bought;
    for (SpawnableType type : {SpawnableType::Mine, SpawnableType::Drone}) {
      auto* cell = engine::InstantiateAs<UISpawnCell>(*shop->spawnCellPrefab, shop->list.get());
      ASSERT_TRUE(cell->Setup(type, false));
      EXPECT_EQ(cell->GetPrice(), type == SpawnableType::Mine ? r.mine : r.drone) << r.bought;
      EXPECT_EQ(cell->priceText->text, std::to_string(cell->GetPrice()));
      engine::Destroy(cell->gameObject());
    }
  }
}

TEST_F(BuildMode, AZeroPriceOrAMissingListDropsTheOffer) {
  Kelvora::remoteConfig().spawn_shop_prices = R"({"spawnPrices":[{"type":1,"prices":[0]},{"type":2,"prices":[]},)"
                                              R"({"type":3,"prices":[4]}]})";
  testing_support::LogCapture logs;
  Open();
  ASSERT_EQ(Cells().size(), 1u);
  EXPECT_EQ(Cells().front()->type, SpawnableType::Rocket);
  EXPECT_EQ(shop->selectedCell.get(), Cells().front());
  EXPECT_TRUE(logs.Contains("MISSING PRICE FOR SPAWNABLE: MINE"));
}

TEST_F(BuildMode, FewerThanThreeUnlockedTypesLogsAndOffersWhatThereIs) {
  save->unlocks.spawnUnlocks.Clear();
  save->unlocks.SetSpawnableUnlocked(SpawnableType::Conveyor);
  testing_support::LogCapture logs;
  Open();
  ASSERT_EQ(Cells().size(), 1u);
  EXPECT_EQ(Cells().front()->type, SpawnableType::Conveyor);
  EXPECT_TRUE(logs.Contains("Not enough spawnables in resources"));
  EXPECT_EQ(shop->xWatchAdText->text, "BUILD x3");
}

// Hammers exactly equal to the price: taken at the click, the obstacle stands
// where the hologram was once they have flown, is saved and counted, the screen
// closes itself, and the obstacle is there again after the scene reloads.
TEST_F(BuildMode, BuyingSpendsHammersBuildsAtTheHologramAndTheSaveKeepsIt) {
  ParkBoxAt(level->initialStartOffset + 40);
  Open();
  UISpawnCell* cell = shop->selectedCell.get();
  const SpawnableType type = cell->type;
  save->hammers = cell->GetPrice();
  GameEvents::hammersChanged().Invoke();
  shop->UpdateBuildButtons(cell);
  EXPECT_EQ(BuildMessage(shop), "");
  const float x = shop->holderPosition.x;

  shop->buildButton->Press();
  EXPECT_EQ(save->hammers, 0);
  EXPECT_TRUE(shop->isPlacing);
  EXPECT_FALSE(shop->exitButton->interactable());
  ASSERT_TRUE(h.StepUntil([&] { return closed; }, 240));
  ASSERT_EQ(Built().size(), 1u);
  EXPECT_EQ(Built()[0]->type, type);
  EXPECT_FLOAT_EQ(Built()[0]->transform()->position().x, x);
  EXPECT_EQ(Built()[0]->gameObject()->layer(), UISpawnShop::kBuiltLayer);
  ASSERT_EQ(save->spawns.worldSpawns.size(), 1u);
  EXPECT_EQ(save->spawns.worldSpawns[0].objectType, static_cast<int>(type));
  EXPECT_FLOAT_EQ(save->spawns.worldSpawns[0].xPos, x);
  EXPECT_EQ(save->spawns.GetSpawnCounter(type), 1);
  EXPECT_FALSE(shop->holder);

  engine::Ref<LevelController> old = level;
  GameManager::RestartScene();
  ASSERT_TRUE(h.StepUntil([&] { return !old && SceneRefs::levelController(); }, 600));
  level = SceneRefs::levelController().get();
  ASSERT_TRUE(h.StepUntil([&] { return !Built().empty(); }, 600));
  ASSERT_EQ(Built().size(), 1u);
  EXPECT_EQ(Built()[0]->type, type);
  EXPECT_FLOAT_EQ(Built()[0]->transform()->position().x, x);
}

// A build tapped while the throw's hammers are still flying in: once every icon
// has landed the counter shows the balance, not the reward counted twice.
TEST_F(BuildMode, AQuickBuildLeavesTheHammerCounterAtTheBalance) {
  ParkBoxAt(level->initialStartOffset + 45);
  level->currentDistanceThrown = 45;
  save->hammers = 10;
  Open();
  UICurrency* counter = shop->hammerCurrency.get();
  ASSERT_NE(counter, nullptr);
  EXPECT_EQ(save->hammers, 14);
  EXPECT_LT(std::stoi(counter->value->text), 14) << "the reward's icons are still on their way";
  shop->buildButton->Press();
  ASSERT_TRUE(shop->isPlacing);
  const int balance = save->hammers;
  EXPECT_EQ(balance, 14 - shop->selectedCell->GetPrice());
  int lowest = 1000;
  for (int frame = 0; frame < 180; ++frame) {
    h.Step();
    lowest = std::min(lowest, std::stoi(counter->value->text));
  }
  EXPECT_EQ(counter->value->text, std::to_string(balance));
  EXPECT_GE(lowest, 0);
}

TEST_F(BuildMode, WithoutEnoughHammersTheOfferIsGreyAndTheBuildButtonOnlyTells) {
  Open();
  UISpawnCell* cell = shop->selectedCell.get();
  save->hammers = cell->GetPrice() - 1;
  GameEvents::hammersChanged().Invoke();
  shop->SelectCell(cell);
  EXPECT_EQ(BuildMessage(shop), "NOT ENOUGH HAMMERS");
  EXPECT_EQ(cell->grayscaleMat->GetFloat(UISpawnCell::kEffectAmount), 1.0f);
  EXPECT_FALSE(cell->GetComponent<engine::Button>()->interactable());

  shop->buildButton->Press();
  shop->BuyAndPlace();
  h.Step(120);
  EXPECT_EQ(save->hammers, cell->GetPrice() - 1);
  EXPECT_TRUE(Built().empty());
  EXPECT_FALSE(closed);
  EXPECT_FALSE(shop->isPlacing);
}

// A hologram over a built obstacle is red and cannot be bought; moving to another
// offer replaces it and tests again.
TEST_F(BuildMode, AHologramOverABuiltObstacleIsRedAndBlocksTheBuild) {
  ParkBoxAt(level->initialStartOffset + 40);
  const float x = level->BoxController()->boxVisual->position().x;
  const engine::Prefab* mine = SceneRefs::gameResources()->Spawnables.Find(SpawnableType::Mine)->spawnable.get();
  engine::Instantiate(*mine, {x + 1, 0, 0}, engine::IdentityQuaternion(), level->spawnablesHolder.get());
  Open();
  save->hammers = 999;
  shop->SelectCell(Cells().back());
  EXPECT_EQ(shop->overlapping.size(), 1u);
  EXPECT_EQ(shop->hologramMat->color(), engine::Color(1, 0, 0, 1));
  EXPECT_EQ(BuildMessage(shop), "NOT ENOUGH SPACE");
  ASSERT_NE(shop->Hologram(), nullptr);
  shop->BuyAndPlace();
  EXPECT_EQ(save->hammers, 999);

  shop->overlapping.clear();
  shop->UpdateHologramColor();
  EXPECT_EQ(shop->hologramMat->color(), shop->hologramColor);
}

TEST_F(BuildMode, SelectingIsIgnoredWhileBuildingAndExitWithoutAHolderLogs) {
  Open();
  save->hammers = 999;
  UISpawnCell* first = shop->selectedCell.get();
  shop->BuyAndPlace();
  shop->SelectCell(Cells().back());
  EXPECT_EQ(shop->selectedCell.get(), first);
  ASSERT_TRUE(h.StepUntil([&] { return closed; }, 240));
  EXPECT_EQ(Built().size(), 1u);
  EXPECT_EQ(save->hammers, 999 - first->GetPrice());

  // A second visit whose holder has gone.
  Open();
  engine::DestroyImmediate(shop->holder->gameObject());
  testing_support::LogCapture logs;
  shop->Exit();
  EXPECT_TRUE(logs.Contains("Holder doesnt exist, what did you do?"));
  ASSERT_TRUE(h.StepUntil([&] { return closed; }, 120));
}
