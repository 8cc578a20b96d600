/*
 * Drives the customize screen inside the running game and checks that what it shows, what it saves
 * and what the world uses agree. Most tests go through CustomizeScene, which starts the game, sets
 * coins and launcher kind, opens the screen and then clicks its cells. A purchase or an equip
 * changes the save first of all, and the launcher's box or the player is then rebuilt from it, so
 * tests step the game before they look at the world. Bought items are recognised by their
 * template's name with "(Clone)" added.
 */
#include <gtest/gtest.h>

#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"

#include <set>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "game/core/GameManager.h"
#include "game/core/GameResources.h"
#include "game/core/GameUtils.h"
#include "game/core/LevelController.h"
#include "game/core/NamedMeshes.h"
#include "game/core/NamedTextures.h"
#include "game/core/Player.h"
#include "game/core/SaveData.h"
#include "game/core/SceneRefs.h"
#include "game/physics/Box.h"
#include "game/physics/BoxController.h"
#include "game/physics/Gun.h"
#include "game/publishing/Kelvora.h"
#include "game/ui/framework/UIController.h"
#include "game/ui/framework/UITab.h"
#include "game/ui/screens/UICharacterCell.h"
#include "game/ui/screens/UICustomize.h"
#include "game/ui/screens/UIGameplay.h"
#include "game/ui/screens/UISkinCell.h"
#include "game/ui/screens/UISlingshotCell.h"
#include "support/GameHarness.h"

using namespace game;
using testing_support::GameHarness;

namespace {

engine::GameObject* Hud() { return SceneRefs::uiController()->uiGameplay->gameObject(); }

// Holds a fresh game per test or per price case, so coins and unlocks do not carry over from one
// case to the next.
struct CustomizeScene {
  GameHarness harness;
  UICustomize* screen = nullptr;

