/*
 * Builds the trap shop: a skin progress bar, an ad button for hammers, and a bottom sheet with a
 * row for cells and two build buttons. The cell and the placement effect are prefabs made by
 * BuildCell and BuildPlaceEffect. RegisterSpawnShopTemplates has to run before BuildSpawnShopUi,
 * which looks both up by name. The builders store what they make on one UISpawnShop component,
 * whose listeners hold a tested Ref, and the screen is returned inactive.
 */
#include "game/content/ui/UISpawnShopUi.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Text.h"
#include "game/content/PropMeshes.h"
#include "game/content/UiStyle.h"
#include "game/content/ui/LocalizedLabels.h"
#include "game/ui/framework/BackButton.h"
#include "game/ui/framework/ButtonInteraction.h"
#include "game/ui/framework/UISlicedProgress.h"
#include "game/ui/screens/UISkinUnlockProgress.h"
#include "game/ui/screens/UISpawnCell.h"
#include "game/ui/screens/UISpawnShop.h"
#include "game/ui/screens/WatchAdButton.h"

namespace game {
namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using Style = UiStyle::ButtonStyle;

// Registration and lookup both go through these two constants, so the names cannot drift apart.
constexpr const char* kCellPrefab = "UISpawnCell";
constexpr const char* kPlaceEffectPrefab = "SpawnPlaceEffect";
// Three cells and two gaps of 30 take 960 units, which leaves 40 on either side of the 1040-wide
// sheet.
constexpr Vector2 kCellSize{300, 380};
constexpr Vector2 kSheetSize{1040, 820};
// The build button stands left of the middle, the ad build button as far right.
constexpr float kBuildButtonX = -255;

// The obstacle icons the resources name, drawn from the icon font.
void RegisterObstacleIcons() {
  // Pairs the sprite name used by the game with the glyph's name in the icon font. A new obstacle
  // that uses such an icon needs a row here.
  const UiStyle::NamedIcon icons[] = {{"icon_mine", "crisis_alert"},
                         {"icon_conveyor", "double_arrow"},
                         {"icon_rocket", "rocket_launch"},
                         {"icon_drone", "flight"},
                         {"icon_trampoline", "sports_gymnastics"}};
  UiStyle::RegisterIcons(icons, 128);
}

// A pill with the hammer and the price; or the "FREE" pill in its place.
RectTransform* PriceTag(RectTransform* cell, const char* name, const Color& color) {
  // Both pills get the same place and size, so one replaces the other without moving the layout.
  RectTransform* tag = UiStyle::Node(name, cell, {0.5f, 0}, {0, 62}, {230, 84});
  UiStyle::Picture(tag, UiStyle::kPill, color);
  return tag;
}

// Runs as the prefab's factory, so the root has no parent and nothing here may rely on a canvas or
// a shop. It fills the UISpawnCell fields with starting values: not selected, price shown, free
// pill hidden.
GameObject* BuildCell() {
  RectTransform* root = UiStyle::Node("UISpawnCell", nullptr, {0.5f, 0.5f}, {0, 0}, kCellSize);
  auto* cell = root->gameObject()->AddComponent<UISpawnCell>();
  UiStyle::Picture(root, UiStyle::kRadiusLarge, UiStyle::Darker(UiStyle::PaperShade(), 0.12f), true);
  // Raising the face by kLip uncovers a strip of the darker root picture below it, which reads as
  // the card's thickness.
  RectTransform* face = UiStyle::Fill("Face", root, {0, UiStyle::kLip}, {0, 0});
  engine::Image* faceImage = UiStyle::Picture(face, UiStyle::kRadiusLarge, UiStyle::Paper());

  // Negative insets make the outline 14 units larger on each side, so a 300 by 380 cell gets a
  // frame of 328 by 408.
  RectTransform* selected = UiStyle::Fill("Selected", root, {-14, -14}, {14, 14});
  UiStyle::Picture(selected, "rounded_outline", UiStyle::Green());
  // The centre lies 26 inside the outline's corner and the radius is 40, so the badge pokes out 14
  // units past the frame.
  RectTransform* check = UiStyle::Node("Check", selected, {1, 1}, {-26, -26}, {80, 80});
  UiStyle::Picture(check, "circle", UiStyle::Green());
  UiStyle::Picture(UiStyle::Node("Mark", check, {0.5f, 0.5f}, {0, 0}, {56, 56}), "icon_check", UiStyle::Paper());
  selected->gameObject()->SetActive(false);
  cell->selectedState = selected->gameObject();

  RectTransform* well = UiStyle::Node("IconWell", face, {0.5f, 1}, {0, -112}, {180, 180});
  UiStyle::Picture(well, "circle", Color::Hex(0xE3F2FF));
  // A starting picture; the image is stored on the cell so that its sprite can be replaced by the
  // obstacle's own icon.
  cell->icon = UiStyle::Picture(UiStyle::Node("Icon", well, {0.5f, 0.5f}, {0, 0}, {124, 124}), "icon_construction",
                                UiStyle::SkyDeep());
  cell->nameText = localized_labels::Fitted(UiStyle::Label(UiStyle::Node("Name", face, {0.5f, 1}, {0, -236}, {280, 60}),
                                                           "", UiStyle::kSmallSize, UiStyle::Ink()),
                                            "");

  RectTransform* price = PriceTag(face, "Price", UiStyle::Gold());
  UiStyle::Picture(UiStyle::Node("Hammer", price, {0, 0.5f}, {50, 0}, {86, 86}), "hammer", Color::White());
  // Unlike the name, the amount is a bare number and is not passed through localized_labels.
  cell->priceText = UiStyle::Label(UiStyle::Node("Amount", price, {0, 0.5f}, {146, 2}, {130, 80}), "0",
                                   UiStyle::kBodySize, UiStyle::Paper(), UiStyle::TitleFont(), true);
  // The whole pill is stored, not just its text, so hiding it takes the hammer away too.
  cell->defaultLabel = price->gameObject();
  RectTransform* free = PriceTag(face, "Free", UiStyle::Green());
  localized_labels::Localize(UiStyle::Label(UiStyle::Fill("Text", free, {0, 0}, {0, 3}), "FREE", UiStyle::kBodySize,
                                            UiStyle::Paper(), UiStyle::TitleFont(), true),
                             "free");
  free->gameObject()->SetActive(false);
  cell->freeLabel = free->gameObject();

  // A new material is created on each run, so altering it does not affect a cell from another run.
  cell->grayscaleMat = engine::Material::Create(engine::ShaderKind::Unlit);
  auto* button = root->gameObject()->AddComponent<engine::Button>();
  // Press and disabled tints go to the paper face; the lip and the picture behind it keep their
  // colours.
  button->targetGraphic = faceImage;
  return root->gameObject();
}

// Factory for the burst played where a trap is placed. It creates a free-standing object, so
// whoever spawns it decides the position.
GameObject* BuildPlaceEffect() {
  GameObject* go = GameObject::Create(kPlaceEffectPrefab);
  go->transform()->SetEulerAngles({-90, 0, 0});  // the frame's plane lies on the track; bursts rise from it
  content::BurstSettings settings;
  settings.count = 36;
  settings.lifetime = {0.45f, 0.9f};
  settings.speed = {2.5f, 5.5f};
  settings.size = {0.12f, 0.3f};
  settings.additive = true;
  // The settings have to be complete before this call. Shape, gravity, colours and size over
  // lifetime are then set on the particle system it returns.
  engine::ParticleSystem* ps = content::AddBurst(*go, settings);
  ps->shape.shapeType = engine::ParticleSystemShapeType::Box;
  // Gravity slows the rising particles, so the burst arcs over instead of flying straight off.
  ps->main.gravityModifier = 0.8f;
  // Two colours make a range, so particles vary between yellow and pale blue.
  ps->main.startColor = engine::MinMaxGradient(Color::Hex(0xFFE36B), Color::Hex(0x7CF2FF));
  ps->sizeOverLifetime.enabled = true;
  return go;
}

// The gift badge covers 16 to 140 from the left end of the bar, and the title starts right there
// at 140. The progress bar runs below the title from 180 to 700, which leaves the right end for
// the percentage.
void BuildSkinBar(UISpawnShop* shop, RectTransform* root) {
  RectTransform* bar = UiStyle::Node("UnlockProgress", root, {0.5f, 1}, {0, -300}, {820, 150});
  UiStyle::Picture(bar, UiStyle::kPill, Color(0.04f, 0.16f, 0.36f, 0.42f));
  RectTransform* badge = UiStyle::Node("Gift", bar, {0, 0.5f}, {78, 0}, {124, 124});
  UiStyle::Picture(badge, "circle", UiStyle::Purple());
  UiStyle::Picture(UiStyle::Node("Icon", badge, {0.5f, 0.5f}, {0, 0}, {80, 80}), "icon_redeem", UiStyle::Paper());
  localized_labels::Localize(
      UiStyle::Label(UiStyle::Node("Title", bar, {0, 0.5f}, {330, 34}, {380, 56}), "NEW BOX SKIN", UiStyle::kSmallSize,
                     UiStyle::Paper(), UiStyle::TitleFont(), true, engine::TextAnchor::MiddleLeft),
      "new_box_skin");
  // The component sits on the bar's own node and is handed both parts it updates, the fill and the
  // percentage text. The shop reaches them through it.
  auto* progress = bar->gameObject()->AddComponent<UISkinUnlockProgress>();
  progress->slicedProgress = UiStyle::ProgressBar(bar, "Bar", {0, 0.5f}, {440, -26}, {520, 54}, UiStyle::Paper(),
                                                  UiStyle::Purple());
  progress->percentage = UiStyle::Label(UiStyle::Node("Percent", bar, {1, 0.5f}, {-74, 0}, {130, 80}), "0%",
                                        UiStyle::kBodySize, UiStyle::Paper(), UiStyle::TitleFont(), true);
  shop->unlockProgress = progress;
}

void BuildAdHammers(UISpawnShop* shop, RectTransform* root) {
  // Made with an empty label because the hammer and the amount take its place.
  WatchAdButton* ad = UiStyle::AdButton(root, "AdRewardButton", "", {0, 0.5f}, {250, 260}, {420, 150});
  // Both extras are parented to the button's _watchAd part, so they disappear with it whenever
  // that part is hidden.
  RectTransform* ready = static_cast<RectTransform*>(ad->_watchAd->transform());
  UiStyle::Picture(UiStyle::Node("Hammer", ready, {1, 0.5f}, {-70, 2}, {96, 96}), "hammer", Color::White());
  shop->rewardHammerAmount = UiStyle::Label(UiStyle::Node("Amount", ready, {0.5f, 0.5f}, {10, 4}, {160, 100}), "+10",
                                            UiStyle::kButtonSize, UiStyle::Paper(), UiStyle::TitleFont(), true);
  // Starts hidden; the shop holds the reference it needs to bring the button up.
  ad->gameObject()->SetActive(false);
  shop->adRewardButton = ad;
}

// Prepares the container without creating any cells. The shop gets the list and the cell prefab,
// which is what it takes to fill the row.
void BuildCellsRow(UISpawnShop* shop, RectTransform* sheet) {
  RectTransform* list = UiStyle::Node("List", sheet, {0.5f, 1}, {0, -375}, {3 * kCellSize.x + 60, kCellSize.y});
  shop->list = list;
  // The lookup relies on the cell template being registered already.
  shop->spawnCellPrefab = engine::Prefab::Find(kCellPrefab);
  // Cells are laid out by the list's own layout group.
  auto* layout = list->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
  layout->spacing = 30;
  layout->childAlignment = engine::TextAnchor::MiddleCenter;
  // With size control and expansion off, the group positions the cells and leaves them at 300 by
  // 380. A shorter row stays together in the middle: two cells take 630 of the 960 units, with 165
  // free on each side.
  layout->childControlWidth = false;
  layout->childControlHeight = false;
  layout->childForceExpandWidth = false;
  layout->childForceExpandHeight = false;
}

void BuildBuildButton(UISpawnShop* shop, RectTransform* sheet) {
  // The label is left empty here and added below by hand, starting 130 units in, to make room for
  // the hammer on the left.
  engine::Button* build = UiStyle::MakeButton(sheet, "BuildButton", "", Style::Primary, {0.5f, 0}, {kBuildButtonX, 125},
                                              {450, UiStyle::kButtonHeight});
  // The hammer and the label go on the child called "Face", so this relies on MakeButton creating
  // one.
  RectTransform* face = static_cast<RectTransform*>(build->transform()->Find("Face"));
  UiStyle::Picture(UiStyle::Node("Hammer", face, {0, 0.5f}, {84, 2}, {100, 100}), "hammer", Color::White());
  localized_labels::Localize(UiStyle::Label(UiStyle::Fill("Label", face, {130, 0}, {-20, 4}), "BUILD", UiStyle::kButtonSize,
                                            UiStyle::Paper(), UiStyle::TitleFont(), true),
                             "build");
  auto* interaction = build->gameObject()->AddComponent<ButtonInteraction>();
  // Both states use the same pill, so the button keeps its shape when it turns inactive.
  interaction->normalSprite = interaction->inactiveSprite = engine::Sprites::Find(UiStyle::kPill);
  engine::Ref<UISpawnShop> ref = shop;
  build->onClick->AddPersistentListener("BuyAndPlace", [ref] {
    if (ref) ref->BuyAndPlace();
  });
  shop->buildButton = build;
}

// Mirrors the build button. The two are 450 wide and centred at -255 and 255, so they span -480 to
// -30 and 30 to 480, with 60 units between them and 40 to the sheet's edges.
void BuildAdBuildButton(UISpawnShop* shop, RectTransform* sheet) {
  WatchAdButton* ad = UiStyle::AdButton(sheet, "AdBuildButton", "", {0.5f, 0}, {-kBuildButtonX, 125},
                                        {450, UiStyle::kButtonHeight});
  // Placed inside the _watchAd part, so the text comes and goes with it. It is stored because its
  // wording is filled in later.
  shop->xWatchAdText = localized_labels::Fitted(
      UiStyle::Label(UiStyle::Fill("Build", ad->_watchAd.get()->transform(), {130, 0}, {-24, 4}), "",
                     UiStyle::kButtonSize, UiStyle::Paper(), UiStyle::TitleFont(), true),
      "");
  auto* interaction = ad->gameObject()->AddComponent<ButtonInteraction>();
  interaction->normalSprite = interaction->inactiveSprite = engine::Sprites::Find(UiStyle::kPill);
  shop->adBuildButton = ad;
}

void BuildSheet(UISpawnShop* shop, RectTransform* root) {
  // Anchor and pivot are both at the bottom centre, so y is the height of the sheet's lower edge
  // above the screen's. It starts at the shop's own hidden position, and the shop slides it
  // through panel.
  RectTransform* sheet = UiStyle::Node("Panel", root, {0.5f, 0}, {0, UISpawnShop::kHiddenY}, kSheetSize, {0.5f, 0});
  shop->panel = sheet;
  // The shadow is 30 units larger on each side and shifted down by 20, so it shows 50 below the
  // card and 10 above. It is added before the card in order to lie behind it.
  UiStyle::Picture(UiStyle::Node("Shadow", sheet, {0.5f, 0.5f}, {0, -20}, kSheetSize + Vector2(60, 60)), "shadow",
                   Color(0, 0, 0, 0.3f));
  UiStyle::Picture(UiStyle::Fill("Card", sheet), UiStyle::kRadiusLarge, UiStyle::Paper(), true);
  localized_labels::Localize(UiStyle::Ribbon(sheet, "BUILD MODE", 640, UiStyle::Green()), "build_mode");
  localized_labels::Localize(UiStyle::Label(UiStyle::Node("Hint", sheet, {0.5f, 1}, {0, -130}, {900, 60}),
                                            "PICK A TRAP FOR THE NEXT THROW", UiStyle::kSmallSize, UiStyle::InkSoft()),
                             "pick_a_trap");
  BuildCellsRow(shop, sheet);
  BuildBuildButton(shop, sheet);
  BuildAdBuildButton(shop, sheet);

  // Added after the card and its contents so that it draws on top where it overlaps the corner.
  engine::Button* exit = UiStyle::RoundButton(sheet, "ExitButton", "icon_close", Style::Danger, {1, 1}, {-30, -30}, 120);
  engine::Ref<UISpawnShop> ref = shop;
  exit->onClick->AddPersistentListener("Exit", [ref] {
    if (ref) ref->Exit();
  });
  shop->exitButton = exit;
  // The back action sits on the root and presses this same button, so both ways out end in Exit.
  root->gameObject()->AddComponent<BackButton>()->buttonToCall = exit;
}

}  // namespace

