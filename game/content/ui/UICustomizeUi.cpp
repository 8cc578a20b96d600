/*
 * Builds the customise screen as a tree of nodes and registers the templates for the cells and the
 * preview box that it refers to by name. BuildCustomizeScreen paints the shop sprites, then makes
 * the backdrop, the stage for the large 3D previews, and the upper and lower panels, storing the
 * parts the screen needs in the UICustomize component. The stage comes before the lower panel,
 * because the tabs there are bound to the stage's holders. From then on control runs through
 * listeners: a tab shows or hides its own grid and holder, and the close button calls Exit. The
 * finished screen is handed back inactive.
 */
#include "game/content/ui/UICustomizeUi.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Mathf.h"
#include "engine/core/Prefab.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Text.h"
#include "game/content/PropMeshes.h"
#include "game/content/UiStyle.h"
#include "game/content/ui/LocalizedLabels.h"
#include "game/content/ui/ShopSprites.h"
#include "game/core/GameManager.h"
#include "game/core/SaveData.h"
#include "game/core/SceneRefs.h"
#include "game/ui/framework/BackButton.h"
#include "game/ui/framework/ButtonScale.h"
#include "game/ui/framework/UITab.h"
#include "game/ui/screens/UICharacterCell.h"
#include "game/ui/screens/UICustomize.h"
#include "game/ui/screens/UISkinCell.h"
#include "game/ui/screens/UISlingshotCell.h"

