/*
 * Builds the weapons screen as a tree of UI nodes under the canvas and hands its parts to one
 * UIWeaponSelection component. The root and that component come first, because both panel builders
 * write the nodes they make into its fields. The lower sheet is built before the upper card, so
 * the card and its shadow are later siblings and draw over the sheet. No gun cells are created
 * here: the screen gets empty containers, cell templates and a colour set for three rarities. The
 * finished tree is returned inactive, so whoever opens the screen has to activate it.
 */
#include "game/content/ui/UIWeaponSelectionUi.h"

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/UiStyle.h"
#include "game/content/ui/GunCellsUi.h"
#include "game/content/ui/LocalizedLabels.h"
#include "game/ui/framework/BackButton.h"
#include "game/ui/screens/UIWeaponSelection.h"

namespace game {
namespace {
using engine::Color;
using engine::RectTransform;
using Style = UiStyle::ButtonStyle;

constexpr float kUpperHeight = 470;
constexpr float kLowerHeight = 1230;

// The English text doubles as the node's name, while the key ties the label to its translation. y
// counts from the parent's top edge, so titles further down take larger negative values.
RectTransform* SectionTitle(RectTransform* parent, const char* text, const char* key, float y) {
  RectTransform* rect = UiStyle::Node(text, parent, {0.5f, 1}, {0, y}, {900, 70});
  localized_labels::Localize(UiStyle::Label(rect, text, UiStyle::kBodySize, UiStyle::InkSoft(), UiStyle::TitleFont()),
                             key);
  return rect;
}

void BuildUpper(RectTransform* root, UIWeaponSelection* screen) {
  RectTransform* upper = UiStyle::Node("UpperPanel", root, {0.5f, 0.5f}, {0, 549}, {960, kUpperHeight});
  screen->upperPanel = upper;
  // 60 units larger than the card each way and 20 lower, so it shows 30 at each side, 50 below and
  // 10 above.
  UiStyle::Picture(UiStyle::Node("Shadow", upper, {0.5f, 0.5f}, {0, -20}, {1020, kUpperHeight + 60}), "shadow",
                   Color(0, 0, 0, 0.35f));
  RectTransform* card = UiStyle::Fill("Preview", upper);
  screen->previewBackground = UiStyle::Picture(card, UiStyle::kRadiusLarge, GunCellsUi::RarityColor(0), true);
  UiStyle::Picture(UiStyle::Fill("Gloss", card, {16, kUpperHeight * 0.55f}, {-16, -16}), UiStyle::kRadiusLarge,
                   Color(1, 1, 1, 0.14f));
  screen->glow = UiStyle::Picture(UiStyle::Node("Glow", card, {0.5f, 0.5f}, {0, 10}, {820, 420}), "glow",
                                  Color(1, 1, 1, 0.5f));
  screen->shadowCatcher = GunCellsUi::ShadowCatcher(card, {0, -120}, 520);
  screen->weaponHolder = GunCellsUi::ModelHolder(card, {0, 0}, 560);
  screen->nameText =
      localized_labels::Fitted(UiStyle::Label(UiStyle::Node("Name", card, {0.5f, 1}, {0, -60}, {800, 90}), "",
                                              UiStyle::kTitleSize, UiStyle::Paper(), UiStyle::TitleFont(), true),
                               "");
  engine::Button* close = UiStyle::RoundButton(upper, "Close", "icon_close", Style::Danger, {1, 1}, {-10, -10}, 110);
  // The listener keeps a Ref and tests it before the call, so a click after the reference has gone
  // empty does nothing.
  engine::Ref<UIWeaponSelection> ref = screen;
  close->onClick->AddPersistentListener("Hide", [ref] {
    if (ref) ref->Hide();
  });
  // Back is pointed at the close button itself, so both ways out run the same listener.
  root->gameObject()->AddComponent<BackButton>()->buttonToCall = close;
}

void BuildLower(RectTransform* root, UIWeaponSelection* screen) {
  RectTransform* lower = UiStyle::Node("LowerPanel", root, {0.5f, 0}, {0, 0}, {1080, kLowerHeight}, {0.5f, 0});
  screen->lowerPanel = lower;
  UiStyle::Picture(UiStyle::Fill("Sheet", lower, {0, -60}, {0, 0}), UiStyle::kRadiusLarge, UiStyle::Paper(), true);

  SectionTitle(lower, "LOADOUT", "loadout", -62);
  RectTransform* loadout = UiStyle::Node("Loadout", lower, {0.5f, 1}, {0, -265}, {960, 290});
  auto* row = loadout->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
  // The row places the slots but leaves their size alone: each loadout cell keeps the width and
  // height it comes with, 24 units apart and centred.
  row->childControlWidth = false;
  row->childControlHeight = false;
  row->childForceExpandWidth = false;
  row->spacing = 24;
  row->childAlignment = engine::TextAnchor::MiddleCenter;
  screen->loadout = loadout;

  SectionTitle(lower, "YOUR GUNS", "your_guns", -462);
  RectTransform* well = UiStyle::Node("InventoryMask", lower, {0.5f, 1}, {0, -510}, {1000, 700}, {0.5f, 1});
  UiStyle::Picture(well, UiStyle::kRadiusLarge, UiStyle::PaperShade());
  // Clips the list to the well. The inset leaves 660 units of height: two rows take 2 * 280 + 24 =
  // 584, while a third would need 888 and run past the edge.
  well->gameObject()->AddComponent<engine::Mask>();
  screen->inventoryMask = well;
  RectTransform* inventory = UiStyle::Fill("Inventory", well, {20, 20}, {-20, -20});
  auto* grid = inventory->gameObject()->AddComponent<engine::GridLayoutGroup>();
  grid->cellSize = {290, 280};
  grid->spacing = {25, 24};
  grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
  // Three columns need 3 * 290 + 2 * 25 = 920 units, which fits the 960 left between the insets.
  // Change cell size, spacing or inset together.
  grid->constraintCount = 3;
  grid->childAlignment = engine::TextAnchor::UpperCenter;
  screen->inventory = inventory;
}

}  // namespace

UIWeaponSelection* BuildWeaponSelection(engine::Transform* canvas) {
  RectTransform* root = UiStyle::Fill("UIWeaponSelection", canvas);
  auto* screen = root->gameObject()->AddComponent<UIWeaponSelection>();
  screen->usesPerspective = true;
  screen->bgTint = UiStyle::Picture(root, nullptr, Color::Hex(0x0D1833, 0), true);
  BuildLower(root, screen);
  BuildUpper(root, screen);
  screen->uiInventoryCellPrefab = engine::Prefab::Find("UIInventoryCell");
  screen->uiLoadoutCellPrefab = engine::Prefab::Find("UILoadoutCell");
  // Index 0 is uncommon, 1 rare and 2 epic, the same order RarityColor is asked in. The alpha is
  // set after darkening, so each shadow ends at 0.35 whatever Darker returns.
  for (int i = 0; i < 3; ++i) {
    const Color c = GunCellsUi::RarityColor(i);
    Color shadow = UiStyle::Darker(c, 0.5f);
    shadow.a = 0.35f;
    (i == 0 ? screen->uncommonColor : i == 1 ? screen->rareColor : screen->epicColor) = c;
    (i == 0 ? screen->uncommonGlow : i == 1 ? screen->rareGlow : screen->epicGlow) = Color(1, 1, 1, 0.55f);
    (i == 0 ? screen->uncommonShadow : i == 1 ? screen->rareShadow : screen->epicShadow) = shadow;
  }
  root->gameObject()->SetActive(false);
  return screen;
}

}  // namespace game