// Hands over the factory functions under their names. Call it before the first BuildSpawnShopUi.
void RegisterSpawnShopTemplates() {
  engine::Prefab::Register(kCellPrefab, BuildCell);
  engine::Prefab::Register(kPlaceEffectPrefab, BuildPlaceEffect);
}

// Icons are registered first so that their names exist before any cell asks for them. The progress
// bar and the ad button are added before the sheet, which therefore draws over them if they meet.
UISpawnShop* BuildSpawnShopUi(engine::Transform* canvas) {
  RegisterObstacleIcons();
  RectTransform* root = UiStyle::Fill("UISpawnShop", canvas);
  // The whole screen fades as one while the skin reward shows over it.
  root->gameObject()->AddComponent<engine::CanvasGroup>();
  auto* shop = root->gameObject()->AddComponent<UISpawnShop>();
  // Pale blue with an alpha of 0.85, kept on the shop as one material made together with the
  // screen.
  shop->hologramMat = engine::Material::Create(engine::ShaderKind::Hologram, Color::Hex(0x49E0FF, 0.85f));
  shop->placeEffect = engine::Prefab::Find(kPlaceEffectPrefab);
  BuildSkinBar(shop, root);
  BuildAdHammers(shop, root);
  BuildSheet(shop, root);
  // Deactivated when the fields are filled, so the shop does not show until it is activated.
  root->gameObject()->SetActive(false);
  return shop;
}

}  // namespace game
