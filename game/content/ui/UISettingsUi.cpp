/*
 * Builds the settings popup and connects it to a UISettings component. ToggleRow makes a whole row
 * clickable and SwitchLooks draws both states of its switch; the row objects are stored on the
 * component so that it can reach them later. Listeners hold a Ref to the component and test it
 * before calling. Entrance motions are attached while the tree is built, and the root is
 * deactivated last.
 */
#include "game/content/ui/UISettingsUi.h"

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/UiStyle.h"
#include "game/content/ui/LocalizedLabels.h"
#include "game/content/ui/ScreenMotion.h"
#include "game/ui/framework/BackButton.h"
#include "game/ui/framework/ButtonScale.h"
#include "game/ui/screens/UISettings.h"

namespace game {
namespace {

using engine::Color;
using engine::RectTransform;
using engine::Ref;

// The switch's two looks: a green track with the knob right, a grey one with it left.
void SwitchLooks(RectTransform* row) {
  // Both looks fill the same track and are left active here, so showing a state means hiding the
  // other look.
  RectTransform* track = UiStyle::Node("Switch", row, {1, 0.5f}, {-120, 0}, {180, 96});
  // Counting down from 1 makes "On" the first child of the track and "Off" the second.
  for (int on = 1; on >= 0; --on) {
    RectTransform* look = UiStyle::Fill(on ? "On" : "Off", track);
    const Color face = on ? UiStyle::Darker(UiStyle::Green(), 0.2f) : Color::Hex(0x8E9AAF);
    // The look is painted in a darker shade and the face above starts 6 units higher, which leaves
    // a dark lip along the bottom edge.
    UiStyle::Picture(look, UiStyle::kPill, UiStyle::Darker(face, 0.15f));
    UiStyle::Picture(UiStyle::Fill("Track", look, {0, 6}, {0, 0}), UiStyle::kPill, face);
    // The knob is anchored to the side it rests on. In the 180-wide track its centre is at 134 for
    // on and 46 for off, and its radius of 38 leaves 8 units to the end.
    RectTransform* knob = UiStyle::Node("Knob", look, {on ? 1.0f : 0.0f, 0.5f}, {on ? -46.0f : 46.0f, 3}, {76, 76});
    UiStyle::Picture(knob, "circle", UiStyle::Paper());
    // The word takes the room the knob leaves free: 18 to 96 for on, where the knob starts at 96,
    // and 84 to 162 for off, where the knob ends at 84.
    localized_labels::Localize(
        UiStyle::Label(UiStyle::Fill("Text", look, on ? engine::Vector2(18, 0) : engine::Vector2(84, 0),
                                     on ? engine::Vector2(-84, 3) : engine::Vector2(-18, 3)),
                       on ? "ON" : "OFF", UiStyle::kSmallSize - 6, UiStyle::Paper(), UiStyle::TitleFont(), true),
        on ? "on" : "off");
  }
}

// One row: icon and label (first child), then the switch (second child).
engine::GameObject* ToggleRow(RectTransform* card, const char* name, const char* label, const char* key,
                              const char* icon, float y, std::function<void()> onClick) {
  // Rows are 140 high and the callers place them 170 apart, so 30 units stay free between them.
  RectTransform* row = UiStyle::Node(name, card, {0.5f, 1}, {0, y}, {700, 140});
  RectTransform* info = UiStyle::Fill("Info", row);
  UiStyle::Picture(info, UiStyle::kRadius, UiStyle::PaperShade());
  RectTransform* badge = UiStyle::Node("Badge", info, {0, 0.5f}, {80, 0}, {100, 100});
  UiStyle::Picture(badge, "circle", UiStyle::Blue());
  UiStyle::Picture(UiStyle::Fill("Icon", badge, {18, 18}, {-18, -18}), icon, UiStyle::Paper());
  // The right inset of 230 keeps the text off the switch, which covers 30 to 210 units from the
  // row's right edge.
  localized_labels::Localize(UiStyle::Label(UiStyle::Fill("Label", info, {150, 0}, {-230, 4}), label, UiStyle::kBodySize,
                                            UiStyle::Ink(), UiStyle::TitleFont(), false, engine::TextAnchor::MiddleLeft),
                             key);
  SwitchLooks(row);
  // A fully clear picture gives the row a graphic of its own for the button without changing how
  // it looks.
  UiStyle::Picture(row, nullptr, Color::Clear(), true);
  auto* button = row->gameObject()->AddComponent<engine::Button>();
  // With no transition the button never tints or swaps that graphic; ButtonScale is added
  // alongside it.
  button->transition = engine::Selectable::Transition::None;
  row->gameObject()->AddComponent<ButtonScale>()->useCutomScale = true;
  button->onClick->AddPersistentListener(name, std::move(onClick));
  screen_motion::StaggeredIn(row, 0.05f);
  return row->gameObject();
}

}  // namespace

UISettings* BuildSettingsScreen(engine::Transform* canvas) {
  UiStyle::Screen screen = UiStyle::PopupScreen(canvas, "UISettings", "SETTINGS", {860, 1000}, UiStyle::Blue());
  localized_labels::Localize(screen.title, "settings");
  auto* settings = screen.root->AddComponent<UISettings>();
  Ref<UISettings> ref = settings;
  screen.close->onClick->AddPersistentListener("Exit", [ref] {
    if (ref) ref->Exit();
  });
  screen.root->AddComponent<BackButton>()->buttonToCall = screen.close;

  settings->soundsToggle = ToggleRow(screen.card, "OnSounds", "SOUNDS", "sounds", "icon_volume_up", -200, [ref] {
    if (ref) ref->OnSounds();
  });
  settings->musicToggle = ToggleRow(screen.card, "OnMusic", "MUSIC", "music", "icon_music_note", -370, [ref] {
    if (ref) ref->OnMusic();
  });
  settings->hapticToggle = ToggleRow(screen.card, "OnHaptic", "VIBRATION", "vibration", "icon_vibration", -540, [ref] {
    if (ref) ref->OnHaptic();
  });
  engine::Button* privacy = UiStyle::MakeButton(screen.card, "Privacy", "PRIVACY", UiStyle::ButtonStyle::Secondary,
                                                {0.5f, 1}, {0, -740}, {520, 140});
  localized_labels::Localize(privacy, "privacy");
  privacy->onClick->AddPersistentListener("OnWithdraw", [ref] {
    if (ref) ref->OnWithdraw();
  });
  screen_motion::StaggeredIn(static_cast<RectTransform*>(privacy->transform()), 0.05f);
  screen_motion::PopIn(screen.card);
  // The ribbon is looked up by name, so this depends on PopupScreen giving the card a child called
  // "Ribbon".
  screen_motion::DropIn(static_cast<RectTransform*>(screen.card->Find("Ribbon")), 0.1f);
  // AsIs keeps the sentence in mixed case; the upper-case labels above leave that argument out.
  localized_labels::Localize(UiStyle::Label(UiStyle::Node("Version", screen.card, {0.5f, 0}, {0, 70}, {700, 60}),
                                            "Thanks for playing!", UiStyle::kSmallSize, UiStyle::InkSoft(),
                                            UiStyle::BodyFont()),
                             "thanks_for_playing", TextTransformation::AsIs);
  screen.root->SetActive(false);
  return settings;
}

}  // namespace game