namespace game {
namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

// The big previews get a layer of their own: the icon camera draws the cells'
// models on the UI layer, the perspective camera only these.
constexpr int kPreviewLayer = 6;
constexpr const char* kPreviewLayerName = "UIPreview";

// The UI camera rig (see GameplayUi): the canvas stands 10 units before the
// cameras and is 10 units tall. A model placed where the perspective camera's
// view is also 10 units tall lines up with the canvas layout at its true size.
constexpr float kUiCameraHalfHeight = 5;
constexpr float kCanvasDistance = 10;
constexpr float kReferenceHeight = 1920;

// How far behind the canvas a model must stand for the perspective view to be 10 units tall there.
// With a field of view of 30 degrees the distance is 5 / tan(15°), about 18.66; less the canvas's
// 10 that leaves 8.66 units, and at 192 canvas units each, about 1663. Without a camera the same
// 30 degrees is assumed. StageNode reads this once, when a node is made, so a later change of the
// field of view does not move the stage.
float PreviewDepth() {
  engine::Camera* camera = SceneRefs::perspectiveCamera().get();
  const float fov = camera ? camera->fieldOfView : 30;
  const float distance = kUiCameraHalfHeight / std::tan(fov * 0.5f * engine::Mathf::PI / 180);
  return (distance - kCanvasDistance) * kReferenceHeight / (2 * kUiCameraHalfHeight);
}

constexpr Vector2 kCardSize{1040, 1240};
// Three rows of cells fit between the tabs and the banner strip at the foot of the screen.
constexpr float kCellWidth = 232, kCellHeight = 204;
constexpr float kRopeLength = 430;

// The three arrays share one index, which BuildTab also casts to TabType. Their order therefore
// has to follow the values of TabType, and the grids and holders in BuildLowerPanel have to keep
// it too.
const char* kTabNames[3] = {"BOXES", "CHARACTERS", "SLINGSHOTS"};
const char* kTabKeys[3] = {"boxes", "characters", "slingshots"};
const char* kTabIcons[3] = {"icon_inventory_2", "icon_face", "icon_call_split"};

// ----- cell templates -----

struct CellParts {
  RectTransform* root;
  // Held as the base type so that CellButtons can serve all the templates; PictureCell casts it
  // back to reach its own field.
  UICell* cell;
};

template <class TCell>
CellParts CellFrame(const char* name) {
  RectTransform* root = UiStyle::Node(name, nullptr, {0.5f, 0.5f}, {0, 0}, {kCellWidth, kCellHeight});
  root->gameObject()->SetLayer(engine::Layers::UI);
  UiStyle::Picture(root, nullptr, Color::Clear(), true);
  auto* button = root->gameObject()->AddComponent<engine::Button>();
  button->transition = engine::Selectable::Transition::None;
  root->gameObject()->AddComponent<ButtonScale>()->useCutomScale = true;
  auto* cell = root->gameObject()->AddComponent<TCell>();

  // Two full-size layers lie on each other and the cell receives both objects. The check mark is a
  // child of the selected layer, so it appears and vanishes with it.
  RectTransform* off = UiStyle::Fill("Inactive", root);
  UiStyle::Picture(off, "cell_uncommon", Color::White());
  RectTransform* on = UiStyle::Fill("Selected", root);
  UiStyle::Picture(on, "cell_uncommon_active", Color::White());
  RectTransform* check = UiStyle::Node("Check", on, {0, 1}, {34, -34}, {56, 56});
  UiStyle::Picture(check, "circle", UiStyle::Green());
  UiStyle::Picture(UiStyle::Fill("Mark", check, {10, 10}, {-10, -10}), "icon_check", UiStyle::Paper());
  on->gameObject()->SetActive(false);
  cell->inactiveState = off->gameObject();
  cell->selectedState = on->gameObject();
  // These names must match what RegisterShopSprites builds from its rarity table. That function
  // has to run before a template is built, since the lookup happens here and the result is stored.
  cell->uncommonBg = engine::Sprites::Find("cell_uncommon");
  cell->rareBg = engine::Sprites::Find("cell_rare");
  cell->epicBg = engine::Sprites::Find("cell_epic");
  cell->specialBg = engine::Sprites::Find("cell_special");
  cell->uncommonBgActive = engine::Sprites::Find("cell_uncommon_active");
  cell->rareBgActive = engine::Sprites::Find("cell_rare_active");
  cell->epicBgActive = engine::Sprites::Find("cell_epic_active");
  cell->specialBgActive = engine::Sprites::Find("cell_special_active");
  return {root, cell};
}

// The price button and the equip button along the cell's foot; both start hidden.
void CellButtons(RectTransform* root, UICell* cell) {
  RectTransform* buy = UiStyle::Node("Buy", root, {0.5f, 0}, {0, 44}, {196, 76});
  engine::Image* face = UiStyle::Picture(buy, "buy_pill", Color::White(), true);
  auto* buyButton = buy->gameObject()->AddComponent<engine::Button>();
  buyButton->targetGraphic = face;
  buy->gameObject()->AddComponent<ButtonScale>()->useCutomScale = true;
  UiStyle::Label(UiStyle::Fill("Price", buy, {8, 8}, {-8, 2}), "0", UiStyle::kSmallSize + 4, UiStyle::Paper(),
                 UiStyle::TitleFont(), true);
  buy->gameObject()->SetActive(false);
  cell->buyButton = buyButton;
  // The same sprite the face starts with, kept beside the short-of-coins one so that the cell
  // holds both.
  cell->_defaultBuyButtonSprite = engine::Sprites::Find("buy_pill");
  cell->inactiveBuyButtonSprite = engine::Sprites::Find("buy_pill_off");

  engine::Button* equip = UiStyle::MakeButton(root, "Equip", "EQUIP", UiStyle::ButtonStyle::Secondary, {0.5f, 0},
                                              {0, 46}, {196, 84});
  if (auto* label = equip->GetComponentInChildren<engine::Text>(true)) label->fontSize = UiStyle::kSmallSize + 4;
  localized_labels::Localize(equip, "equip");
  equip->gameObject()->SetActive(false);
  cell->equipButton = equip;
}

// Where a skin cell's box stands: tipped towards the camera, so the boxes show their tops as well.
RectTransform* CellStand(RectTransform* cell, const char* name) {
  // The node has no size: it only carries a position, tilt and scale for the models beneath it.
  RectTransform* stand = UiStyle::Node(name, cell, {0.5f, 0.5f}, {0, 44}, {0, 0});
  stand->gameObject()->SetLayer(engine::Layers::UI);
  stand->SetLocalEulerAngles({-20, 0, 0});
  // The models keep inside their cell, clear of the prices of the row above.
  stand->SetLocalScale(Vector3(0.62f));
  // Negative z is towards the cameras, so the models stand 200 units in front of the cell's flat
  // pictures instead of cutting into them. It is added to the current position to keep the offset
  // the node was placed with.
  stand->SetLocalPosition(stand->localPosition() + Vector3(0, 0, -200));
  return stand;
}

GameObject* SkinCell() {
  CellParts parts = CellFrame<UISkinCell>("UISkinCell");
  parts.cell->holder = CellStand(parts.root, "Holder");
  // The plain box a skin without a model of its own is drawn on, turned and sized as the
  // models are (it stands apart: the models' holder is emptied for each model).
  GameObject* plain = GameObject::Create("PlainBox", CellStand(parts.root, "PlainHolder"));
  plain->SetLayer(engine::Layers::UI);
  // Together with the stand's 0.62 this makes one model unit 77.5 canvas units.
  plain->transform()->SetLocalScale(Vector3(125));
  plain->transform()->SetLocalEulerAngles({0, 205, 0});
  // The box starts without a mesh. The cell is given both the renderer and the filter, and the
  // filter is fetched only after AddTo has run.
  auto* renderer = engine::MeshRenderer::AddTo(*plain, nullptr, engine::Material::Create(engine::ShaderKind::Lit));
  parts.cell->renderer = renderer;
  parts.cell->filter = plain->GetComponent<engine::MeshFilter>();
  CellButtons(parts.root, parts.cell);
  return parts.root->gameObject();
}

// The member pointer says which field of TCell receives the picture, so one template serves two
// cell types whose image fields have different names. The cast back from UICell is valid because
// CellFrame<TCell> has just created exactly that type.
template <class TCell>
GameObject* PictureCell(const char* name, engine::Ref<engine::Image> TCell::*picture) {
  CellParts parts = CellFrame<TCell>(name);
  RectTransform* rect = UiStyle::Node("Picture", parts.root, {0.5f, 0.5f}, {0, 34}, {168, 168});
  static_cast<TCell*>(parts.cell)->*picture = UiStyle::Picture(rect, nullptr, Color::White());
  CellButtons(parts.root, parts.cell);
  return parts.root->gameObject();
}

GameObject* PreviewBox() {
  GameObject* root = GameObject::Create("PreviewBox");
  engine::MeshRenderer::AddTo(*root, engine::Primitives::RoundedBox(Vector3(1.2f), 0.05f),
                              engine::Material::Create(engine::ShaderKind::Lit));
  return root;
}

// ----- the screen -----

// A node of the stage: placed in canvas units, pushed back to where the
// perspective camera sees it at its canvas size.
Transform* StageNode(const std::string& name, Transform* parent, const Vector3& position, float scale) {
  GameObject* go = GameObject::Create(name, parent);
  go->SetLayer(kPreviewLayer);
  // Only z is shifted. At that depth the perspective view is as tall as the canvas, so x and y can
  // stay in canvas units.
  go->transform()->SetLocalPosition({position.x, position.y, position.z + PreviewDepth()});
  go->transform()->SetLocalScale(Vector3(scale));
  return go->transform();
}

// Builds a rope whose own origin is its upper end, so turning the "Rope" node swings line, hook
// and box about the point they hang from. The parts are given the preview layer one by one as they
// are created.
Transform* BuildRope(Transform* stage) {
  // 955 is just under half the reference height (1920 / 2 = 960), which puts the upper end at the
  // top edge when the stage's origin is the middle of the screen.
  Transform* holder = StageNode("RopeHolder", stage, {0, 955, 0}, 1);
  GameObject* rope = GameObject::Create("Rope", holder);
  rope->SetLayer(kPreviewLayer);
  // Created before the line and the hook, because the order of creation is what makes it the first
  // child.
  GameObject* carrier = GameObject::Create("BoxCarrier", rope->transform());  // the first child of the rope
  carrier->SetLayer(kPreviewLayer);
  // 150 below the rope's end. At the scale of 250 a box 1.2 units tall, the size PreviewBox has,
  // measures 300, so before the tilt its top just meets the end of the rope.
  carrier->transform()->SetLocalPosition({0, -kRopeLength - 150, 0});
  carrier->transform()->SetLocalScale(Vector3(250));
  carrier->transform()->SetLocalEulerAngles({-12, 25, 0});
  GameObject* line = GameObject::Create("Line", rope->transform());
  line->SetLayer(kPreviewLayer);
  // Set down by half its length, the cylinder spans from the rope's origin to the hook at -430.
  line->transform()->SetLocalPosition({0, -kRopeLength * 0.5f, 0});
  engine::MeshRenderer::AddTo(*line, engine::Primitives::Cylinder(9, kRopeLength, 10),
                              engine::Material::Create(engine::ShaderKind::Lit, Color::Hex(0x6B4A2E)));
  GameObject* hook = GameObject::Create("Hook", rope->transform());
  hook->SetLayer(kPreviewLayer);
  hook->transform()->SetLocalPosition({0, -kRopeLength, 0});
  engine::MeshRenderer::AddTo(*hook, engine::Primitives::Torus(26, 9, 16, 8),
                              engine::Material::Create(engine::ShaderKind::Lit, content::palette::Metal));
  holder->gameObject()->SetActive(false);
  return holder;
}

// An empty node, turned and scaled, for a model to be put under. The scale is the number of canvas
// units per model unit. It stays hidden until its tab is activated.
Transform* BuildPedestal(Transform* stage, const char* name, float scale, const Vector3& euler) {
  Transform* holder = StageNode(name, stage, {0, 230, 0}, scale);
  holder->SetLocalEulerAngles(euler);
  holder->gameObject()->SetActive(false);
  return holder;
}

// The stage's backdrop: a soft light behind the preview and a round plinth under it.
void BuildBackdrop(RectTransform* root) {
  UiStyle::Picture(root, "gradient", Color::Hex(0x8FD3FF), true);
  RectTransform* glow = UiStyle::Node("Glow", root, {0.5f, 1}, {0, -560}, {1100, 1100});
  UiStyle::Picture(glow, "glow", Color(1, 1, 1, 0.65f));
  RectTransform* plinth = UiStyle::Node("Plinth", root, {0.5f, 0.5f}, {0, 150}, {560, 120});
  UiStyle::Picture(plinth, "circle", Color(0.1f, 0.3f, 0.55f, 0.22f));
}

RectTransform* BuildUpperPanel(RectTransform* root, UICustomize* customize) {
  RectTransform* upper = UiStyle::Node("UpperPanel", root, {0.5f, 1}, {0, 0}, {1080, 240}, {0.5f, 1});
  engine::Button* back = UiStyle::RoundButton(upper, "Close", "icon_arrow_back", UiStyle::ButtonStyle::Light,
                                              {0, 1}, {110, -110});
  engine::Ref<UICustomize> ref = customize;
  // The listener holds a Ref and tests it, so a press does nothing when there is no screen to
  // leave.
  back->onClick->AddPersistentListener("Exit", [ref] {
    if (ref) ref->Exit();
  });
  // Given the same button as the one on screen, so both ways out end in Exit. It sits on the
  // screen's root and is therefore inactive whenever the screen is.
  root->gameObject()->AddComponent<BackButton>()->buttonToCall = back;
  return upper;
}

// The three grids are built at the same place on the card and start hidden; the tabs decide which
// one shows. Four columns take 4 * 232 + 3 * 12 = 964 of the 1000 width. Three rows take 3 * 204 +
// 2 * 10 = 632, ending 900 below the card's top, which is 1240 - 900 - 185 = 155 above the foot of
// the screen.
engine::GridLayoutGroup* BuildGrid(RectTransform* card, const char* name) {
  RectTransform* rect = UiStyle::Node(name, card, {0.5f, 1}, {0, -268}, {1000, 780}, {0.5f, 1});
  auto* grid = rect->gameObject()->AddComponent<engine::GridLayoutGroup>();
  grid->cellSize = {kCellWidth, kCellHeight};
  grid->spacing = {12, 10};
  grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
  grid->constraintCount = 4;
  grid->childAlignment = engine::TextAnchor::UpperCenter;
  rect->gameObject()->SetActive(false);
  return grid;
}

UITab* BuildTab(RectTransform* row, int index) {
  RectTransform* rect = UiStyle::Node(kTabNames[index], row, {0.5f, 0.5f}, {0, 0}, {340, 104});
  auto* layout = rect->gameObject()->AddComponent<engine::LayoutElement>();
  layout->preferredWidthValue = 340;
  layout->preferredHeightValue = 104;
  auto* tab = rect->gameObject()->AddComponent<UITab>();
  // BindTab reads this to choose the preview, so it has to be set before the tab is bound.
  tab->_tabType = static_cast<TabType>(index);
  const struct {
    const char* name;
    Color face;
    Color ink;
  } looks[2] = {{"Active", UiStyle::Blue(), UiStyle::Paper()}, {"Inactive", UiStyle::PaperShade(), UiStyle::InkSoft()}};
  // Builds both looks in full, one on the other, and hands them to the tab. In each, the face
  // starts 8 units above the foot of a darker pill, which shows below it as a lip.
  for (int i = 0; i < 2; ++i) {
    RectTransform* look = UiStyle::Fill(looks[i].name, rect);
    UiStyle::Picture(look, UiStyle::kPill, UiStyle::Darker(looks[i].face, 0.12f));
    RectTransform* face = UiStyle::Fill("Face", look, {0, 8}, {0, 0});
    UiStyle::Picture(face, UiStyle::kPill, looks[i].face);
    UiStyle::Picture(UiStyle::Node("Icon", face, {0, 0.5f}, {52, 0}, {58, 58}), kTabIcons[index], looks[i].ink);
    localized_labels::Localize(UiStyle::Label(UiStyle::Fill("Text", face, {88, 0}, {-18, 3}), kTabNames[index],
                                              UiStyle::kSmallSize - 2, looks[i].ink, UiStyle::TitleFont()),
                               kTabKeys[index]);
    (i == 0 ? tab->active : tab->inactive) = look->gameObject();
    // Tabs start in the inactive look, in step with the grids and holders, which start hidden as
    // well.
    look->gameObject()->SetActive(i == 1);
  }
  auto* button = rect->gameObject()->AddComponent<engine::Button>();
  button->transition = engine::Selectable::Transition::None;
  UiStyle::Picture(rect, nullptr, Color::Clear(), true);
  rect->gameObject()->AddComponent<ButtonScale>()->useCutomScale = true;
  engine::Ref<UITab> ref = tab;
  button->onClick->AddPersistentListener("Toggle", [ref] {
    if (ref) ref->Toggle(true);
  });
  return tab;
}

// A tab shows its grid and its preview; the characters and slingshots show the
// saved choice each time they come up.
void BindTab(UITab* tab, UICustomize* customize, Transform* grid, Transform* holder) {
  engine::Ref<Transform> gridRef = grid, holderRef = holder;
  engine::Ref<UICustomize> owner = customize;
  // Copied out so that the listener does not depend on the tab itself.
  const TabType kind = tab->_tabType;
  tab->onActivate.AddPersistentListener("ShowPage", [gridRef, holderRef, owner, kind] {
    if (gridRef) gridRef->gameObject()->SetActive(true);
    if (holderRef) holderRef->gameObject()->SetActive(true);
    SaveData* save = GameManager::saveData();
    // The page is already visible at this point; without a screen or save data only the preview is
    // left out. The boxes tab matches neither case below, so this listener chooses no preview for
    // it.
    if (!owner || !save) return;
    if (kind == TabType::CHARACTERS) owner->ShowCharacterPreview(save->currentPlayer);
    if (kind == TabType::SLINGSHOTS) owner->ShowSlingshotPreview(save->currentElastic);
  });
  // A tab touches nothing but its own page. Two pages would overlap if the tab being left did not
  // fire this event.
  tab->onDeactivate.AddPersistentListener("HidePage", [gridRef, holderRef] {
    if (gridRef) gridRef->gameObject()->SetActive(false);
    if (holderRef) holderRef->gameObject()->SetActive(false);
  });
}

RectTransform* BuildLowerPanel(RectTransform* root, UICustomize* customize) {
  // The card stands on the screen's foot and is sunk 185 units below it, so 1055 of its 1240 units
  // are in view and its lower corners are not.
  RectTransform* card = UiStyle::Node("LowerPanel", root, {0.5f, 0}, {0, -185}, kCardSize, {0.5f, 0});
  UiStyle::Picture(UiStyle::Node("Shadow", card, {0.5f, 0.5f}, {0, 10}, kCardSize + Vector2(60, 60)), "shadow",
                   Color(0, 0, 0, 0.3f));
  UiStyle::Picture(UiStyle::Fill("Face", card), UiStyle::kRadiusLarge, UiStyle::Paper(), true);
  localized_labels::Localize(UiStyle::Ribbon(card, "CUSTOMIZE", 640, UiStyle::Green()), "customize");

  RectTransform* row = UiStyle::Node("Tabs", card, {0.5f, 1}, {0, -150}, {1000, 104});
  auto* layout = row->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
  layout->spacing = 20;
  layout->childAlignment = engine::TextAnchor::MiddleCenter;
  // The row only places the tabs. With size control and forced expansion off, they keep the size
  // BuildTab gives them.
  layout->childControlWidth = layout->childControlHeight = false;
  layout->childForceExpandWidth = layout->childForceExpandHeight = false;
  RectTransform* well = UiStyle::Node("Well", card, {0.5f, 1}, {0, -250}, {1010, 830}, {0.5f, 1});
  UiStyle::Picture(well, UiStyle::kRadius, UiStyle::PaperShade());
  (void)well;

  customize->grid = BuildGrid(card, "SkinGrid")->transform();
  customize->characterGrid = BuildGrid(card, "CharacterGrid")->transform();
  customize->slingshotGrid = BuildGrid(card, "SlingshotGrid")->transform();
  Transform* grids[3] = {customize->grid.get(), customize->characterGrid.get(), customize->slingshotGrid.get()};
  // Read from the component, so the holders must already be stored there. One still unset would be
  // bound as null, and BindTab's tests would pass over it in silence: the tab would work but its
  // preview would never show.
  Transform* holders[3] = {customize->ropeHolder.get(), customize->characterHolder.get(),
                           customize->slingshotHolder.get()};
  for (int i = 0; i < 3; ++i) {
    UITab* tab = BuildTab(row, i);
    BindTab(tab, customize, grids[i], holders[i]);
    // Pushed in index order, so on a fresh component tabs[i] is the tab whose type has the value
    // i.
    customize->tabs.push_back(tab);
  }
  return card;
}

}  // namespace

