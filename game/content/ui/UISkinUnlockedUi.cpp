/*
 * Builds the full-screen skin reward and fills in the UISkinUnlocked component that runs it. The
 * backdrop goes in first, then the preview with the hanging box, the two ribbons and the buttons,
 * because later siblings draw over earlier ones. Pieces that change during the reward are stored
 * on the component, and the ones for its later stages start inactive. The root itself is switched
 * off at the end.
 */
#include "game/content/ui/UISkinUnlockedUi.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Text.h"
#include "game/content/PropMeshes.h"
#include "game/content/UiStyle.h"
#include "game/content/ui/LocalizedLabels.h"
#include "game/content/ui/RewardUi.h"
#include "game/content/ui/ScreenMotion.h"
#include "game/ui/framework/EmptyUIRect.h"
#include "game/ui/screens/UISkinUnlocked.h"
#include "game/ui/screens/WatchAdButton.h"

namespace game {
namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;
using Style = UiStyle::ButtonStyle;

// The box mesh is one unit wide, so this serves both as its scale and as the measure for its
// offsets.
constexpr float kBoxSide = 300;  // canvas units
// The rope holder sits 955 above the preview's centre. The rope therefore ends at 155, and the box
// centre, 135 lower, lands at 20, close to the middle.
constexpr float kRopeLength = 800;

// Shared by "no thanks" and OK, which both just close the panel. The listener keeps a Ref and does
// nothing if it is empty.
void BindHide(engine::Button* button, UISkinUnlocked* panel) {
  engine::Ref<UISkinUnlocked> ref = panel;
  button->onClick->AddPersistentListener("Hide", [ref] {
    if (ref) ref->Hide();
  });
}

// The preview is drawn unlit, so each face carries its own shade: lit top, mid
// front, darker side.
void ShadedCube(content::MeshKit& k, const Color& c, float radius) {
  // The whole cube gets the side shade first, then thin slabs cover the top and the front. A slab
  // 0.02 thick centred on the face at 0.5 reaches 0.51, so it stands clear of the cube, and its
  // width of 0.9 leaves the rounded edges showing. The min stops a brightened channel at 1: 0.9
  // times 1.15 would be 1.035.
  k.RoundBox({0, 0, 0}, {1, 1, 1}, radius, UiStyle::Darker(c, 0.3f));
  k.Box({0, 0.5f, 0}, {0.9f, 0.02f, 0.9f}, Color(std::min(1.0f, c.r * 1.15f), std::min(1.0f, c.g * 1.15f),
                                                  std::min(1.0f, c.b * 1.15f), 1));
  k.Box({0, 0, -0.5f}, {0.9f, 0.9f, 0.02f}, c);
}

// The box shown before a skin dresses it.
std::shared_ptr<engine::Mesh> PlainBox() {
  // The name identifies the mesh in the cache, so a different shape needs a different name.
  return content::CachedMesh("SkinPreviewPlain", [](content::MeshKit& k) {
    ShadedCube(k, Color::Hex(0xD9A066), 0.08f);
    // The tape strips reach 0.525, above the shade slabs' 0.51, so the two surfaces do not
    // coincide and flicker.
    k.Box({0, 0.515f, 0}, {0.96f, 0.02f, 0.2f}, Color::Hex(0xF3DDB0));
    k.Box({0, 0.05f, -0.515f}, {0.2f, 0.98f, 0.02f}, Color::Hex(0xE8C892));
  });
}

// Both ribbons come from here and so share one position and size; "UNLOCKED!" appears exactly
// where "NEW SKIN!" stood.
RectTransform* TitleRibbon(RectTransform* parent, const char* name, const char* title, const Color& color) {
  RectTransform* holder = UiStyle::Node(name, parent, {0.5f, 1}, {30, -430}, {820, 170});
  UiStyle::Ribbon(holder, title, 820, color);
  return holder;
}

// Layers run from back to front: rays, glow, sparkles, then rope and box. The rarity pill is a
// child of the root, not of the preview holder, so moving or scaling the holder leaves it in
// place.
void BuildPreview(UISkinUnlocked* panel, RectTransform* root) {
  RectTransform* preview = UiStyle::Node("PreviewHolder", root, {0.5f, 0.5f}, {0, 0}, {10, 10});
  panel->previewHolder = preview;
  screen_motion::Sunburst(preview, 1500, Color(1, 1, 1, 0.16f));
  RectTransform* glow = UiStyle::Node("Glow", preview, {0.5f, 0.5f}, {0, 40}, {980, 980});
  UiStyle::Picture(glow, "glow", Color(1, 1, 1, 0.55f));
  screen_motion::Sparkles(preview, 340, 80, 5);

  // Rope, hook and box are children of this small node at the rope's top. Moving or turning it
  // carries them together, swinging about that point.
  RectTransform* rope = UiStyle::Node("RopeHolder", preview, {0.5f, 0.5f}, {0, 955}, {10, 10});
  panel->ropeHolder = rope;
  UiStyle::Picture(UiStyle::Node("Rope", rope, {0.5f, 0.5f}, {0, 0}, {22, kRopeLength}, {0.5f, 1}), UiStyle::kPill,
                   Color::Hex(0xB88650));
  RectTransform* hook = UiStyle::Node("Hook", rope, {0.5f, 0.5f}, {0, -kRopeLength + 20}, {90, 90});
  UiStyle::Picture(hook, "ring", Color::Hex(0x8C96A3));

  GameObject* box = GameObject::Create("Box", rope);
  box->SetLayer(engine::Layers::UI);
  // Pulled forward by a full side. A turned cube's corner is at most 0.866 of a side from its
  // centre, 260 of 300 units, so no corner reaches back into the rope's plane.
  box->transform()->SetLocalPosition({0, -kRopeLength - kBoxSide * 0.45f, -kBoxSide});
  box->transform()->SetLocalEulerAngles({-18, 32, 8});
  box->transform()->SetLocalScale(Vector3(kBoxSide));
  // AddTo also leaves a MeshFilter on the box, which is fetched just below. The panel keeps both,
  // since a new skin may need another mesh as well as another material.
  auto* renderer = engine::MeshRenderer::AddTo(*box, PlainBox(), content::PropMaterial());
  panel->boxMeshRenderer = renderer;
  panel->boxMeshFilter = box->GetComponent<engine::MeshFilter>();

  RectTransform* rarity = UiStyle::Node("Rarity", root, {0.5f, 0.5f}, {0, -320}, {360, 96});
  UiStyle::Picture(rarity, UiStyle::kPill, Color(0.05f, 0.1f, 0.25f, 0.45f));
  panel->rarityText = localized_labels::Fitted(
      UiStyle::Label(UiStyle::Fill("Text", rarity, {0, 0}, {0, 3}), "", UiStyle::kBodySize, UiStyle::Gold()), "");
  screen_motion::ScaleIn(rarity, 0.6f);
}

// The ad button and OK share the same spot, 470 above the bottom edge, so they are meant to take
// turns. OK and "no thanks" start inactive, which leaves the ad button as the one visible at
// first.
void BuildButtons(UISkinUnlocked* panel, RectTransform* root) {
  WatchAdButton* ad = UiStyle::AdButton(root, "WatchAdButton", "CLAIM", {0.5f, 0}, {0, 470}, {560, 170});
  localized_labels::Localize(reward_ui::AdLabel(ad), "claim");
  panel->watchAdBtn = ad;

  RectTransform* noThanks = UiStyle::Node("NoThanksButton", root, {0.5f, 0}, {0, 300}, {420, 100});
  localized_labels::Localize(UiStyle::Label(noThanks, "NO THANKS", UiStyle::kBodySize, UiStyle::Paper(), UiStyle::TitleFont(), true),
                             "no_thanks");
  UiStyle::Fill("Hit", noThanks)->gameObject()->AddComponent<EmptyUIRect>();
  auto* noThanksButton = noThanks->gameObject()->AddComponent<engine::Button>();
  BindHide(noThanksButton, panel);
  screen_motion::LateNoThanks(noThanks);
  noThanks->gameObject()->SetActive(false);
  panel->noThanksBtn = noThanks->gameObject();

  engine::Button* ok = UiStyle::MakeButton(root, "OkButton", "OK", Style::Primary, {0.5f, 0}, {0, 470}, {460, 170});
  localized_labels::Localize(ok, "ok");
  BindHide(ok, panel);
  screen_motion::GrowThenPulse(static_cast<RectTransform*>(ok->transform()), 0.2f);
  ok->gameObject()->SetActive(false);
  panel->okBtn = ok->gameObject();
}

}  // namespace

