/*
 * Builds the in-level HUD as a tree of UI nodes and hands the parts that change during play to the
 * UIGameplay component on its root. BuildHud makes that root first, then passes it with the
 * component to one builder per screen region, and most of these store what they create in the
 * component's fields. Parts meant for later are left inactive, transparent or blank. The distance
 * piece and the upgrade row are prefabs that builders look up by name, so RegisterHudTemplates
 * belongs before BuildHud.
 */
#include "game/content/ui/UIGameplayUi.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Prefab.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/content/UiStyle.h"
#include "game/content/ui/GunCellsUi.h"
#include "game/content/ui/GunSprites.h"
#include "game/content/ui/LocalizedLabels.h"
#include "game/content/ui/SpritePainter.h"
#include "game/core/GameResources.h"
#include "game/core/SceneRefs.h"
#include "game/ui/framework/ButtonScale.h"
#include "game/ui/screens/UIBoxIndicator.h"
#include "game/ui/screens/UIBoxTracker.h"
#include "game/ui/screens/UIGameplay.h"
#include "game/ui/screens/UIProgressSection.h"
#include "game/ui/screens/UISlingshotTutorial.h"
#include "game/ui/screens/UIUpgrade.h"
#include "game/ui/screens/UIUpgrades.h"

namespace game {
namespace {
using engine::Color;
using engine::RectTransform;
using engine::Transform;
using engine::Vector2;
using Style = UiStyle::ButtonStyle;

// Size of the visible bar alone. The frame in BuildDistanceBar is 150 wider, which leaves 75 units
// at either end, just enough for the 72-unit start and finish marks.
constexpr float kBarWidth = 760;
constexpr float kBarHeight = 64;

// Binds a HUD handler to a button as the scene would.
void Bind(engine::Button* button, const char* method, void (UIGameplay::*handler)(), UIGameplay* hud) {
  // The listener keeps a Ref, not the raw pointer, and tests it when the click comes, so a click
  // that arrives after the HUD is gone does nothing.
  engine::Ref<UIGameplay> ref = hud;
  button->onClick->AddPersistentListener(method, [ref, handler] {
    if (ref) (ref.get()->*handler)();
  });
}

// Prefers the scene's own reference and searches the loaded objects only when that is empty. The
// search can come back empty too, so a caller has to test the result.
GameResources* Resources() {
  if (GameResources* r = SceneRefs::gameResources().get()) return r;
  return engine::FindObjectOfType<GameResources>();
}

// One coloured piece of the distance bar. It starts with zero width and is anchored and pivoted on
// its left edge, so widening it grows it to the right; its height equals the bar's, so it fills
// the mask from top to bottom.
engine::GameObject* BuildProgressSection() {
  RectTransform* root = UiStyle::Node("UIProgressSection", nullptr, {0, 0.5f}, {0, 0}, {0, kBarHeight}, {0, 0.5f});
  auto* section = root->gameObject()->AddComponent<UIProgressSection>();
  section->fill = UiStyle::Picture(root, UiStyle::kPill, UiStyle::Gold());
  // The highlight keeps to the upper part: its bottom edge is at 64 * 0.55 = 35.2 and its top 8
  // below the piece's top, at 56, which makes a band 20.8 high.
  UiStyle::Picture(UiStyle::Fill("Shine", root, {14, kBarHeight * 0.55f}, {-14, -8}), UiStyle::kPill,
                   Color(1, 1, 1, 0.35f));
  RectTransform* label = UiStyle::Fill("Distance", root, {0, 0}, {-18, 3});
  section->distanceText = UiStyle::Label(label, "", UiStyle::kSmallSize, UiStyle::Ink(), UiStyle::TitleFont(), false,
                                         engine::TextAnchor::MiddleRight);
  return root->gameObject();
}

// One row of the upgrades sheet, built without a parent. Name and level start blank and the price
// at "0"; the UIUpgrade component holds these labels and the button so that it can fill them in.
engine::GameObject* BuildUpgradeRow() {
  RectTransform* root = UiStyle::Node("UIUpgrade", nullptr, {0.5f, 0.5f}, {0, 0}, {900, 128});
  UiStyle::Picture(root, UiStyle::kRadius, UiStyle::PaperShade());
  auto* row = root->gameObject()->AddComponent<UIUpgrade>();
  row->nameText = localized_labels::Fitted(
      UiStyle::Label(UiStyle::Node("Name", root, {0, 0.5f}, {36, 18}, {420, 60}, {0, 0.5f}), "", 40, UiStyle::Ink(),
                     UiStyle::TitleFont(), false, engine::TextAnchor::MiddleLeft),
      "");
  row->levelText = localized_labels::Fitted(
      UiStyle::Label(UiStyle::Node("Level", root, {0, 0.5f}, {36, -30}, {420, 44}, {0, 0.5f}), "", UiStyle::kSmallSize,
                     UiStyle::InkSoft(), UiStyle::BodyFont(), false, engine::TextAnchor::MiddleLeft),
      "");
  RectTransform* price = UiStyle::Node("Price", root, {1, 0.5f}, {-330, 0}, {200, 76});
  UiStyle::Picture(price, UiStyle::kPill, Color::Hex(0xFFFFFF));
  UiStyle::Picture(UiStyle::Node("Coin", price, {0, 0.5f}, {34, 0}, {60, 60}), "coin", Color::White());
  row->priceText = UiStyle::Label(UiStyle::Fill("Value", price, {66, 0}, {-12, 3}), "0", UiStyle::kBodySize,
                                  UiStyle::Ink(), UiStyle::TitleFont());
  engine::Button* buy = UiStyle::MakeButton(root, "Buy", "UP", Style::Primary, {1, 0.5f}, {-110, 4}, {170, 100});
  localized_labels::Localize(buy, "upgrade_up");
  // The click goes to the row built in this same call, through a Ref that is checked first, so a
  // row destroyed in the meantime is skipped.
  engine::Ref<UIUpgrade> ref = row;
  buy->onClick->AddPersistentListener("OnBuy", [ref] {
    if (ref) ref->OnBuy();
  });
  row->buyBtn = buy;
  return root->gameObject();
}

void BuildDistanceBar(RectTransform* hud, UIGameplay* gameplay) {
  RectTransform* frame = UiStyle::Node("DistanceBar", hud, {0.5f, 1}, {0, -410}, {kBarWidth + 150, 110});
  // The bar is hidden by alpha, not by deactivating it, so it can be faded in through
  // progressCanvas. With both input flags off it takes no touches, whether visible or not.
  auto* group = frame->gameObject()->AddComponent<engine::CanvasGroup>();
  group->alpha = 0;
  group->interactable = false;
  group->blocksRaycasts = false;
  gameplay->progressCanvas = group;
  UiStyle::Picture(UiStyle::Node("Track", frame, {0.5f, 0.5f}, {0, 0}, {kBarWidth + 24, kBarHeight + 24}),
                   UiStyle::kPill, Color(0.04f, 0.16f, 0.36f, 0.5f));
  RectTransform* mask = UiStyle::Node("Mask", frame, {0.5f, 0.5f}, {0, 0}, {kBarWidth, kBarHeight});
  UiStyle::Picture(mask, UiStyle::kPill, Color(1, 1, 1, 0.22f));
  // The mask takes its shape from the pill picture on this same object, so pieces are cut off at
  // the rounded ends. The track and the marks are children of the frame instead and stay uncut.
  mask->gameObject()->AddComponent<engine::Mask>();
  auto* row = mask->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
  // The layout only sets the pieces side by side. If it controlled or expanded their widths, a
  // piece's width could no longer stand for the distance it covers. Left alignment makes the bar
  // fill from the start mark.
  row->childControlWidth = false;
  row->childForceExpandWidth = false;
  row->childAlignment = engine::TextAnchor::MiddleLeft;
  gameplay->mask = mask;
  gameplay->progressSection = engine::Prefab::Find("UIProgressSection");
  // Start and finish marks sit outside the frame, so they take none of its width.
  RectTransform* start = UiStyle::Node("Start", frame, {0, 0.5f}, {38, 0}, {72, 72});
  UiStyle::Picture(start, "circle", UiStyle::Paper());
  UiStyle::Picture(UiStyle::Node("Icon", start, {0.5f, 0.5f}, {0, 0}, {48, 48}), "icon_inventory_2", UiStyle::Orange());
  RectTransform* finish = UiStyle::Node("Finish", frame, {1, 0.5f}, {-38, 0}, {72, 72});
  UiStyle::Picture(finish, "circle", UiStyle::Paper());
  UiStyle::Picture(UiStyle::Node("Icon", finish, {0.5f, 0.5f}, {0, 0}, {50, 50}), "icon_sports_score", UiStyle::Ink());
}

void BuildLevelLabel(RectTransform* hud, UIGameplay* gameplay) {
  // A dark pill: white letters and the bonus level's yellow line both read on it,
  // and two lines shrink to fit it.
  RectTransform* level = UiStyle::Node("Level", hud, {0.5f, 1}, {0, -270}, {520, 130});
  UiStyle::Picture(level, UiStyle::kPill, UiStyle::Darker(UiStyle::Ink(), 0.35f));
  // The face stops kLip short of the bottom, so a strip of the darker pill behind it shows as a
  // raised edge.
  RectTransform* face = UiStyle::Fill("Face", level, {0, UiStyle::kLip}, {0, 0});
  UiStyle::Picture(face, UiStyle::kPill, UiStyle::Ink());
  engine::Text* text = localized_labels::Fitted(
      UiStyle::Label(UiStyle::Fill("Text", face, {40, 6}, {-40, -2}), "", UiStyle::kHeadingSize, UiStyle::Paper()), "");
  // Tighter lines help two of them fit the height left for text, which is 130 less kLip and the
  // insets of 6 and 2.
  text->lineSpacing = 0.9f;
  gameplay->level = text;
}

void BuildMenu(RectTransform* hud, UIGameplay* gameplay) {
  RectTransform* menu = UiStyle::Fill("Menu", hud);
  // The menu stretches over the whole HUD. If its group blocked raycasts, it would swallow the
  // touches meant for the game and for controls beneath it.
  auto* group = menu->gameObject()->AddComponent<engine::CanvasGroup>();
  group->interactable = false;
  group->blocksRaycasts = false;
  gameplay->menu = group;
  RectTransform* hint = UiStyle::Node("Hint", menu, {0.5f, 0}, {0, 470}, {720, 120});
  UiStyle::Picture(hint, UiStyle::kPill, Color(0.04f, 0.16f, 0.36f, 0.45f));
  // Rests at y 0. The tween carries it to 10 in 0.45 s and Yoyo brings it back, so a full tap
  // takes 0.9 s and repeats without end.
  RectTransform* hand = UiStyle::Node("Hand", hint, {0, 0.5f}, {80, 0}, {96, 96});
  UiStyle::Picture(hand, "icon_touch_app", UiStyle::Paper());
  // The finger taps: a small, endless bob on real time.
  engine::tween::AnchorPosY(*hand, 10, 0.45f)
      .SetLoops(-1, engine::tween::LoopType::Yoyo)
      .SetEase(engine::tween::Ease::InOutSine)
      .SetUpdate(true);
  // Blank until the HUD sets it. The left inset of 140 keeps the words clear of the hand, whose
  // right edge is at 80 + 48 = 128.
  gameplay->holdToShootText =
      localized_labels::Fitted(UiStyle::Label(UiStyle::Fill("Text", hint, {140, 0}, {-30, 4}), "",
                                              UiStyle::kHeadingSize, UiStyle::Paper(), UiStyle::TitleFont(), false),
                               "");
}

// A round button with a caption under it.
RectTransform* SideButton(RectTransform* hud, const char* name, const char* icon, const char* caption, const char* key,
                          Style style, float y) {
  engine::Button* b = UiStyle::RoundButton(hud, name, icon, style, {1, 0.5f}, {-110, y}, 140);
  // UI nodes carry a RectTransform as their transform, which is what makes this downcast valid.
  auto* rect = static_cast<RectTransform*>(b->transform());
  // These captions stand on the world: over the white start gate, snow or a pale
  // sky white letters need a dark pill of their own as well as a deep shadow.
  RectTransform* pill = UiStyle::Node("Caption", rect, {0.5f, 0}, {0, -18}, {190, 52});
  UiStyle::Picture(pill, UiStyle::kPill, engine::Color(0.04f, 0.12f, 0.3f, 0.6f));
  engine::Text* label = UiStyle::Label(UiStyle::Fill("Text", pill, {8, 0}, {-8, 3}), caption, UiStyle::kSmallSize,
                                       UiStyle::Paper(), UiStyle::TitleFont(), true);
  label->shadowColor = engine::Color(0.05f, 0.1f, 0.25f, 0.85f);
  localized_labels::Localize(label, key);
  // Handed back inactive, with the caption as a child that appears and disappears with the button.
  // The holder of the returned rect has to switch it on.
  rect->gameObject()->SetActive(false);
  return rect;
}

void BuildSideButtons(RectTransform* hud, UIGameplay* gameplay) {
  // The three buttons stand 200 apart at 330, 130 and -70. A button is 140 high and its caption
  // reaches 44 below it, 184 in all, so a taller button or caption needs a wider step.
  RectTransform* weapons = SideButton(hud, "WeaponsButton", "icon_inventory_2", "GUNS", "guns", Style::Secondary, 330);
  Bind(weapons->GetComponent<engine::Button>(), "OnWeapons", &UIGameplay::OnWeapons, gameplay);
  RectTransform* badge = UiStyle::Node("NewWeapons", weapons, {1, 1}, {-18, -18}, {54, 54});
  UiStyle::Picture(badge, "circle", UiStyle::Red());
  UiStyle::Label(UiStyle::Fill("Mark", badge, {0, 0}, {0, 3}), "!", 40, UiStyle::Paper());
  // The badge has its own active flag under the weapons button, so it shows only when both are
  // active. Showing the button alone does not bring up the mark.
  badge->gameObject()->SetActive(false);
  gameplay->newWeaponsIcon = badge;
  gameplay->inventoryBtn = weapons;

  RectTransform* shop = SideButton(hud, "WeaponShopButton", "icon_shopping_cart", "SHOP", "shop", Style::Accent, 130);
  Bind(shop->GetComponent<engine::Button>(), "OnWeaponsShop", &UIGameplay::OnWeaponsShop, gameplay);
  gameplay->weaponShopBtn = shop;

  RectTransform* customize =
      SideButton(hud, "CustomizeButton", "icon_checkroom", "SKINS", "skins", Style::Primary, -70);
  Bind(customize->GetComponent<engine::Button>(), "OnCustomize", &UIGameplay::OnCustomize, gameplay);
  gameplay->customizeBtn = customize;
}

void BuildTopButtons(RectTransform* hud, UIGameplay* gameplay) {
  engine::Button* pause = UiStyle::RoundButton(hud, "PauseButton", "icon_pause", Style::Light, {0, 1}, {110, -110});
  Bind(pause, "OnPause", &UIGameplay::OnPause, gameplay);
  gameplay->pauseBtn = pause;
  // Settings and upgrades share the right-hand column, one above the other. Pause and settings are
  // left active, while upgrades starts hidden like the side buttons.
  engine::Button* settings =
      UiStyle::RoundButton(hud, "SettingsButton", "icon_settings", Style::Light, {1, 1}, {-110, -110});
  Bind(settings, "OnSettings", &UIGameplay::OnSettings, gameplay);
  gameplay->settingsBtn = settings;
  engine::Button* upgrades =
      UiStyle::RoundButton(hud, "UpgradesButton", "icon_upgrade", Style::Secondary, {1, 1}, {-110, -270}, 120);
  Bind(upgrades, "OnUpgrades", &UIGameplay::OnUpgrades, gameplay);
  gameplay->upgradesBtn = static_cast<RectTransform*>(upgrades->transform());
  upgrades->gameObject()->SetActive(false);
}

// An offer paid with a rewarded ad: an orange pill with the ad mark.
engine::Button* AdOffer(RectTransform* hud, const char* name, const char* text, const char* key, Vector2 anchor,
                        Vector2 position, Vector2 size) {
  // The button gets an empty caption because the label made below must leave room for the ad mark.
  // Mark and label are measured from the height: at 120 the mark is 62.4 wide and centred at 60,
  // so it ends near 91, and the label starts at 102.
  engine::Button* b = UiStyle::MakeButton(hud, name, "", Style::Accent, anchor, position, size);
  // Depends on MakeButton naming the child that carries its content "Face". The result is used as
  // a parent without a check, so a rename there has to be followed here.
  auto* face = static_cast<RectTransform*>(b->transform()->Find("Face"));
  const float icon = size.y * 0.52f;
  UiStyle::Picture(UiStyle::Node("AdMark", face, {0, 0.5f}, {size.y * 0.5f, 2}, {icon, icon}), "icon_smart_display",
                   UiStyle::Paper());
  localized_labels::Localize(UiStyle::Label(UiStyle::Fill("Label", face, {size.y * 0.85f, 0}, {-20, 4}), text,
                                            UiStyle::kBodySize, UiStyle::Paper(), UiStyle::TitleFont(), true),
                             key);
  // Inactive until the offer is made; the caller binds the click and keeps the reference.
  b->gameObject()->SetActive(false);
  return b;
}

void BuildAdOffers(RectTransform* hud, UIGameplay* gameplay) {
  engine::Button* skip = AdOffer(hud, "SkipLevelButton", "SKIP", "skip", {1, 0}, {-180, 300}, {300, 120});
  Bind(skip, "SkipLevel", &UIGameplay::SkipLevel, gameplay);
  gameplay->skipLevelButton = static_cast<RectTransform*>(skip->transform());

  // The trial card: a caption, the gun's name, and (last) the gun's picture.
  RectTransform* trial = UiStyle::Node("TrialWeaponButton", hud, {1, 0.5f}, {-140, -330}, {240, 270});
  UiStyle::Picture(trial, UiStyle::kRadiusLarge, UiStyle::Darker(UiStyle::Orange()), true);
  RectTransform* face = UiStyle::Fill("Face", trial, {0, UiStyle::kLip}, {0, 0});
  engine::Image* faceImage = UiStyle::Picture(face, UiStyle::kRadiusLarge, UiStyle::Orange());
  localized_labels::Localize(UiStyle::Label(UiStyle::Node("Caption", face, {0.5f, 1}, {0, -34}, {220, 50}), "TRY IT!",
                                            UiStyle::kSmallSize, UiStyle::Paper(), UiStyle::TitleFont(), true),
                             "try_it");
  RectTransform* ad = UiStyle::Node("Ad", face, {0.5f, 0}, {0, 40}, {200, 56});
  UiStyle::Picture(ad, UiStyle::kPill, UiStyle::Darker(UiStyle::Orange(), 0.15f));
  UiStyle::Picture(UiStyle::Node("Mark", ad, {0, 0.5f}, {34, 0}, {40, 40}), "icon_smart_display", UiStyle::Paper());
  gameplay->trialWeaponName = localized_labels::Fitted(
      UiStyle::Label(UiStyle::Fill("Name", ad, {60, 0}, {-10, 3}), "", 30, UiStyle::Paper(), UiStyle::TitleFont(), true),
      "");
  // The offered gun's own picture replaces this one when the offer is made.
  content::RegisterGunSprites();
  // Parented to the card itself and created after the face, so it is drawn over the face and is
  // the card's last child. Anything added to the card later would take that last place.
  UiStyle::Picture(UiStyle::Node("Gun", trial, {0.5f, 0.5f}, {0, 22}, {220, 110}), "icon_gun_ump", Color::White());
  auto* button = trial->gameObject()->AddComponent<engine::Button>();
  // The button covers the whole card but points at the face image, so its visual states act on the
  // face and leave the darker edge alone.
  button->targetGraphic = faceImage;
  trial->gameObject()->AddComponent<ButtonScale>()->useCutomScale = true;
  trial->gameObject()->SetActive(false);
  gameplay->trialWeaponButton = trial;
  // Collects the guns that may be offered for trial, in template order, keeping Rare and Epic ones
  // and skipping other rarities. Without resources the list stays empty and the rest of the HUD is
  // still built.
  if (GameResources* resources = Resources())
    for (const GunTemplate& g : resources->Guns)
      if (g.data.rarity == Rarity::Rare || g.data.rarity == Rarity::Epic) gameplay->trialGuns.push_back(g.data);
}

void BuildGunsList(RectTransform* hud, UIGameplay* gameplay) {
  // Starts at the hidden height that UIGameplay itself defines, so the build position and the
  // component's own idea of "hidden" cannot drift apart.
  RectTransform* list = UiStyle::Node("GunsList", hud, {0.5f, 0}, {0, UIGameplay::kGunsListHiddenY}, {900, 300});
  list->gameObject()->AddComponent<engine::CanvasGroup>()->interactable = false;
  auto* row = list->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
  // The cells keep their own width and height; the row only centres them with gaps of 24, so a few
  // guns stay together in the middle instead of spreading over the 900 units.
  row->childControlWidth = false;
  row->childControlHeight = false;
  row->childForceExpandWidth = false;
  row->spacing = 24;
  row->childAlignment = engine::TextAnchor::MiddleCenter;
  list->gameObject()->SetActive(false);
  gameplay->gunsList = list;
  // RegisterHudTemplates does not register this cell, so its own registration also has to come
  // before the HUD is built.
  gameplay->loadoutCell = engine::Prefab::Find("UILoadoutCell");
}

void BuildSlingshotHint(RectTransform* hud, UIGameplay* gameplay) {
  RectTransform* hint = UiStyle::Node("SlingshotTutorial", hud, {0.5f, 0}, {0, 760}, {600, 300});
  // The hand starts at (60, 40) and moves 150 left and 70 down in 0.8 s. Restart then jumps it
  // back instead of reversing, because a return stroke would look like a second gesture.
  RectTransform* hand = UiStyle::Node("Hand", hint, {0.5f, 0.5f}, {60, 40}, {150, 150});
  UiStyle::Picture(hand, "icon_pan_tool", UiStyle::Paper());
  // Pulled back and down, then let go: the drag the slingshot wants.
  engine::tween::AnchorPos(*hand, {-90, -30}, 0.8f)
      .SetLoops(-1, engine::tween::LoopType::Restart)
      .SetEase(engine::tween::Ease::InOutSine)
      .SetUpdate(true);
  localized_labels::Localize(
      UiStyle::Label(UiStyle::Node("Text", hint, {0.5f, 0}, {0, 20}, {600, 80}), "PULL BACK & LET GO",
                     UiStyle::kBodySize, UiStyle::Paper(), UiStyle::TitleFont(), true),
      "pull_back");
  gameplay->slingshotTutorial = hint->gameObject()->AddComponent<UISlingshotTutorial>();
  hint->gameObject()->SetActive(false);
}

// A badge with a cardboard box in it, painted once per run; one image, so its fade is the whole badge's.
const char* BoxBadgeSprite() {
  // The name doubles as the "already painted" mark: a second call finds the sprite and returns at
  // once. It points to a string literal, so the returned pointer stays valid.
  constexpr const char* kName = "box_indicator";
  if (engine::Sprites::Find(kName)) return kName;
  using P = content::SpritePainter;
  P p(128, 128);
  const Vector2 c(64, 64);
  // Later shapes cover earlier ones, so the order runs from back to front. Radii 62, 57 and 50
  // leave a dark rim 5 wide and a white ring 7 wide around the orange disc.
  p.Paint([&](Vector2 q) { return P::Circle(q, c, 62); }, Color::Hex(0x1B2233));
  p.Paint([&](Vector2 q) { return P::Circle(q, c, 57); }, Color::White());
  p.Paint([&](Vector2 q) { return P::Circle(q, c, 50); },
          [&](Vector2 q) { return P::Mix(UiStyle::Darker(UiStyle::Orange()), UiStyle::Orange(), q.y / 128); });
  const Color cardboard = Color::Hex(0xC98B4F);
  // The outline is the box's rectangle grown by 4 on each side, so it must be painted before the
  // box.
  p.Paint([&](Vector2 q) { return P::RoundRect(q, {36, 34}, {92, 90}, 6); }, P::Darker(cardboard, 0.35f));
  // The box spans y 38 to 86, so (y - 38) / 48 runs from 0 to 1 and the shade goes from plain to
  // lighter cardboard across exactly its height.
  p.Paint([&](Vector2 q) { return P::RoundRect(q, {40, 38}, {88, 86}, 4); },
          [&](Vector2 q) { return P::Mix(cardboard, P::Lighter(cardboard, 0.25f), (q.y - 38) / 48); });
  p.Paint([&](Vector2 q) { return P::RoundRect(q, {58, 38}, {70, 86}, 1); }, Color::Hex(0xE8D3A8));  // the tape
  // Registered only after the last stroke, since a registered name makes later calls skip the
  // painting.
  p.Register(kName);
  return kName;
}

// Stands at the screen's edge on the box's side while a thrown box is out of view.
void BuildBoxIndicator(RectTransform* hud) {
  RectTransform* root = UiStyle::Node("BoxIndicator", hud, {1, 0.5f}, {0, 0}, {120, 120});
  auto* indicator = root->gameObject()->AddComponent<UIBoxIndicator>();
  RectTransform* iconRect = UiStyle::Fill("Icon", root);
  indicator->icon = UiStyle::Picture(iconRect, BoxBadgeSprite(), Color::White());
  // Hidden by alpha while the object stays active, so the tracker beside it can keep running and
  // decide when to show it. White tint leaves the painted colours as they are.
  indicator->icon->color.a = 0;
  root->gameObject()->AddComponent<UIBoxTracker>()->indicator = indicator;
}

void BuildUpgrades(RectTransform* hud, UIGameplay* gameplay) {
  // Pivoted on its bottom edge and lowered by its full height of 1180, so its top edge lies on the
  // HUD's bottom edge. Position 0 would stand it fully on screen; change height and offset
  // together.
  RectTransform* sheet = UiStyle::Node("UIUpgrades", hud, {0.5f, 0}, {0, -1180}, {980, 1180}, {0.5f, 0});
  // Created before the card so that it is drawn behind it.
  UiStyle::Picture(UiStyle::Node("Shadow", sheet, {0.5f, 0.5f}, {0, -20}, {1040, 1240}), "shadow", Color(0, 0, 0, 0.3f));
  UiStyle::Picture(UiStyle::Fill("Card", sheet), UiStyle::kRadiusLarge, UiStyle::Paper(), true);
  localized_labels::Localize(UiStyle::Ribbon(sheet, "UPGRADES", 640, UiStyle::Blue()), "upgrades");
  auto* upgrades = sheet->gameObject()->AddComponent<UIUpgrades>();
  engine::Button* close = UiStyle::RoundButton(sheet, "Close", "icon_close", Style::Danger, {1, 1}, {-20, -20}, 110);
  engine::Ref<UIUpgrades> ref = upgrades;
  close->onClick->AddPersistentListener("Hide", [ref] {
    if (ref) ref->Hide();
  });
  // The insets leave 900 by 950, as wide as an upgrade row. Rows are 128 high with gaps of 14, so
  // six take 838 and fit, while seven would need 980.
  RectTransform* list = UiStyle::Fill("List", sheet, {40, 40}, {-40, -190});
  auto* column = list->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
  column->childControlHeight = false;
  column->childForceExpandHeight = false;
  column->spacing = 14;
  upgrades->list = list;
  upgrades->uiUpgradePrefab = engine::Prefab::Find("UIUpgrade");
  sheet->gameObject()->SetActive(false);
  gameplay->_upgrades = upgrades;
}

}  // namespace

void RegisterHudTemplates() {
  // The lambda makes a new, separate tree on each call, so no two rows share labels or a buy
  // listener.
  engine::Prefab::Register("UIProgressSection", [] { return BuildProgressSection(); });
  engine::Prefab::Register("UIUpgrade", [] { return BuildUpgradeRow(); });
}

UIGameplay* BuildHud(Transform* canvas) {
  RectTransform* hud = UiStyle::Fill("UIGameplay", canvas);
  auto* gameplay = hud->gameObject()->AddComponent<UIGameplay>();
  // Later siblings are drawn over earlier ones, so this order is also the stacking order. The
  // upgrades sheet comes last in order to cover the other HUD parts when it opens.
  BuildLevelLabel(hud, gameplay);
  BuildDistanceBar(hud, gameplay);
  BuildMenu(hud, gameplay);
  BuildSlingshotHint(hud, gameplay);
  BuildSideButtons(hud, gameplay);
  BuildAdOffers(hud, gameplay);
  BuildGunsList(hud, gameplay);
  BuildBoxIndicator(hud);
  BuildTopButtons(hud, gameplay);
  BuildUpgrades(hud, gameplay);
  return gameplay;
}

}  // namespace game
