/*
 * Builds the world-completed screen: a card with the new world's badge and title, the obstacle it
 * unlocks, a row that turns hammers into coins, and the Next button. Each helper adds one block to
 * the card and stores the nodes to be filled or animated later in the UIWorldCompleted component,
 * which therefore exists before them. The order of the blocks is also the drawing order. Entrance
 * animations are attached along the way, some with autoplay off so that something else starts
 * them. The tree is returned inactive.
 */
#include "game/content/ui/UIWorldCompletedUi.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Text.h"
#include "game/content/UiStyle.h"
#include "game/content/ui/LocalizedLabels.h"
#include "game/content/ui/RewardUi.h"
#include "game/content/ui/ScreenMotion.h"
#include "game/ui/framework/UIAnimator.h"
#include "game/ui/framework/UIMoveAnim.h"
#include "game/ui/framework/UIScaleAnim.h"
#include "game/ui/screens/UIWorldCompleted.h"

namespace game {
namespace {

using engine::Color;
using engine::RectTransform;
using Style = UiStyle::ButtonStyle;

// The world badges the world table names, drawn from the icon font.
void RegisterWorldIcons() {
  // Each pair maps the sprite name the game uses to a glyph name in the icon font. A new world's
  // badge needs its pair here before it can be found by name.
  const UiStyle::NamedIcon icons[] = {{"icon_world_meadow", "grass"},         {"icon_world_desert", "wb_sunny"},
                        {"icon_world_snow", "ac_unit"},         {"icon_world_beach", "beach_access"},
                        {"icon_world_forest", "forest"},        {"icon_world_canyon", "landscape"},
                        {"icon_world_city", "location_city"},   {"icon_world_sunset", "wb_twilight"}};
  UiStyle::RegisterIcons(icons, 160);
}

// The badge of the world now entered, with a pulsing glow and the stage under it.
void BuildBadge(UIWorldCompleted* panel, RectTransform* card) {
  RectTransform* badge = UiStyle::Node("Badge", card, {0.5f, 0.5f}, {0, 250}, {300, 300});
  // The glow is 560 units wide against the badge's 300, so it spreads well beyond the plate and
  // under its neighbours.
  RectTransform* glow = UiStyle::Node("Glows", badge, {0.5f, 0.5f}, {0, 0}, {560, 560});
  UiStyle::Picture(glow, "glow", Color(1, 0.85f, 0.3f, 1));
  auto* glows = glow->gameObject()->AddComponent<engine::CanvasGroup>();
  // The glow covers much more than the badge, so it must not catch touches meant for what it
  // overlaps.
  glows->blocksRaycasts = false;
  panel->glows = glows;
  // A darker disc of the plate's size, 10 units lower, so just a rim shows beneath the plate. It
  // has to be made before the plate to lie behind it.
  UiStyle::Picture(UiStyle::Node("Lip", badge, {0.5f, 0.5f}, {0, -10}, {280, 280}), "circle",
                   UiStyle::Darker(UiStyle::SkyDeep()));
  UiStyle::Picture(UiStyle::Node("Plate", badge, {0.5f, 0.5f}, {0, 0}, {280, 280}), "circle", UiStyle::Sky());
  panel->worldIcon = UiStyle::Picture(UiStyle::Node("WorldIcon", badge, {0.5f, 0.5f}, {0, 0}, {180, 180}),
                                      "icon_world_meadow", UiStyle::Paper());
  RectTransform* stage = UiStyle::Node("Stage", badge, {0.5f, 0}, {0, -20}, {260, 70});
  panel->levelText = localized_labels::Fitted(
      UiStyle::Label(stage, "", UiStyle::kBodySize, UiStyle::Purple(), UiStyle::TitleFont()), "");

  // One timeline for the badge: the plate lands, the world's icon pops on it,
  // then the stage slides under it. Nothing else on the card waits for it.
  badge->gameObject()->AddComponent<UIAnimator>();
  // Pairs a node with its start time, so the two scale-ins share one loop. The times run 0.25 for
  // the badge, 0.5 for the icon and 0.7 for the stage below; keep them rising to keep the order.
  struct Step {
    RectTransform* rect;
    float at;
  };
  for (const Step& step : {Step{badge, 0.25f}, Step{static_cast<RectTransform*>(panel->worldIcon->transform()), 0.5f}})
    screen_motion::ScaleIn(step.rect, step.at)->autoplay = false;
  UIMoveAnim* slide = screen_motion::SlideIn(stage, 0.7f, -120);
  // Off here as for the two scale-ins, so the stage does not start by itself ahead of the badge's
  // timeline.
  slide->autoplay = false;
}

// The obstacle the new world brings: its icon and its name on a pill.
void BuildUnlock(UIWorldCompleted* panel, RectTransform* card) {
  RectTransform* unlock = UiStyle::Node("Unlock", card, {0.5f, 0.5f}, {0, -20}, {720, 190});
  UiStyle::Picture(unlock, UiStyle::kRadiusLarge, UiStyle::PaperShade());
  panel->unlockUI = unlock;
  RectTransform* plate = UiStyle::Node("IconPlate", unlock, {0, 0.5f}, {105, 0}, {150, 150});
  UiStyle::Picture(plate, "circle", UiStyle::Orange());
  // Made without a sprite: the icon depends on the world entered, so it is set through this field
  // later.
  panel->unlockIcon =
      UiStyle::Picture(UiStyle::Node("UnlockIcon", plate, {0.5f, 0.5f}, {0, 0}, {110, 110}), nullptr, UiStyle::Paper());
  // Hung from the row's right edge, the pill covers 176 to 696 of the 720 units, while the round
  // plate covers 30 to 180, so the two just meet.
  RectTransform* textBg = UiStyle::Node("UnlockTextBg", unlock, {1, 0.5f}, {-24, 0}, {520, 110}, {1, 0.5f});
  UiStyle::Picture(textBg, UiStyle::kPill, UiStyle::Darker(UiStyle::Green(), 0.25f));
  // The pill has its own group, so its background and text can fade together without touching the
  // icon plate.
  panel->unlockTextBg = textBg->gameObject()->AddComponent<engine::CanvasGroup>();
  // Wrapped: "… UNLOCKED" with a long obstacle name takes two lines in most languages.
  panel->unlockName =
      localized_labels::Fitted(UiStyle::Label(UiStyle::Fill("Text", textBg, {20, 0}, {-20, 4}), "", UiStyle::kSmallSize,
                                              UiStyle::Paper(), UiStyle::TitleFont(), true),
                               "");
  panel->unlockName->horizontalOverflow = engine::HorizontalWrapMode::Wrap;
  // Stored and not shown here: a stand-by picture the panel can put in the unlock icon.
  panel->comingSoon = engine::Sprites::Find("icon_hourglass_top");
}

// Hammers on the left fly into the coins on the right.
void BuildTransfer(UIWorldCompleted* panel, RectTransform* card) {
  RectTransform* row = UiStyle::Node("Transfer", card, {0.5f, 0.5f}, {0, -240}, {720, 170});
  // The whole row is kept as one object, so it can be switched on or off in a single call.
  panel->transfer = row->gameObject();
  // The last two members point at the panel's own Ref fields, so one loop can build both pills and
  // fill the right fields for each.
  struct Side {
    const char* name;
    const char* sprite;
    float x;
    engine::Ref<engine::RectTransform>* rect;
    engine::Ref<engine::Text>* value;
  };
  const Side sides[2] = {{"Hammers", "hammer", -210, &panel->hammers, &panel->hammersValue},
                         {"Coins", "coin", 210, &panel->coins, &panel->coinsValue}};
  for (const Side& s : sides) {
    RectTransform* pill = UiStyle::Node(s.name, row, {0.5f, 0.5f}, {s.x, 0}, {290, 130});
    UiStyle::Picture(pill, UiStyle::kPill, Color::Hex(0xFFF3D6));
    // This icon, not the pill around it, goes into the panel's hammers or coins field, so motion
    // applied to that field leaves the pill in place.
    RectTransform* icon = UiStyle::Node("Icon", pill, {0, 0.5f}, {65, 0}, {120, 120});
    UiStyle::Picture(icon, s.sprite, Color::White());
    *s.rect = icon;
    *s.value = UiStyle::Label(UiStyle::Node("Value", pill, {1, 0.5f}, {-30, 2}, {150, 110}, {1, 0.5f}), "x0",
                              UiStyle::kHeadingSize, Color::Hex(0xA65A00), UiStyle::TitleFont(), false,
                              engine::TextAnchor::MiddleRight);
  }
  // The pills end 65 units either side of the middle (210 - 145), which leaves a gap of 130 for
  // the 90-unit arrow, 20 on each side at rest.
  RectTransform* arrow = UiStyle::Node("Arrow", row, {0.5f, 0.5f}, {0, 0}, {90, 90});
  UiStyle::Picture(arrow, "icon_double_arrow", UiStyle::Orange());
  screen_motion::Nudge(arrow, {22, 0}, UiStyle::Gold());
}

}  // namespace

UIWorldCompleted* BuildWorldCompletedUi(engine::Transform* canvas) {
  // Has to run before BuildBadge, which asks for icon_world_meadow by name as the first picture.
  RegisterWorldIcons();
  RectTransform* root = reward_ui::ScreenRoot(canvas, "UIWorldCompleted");
  auto* panel = root->gameObject()->AddComponent<UIWorldCompleted>();
  RectTransform* card = UiStyle::Card(root, "Card", {900, 1280}, {0, -40});
  localized_labels::Localize(UiStyle::Ribbon(card, "NEW WORLD!", 760, UiStyle::Purple()), "new_world");
  screen_motion::PopIn(card);
  // Finds the ribbon by its node name, so it must come after the Ribbon call that adds it to the
  // card.
  screen_motion::DropIn(static_cast<RectTransform*>(card->Find("Ribbon")), 0.1f);
  // The badge and its glow first, so the level's title stands over the glow.
  BuildBadge(panel, card);
  // The title's centre is 640 - 170 = 470 units above the card's middle and the glow reaches 250 +
  // 280 = 530, so the two really overlap.
  RectTransform* worldText = UiStyle::Node("WorldText", card, {0.5f, 1}, {0, -170}, {700, 110});
  panel->worldText = localized_labels::Fitted(UiStyle::Label(worldText, "", UiStyle::kTitleSize, UiStyle::Ink()), "");
  screen_motion::ScaleIn(worldText, 0.2f);
  BuildUnlock(panel, card);
  BuildTransfer(panel, card);

  engine::Button* next = UiStyle::MakeButton(card, "NextButton", "NEXT", Style::Primary, {0.5f, 0}, {0, 150},
                                             {500, UiStyle::kButtonHeight});
  localized_labels::Localize(next, "next");
  engine::Ref<UIWorldCompleted> ref = panel;
  // The Ref is tested at click time, so the handler does nothing if the panel is gone by then.
  next->onClick->AddPersistentListener("OnNext", [ref] {
    if (ref) ref->OnNext();
  });
  // Reachable from the start (a world ended without hammers plays nothing); the first
  // coin to land pops it.
  auto* pop = next->gameObject()->AddComponent<UIScaleAnim>();
  pop->autoplay = false;
  // OutBack overshoots the final size and settles back, which gives the pop its bounce.
  pop->easing = engine::tween::Ease::OutBack;
  pop->time = 0.35f;
  panel->nextButton = pop;
  screen_motion::Bob(static_cast<RectTransform*>(next->transform()));
  root->gameObject()->SetActive(false);
  return panel;
}

}  // namespace game
