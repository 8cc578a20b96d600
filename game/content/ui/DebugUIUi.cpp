/*
 * Builds the debug menu in code: three entry templates registered by name, a popup with a
 * two-column grid for the entries, and a round button that opens the popup and carries an FPS
 * readout. The popup refers to its templates by the same name strings they are registered under,
 * so both places must change together. Popup and open button start inactive, and the Debugger on
 * their common root is handed references to both and to the readout.
 */
#include "game/content/ui/DebugUIUi.h"

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/content/UiStyle.h"
#include "game/ui/framework/ButtonScale.h"
#include "game/ui/screens/DebugUI.h"
#include "game/ui/screens/Debugger.h"
#include "game/ui/screens/FPSDisplay.h"

namespace game {
namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

// Shared by the templates and the grid's cells. Two columns and the gap take 470 + 20 + 470 = 960,
// just inside the 970-wide item list.
constexpr Vector2 kEntrySize{470, 104};

RectTransform* EntryRoot(const char* name) {
  RectTransform* root = UiStyle::Node(name, nullptr, {0.5f, 0.5f}, {0, 0}, kEntrySize);
  return root;
}

// `inset` holds the left and right margins, not x and y: {110, 20} starts the text 110 in and ends
// it 20 short of the right edge, 340 wide in a 470 entry.
engine::Text* EntryLabel(RectTransform* parent, Vector2 inset, const Color& color) {
  return UiStyle::Label(UiStyle::Fill("Label", parent, {inset.x, 0}, {-inset.y, 3}), "", UiStyle::kSmallSize, color,
                        UiStyle::TitleFont());
}

GameObject* ButtonEntry() {
  RectTransform* root = EntryRoot("DebugButtonEntry");
  UiStyle::Picture(root, UiStyle::kPill, Color(0, 0, 0, 0.25f), true);
  // Raised 8 at the bottom, so a strip of the dark pill on the root shows below the face.
  RectTransform* background = UiStyle::Fill("Background", root, {0, 8}, {0, 0});
  UiStyle::Picture(background, UiStyle::kPill, Color::White());
  EntryLabel(root, {20, 20}, UiStyle::Ink());
  auto* button = root->gameObject()->AddComponent<engine::Button>();
  button->targetGraphic = background->gameObject()->GetComponent<engine::Image>();
  root->gameObject()->AddComponent<ButtonScale>()->useCutomScale = true;
  return root->gameObject();
}

GameObject* ToggleEntry() {
  RectTransform* root = EntryRoot("DebugToggleEntry");
  UiStyle::Picture(root, UiStyle::kPill, UiStyle::Ink(), true);
  // Centred at 62 and 70 wide, the box ends at 97, which is why the label below starts at 110.
  RectTransform* box = UiStyle::Node("Box", root, {0, 0.5f}, {62, 0}, {70, 70});
  UiStyle::Picture(box, UiStyle::kRadiusSmall, UiStyle::Paper());
  engine::Image* mark =
      UiStyle::Picture(UiStyle::Fill("Check", box, {6, 6}, {-6, -6}), "icon_check", UiStyle::Green());
  EntryLabel(root, {110, 20}, Color::White());
  auto* toggle = root->gameObject()->AddComponent<engine::Toggle>();
  // Only the check mark is the toggle's graphic; the box behind it stays out of the on/off state.
  toggle->graphic = mark;
  return root->gameObject();
}

GameObject* LeftRightEntry() {
  RectTransform* root = EntryRoot("DebugLeftRightEntry");
  UiStyle::Picture(root, UiStyle::kPill, UiStyle::PaperShade());
  const struct {
    const char* name;
    float anchor, x;
    const char* icon;
  } sides[2] = {{"Left", 0, 52, "icon_chevron_left"}, {"Right", 1, -52, "icon_chevron_right"}};
  for (const auto& side : sides) {
    // The sides mirror each other: a 96-wide circle centred 52 from its edge reaches 100 inwards,
    // and the label's inset of 110 on both sides clears it.
    RectTransform* rect = UiStyle::Node(side.name, root, {side.anchor, 0.5f}, {side.x, 0}, {96, 96});
    engine::Image* face = UiStyle::Picture(rect, "circle", Color::White(), true);
    UiStyle::Picture(UiStyle::Fill("Icon", rect, {14, 14}, {-14, -14}), side.icon, UiStyle::Ink());
    auto* button = rect->gameObject()->AddComponent<engine::Button>();
    button->targetGraphic = face;
    rect->gameObject()->AddComponent<ButtonScale>()->useCutomScale = true;
  }
  EntryLabel(root, {110, 110}, UiStyle::Ink());
  return root->gameObject();
}

GameObject* BuildMenuPanel(RectTransform* root) {
  UiStyle::Screen screen = UiStyle::PopupScreen(root, "DebugMenu", "DEBUG", {1000, 1180}, UiStyle::Red());
  // Off before the menu is added: it builds its entries when first opened, once its list exists.
  screen.root->SetActive(false);
  auto* menu = screen.root->AddComponent<DebugUI>();
  menu->buttonPrefab = PrefabRef("DebugButtonEntry");
  menu->togglePrefab = PrefabRef("DebugToggleEntry");
  menu->leftRightButtonPrefab = PrefabRef("DebugLeftRightEntry");
  // Hangs from the card's top by its own top edge. Rows repeat every 104 + 22 = 126, so eight rows
  // (986) fit the height of 1000 and a ninth would not: room for 16 entries.
  RectTransform* items = UiStyle::Node("Items", screen.card, {0.5f, 1}, {0, -150}, {970, 1000}, {0.5f, 1});
  auto* grid = items->gameObject()->AddComponent<engine::GridLayoutGroup>();
  grid->cellSize = kEntrySize;
  grid->spacing = {20, 22};
  grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
  grid->constraintCount = 2;
  grid->childAlignment = engine::TextAnchor::UpperCenter;
  menu->itemList = items;
  engine::Ref<GameObject> panel = screen.root;
  screen.close->onClick->AddPersistentListener("SetActive", [panel] {
    if (panel) panel->SetActive(false);
  });
  return screen.root;
}

GameObject* BuildOpenButton(RectTransform* root, GameObject* menu) {
  // On the left edge, clear of the HUD's side buttons on the right.
  engine::Button* open = UiStyle::RoundButton(root, "DebugButton", "icon_bug_report", UiStyle::ButtonStyle::Danger,
                                              {0, 0.5f}, {100, 300}, 120);
  engine::Ref<GameObject> panel = menu;
  open->onClick->AddPersistentListener("SetActive", [panel] {
    if (panel) panel->SetActive(true);
  });
  // Child of the open button, so the readout is hidden whenever the button is.
  RectTransform* fps = UiStyle::Node("FPS", open->transform(), {0.5f, 0}, {100, -40}, {320, 50});
  UiStyle::Picture(fps, UiStyle::kPill, Color(0, 0, 0, 0.45f));
  engine::Text* text = UiStyle::Label(UiStyle::Fill("Text", fps, {10, 0}, {-10, 2}), "", 28, Color::White(),
                                      UiStyle::BodyFont());
  fps->gameObject()->AddComponent<FPSDisplay>()->text = text;
  open->gameObject()->SetActive(false);
  return open->gameObject();
}

}  // namespace

// Registers the builder functions themselves, not finished entries.
void RegisterDebugMenuTemplates() {
  engine::Prefab::Register("DebugButtonEntry", ButtonEntry);
  engine::Prefab::Register("DebugToggleEntry", ToggleEntry);
  engine::Prefab::Register("DebugLeftRightEntry", LeftRightEntry);
}

Debugger* BuildDebugMenu(engine::Transform* canvas) {
  RectTransform* root = UiStyle::Fill("Debug", canvas);
  auto* debugger = root->gameObject()->AddComponent<Debugger>();
  // The popup comes before the open button, whose click listener captures it.
  GameObject* menu = BuildMenuPanel(root);
  debugger->debugUI = menu;
  debugger->debugButton = BuildOpenButton(root, menu);
  // Found by name among the button's children, so "FPS" must match the node made in
  // BuildOpenButton; the result is used directly.
  debugger->fpsCounter = debugger->debugButton->transform()->Find("FPS")->gameObject();
  return debugger;
}

}  // namespace game