// The names given here are the ones BuildCustomizeScreen puts in its PrefabRefs; change them
// together.
void RegisterCustomizeTemplates() {
  engine::Layers::SetName(kPreviewLayer, kPreviewLayerName);
  engine::Prefab::Register("UISkinCell", SkinCell);
  engine::Prefab::Register("UICharacterCell",
                           [] { return PictureCell<UICharacterCell>("UICharacterCell", &UICharacterCell::characterImageHolder); });
  engine::Prefab::Register("UISlingshotCell",
                           [] { return PictureCell<UISlingshotCell>("UISlingshotCell", &UISlingshotCell::imageHolder); });
  engine::Prefab::Register("PreviewBox", PreviewBox);
}

UICustomize* BuildCustomizeScreen(Transform* canvas) {
  // The cell templates find their backgrounds and pills by name, so the sprites are painted before
  // anything else. Building the screen again is cheap here, as a second call returns at once.
  content::RegisterShopSprites();
  RectTransform* root = UiStyle::Fill("UICustomize", canvas);
  BuildBackdrop(root);
  auto* customize = root->gameObject()->AddComponent<UICustomize>();
  customize->skinCellPrefab = PrefabRef("UISkinCell");
  customize->characterCellPrefab = PrefabRef("UICharacterCell");
  customize->slingshotCellPrefab = PrefabRef("UISlingshotCell");
  customize->previewBoxPrefab = PrefabRef("PreviewBox");
  customize->previewLayer = kPreviewLayer;

  // The stage stands in an unseen window over the screen: its gun preview draws inside that one mask.
  RectTransform* window = UiStyle::Fill("StageWindow", root->transform());
  // The mask takes its shape from this picture. With showMaskGraphic off the picture still masks
  // but is not drawn; otherwise it would lie over the screen as a white sheet.
  UiStyle::Picture(window, nullptr, Color::White());
  window->gameObject()->AddComponent<engine::Mask>()->showMaskGraphic = false;
  GameObject* stage = GameObject::Create("Stage", window);
  stage->SetLayer(kPreviewLayer);
  // These three must be set before BuildLowerPanel, which reads them to bind the tabs.
  customize->ropeHolder = BuildRope(stage->transform());
  customize->characterHolder = BuildPedestal(stage->transform(), "CharacterHolder", 230, {0, 125, 0});
  customize->slingshotHolder = BuildPedestal(stage->transform(), "SlingshotHolder", 95, {0, 160, 0});

  customize->upperPanel = BuildUpperPanel(root, customize);
  customize->lowerPanel = BuildLowerPanel(root, customize);
  // Hidden last, once all the parts are in place; the caller decides when to show it.
  root->gameObject()->SetActive(false);
  return customize;
}

}  // namespace game
