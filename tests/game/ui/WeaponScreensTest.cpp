/*
 * Drives the weapon selection and weapon shop screens through a booted game and checks what they
 * show against the save and the player's gun. A test boots first, edits the save or the remote
 * config, and then opens a screen, so that the screen comes up with the edited state. Presses go
 * through the cells' own buttons, and results are read back from the cells, the save and the live
 * player. Closing a screen matters too: the loadout is checked in the save after Hide, and the HUD
 * must be back once a screen has gone.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Objects.h"
#include "engine/ui/Button.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/Player.h"
#include "game/physics/Gun.h"
#include "game/publishing/Kelvora.h"
#include "game/ui/screens/UIInventoryCell.h"
#include "game/ui/screens/UILoadoutCell.h"
#include "game/ui/screens/UIShopCell.h"
#include "game/ui/screens/UIWeaponSelection.h"
#include "game/ui/screens/UIWeaponShop.h"
#include "game/ui/screens/WatchAdButton.h"
#include "HudFixture.h"

using namespace game;
using hud_test::HudTest;

namespace {

class WeaponScreens : public HudTest {
 protected:
  // Returns the panel only after 30 steps, so callers see it some time after Show and not in its
  // first frame. A test that cares about the first frame calls Show and Step itself.
  UIWeaponSelection* OpenSelection() {
    ui()->Show(PanelType::WeaponSelection);
    h.Step(30);
    return ui()->GetPanel<UIWeaponSelection>(PanelType::WeaponSelection);
  }
  UIWeaponShop* OpenShop() {
    ui()->Show(PanelType::WeaponShop);
    h.Step(30);
    return ui()->GetPanel<UIWeaponShop>(PanelType::WeaponShop);
  }
  // Keeps only children that carry a UIShopCell, in child order, so a notice standing in the list
  // is skipped and a list holding nothing else gives an empty vector. The pointers are borrowed
  // from the list.
  std::vector<UIShopCell*> ShopCells(UIWeaponShop* shop) {
    std::vector<UIShopCell*> out;
    for (engine::Transform* c : shop->gunsList->children())
      if (auto* cell = c->GetComponent<UIShopCell>()) out.push_back(cell);
    return out;
  }
  // Reads the gun the live player holds, not the number in the save; tests compare
  // save().currentGun separately.
  GunType PlayerGun() { return SceneRefs::player()->GetCurrentGun()->gunType; }
};

// Keeps the order of the cells, so comparing the result checks the sorting as well as the
// contents.
std::vector<GunType> Types(const std::vector<engine::Ref<UIInventoryCell>>& cells) {
  std::vector<GunType> out;
  for (auto& c : cells) out.push_back(c->GunType());
  return out;
}

TEST_F(WeaponScreens, FreshSaveShowsItsOneGunPreviewedAndMarked) {
  Boot();
  UIWeaponSelection* s = OpenSelection();
  ASSERT_NE(s, nullptr);
  EXPECT_FALSE(Active(hud()));  // the HUD hides behind the screen
  EXPECT_EQ(Types(s->inventoryCells), std::vector<GunType>{GunType::UMP});
  ASSERT_EQ(s->loadoutCells.size(), 1u);
  EXPECT_EQ(s->loadoutCells[0]->gunType, GunType::UMP);
  EXPECT_TRUE(s->loadoutCells[0]->selectedState->gameObject()->activeSelf());
  EXPECT_EQ(s->nameText->text, "UMP");
  EXPECT_EQ(s->weaponHolder->childCount(), 1);
  s->Hide();
  EXPECT_TRUE(Active(hud()));
}

// A gun bought in the shop is the player's gun but not in the loadout: the
// preview shows it from the first frame instead of an empty stand.
TEST_F(WeaponScreens, TheCurrentGunOutsideTheLoadoutIsPreviewedAtOnce) {
  Boot();
  // With true the unlock also makes the gun current, as the assert below confirms, while the
  // loadout still lists only UMP. That disagreement between the two saved fields is the state
  // under test.
  save().unlocks.UnlockGun(GunType::KAR98, true);
  ASSERT_EQ(save().currentGun, static_cast<int>(GunType::KAR98));
  ASSERT_EQ(save().loadout, std::vector<int>{static_cast<int>(GunType::UMP)});
  ui()->Show(PanelType::WeaponSelection);
  // One step instead of the 30 in OpenSelection, because the preview has to be there at once.
  h.Step();
  auto* s = ui()->GetPanel<UIWeaponSelection>(PanelType::WeaponSelection);
  EXPECT_EQ(s->nameText->text, "KAR98");
  EXPECT_EQ(s->weaponHolder->childCount(), 1);
  EXPECT_EQ(s->loadoutCells[0]->gunType, GunType::UMP);  // the loadout itself is left as saved
}

TEST_F(WeaponScreens, InventoryIsOrderedByRarityAndAPickIsEquippedAndSaved) {
  Boot();
  // Unlocked out of rarity order: Epic, Rare, Uncommon (UMP is owned from the start).
  for (GunType g : {GunType::KAR98, GunType::Shotgun, GunType::M16A4}) save().unlocks.UnlockGun(g, false);
  UIWeaponSelection* s = OpenSelection();
  EXPECT_EQ(Types(s->inventoryCells),
            (std::vector<GunType>{GunType::UMP, GunType::M16A4, GunType::Shotgun, GunType::KAR98}));

  UIInventoryCell* kar = s->inventoryCells[3].get();
  kar->button->Press();
  h.Step();
  EXPECT_EQ(s->loadoutCells[0]->gunType, GunType::KAR98);
  EXPECT_EQ(s->nameText->text, "KAR98");
  EXPECT_EQ(PlayerGun(), GunType::KAR98);
  EXPECT_EQ(save().currentGun, static_cast<int>(GunType::KAR98));

  // The pick already wrote currentGun, checked above; the loadout is looked up in the save only
  // after Hide.
  s->Hide();
  EXPECT_EQ(save().loadout, std::vector<int>{static_cast<int>(GunType::KAR98)});
  Reload();  // saved and read back
  EXPECT_EQ(save().loadout, std::vector<int>{static_cast<int>(GunType::KAR98)});
  EXPECT_EQ(PlayerGun(), GunType::KAR98);
  // The panel is fetched again after Reload, so the checks read the screen opened on the loaded
  // save and not the earlier pointer.
  s = OpenSelection();
  EXPECT_EQ(s->loadoutCells[0]->gunType, GunType::KAR98);
  EXPECT_TRUE(s->loadoutCells[0]->selectedState->gameObject()->activeSelf());
}

TEST_F(WeaponScreens, EquipButtonOffersEmptySlotsThatThenTakeTheGun) {
  Boot();
  save().unlocks.UnlockGun(GunType::Shotgun, false);
  // Set before opening, so the screen comes up with three slots: UMP in the first and two empty
  // ones.
  Kelvora::remoteConfig().loadout_size = 3;
  UIWeaponSelection* s = OpenSelection();
  ASSERT_EQ(s->loadoutCells.size(), 3u);
  UILoadoutCell* third = s->loadoutCells[2].get();
  EXPECT_TRUE(third->isEmpty);
  EXPECT_EQ(third->nameText->text, "EMPTY");
  EXPECT_FALSE(third->button->interactable());

  // The equip button of a gun already carried does nothing.
  s->inventoryCells[0]->equipButton->Press();
  EXPECT_FALSE(third->equipPending);

  // This press only makes the empty slots pending. The gun goes in when one of those slots is
  // pressed below.
  s->inventoryCells[1]->equipButton->Press();  // the shotgun
  EXPECT_TRUE(third->equipPending);
  h.Step(5);
  EXPECT_NE(third->transform()->localEulerAngles().z, 0);  // it wobbles
  third->button->Press();
  h.Step();
  EXPECT_EQ(third->gunType, GunType::Shotgun);
  // Filling one slot ends the offer as a whole: the other empty slot is no longer pending, and the
  // filled one stops wobbling and stands straight.
  EXPECT_FALSE(s->loadoutCells[1]->equipPending);
  EXPECT_NEAR(third->transform()->localEulerAngles().z, 0, 1e-3f);
  EXPECT_EQ(PlayerGun(), GunType::Shotgun);
  s->Hide();
  // The save keeps positions: UMP is 2, the empty second slot is written as 0 and Shotgun is 3, so
  // the gun comes back in the third slot and not the second.
  EXPECT_EQ(save().loadout, (std::vector<int>{2, 0, 3}));
}

TEST_F(WeaponScreens, PointerDownCellIgnoresClicksAndDoesNotReselectTheCurrentGun) {
  Boot();
  save().level = 2;
  Reload();
  UILoadoutCell* cell = hud()->loadoutCells.front().get();
  // Two counters tell a touch from a selection. The click adds to neither, and the pointer down on
  // the current gun adds one touch but no select.
  int touches = 0;
  cell->onPointerDownCallback = [&] { ++touches; };
  int selects = 0;
  cell->onSelect = [&](GunType) { ++selects; };
  cell->OnClick();
  EXPECT_EQ(selects, 0);
  cell->PointerDown();  // UMP is already the current gun
  EXPECT_EQ(selects, 0);
  EXPECT_EQ(touches, 1);
}

// Masks standing over `t`: the stencil value a preview there must test for.
int MaskDepth(engine::Transform* t) {
  int depth = 0;
  // The walk starts at `t` itself and ends at the root. Masks on two of its ancestors give 2; no
  // masks, or a null `t`, give 0.
  for (; t; t = t->parent())
    if (t->GetComponent<engine::Mask>()) ++depth;
  return depth;
}

// Each gun preview wears the preview material, drawn only inside the masks it stands in.
void ExpectPreviewClippedToItsMasks(Gun* gun) {
  // A failed ASSERT returns from this helper only, so the caller's loop still goes on to the next
  // cell.
  ASSERT_NE(gun, nullptr);
  EXPECT_TRUE(gun->uiPreview);
  engine::MeshRenderer* r = gun->meshRenderer.get();
  ASSERT_NE(r, nullptr);
  EXPECT_FALSE(r->castShadows);
  const engine::Material* m = r->sharedMaterial();
  ASSERT_NE(m, nullptr);
  // With Equal and a reference of 2, a pixel passes only where the stencil holds exactly 2, so the
  // reference has to match the number of masks over the renderer.
  EXPECT_EQ(m->stencilComp(), engine::CompareFunction::Equal);
  EXPECT_EQ(m->stencilRef(), MaskDepth(r->transform()));
  EXPECT_NE(m, gun->uiMaterial.get()) << "previews under different masks share no material";
}

TEST_F(WeaponScreens, GunPreviewsAreClippedToTheMasksTheyStandIn) {
  Boot();
  UIWeaponSelection* s = OpenSelection();
  // Without this the loop below would pass on an empty list.
  ASSERT_FALSE(s->inventoryCells.empty());
  for (auto& cell : s->inventoryCells) ExpectPreviewClippedToItsMasks(cell->gunModel.get());
  s->Hide();
  for (UIShopCell* cell : ShopCells(OpenShop())) ExpectPreviewClippedToItsMasks(cell->gunModel.get());
}

TEST_F(WeaponScreens, ShopListsLockedGunsByRarityAtTheirPrices) {
  Boot();
  UIWeaponShop* shop = OpenShop();
  ASSERT_NE(shop, nullptr);
  std::vector<UIShopCell*> cells = ShopCells(shop);
  ASSERT_EQ(cells.size(), 7u);
  // The two arrays run in parallel: the fifth cell is gun 4 at 2500. Rarity decides the order,
  // which is why 4 comes after 5 and 7. UMP, number 2, is already owned and so is absent.
  const int order[7] = {1, 3, 5, 7, 4, 8, 9};
  const int prices[7] = {500, 1000, 750, 750, 2500, 750, 750};
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(static_cast<int>(cells[static_cast<size_t>(i)]->data.gunType), order[i]);
    EXPECT_EQ(cells[static_cast<size_t>(i)]->priceText->text, std::to_string(prices[i]));
  }
  EXPECT_FALSE(Active(hud()));
}

TEST_F(WeaponScreens, BuyingNeedsEnoughCoinsAndEquipsTheGun) {
  Boot();
  // One coin short of the 500 that M16A4 costs. Together with the exact 500 further down, this
  // pins the limit: coins equal to the price are enough and leave 0.
  save().coins = 499;
  UIWeaponShop* shop = OpenShop();
  UIShopCell* m16 = ShopCells(shop).front();
  ASSERT_EQ(m16->data.gunType, GunType::M16A4);
  m16->button->Press();
  EXPECT_EQ(save().coins, 499);
  EXPECT_FALSE(save().unlocks.IsGunUnlocked(GunType::M16A4));
  EXPECT_TRUE(m16->notEnoughCoins->gameObject()->activeSelf());
  h.Step(120);
  EXPECT_FALSE(m16->notEnoughCoins->gameObject()->activeSelf());

  save().coins = 500;
  m16->button->Press();
  // Coins, unlock, equipped gun and button all change with the press itself; only the ribbon gets
  // 30 steps to grow to full size.
  EXPECT_EQ(save().coins, 0);
  EXPECT_TRUE(save().unlocks.IsGunUnlocked(GunType::M16A4));
  EXPECT_EQ(PlayerGun(), GunType::M16A4);
  EXPECT_FALSE(m16->button->interactable());
  h.Step(30);
  EXPECT_FLOAT_EQ(m16->purchasedRibbon->localScale().x, 1);
}

TEST_F(WeaponScreens, PricesComeFromTheRemoteTableAndUnpricedGunsAreNotSold) {
  Boot();
  // Each pair is a gun number and its price, so only Shotgun, number 3, is for sale and the other
  // locked guns get no cell. The table is set before the shop opens because it is read once.
  Kelvora::remoteConfig().gun_prices = "[[3,40]]";
  save().coins = 40;
  UIWeaponShop* shop = OpenShop();
  std::vector<UIShopCell*> cells = ShopCells(shop);
  ASSERT_EQ(cells.size(), 1u);
  EXPECT_EQ(cells[0]->data.gunType, GunType::Shotgun);
  EXPECT_EQ(cells[0]->price, 40);
  cells[0]->button->Press();
  EXPECT_EQ(save().coins, 0);
  // Read once per run: a later change does not reach the cells.
  Kelvora::remoteConfig().gun_prices = "[[3,99]]";
  // The first row is still 3 and 40, and index 1 is its price.
  EXPECT_EQ(UIShopCell::Prices().front()[1], 40);
}

TEST_F(WeaponScreens, OutOfStockWhenEveryPricedGunIsOwned) {
  Boot();
  Kelvora::remoteConfig().gun_prices = "[[1,500]]";
  // This is the only gun with a price, so nothing is left to sell although other guns are still
  // locked. The list then has one child without a UIShopCell, the notice.
  save().unlocks.UnlockGun(GunType::M16A4, false);
  UIWeaponShop* shop = OpenShop();
  EXPECT_TRUE(ShopCells(shop).empty());
  ASSERT_EQ(shop->gunsList->childCount(), 1);
  EXPECT_EQ(shop->gunsList->GetChild(0)->gameObject()->name, "OutOfStockCell(Clone)");
  EXPECT_TRUE(shop->adButton->isSetUp());
}

TEST_F(WeaponScreens, WatchedAdPaysCoinsAndTheOfferLeaves) {
  // The second flag is what differs from the next test: with true the ad is watched and pays, with
  // false it is closed and pays nothing.
  Boot(true, true);
  UIWeaponShop* shop = OpenShop();
  // The ad takes time to become available, so the click waits for it, for 300 steps at most.
  ASSERT_TRUE(h.StepUntil([&] { return shop->adButton->IsAdAvailable(); }, 300));
  EXPECT_EQ(shop->rewardAmount->text, "+200");
  shop->adButton->OnClick();
  ASSERT_TRUE(h.StepUntil([&] { return !shop->adButton->gameObject()->activeSelf(); }, 600));
  EXPECT_EQ(save().coins, 200);
}

TEST_F(WeaponScreens, ClosedAdKeepsTheCoinsAndExitKeepsTheOfferForNextTime) {
  Boot(true, false);
  UIWeaponShop* shop = OpenShop();
  ASSERT_TRUE(h.StepUntil([&] { return shop->adButton->IsAdAvailable(); }, 300));
  shop->adButton->OnClick();
  h.Step(30);
  EXPECT_EQ(save().coins, 0);
  shop->Exit();
  h.Step(30);
  EXPECT_FALSE(shop->gameObject()->activeSelf());
  EXPECT_TRUE(shop->adButton->gameObject()->activeSelf());
  EXPECT_TRUE(Active(hud()));
  // Opening again has to bring the button that stayed active through Exit back to x 0.
  OpenShop();
  EXPECT_FLOAT_EQ(static_cast<engine::RectTransform*>(shop->adButton->transform())->anchoredPosition().x, 0);
}

}  // namespace