UISkinUnlocked* BuildSkinUnlockedUi(engine::Transform* canvas) {
  RectTransform* root = UiStyle::Fill("UISkinUnlocked", canvas);
  auto* panel = root->gameObject()->AddComponent<UISkinUnlocked>();

  // The whole panel is one big button that acts as the ad button.
  UiStyle::Picture(root, nullptr, UiStyle::Dim(), true);
  // The button is stored without a listener; no click action is attached to it here.
  panel->panelAsButton = root->gameObject()->AddComponent<engine::Button>();
  // These three are kept for later use, while the image below starts with the "special" backdrop.
  panel->uncommonBgSprite = reward_ui::Backdrop("skin_bg_uncommon", Color::Hex(0x5FD6FF), Color::Hex(0x2A7FE0));
  panel->rareBgSprite = reward_ui::Backdrop("skin_bg_rare", Color::Hex(0x7FA8FF), Color::Hex(0x3F52E0));
  panel->epicBgSprite = reward_ui::Backdrop("skin_bg_epic", Color::Hex(0xD18BFF), Color::Hex(0x6A2FD0));
  // An opaque colour under the gradient, so a fading gradient reveals blue instead of whatever
  // lies behind the panel.
  UiStyle::Picture(UiStyle::Fill("Base", root), nullptr, Color::Hex(0x2A7FE0));
  RectTransform* bg = UiStyle::Fill("GradientBg", root);
  panel->gradientBg = UiStyle::Picture(bg, nullptr, Color::White());
  panel->gradientBg->sprite = reward_ui::Backdrop("skin_bg_special", Color::Hex(0xFFD86B), Color::Hex(0xFF8A2A));

  BuildPreview(panel, root);  // under the title, so the rope runs behind it
  RectTransform* title = TitleRibbon(root, "TitleRibbon", "NEW SKIN!", UiStyle::Purple());
  localized_labels::Localize(title, "new_skin");
  // The group lets the ribbon and its text fade as one.
  title->gameObject()->AddComponent<engine::CanvasGroup>();
  panel->titleRibbon = title;
  RectTransform* unlocked = TitleRibbon(root, "UnlockedTitleRibbon", "UNLOCKED!", UiStyle::Green());
  localized_labels::Localize(unlocked, "unlocked");
  screen_motion::ScaleIn(unlocked, 0, 0.35f);
  unlocked->gameObject()->SetActive(false);
  panel->unlockedTitleRibbon = unlocked->gameObject();

  BuildButtons(panel, root);
  // Deactivated after every reference is set, so the caller receives a complete but hidden panel.
  root->gameObject()->SetActive(false);
  return panel;
}

}  // namespace game
