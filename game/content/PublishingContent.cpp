/*
 * Builds the consent popup as its own canvas, with a backdrop and a card, or hands back the popup
 * that has already been adopted. BuildGdprPopup adds the GdprPopup component before the card,
 * because the card's accept button needs it as the target of its click. Each text starts with its
 * English words and is then given a localisation key. A newly built tree is switched off last,
 * once it is complete.
 */
#include "game/content/PublishingContent.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/UiStyle.h"
#include "game/content/ui/LocalizedLabels.h"
#include "game/publishing/GdprPopup.h"

namespace game {
namespace {
using engine::RectTransform;

// Above the game's screens and the fader: nothing may cover the question.
constexpr int kPopupSortingOrder = 2000;

constexpr const char* kTitle = "YOUR PRIVACY";
constexpr const char* kBody =
    "We and our partners use your device's identifiers to show you personalised ads, measure how they "
    "perform and keep the game free.\n\nBy tapping <b>ACCEPT</b> you agree to this processing of your data "
    "for advertising. You can review your choice at any time in the settings.";
constexpr const char* kAccept = "ACCEPT";

void BuildCard(engine::Transform* root, GdprPopup* popup) {
  RectTransform* card = UiStyle::Card(root, "Card", {900, 1060}, {0, -40});
  localized_labels::Localize(UiStyle::Ribbon(card, kTitle, 820, UiStyle::Blue()), "gdpr_title");
  RectTransform* shield = UiStyle::Node("Shield", card, {0.5f, 1}, {0, -240}, {180, 180});
  UiStyle::Picture(shield, "circle", UiStyle::Blue());
  UiStyle::Picture(UiStyle::Node("Icon", shield, {0.5f, 0.5f}, {0, 0}, {120, 120}), "icon_verified_user",
                   UiStyle::Paper());
  RectTransform* bodyRect = UiStyle::Node("Body", card, {0.5f, 0.5f}, {0, -40}, {760, 420});
  engine::Text* body = UiStyle::Label(bodyRect, kBody, UiStyle::kSmallSize, UiStyle::Ink(), UiStyle::BodyFont());
  body->horizontalOverflow = engine::HorizontalWrapMode::Wrap;
  body->lineSpacing = 1.15f;
  // The body passes AsIs because it holds mixed-case sentences and a bold tag; the title and the
  // button use the default transformation.
  localized_labels::Localize(body, "gdpr_body", TextTransformation::AsIs);
  engine::Button* accept = UiStyle::MakeButton(card, "Accept", kAccept, UiStyle::ButtonStyle::Primary, {0.5f, 0},
                                               {0, 150}, {600, UiStyle::kButtonHeight});
  localized_labels::Localize(accept, "gdpr_accept");
  // The handler keeps a Ref and tests it before the call, so a tap does nothing once the Ref is
  // empty.
  engine::Ref<GdprPopup> ref = popup;
  accept->onClick->AddPersistentListener("ClickAccept", [ref] {
    if (ref) ref->ClickAccept();
  });
}

}  // namespace

engine::GameObject* BuildGdprPopup() {
  // An adopted popup comes back as it stands, shown or hidden, and no second canvas is made.
  if (GdprPopup* adopted = GdprPopup::instance().get()) return adopted->gameObject();
  engine::GameObject* go = engine::GameObject::CreateWith<RectTransform>("GdprPopup");
  go->AddComponent<engine::Canvas>()->sortingOrder = kPopupSortingOrder;
  go->AddComponent<engine::CanvasScaler>()->matchWidthOrHeight = 0.5f;
  auto* popup = go->AddComponent<GdprPopup>();
  RectTransform* backdrop = UiStyle::Fill("Backdrop", go->transform());
  UiStyle::Picture(backdrop, nullptr, UiStyle::Dim(), true);  // takes the touches meant for the game below
  BuildCard(go->transform(), popup);
  go->SetActive(false);
  return go;
}

}  // namespace game