  // Unless told to wait (`open` false, then `Open`), the screen opens at once.
  explicit CustomizeScene(int coins = 0, bool slingshot = false, bool open = true) {
    // An EXPECT, because ASSERT returns from the function and cannot be used in a constructor.
    EXPECT_GE(harness.StepUntilPlaying(), 0);
    save().coins = coins;
    // Coins and launcher kind have to be set before the screen opens, since the kind decides
    // whether character or slingshot cells are made.
    Kelvora::remoteConfig().launcher_setting = slingshot ? 1 : 0;
    screen = SceneRefs::uiController()->GetPanel<UICustomize>(PanelType::Customize);
    if (open) Open();
  }
  void Open() {
    screen->Show();
    harness.Step(60);
  }
  SaveData& save() { return *GameManager::saveData(); }
  // An index of -1, which SkinOfRarity gives when nothing matches, becomes a huge size_t here, and
  // at() throws on it.
  UICell* SkinCell(int i) { return screen->skinCells.at(static_cast<size_t>(i)).get(); }
  UICell* CharacterCell(int i) { return screen->characterCells.at(static_cast<size_t>(i)).get(); }
  // Runs the listeners directly, without going through the button's own Press, so whether the
  // button is shown or interactable plays no part. Tests that care check the state themselves.
  static void Click(engine::Button* b) { b->onClick->Invoke(); }
  // The name of the thrown box's template the launcher holds now.
  static std::string LauncherBox() {
    Box* box = SceneRefs::levelController()->BoxController()->GetBox();
    // An empty name means that the launcher holds no box at the moment.
    return box ? box->gameObject()->name : "";
  }
  engine::GameObject* BoxPreview() {
    // The newest preview is the carrier's last child, so the last one is taken. Without children
    // the result is null, which callers test for.
    engine::Transform* carrier = screen->ropeHolder->GetChild(0)->GetChild(0);
    return carrier->childCount() > 0 ? carrier->GetChild(carrier->childCount() - 1)->gameObject() : nullptr;
  }
};

// Gives the first skin of that rarity in the order of the game's resources, or -1 when there is
// none.
int SkinOfRarity(Rarity rarity) {
  const auto& skins = SceneRefs::gameResources()->boxSkins;
  for (size_t i = 0; i < skins.size(); ++i)
    if (skins[i].rarity == rarity) return static_cast<int>(i);
  return -1;
}

TEST(Customize, FreshSaveShowsOwnedItemsSelectedAndReappliesThemToTheWorld) {
  GameHarness h;
  ASSERT_GE(h.StepUntilPlaying(), 0);
  // These references turn false when their object is destroyed. Taken before the screen opens,
  // they prove below that player and box were replaced and not just restyled.
  engine::Ref<Player> playerBefore = SceneRefs::player();
  engine::Ref<Box> boxBefore = SceneRefs::levelController()->BoxController()->GetBox();
  auto* screen = SceneRefs::uiController()->GetPanel<UICustomize>(PanelType::Customize);
  screen->Show();
  // A few steps let the old objects go and the new ones take their place before the checks.
  h.Step(2);
  ASSERT_EQ(screen->skinCells.size(), SceneRefs::gameResources()->boxSkins.size());
  ASSERT_EQ(screen->characterCells.size(), 3u);
  // The launcher is not a slingshot here, so the screen makes no slingshot cells.
  EXPECT_TRUE(screen->slingshotCells.empty());
  EXPECT_TRUE(screen->skinCells[0]->selectedState->activeSelf());
  EXPECT_FALSE(screen->skinCells[1]->selectedState->activeSelf());
  EXPECT_TRUE(screen->characterCells[0]->selectedState->activeSelf());
  EXPECT_FALSE(playerBefore) << "the player is rebuilt";
  EXPECT_FALSE(boxBefore) << "the launcher's box is rebuilt";
  EXPECT_TRUE(SceneRefs::player());
  EXPECT_FALSE(Hud()->activeSelf());
  // The big preview is drawn by the perspective camera, on its own layer.
  engine::Camera* camera = SceneRefs::perspectiveCamera().get();
  EXPECT_TRUE(camera->gameObject()->activeSelf());
  // A camera draws the layers in its mask, so without this layer the preview would stay invisible.
  EXPECT_TRUE(camera->cullingMask.Contains(screen->previewLayer));
}

// One purchase attempt: the balance before it, the rarity to look for, the price expected on the
// cell and whether the purchase should succeed.
struct PriceCase {
  int coins;
  Rarity rarity;
  int price;
  bool bought;
};

TEST(Customize, BuyingABoxSkinPaysItsRarityPriceAndThrowsTheNewBox) {
  // The pairs sit on the edge of each price: 300 coins buy a skin for 300, while 299 leave both
  // coins and skin as they were.
  const PriceCase cases[] = {{1000, Rarity::Rare, 300, true},
                             {300, Rarity::Rare, 300, true},
                             {299, Rarity::Rare, 300, false},
                             {400, Rarity::Epic, 400, true},
                             {599, Rarity::Special, 600, false},
                             {600, Rarity::Special, 600, true}};
  for (const PriceCase& c : cases) {
    SCOPED_TRACE(c.coins);
    CustomizeScene s(c.coins);
    const int skin = SkinOfRarity(c.rarity);
    ASSERT_GE(skin, 0);
    UICell* cell = s.SkinCell(skin);
    EXPECT_EQ(cell->price, c.price);
    // The buy button is shown even when the coins fall short, as in the cases with 299 and 599.
    ASSERT_TRUE(cell->buyButton->gameObject()->activeSelf());
    const std::string before = CustomizeScene::LauncherBox();
    CustomizeScene::Click(cell->buyButton.get());
    s.harness.Step();
    EXPECT_EQ(s.save().coins, c.bought ? c.coins - c.price : c.coins);
    EXPECT_EQ(s.save().unlocks.IsSkinUnlocked(skin), c.bought);
    // A bought skin is equipped at once; after a refusal the first skin stays selected.
    EXPECT_EQ(s.save().unlocks.selected_skin, c.bought ? skin : 0);
    const std::string model = SceneRefs::gameResources()->boxSkins[static_cast<size_t>(skin)].throwable.name();
    // With 1000 coins and a price of 300, 700 remain and the launcher's box is a copy of the new
    // model. A refusal must leave the very box that was there before.
    if (c.bought) EXPECT_EQ(CustomizeScene::LauncherBox(), model + "(Clone)");
    else EXPECT_EQ(CustomizeScene::LauncherBox(), before);
    EXPECT_EQ(cell->selectedState->activeSelf(), c.bought);
    EXPECT_EQ(s.SkinCell(0)->selectedState->activeSelf(), !c.bought);
  }
}

// A skin with a model of its own throws that model; one without dresses the world's
// box in the skin mesh and the skin's texture. Every skin looks like no other.
TEST(Customize, EverySkinThrowsItsOwnBox) {
  CustomizeScene s(0);
  GameResources* resources = SceneRefs::gameResources().get();
  const auto& skins = resources->boxSkins;
  const std::string worldBox = CustomizeScene::LauncherBox();
  // A look is the pair of mesh and texture. Skins may share one of the two, but a repeated pair
  // would leave the set smaller than the list of skins, which the final check reports.
  std::set<std::pair<const engine::Mesh*, const engine::Texture2D*>> looks;
  int plain = 0;
  for (size_t i = 0; i < skins.size(); ++i) {
    // Unlocked with false, which leaves the equipping to Select on the cell. The next test passes
    // true to have the skin equipped straight away.
    s.save().unlocks.UnlockSkin(static_cast<int>(i), false);
    s.SkinCell(static_cast<int>(i))->Select();
    s.harness.Step();
    Box* box = SceneRefs::levelController()->BoxController()->GetBox();
    ASSERT_NE(box, nullptr);
    // Without a model of its own a skin reuses the world's box, so the name stays the same and
    // mesh and texture have to tell it apart.
    if (skins[i].throwable.empty()) {
      ++plain;
      EXPECT_EQ(CustomizeScene::LauncherBox(), worldBox) << "skin " << i;
      EXPECT_EQ(box->Filter()->sharedMesh(), NamedMeshes::FindMesh(resources->BoxMeshOfSkin(static_cast<int>(i))));
      EXPECT_EQ(box->Renderer()->sharedMaterial()->mainTexture(), NamedTextures::Find(skins[i].skin));
    } else {
      EXPECT_EQ(CustomizeScene::LauncherBox(), skins[i].throwable.name() + "(Clone)");
    }
    looks.insert({box->Filter()->sharedMesh().get(), box->Renderer()->sharedMaterial()->mainTexture().get()});
  }
  EXPECT_EQ(looks.size(), skins.size());
  EXPECT_GE(plain, 1) << "the shipped skins include one without a model of its own";
}

// The shipped skin without a model of its own, equipped: the stage's box and the skin's
// cell wear the mesh and the texture the thrown box wears for it, each inside its mask,
// and every other cell keeps its own model.
TEST(Customize, ASkinWithoutAModelShowsAsItIsThrownAndLeavesTheOtherCellsTheirModels) {
  // The screen stays closed at first, because the skin has to be unlocked and equipped in the save
  // before the cells and the stage are built from it.
  CustomizeScene s(0, false, false);
  GameResources* resources = SceneRefs::gameResources().get();
  const auto& skins = resources->boxSkins;
  int plain = -1;
  for (size_t i = 0; i < skins.size() && plain < 0; ++i)
    if (skins[i].throwable.empty()) plain = static_cast<int>(i);
  // Above 0, so the equipped skin differs from the default one and the stage must really change.
  ASSERT_GT(plain, 0) << "a shipped skin beyond the first without a model of its own";
  s.save().unlocks.UnlockSkin(plain, true);
  s.Open();
  const auto mesh = NamedMeshes::FindMesh(resources->BoxMeshOfSkin(plain));
  const auto texture = NamedTextures::Find(skins[static_cast<size_t>(plain)].skin);
  // Both must exist: the mesh is dereferenced below, and a missing texture would compare equal to
  // a renderer that has none.
  ASSERT_TRUE(mesh && texture);
  // The mesh is compared by name and the texture by identity. The stencil number ties a model to
  // its mask: 1 for the stage, 2 for the cells, so neither is drawn inside the other's mask. A
  // failed ASSERT in here leaves the lambda, not the test.
  auto expectWorn = [&](engine::MeshRenderer* r, float stencil, const char* where) {
    ASSERT_NE(r, nullptr) << where;
    EXPECT_EQ(r->GetComponent<engine::MeshFilter>()->sharedMesh()->name, mesh->name) << where;
    EXPECT_EQ(r->sharedMaterial()->mainTexture(), texture) << where;
    EXPECT_EQ(r->sharedMaterial()->GetFloat("_StencilRef"), stencil) << where;
  };
  engine::GameObject* preview = s.BoxPreview();
  ASSERT_NE(preview, nullptr);
  expectWorn(preview->GetComponentInChildren<engine::MeshRenderer>(true), 1, "stage");
  expectWorn(s.SkinCell(plain)->renderer.get(), 2, "cell");
  for (size_t i = 0; i < skins.size(); ++i) {
    if (skins[i].throwable.empty()) continue;
    // The template's own look, from a copy that never wakes.
    engine::GameObject* stand = engine::GameObject::Create("Stand");
    stand->SetActive(false);
    // The parent is already inactive at this point, so the copy starts inactive too. That is also
    // why the search on the next line asks for inactive children with true.
    engine::GameObject* model = engine::Instantiate(*skins[i].throwable.get(), stand->transform());
    const auto own = model->GetComponentInChildren<engine::MeshFilter>(true)->sharedMesh();
    engine::DestroyImmediate(stand);
    auto* shown = s.SkinCell(static_cast<int>(i))->holder->GetComponentInChildren<engine::MeshRenderer>(true);
    ASSERT_NE(shown, nullptr) << "skin " << i;
    EXPECT_EQ(shown->GetComponent<engine::MeshFilter>()->sharedMesh()->name, own->name) << "skin " << i;
    // Models of their own carry no main texture, so a texture here would mean that the equipped
    // skin's look had spread to another cell.
    EXPECT_EQ(shown->sharedMaterial()->mainTexture(), nullptr) << "skin " << i;
  }
}

TEST(Customize, TappingALockedSkinPreviewsItWithoutBuying) {
  CustomizeScene s(5000);
  const int skin = SkinOfRarity(Rarity::Epic);
  UICell* cell = s.SkinCell(skin);
  // This is the button on the cell itself, not the buy button inside it, so it selects the skin
  // for viewing and spends nothing.
  CustomizeScene::Click(cell->GetComponent<engine::Button>());
  s.harness.Step();
  EXPECT_EQ(s.save().coins, 5000);
  // The save still names the first skin, although the stage already shows the locked one.
  EXPECT_EQ(s.save().unlocks.selected_skin, 0);
  EXPECT_FALSE(cell->equipButton->gameObject()->activeSelf()) << "not owned: nothing to equip";
  engine::GameObject* preview = s.BoxPreview();
  ASSERT_NE(preview, nullptr);
  const std::string model = SceneRefs::gameResources()->boxSkins[static_cast<size_t>(skin)].throwable.name();
  EXPECT_EQ(preview->name, model + "(Clone)");
  // A preview is only looked at: no body falls, no box hears the launch.
  EXPECT_EQ(preview->GetComponentInChildren<engine::Rigidbody>(true), nullptr);
  EXPECT_FALSE(preview->GetComponentInChildren<Box>(true)->enabled());
  EXPECT_EQ(preview->layer(), s.screen->previewLayer);

  // An owned skin's tap offers the equip button, which selects it.
  UICell* owned = s.SkinCell(0);
  CustomizeScene::Click(owned->GetComponent<engine::Button>());
  EXPECT_TRUE(owned->equipButton->gameObject()->activeSelf());
  // No step is needed between click and check: the cell changes its equip button and its selected
  // mark within the click.
  CustomizeScene::Click(owned->equipButton.get());
  EXPECT_FALSE(owned->equipButton->gameObject()->activeSelf());
  EXPECT_TRUE(owned->selectedState->activeSelf());
}

TEST(Customize, BuyingACharacterRebuildsThePlayerAsIt) {
  // Characters have prices of their own: an epic one costs 2000, where an epic box skin costs 400.
  // The successful cases start with exactly the price, so nothing is left after them.
  const PriceCase cases[] = {{2000, Rarity::Epic, 2000, true}, {1999, Rarity::Epic, 2000, false},
                             {1500, Rarity::Rare, 1500, true}};
  for (const PriceCase& c : cases) {
    SCOPED_TRACE(c.coins);
    CustomizeScene s(c.coins);
    const auto& players = SceneRefs::gameResources()->Players.data;
    int index = -1;
    for (size_t i = 0; i < players.size(); ++i)
      if (players[i].rarity == c.rarity) index = static_cast<int>(i);
    ASSERT_GE(index, 0);
    s.screen->tabs[1]->Toggle(true);
    s.harness.Step();
    UICell* cell = s.CharacterCell(index);
    EXPECT_EQ(cell->price, c.price);
    CustomizeScene::Click(cell->buyButton.get());
    s.harness.Step();
    EXPECT_EQ(s.save().coins, c.bought ? 0 : c.coins);
    EXPECT_EQ(s.save().currentPlayer, c.bought ? index : 0);
    // After a refused purchase the world must still hold the first character, so its template
    // gives the expected name.
    const std::string expected = (c.bought ? players[static_cast<size_t>(index)] : players[0]).player.name() + "(Clone)";
    EXPECT_EQ(SceneRefs::player()->gameObject()->name, expected);
    // The player is a new object after the purchase and must be joined to the launcher again, or
    // it would stand there without its current obstacle.
    EXPECT_EQ(SceneRefs::player()->GetCurrentObstacle(), SceneRefs::levelController()->BoxController());
  }
}

TEST(Customize, CharacterTabShowsTheSavedCharacterOnItsPedestal) {
  CustomizeScene s(0);
  UITab* characters = s.screen->tabs[1].get();
  characters->Toggle(true);
  s.harness.Step();
  EXPECT_TRUE(s.screen->characterGrid->gameObject()->activeSelf());
  EXPECT_FALSE(s.screen->grid->gameObject()->activeSelf());
  engine::Transform* holder = s.screen->characterHolder.get();
  ASSERT_GT(holder->childCount(), 0);
  // Taken as the last child, as in BoxPreview, because the holder may have other children before
  // the copy.
  engine::GameObject* copy = holder->GetChild(holder->childCount() - 1)->gameObject();
  Player* preview = copy->GetComponent<Player>();
  ASSERT_NE(preview, nullptr);
  ASSERT_NE(preview->GetCurrentGun(), nullptr);
  // The gun must be on the preview layer as well as the body, or the preview camera would leave it
  // out.
  EXPECT_EQ(preview->GetCurrentGun()->gameObject()->layer(), s.screen->previewLayer);
  // The copy carries a Player component too, so the screen has to keep it from becoming the
  // scene's registered player.
  EXPECT_NE(SceneRefs::player().get(), preview) << "the preview is not the player";
}

TEST(Customize, SlingshotLauncherOffersSlingshotSkinsInsteadOfCharacters) {
  CustomizeScene s(5000, true);
  // The second tab, for characters, gives way to the third, for slingshots, and no character cells
  // are made.
  EXPECT_FALSE(s.screen->tabs[1]->gameObject()->activeSelf());
  EXPECT_TRUE(s.screen->tabs[2]->gameObject()->activeSelf());
  EXPECT_TRUE(s.screen->characterCells.empty());
  ASSERT_EQ(s.screen->slingshotCells.size(), SceneRefs::gameResources()->LauncherData.elasticData.size());
  EXPECT_TRUE(s.screen->slingshotCells[0]->selectedState->activeSelf());
  // The price list runs by rarity; a rare skin takes the second entry, 1200.
  EXPECT_EQ(s.screen->slingshotCells[0]->prices, (std::vector<int>{800, 1200, 1600, 2000}));
  s.screen->tabs[2]->Toggle(true);
  s.harness.Step();
  UICell* columns = s.screen->slingshotCells[2].get();  // a rare skin
  EXPECT_EQ(columns->price, 1200);
  CustomizeScene::Click(columns->buyButton.get());
  // 5000 less 1200 leaves 3800, and the save shows it right after the click, without a step.
  EXPECT_EQ(s.save().coins, 3800);
  EXPECT_EQ(s.save().currentElastic, 2);
  EXPECT_TRUE(s.save().unlocks.IsElasticSkinUnlocked(ElasticSkinType::Columns));
  // The remote config is reached through a static call, so the launcher kind is put back for tests
  // that do not set it themselves.
  Kelvora::remoteConfig().launcher_setting = 0;
}

TEST(Customize, ExitSlidesOutThenClosesAndShowsTheHud) {
  CustomizeScene s(0);
  // Exit just starts the slide. The panel has to stay active while it moves, and is switched off
  // when the slide ends.
  s.screen->Exit();
  EXPECT_TRUE(s.screen->gameObject()->activeSelf()) << "still sliding out";
  s.harness.Step(40);
  EXPECT_FALSE(s.screen->gameObject()->activeSelf());
  // Off by one and a half canvas widths, in the panel's own units like every slide-in.
  engine::RectTransform* upper = s.screen->upperPanel.get();
  // On a canvas 1000 units wide the panel would end at -1500.
  EXPECT_FLOAT_EQ(upper->anchoredPosition().x, -1.5f * GameUtils::CanvasWidth(upper));
  // The canvas is wider than the screen in pixels, so the check above would fail if the slide were
  // measured in screen pixels.
  EXPECT_GT(GameUtils::CanvasWidth(upper), static_cast<float>(engine::Screen::width()));
  EXPECT_TRUE(Hud()->activeSelf());
  EXPECT_FALSE(SceneRefs::perspectiveCamera()->gameObject()->activeSelf());
}

TEST(Customize, ReopeningRebuildsTheCellsOnce) {
  CustomizeScene s(0);
  s.screen->Exit();
  s.harness.Step(40);
  s.screen->Show();
  s.harness.Step(2);
  EXPECT_EQ(s.screen->skinCells.size(), SceneRefs::gameResources()->boxSkins.size());
  // The list and the grid must agree: old cells left under the grid would make its child count
  // larger than the list, even when the list itself had been refilled correctly.
  EXPECT_EQ(s.screen->grid->childCount(), static_cast<int>(s.screen->skinCells.size()));
}

}  // namespace
