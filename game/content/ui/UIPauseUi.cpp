/*
 * Assembles the pause popup under the given canvas and returns its UIPause component. PopupScreen
 * supplies the frame, title and close button, and IconButton adds the three actions to the card.
 * Clicks reach the component through listeners that hold a Ref and test it before calling. The
 * screen is handed back inactive, so it stays hidden until something activates it.
 */
#include "game/content/ui/UIPauseUi.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/UiStyle.h"
#include "game/content/ui/LocalizedLabels.h"
#include "game/ui/framework/BackButton.h"
#include "game/ui/screens/UIPause.h"

namespace game {
namespace {

using engine::Ref;
using Style = UiStyle::ButtonStyle;

// A wide button with an icon before its label.
engine::Button* IconButton(engine::RectTransform* card, const char* name, const char* text, const char* key,
                           const char* icon, Style style, float y) {
  // y counts down from the card's top edge. The callers pass -320, -500 and -680, a step of 180,
  // so the 150-high buttons leave gaps of 30.
  engine::Button* button = UiStyle::MakeButton(card, name, text, style, {0.5f, 1}, {0, y}, {620, 150});
  localized_labels::Localize(button, key);
  // Find may give null; the label shift and the icon are then skipped and the plain button is
  // still returned.
  auto* face = static_cast<engine::RectTransform*>(button->transform()->Find("Face"));
  if (auto* label = face ? face->Find("Label") : nullptr) {
    auto* rect = static_cast<engine::RectTransform*>(label);
    rect->SetOffsetMin({150, 0});  // clear of the icon, which ends at 138
  }
  if (face) UiStyle::Picture(UiStyle::Node("Icon", face, {0, 0.5f}, {96, 2}, {84, 84}), icon, UiStyle::Paper());
  return button;
}

}  // namespace

UIPause* BuildPauseScreen(engine::Transform* canvas) {
  UiStyle::Screen screen = UiStyle::PopupScreen(canvas, "UIPause", "PAUSED", {820, 860}, UiStyle::Blue());
  localized_labels::Localize(screen.title, "paused");
  screen.root->AddComponent<engine::CanvasGroup>();
  auto* pause = screen.root->AddComponent<UIPause>();
  Ref<UIPause> ref = pause;
  screen.close->onClick->AddPersistentListener("Hide", [ref] {
    if (ref) ref->Hide();
  });
  // BackButton is pointed at the close button, so going back runs the same Hide listener.
  screen.root->AddComponent<BackButton>()->buttonToCall = screen.close;

  localized_labels::Localize(UiStyle::Label(UiStyle::Node("Hint", screen.card, {0.5f, 1}, {0, -180}, {700, 80}),
                                            "Take a breather!", UiStyle::kBodySize, UiStyle::InkSoft(),
                                            UiStyle::BodyFont()),
                             "take_a_breather", TextTransformation::AsIs);
  IconButton(screen.card, "Resume", "RESUME", "resume", "icon_play_arrow", Style::Primary, -320)
      ->onClick->AddPersistentListener("Hide", [ref] {
        if (ref) ref->Hide();
      });
  IconButton(screen.card, "Settings", "SETTINGS", "settings", "icon_settings", Style::Secondary, -500)
      ->onClick->AddPersistentListener("OnSettings", [ref] {
        if (ref) ref->OnSettings();
      });
  // The node and its listener are named for exit while the label reads RESTART; the click goes to
  // OnExit.
  IconButton(screen.card, "Exit", "RESTART", "restart", "icon_replay", Style::Danger, -680)
      ->onClick->AddPersistentListener("OnExit", [ref] {
        if (ref) ref->OnExit();
      });
  screen.root->SetActive(false);
  return pause;
}

}  // namespace game
