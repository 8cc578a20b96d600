/*
 * Builds the panel shown after a throw, with its result rows, its coin reward and its claim
 * buttons, and returns it inactive. BuildHighscoreUi makes the root with its UIHighscore component
 * and the card, then three helpers fill the card and store the parts that change in the component.
 * Button clicks go back to that component through checked references, and the entrance and idle
 * movements are attached while building.
 */
#include "game/content/ui/UIHighscoreUi.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/UiStyle.h"
#include "game/content/ui/LocalizedLabels.h"
#include "game/content/ui/RewardUi.h"
#include "game/content/ui/ScreenMotion.h"
#include "game/ui/screens/UIHighscore.h"
#include "game/ui/screens/WatchAdButton.h"

namespace game {
namespace {

using engine::Color;
using engine::RectTransform;
using Style = UiStyle::ButtonStyle;
// Deep enough to read on the pale well, warm enough to say coins.
const Color kAmber = Color::Hex(0xA65A00);

// Takes any callable that accepts the panel by reference and keeps its own copy of it in the
// listener. The panel is looked up again at each click, and the action is dropped if it no longer
// exists.
template <class F>
void OnClick(engine::Button* button, const char* method, UIHighscore* panel, F action) {
  engine::Ref<UIHighscore> ref = panel;
  button->onClick->AddPersistentListener(method, [ref, action] {
    if (UIHighscore* p = ref.get()) action(*p);
  });
}

// The three rows that slide in: the level, "COMPLETED!" and the distance.
void BuildRows(UIHighscore* panel, RectTransform* card) {
  // The row's transform and its label are stored apart, so the panel can move the row and write
  // the text independently. The other two rows follow the same pattern.
  RectTransform* world = reward_ui::Row(card, "World", {0, 300}, {760, 120});
  panel->titleLevelText =
      localized_labels::Fitted(UiStyle::Label(world, "", UiStyle::kLogoSize * 0.6f, UiStyle::Ink()), "");
  panel->world = world;

  RectTransform* completed = reward_ui::Row(card, "Completed", {0, 185}, {520, 96});
  UiStyle::Picture(completed, UiStyle::kPill, UiStyle::Green());
  panel->completedText =
      localized_labels::Fitted(UiStyle::Label(UiStyle::Fill("Text", completed, {0, 0}, {0, 4}), "", UiStyle::kBodySize,
                                              UiStyle::Paper(), UiStyle::TitleFont(), true),
                               "");
  panel->completed = completed;

  RectTransform* best = reward_ui::Row(card, "Highscore", {0, 50}, {640, 110});
  UiStyle::Picture(best, UiStyle::kRadius, UiStyle::PaperShade());
  UiStyle::Picture(UiStyle::Node("Trophy", best, {0, 0.5f}, {70, 0}, {80, 80}), "icon_emoji_events",
                   UiStyle::Gold());
  localized_labels::Localize(UiStyle::Label(UiStyle::Node("Caption", best, {0, 0.5f}, {130, 0}, {240, 80}, {0, 0.5f}),
                                            "DISTANCE", UiStyle::kSmallSize, UiStyle::InkSoft(), UiStyle::TitleFont(),
                                            false, engine::TextAnchor::MiddleLeft),
                             "distance");
  // Anchored and pivoted on the right edge and aligned right, so a longer number grows leftwards
  // and its end stays 40 from the border.
  panel->highscoreText =
      UiStyle::Label(UiStyle::Node("Value", best, {1, 0.5f}, {-40, 2}, {300, 90}, {1, 0.5f}), "", UiStyle::kHeadingSize,
                     UiStyle::Ink(), UiStyle::TitleFont(), false, engine::TextAnchor::MiddleRight);
  panel->highscore = best;
}

// The coin reward in a well, with the multiplier badge on its corner.
void BuildReward(UIHighscore* panel, RectTransform* card) {
  RectTransform* well = UiStyle::Node("Reward", card, {0.5f, 0.5f}, {0, -135}, {560, 190});
  UiStyle::Picture(well, UiStyle::kRadiusLarge, Color::Hex(0xFFF3D6));
  panel->rewardIcon = reward_ui::GlowIcon(well, "RewardIcon", "coin", {-150, 0}, 150, Color(1, 0.8f, 0.2f, 0.6f));
  // The sparkles hang on the icon's parent, not on the icon, so scaling or fading the icon image
  // does not carry them along. This relies on GlowIcon returning an image that sits inside a
  // holder.
  screen_motion::Sparkles(static_cast<RectTransform*>(panel->rewardIcon->transform()->parent()), 100, 70);
  panel->rewardValueText =
      UiStyle::Label(UiStyle::Node("Value", well, {0.5f, 0.5f}, {70, 4}, {320, 150}), "+10", UiStyle::kTitleSize * 1.2f,
                     kAmber, UiStyle::TitleFont());

  RectTransform* banner = UiStyle::Node("MultiplierBanner", well, {1, 1}, {-10, 10}, {220, 110});
  // Dark, so the text in its tile's bright colour reads on it.
  panel->multiplierBanner = UiStyle::Picture(banner, UiStyle::kPill, UiStyle::Ink());
  // Only the banner picture becomes transparent. The multiplier label is its sibling, so its
  // visibility has to be handled separately.
  panel->multiplierBanner->color.a = 0;
  // Created after the banner so that the text is drawn over it, and set 4 units higher, at 14
  // against 10.
  RectTransform* multiplier = UiStyle::Node("Multiplier", well, {1, 1}, {-10, 14}, {220, 110});
  panel->multiplierText =
      UiStyle::Label(multiplier, "x1", UiStyle::kHeadingSize, UiStyle::Paper(), UiStyle::TitleFont());
}

void BuildButtons(UIHighscore* panel, RectTransform* card) {
  engine::Button* claim =
      UiStyle::MakeButton(card, "ClaimButton", "CLAIM", Style::Primary, {0.5f, 0}, {0, 170}, {520, UiStyle::kButtonHeight});
  localized_labels::Localize(claim, "claim");
  OnClick(claim, "Claim", panel, [](UIHighscore& p) { p.Claim(); });
  panel->claimBtn = claim;
  screen_motion::Bob(static_cast<RectTransform*>(claim->transform()));

  // Stands 30 units above the claim button's position, so the two overlap. It starts hidden while
  // claim is visible; showing both at once would stack them.
  WatchAdButton* ad = UiStyle::AdButton(card, "AdClaimButton", "", {0.5f, 0}, {0, 200}, {600, UiStyle::kButtonHeight});
  panel->claimXText = localized_labels::Fitted(reward_ui::AdLabel(ad), "");
  ad->gameObject()->SetActive(false);
  panel->adClaimBtn = ad;

  engine::Button* decline = reward_ui::TextButton(card, "NoThanks", "NO THANKS", {0.5f, 0}, {0, 60});
  localized_labels::Localize(decline, "no_thanks");
  OnClick(decline, "OnNoThanks", panel, [](UIHighscore& p) { p.OnNoThanks(); });
  screen_motion::LateNoThanks(static_cast<RectTransform*>(decline->transform()));
  // Starts inactive with its click and motion already attached, so the panel only has to activate
  // the object it keeps in noThanks.
  decline->gameObject()->SetActive(false);
  panel->noThanks = decline->gameObject();
}

}  // namespace

UIHighscore* BuildHighscoreUi(engine::Transform* canvas) {
  RectTransform* root = reward_ui::ScreenRoot(canvas, "UIHighscore");
  auto* panel = root->gameObject()->AddComponent<UIHighscore>();
  RectTransform* card = UiStyle::Card(root, "Card", {880, 1060}, {0, -40});
  localized_labels::Localize(UiStyle::Ribbon(card, "GREAT THROW!", 780, UiStyle::Orange()), "great_throw");
  screen_motion::PopIn(card);
  // The ribbon is fetched by the child name that UiStyle::Ribbon gives it, so the two must agree.
  screen_motion::DropIn(static_cast<RectTransform*>(card->Find("Ribbon")), 0.1f);
  BuildRows(panel, card);
  BuildReward(panel, card);
  BuildButtons(panel, card);
  // Switched off only once everything is in place; the caller gets a finished panel that must be
  // activated to be seen.
  root->gameObject()->SetActive(false);
  return panel;
}

}  // namespace game
