/*
 * Builds the object trees of the inventory, loadout and shop gun cells and of the out-of-stock
 * panel, and registers a prefab builder for each. The three gun cells start from BuildCard, which
 * paints the shared sprites if needed, lays out the common layers and fills the cell component's
 * fields; the specific builder then adds its button, frames and badges. Sprites are looked up by
 * name in engine::Sprites, so RegisterLooks has to run before a lookup. One index picks a look
 * throughout: 0 uncommon, 1 rare, 2 epic, 3 empty.
 */
#include "game/content/ui/GunCellsUi.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Prefab.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Text.h"
#include "game/content/UiStyle.h"
#include "game/content/ui/LocalizedLabels.h"
#include "game/content/ui/ScreenMotion.h"
#include "game/ui/framework/ButtonScale.h"
#include "game/ui/screens/UIInventoryCell.h"
#include "game/ui/screens/UILoadoutCell.h"
#include "game/ui/screens/UIShopCell.h"

namespace game::GunCellsUi {

namespace {
using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using Style = UiStyle::ButtonStyle;

constexpr int kSpriteSize = 128;
// Three rows of shop cells fit the list above the banner strip.
constexpr float kShopCellHeight = 320;
// In sprite pixels. RegisterRounded slices at kRadius + 8 = 52 from both sides, which leaves 128 -
// 104 = 24 pixels in the middle to stretch; a larger radius eats into that strip.
constexpr float kRadius = 44;

// The sprite names and gradient of one rarity. The names are the keys under which RegisterLooks
// stores the pictures; `bottom` also serves as the rarity's plain colour in RarityColor.
struct Look {
  const char* card;
  const char* frame;
  Color top, bottom;
};
// The order is a contract: Card, GiveFrames, RarityColor and SelectedFrame index this table
// directly, and index 3 must stay the empty look.
const Look kLooks[4] = {
    {"gun_card_uncommon", "gun_frame_uncommon", Color::Hex(0x8BE39B), Color::Hex(0x34B25A)},
    {"gun_card_rare", "gun_frame_rare", Color::Hex(0x7CCBFF), Color::Hex(0x2F7BE6)},
    {"gun_card_epic", "gun_frame_epic", Color::Hex(0xD39BFF), Color::Hex(0x8A45EE)},
    {"gun_card_empty", "gun_frame_empty", Color::Hex(0xEEF3F9), Color::Hex(0xCCD7E6)},
};

// Coverage of a rounded square's pixel, smoothed over one pixel.
float Coverage(float x, float y, float inset) {
  // The corner circles' centres lie on lo and hi: 44 and 84 for inset 0, 56 and 72 for inset 12.
  // The inset must not exceed 20, where the two meet at 64.
  const float lo = inset + kRadius, hi = kSpriteSize - inset - kRadius;
  // Zero between lo and hi, so straight edges and corners share one formula. At mid-height on the
  // left edge, x = 0.5 gives dx = 43.5, d = -0.5 and coverage 1; the corner pixel (0.5, 0.5) gives
  // d of about 17.5 and coverage 0.
  const float dx = std::max({lo - x, 0.0f, x - hi}), dy = std::max({lo - y, 0.0f, y - hi});
  const float d = std::sqrt(dx * dx + dy * dy) - kRadius;
  return std::clamp(0.5f - d, 0.0f, 1.0f);
}

// A rounded card with a vertical gradient, or (outline > 0) a ring of that width
// in the top colour; sliced so any size keeps its corners.
void RegisterRounded(const char* name, const Color& top, const Color& bottom, float outline) {
  // The first registration of a name wins: a later call with other colours changes nothing. This
  // also makes it cheap to call RegisterLooks for each cell built.
  if (engine::Sprites::Find(name)) return;
  std::vector<uint8_t> px(static_cast<size_t>(kSpriteSize * kSpriteSize * 4));
  for (int y = 0; y < kSpriteSize; ++y) {
    const float t = static_cast<float>(y) / (kSpriteSize - 1);  // rows run bottom to top
    const Color c = outline > 0 ? top
                                  : Color(bottom.r + (top.r - bottom.r) * t, bottom.g + (top.g - bottom.g) * t,
                                          bottom.b + (top.b - bottom.b) * t, 1);
    for (int x = 0; x < kSpriteSize; ++x) {
      const float fx = x + 0.5f, fy = y + 0.5f;
      float a = Coverage(fx, fy, 0);
      // Cutting out the inset shape leaves the ring. The inner corners keep the same 44-pixel
      // radius, so a 12-pixel ring grows to about 17 pixels on the diagonal.
      if (outline > 0) a *= 1.0f - Coverage(fx, fy, outline);
      uint8_t* p = &px[static_cast<size_t>((y * kSpriteSize + x) * 4)];
      p[0] = static_cast<uint8_t>(c.r * 255);
      p[1] = static_cast<uint8_t>(c.g * 255);
      p[2] = static_cast<uint8_t>(c.b * 255);
      // Coverage goes into alpha alone; the colour is written unmultiplied, even for fully
      // transparent pixels.
      p[3] = static_cast<uint8_t>(a * 255);
    }
  }
  const float b = kRadius + 8;
  engine::Sprites::Register(name, kSpriteSize, kSpriteSize, px.data(), engine::Vector4(b, b, b, b));
}

void RegisterLooks() {
  for (const Look& l : kLooks) {
    RegisterRounded(l.card, l.top, l.bottom, 0);
    // The four frames share one yellow and a 12-pixel ring; what differs between rarities is the
    // name they are stored under.
    RegisterRounded(l.frame, Color::Hex(0xFFE14D), Color::Hex(0xFFE14D), 12);
  }
}

// Takes the index unclamped, so it must be 0 to 3, and relies on RegisterLooks having run.
const engine::Sprite* Card(int i) { return engine::Sprites::Find(kLooks[i].card); }

// The card every gun cell starts from: background, glow, model, shadow and name.
template <class TCell>
TCell* BuildCard(const char* name, Vector2 size, float modelLength) {
  // Must come before the first Card call below, which looks the sprites up by name.
  RegisterLooks();
  RectTransform* root = UiStyle::Node(name, nullptr, {0.5f, 0.5f}, {0, 0}, size);
  // Both offsets are {0, -10}, so this is a copy of the card's rectangle moved down by 10. It is
  // created before the background, which covers all but its lower edge.
  UiStyle::Picture(UiStyle::Fill("Lip", root, {0, -10}, {0, -10}), UiStyle::kRadiusLarge, Color(0.05f, 0.1f, 0.25f, 0.25f));
  engine::Image* bg = UiStyle::Picture(UiStyle::Fill("Background", root), kLooks[3].card, Color::White(), true);
  bg->sprite = Card(3);
  engine::Image* glow =
      UiStyle::Picture(UiStyle::Node("Glow", root, {0.5f, 0.5f}, {0, 24}, size * 0.9f), "glow", Color(1, 1, 1, 0.5f));
  auto* cell = root->gameObject()->AddComponent<TCell>();
  cell->background = bg;
  cell->glow = glow;
  cell->uncommonBg = Card(0);
  cell->rareBg = Card(1);
  cell->epicBg = Card(2);
  cell->emptyBg = Card(3);
  // Indices 0 to 2 only, as the empty look has no glow or shadow field here. The glow is the same
  // translucent white for the three rarities; the shadow is what takes the rarity's colour,
  // darkened and at 0.35 alpha.
  for (int i = 0; i < 3; ++i) {
    const Color c = RarityColor(i);
    const Color glowColor(1, 1, 1, 0.55f);
    Color shadow = UiStyle::Darker(c, 0.5f);
    shadow.a = 0.35f;
    (i == 0 ? cell->uncommonGlow : i == 1 ? cell->rareGlow : cell->epicGlow) = glowColor;
    (i == 0 ? cell->uncommonShadow : i == 1 ? cell->rareShadow : cell->epicShadow) = shadow;
  }
  // Placed in proportion to the card: for the 290 by 280 inventory cell the shadow is 174 wide at
  // y = -44.8 and the model stands at y = 22.4.
  cell->shadowCatcher = ShadowCatcher(root, {0, -size.y * 0.16f}, size.x * 0.6f);
  cell->weaponHolder = ModelHolder(root, {0, size.y * 0.08f}, modelLength);
  RectTransform* nameRect = UiStyle::Node("Name", root, {0.5f, 0}, {0, 42}, {size.x - 20, 60});
  cell->nameText = localized_labels::Fitted(
      UiStyle::Label(nameRect, "", UiStyle::kSmallSize, UiStyle::Paper(), UiStyle::TitleFont(), true), "");
  return cell;
}

// The whole card is the cell's button; it is the first button among its children.
engine::Button* CardButton(UIGunCell* cell) {
  auto* b = cell->gameObject()->AddComponent<engine::Button>();
  // Reads cell->background, so the cell must already have been through BuildCard.
  b->targetGraphic = cell->background.get();
  // A white tint leaves the card's own colours as they are when the button is disabled.
  b->colors.disabledColor = Color::White();
  cell->gameObject()->AddComponent<ButtonScale>()->useCutomScale = true;
  return b;
}

engine::Image* Frame(RectTransform* root, const char* name) {
  // Reaches 8 units past the card on every side, so the ring shows around the edge. It is built
  // with the uncommon frame and starts switched off.
  engine::Image* img = UiStyle::Picture(UiStyle::Fill(name, root, {-8, -8}, {8, 8}), kLooks[0].frame, Color::White());
  img->gameObject()->SetActive(false);
  return img;
}

// Takes the sprite fields by reference, because the cell classes hold them as separate members;
// pass them in the order uncommon, rare, epic.
void GiveFrames(const engine::Sprite*& u, const engine::Sprite*& r, const engine::Sprite*& e) {
  u = engine::Sprites::Find(kLooks[0].frame);
  r = engine::Sprites::Find(kLooks[1].frame);
  e = engine::Sprites::Find(kLooks[2].frame);
}

GameObject* BuildInventoryCell() {
  auto* cell = BuildCard<UIInventoryCell>("UIInventoryCell", {290, 280}, 195);
  auto* root = static_cast<RectTransform*>(cell->transform());
  // Added before the round equip button, which is a second button inside the same cell.
  cell->button = CardButton(cell);
  cell->selectedState = Frame(root, "Selected");
  cell->equippedState = Frame(root, "Equipped");
  GiveFrames(cell->uncommonSelected, cell->rareSelected, cell->epicSelected);
  cell->equipButton = UiStyle::RoundButton(root, "Equip", "icon_add", Style::Primary, {1, 1}, {-34, -34}, 76);
  // Created last, so its dark sheet and padlock lie over the model, the name and the equip button.
  RectTransform* lock = UiStyle::Fill("Locked", root);
  UiStyle::Picture(lock, UiStyle::kRadiusLarge, Color(0.1f, 0.14f, 0.25f, 0.6f));
  UiStyle::Picture(UiStyle::Node("Icon", lock, {0.5f, 0.5f}, {0, 10}, {110, 110}), "icon_lock", UiStyle::Paper());
  lock->gameObject()->SetActive(false);
  cell->locked = lock->gameObject();
  return root->gameObject();
}

GameObject* BuildLoadoutCell() {
  auto* cell = BuildCard<UILoadoutCell>("UILoadoutCell", {300, 280}, 200);
  auto* root = static_cast<RectTransform*>(cell->transform());
  cell->button = CardButton(cell);
  cell->selectedState = Frame(root, "Selected");
  GiveFrames(cell->uncommonSelected, cell->rareSelected, cell->epicSelected);
  // GiveFrames supplies sprites for the selected state; the trial frame gets just the sprite it is
  // built with.
  cell->trialState = Frame(root, "Trial");
  RectTransform* trial = UiStyle::Node("TrialCount", root, {0.5f, 1}, {0, -6}, {170, 56});
  UiStyle::Picture(trial, UiStyle::kPill, UiStyle::Orange());
  localized_labels::Localize(
      UiStyle::Label(UiStyle::Fill("Text", trial, {0, 0}, {0, 3}), "TRIAL", UiStyle::kSmallSize, UiStyle::Paper()),
      "trial");
  trial->gameObject()->SetActive(false);
  cell->trialWeaponCountPanel = trial->gameObject();
  RectTransform* ad = UiStyle::Node("AdIcon", root, {0, 1}, {40, -40}, {60, 60});
  cell->adIcon = UiStyle::Picture(ad, "icon_smart_display", UiStyle::Orange());
  ad->gameObject()->SetActive(false);
  return root->gameObject();
}

GameObject* BuildShopCell() {
  auto* cell = BuildCard<UIShopCell>("UIShopCell", {290, kShopCellHeight}, 195);
  // The cast holds because BuildCard creates the root with UiStyle::Node, which makes a
  // RectTransform.
  auto* root = static_cast<RectTransform*>(cell->transform());
  // The shop's cells arrive one after another as the panel rises.
  screen_motion::StaggeredIn(root, 0.15f, 0.05f);
  // The shop poses its models a little higher, above the price.
  auto* holder = static_cast<RectTransform*>(cell->weaponHolder.get());
  // Overrides BuildCard's placing, which for a height of 320 would put the model at 25.6 and the
  // shadow at -51.2. Change both together, or the shadow parts from its gun.
  holder->SetAnchoredPosition({0, 70});
  static_cast<RectTransform*>(cell->shadowCatcher->transform())->SetAnchoredPosition({0, 10});
  // The name stands between the model's shadow and the price pill, clear of both.
  auto* name = static_cast<RectTransform*>(cell->nameText->transform());
  name->SetAnchoredPosition({0, 124});
  // The width matches BuildCard's 290 - 20 = 270; the height drops from 60 to 44 to make room for
  // the price pill underneath.
  name->SetSizeDelta({270, 44});
  cell->button = CardButton(cell);

  RectTransform* price = UiStyle::Node("Price", root, {0.5f, 0}, {0, 58}, {230, 78});
  UiStyle::Picture(price, UiStyle::kPill, Color(0.04f, 0.12f, 0.3f, 0.45f));
  UiStyle::Picture(UiStyle::Node("Coin", price, {0, 0.5f}, {36, 0}, {64, 64}), "coin", Color::White());
  cell->priceText = UiStyle::Label(UiStyle::Fill("Value", price, {70, 0}, {-14, 3}), "0", UiStyle::kBodySize,
                                   UiStyle::Paper(), UiStyle::TitleFont());

  // Stands on the same spot as the price and is slightly larger, 250 by 84 against 230 by 78, and
  // comes later among the children, so it hides the price while it is shown.
  RectTransform* ribbon = UiStyle::Node("Purchased", root, {0.5f, 0}, {0, 58}, {250, 84});
  UiStyle::Picture(ribbon, UiStyle::kPill, UiStyle::Green());
  localized_labels::Localize(UiStyle::Label(UiStyle::Fill("Text", ribbon, {0, 0}, {0, 3}), "OWNED", UiStyle::kBodySize,
                                            UiStyle::Paper(), UiStyle::TitleFont(), true),
                             "owned");
  cell->purchasedRibbon = ribbon;
  RectTransform* check = UiStyle::Node("Check", root, {1, 1}, {-36, -36}, {76, 76});
  UiStyle::Picture(check, "circle", UiStyle::Green());
  UiStyle::Picture(UiStyle::Node("Icon", check, {0.5f, 0.5f}, {0, 0}, {54, 54}), "icon_check", UiStyle::Paper());
  cell->purchasedCheckbox = check;

  // The note rises from just above the name to the top of its own card, so it
  // never reaches a neighbour or the list's edge; white on a dark red shadow
  // reads on every card colour and over the model while it fades.
  RectTransform* note = UiStyle::Node("NotEnoughCoins", root, {0.5f, 0.5f}, {0, -5}, {264, 48});
  engine::Text* noteText =
      UiStyle::Label(note, "NOT ENOUGH COINS", UiStyle::kSmallSize, UiStyle::Paper(), UiStyle::TitleFont());
  noteText->shadowColor = UiStyle::Darker(UiStyle::Red(), 0.45f);
  noteText->shadowOffset = {0, -3};
  cell->notEnoughCoins = noteText;
  localized_labels::Localize(noteText, "not_enough_coins");
  note->gameObject()->SetActive(false);
  return root->gameObject();
}

// A plain panel without a UIGunCell, a button or a model: code that treats list entries as gun
// cells has to expect an object without that component.
GameObject* BuildOutOfStock() {
  RectTransform* root = UiStyle::Node("OutOfStockCell", nullptr, {0.5f, 0.5f}, {0, 0}, {880, 380});
  UiStyle::Picture(root, UiStyle::kRadiusLarge, UiStyle::PaperShade());
  UiStyle::Picture(UiStyle::Node("Icon", root, {0.5f, 0.5f}, {0, 60}, {150, 150}), "icon_verified", UiStyle::Green());
  localized_labels::Localize(UiStyle::Label(UiStyle::Node("Text", root, {0.5f, 0.5f}, {0, -80}, {800, 90}),
                                            "YOU OWN EVERY GUN!", UiStyle::kHeadingSize, UiStyle::Ink()),
                             "own_every_gun");
  return root->gameObject();
}
}  // namespace

Color RarityColor(int rarityIndex) {
  // Out-of-range values are pulled in rather than rejected: -1 gives the uncommon green and 7 the
  // empty grey.
  return kLooks[std::clamp(rarityIndex, 0, 3)].bottom;
}

void GiveRarityLooks(UIGunCell& cell) {
  // Makes the function usable before a single cell has been built, as the lookups below need the
  // sprites registered.
  RegisterLooks();
  cell.uncommonBg = Card(0);
  cell.rareBg = Card(1);
  cell.epicBg = Card(2);
  cell.emptyBg = Card(3);
}

// Returns a sprite name and registers nothing. The name resolves once a cell has been built or
// GiveRarityLooks has been called.
const char* SelectedFrame(int rarityIndex) { return kLooks[std::clamp(rarityIndex, 0, 3)].frame; }

engine::Transform* ModelHolder(engine::Transform* parent, Vector2 position, float length) {
  // An unseen window over the whole card: a gun preview is clipped to its own card
  // inside the list's mask, the second mask it stands in.
  RectTransform* window = UiStyle::Fill("ModelWindow", parent);
  // The mask takes its shape from a graphic on the same object, so the window needs this picture
  // even though showMaskGraphic keeps it from being drawn.
  UiStyle::Picture(window, nullptr, Color::White());
  window->gameObject()->AddComponent<engine::Mask>()->showMaskGraphic = false;
  RectTransform* holder = UiStyle::Node("WeaponHolder", window, {0.5f, 0.5f}, position, {0, 0});
  // The model stands at z = -120 and the shadow catcher at z = -20, which keeps the disc behind
  // the gun.
  holder->SetAnchoredPosition3D({position.x, position.y, -120});
  // The guns lie along +Z with the muzzle forward: turned so the muzzle points
  // right and tipped a little towards the viewer.
  holder->SetLocalEulerAngles({-12, 90, -8});
  // The scale is uniform, so `length` is the size in layout units of one model unit: a gun one
  // unit long becomes 195 units in the inventory.
  holder->SetLocalScale(engine::Vector3(length));
  return holder;
}

engine::MeshRenderer* ShadowCatcher(engine::Transform* parent, Vector2 position, float width) {
  RectTransform* node = UiStyle::Node("ShadowCatcher", parent, {0.5f, 0.5f}, position, {0, 0});
  // The disc is a mesh and not a UI image, so its layer is set by hand.
  node->gameObject()->SetLayer(engine::Layers::UI);
  // A disc turned to face the viewer, squashed into an ellipse.
  node->SetAnchoredPosition3D({position.x, position.y, -20});
  node->SetLocalEulerAngles({90, 0, 0});
  // After the quarter turn the disc's local Z runs up the screen, so the 0.22 on Z flattens it: a
  // width of 174 gives a height of about 38.
  node->SetLocalScale({width, 1, width * 0.22f});
  return engine::MeshRenderer::AddTo(*node->gameObject(), engine::Primitives::Cylinder(0.5f, 1, 28),
                                     engine::Material::Create(engine::ShaderKind::Transparent, Color(0, 0, 0, 0.25f)));
}

void RegisterCellPrefabs() {
  engine::Prefab::Register("UIInventoryCell", [] { return BuildInventoryCell(); });
  engine::Prefab::Register("UILoadoutCell", [] { return BuildLoadoutCell(); });
  engine::Prefab::Register("UIShopCell", [] { return BuildShopCell(); });
  engine::Prefab::Register("OutOfStockCell", [] { return BuildOutOfStock(); });
}

}  // namespace game::GunCellsUi
