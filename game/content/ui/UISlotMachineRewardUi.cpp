/*
 * Builds the slot machine's prize screen and hands its parts to a UISlotMachineReward component.
 * Previews for coins, a box skin, a gun and a character are all created up front in the same
 * central area, then hidden together so that the component can show the one that was won.
 * Backdrop, preview, titles and buttons are added in drawing order. The finished root is returned
 * inactive.
 */
#include "game/content/ui/UISlotMachineRewardUi.h"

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
#include "game/ui/screens/UISlotMachineReward.h"
#include "game/ui/screens/WatchAdButton.h"

namespace game {
namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector3;
using Style = UiStyle::ButtonStyle;

// Scale of the one-unit box mesh, also used to work out how far below the rope it hangs.
constexpr float kBoxSide = 380;  // canvas units
// From the holder at 955 a rope of 760 ends at 195. The box centre is 0.45 of a side lower, 171
// units, which puts it at 24, just above the middle.
constexpr float kRopeLength = 760;

std::shared_ptr<engine::Mesh> PlainBox() {
  return content::CachedMesh("PrizeBoxPlain", [](content::MeshKit& k) {
    // A wooden cube with a pale band across the back and the front and a strip over the top. The
    // bands are 1.02 long, so they stick out 0.01 past each end and stay visible at the edges.
    k.RoundBox({0, 0, 0}, {1, 1, 1}, 0.07f, content::palette::Wood);
    for (float z : {-0.5f, 0.5f}) k.Box({0, 0, z}, {1.02f, 0.2f, 0.03f}, Color::Hex(0xF0D7A8));
    k.Box({0, 0.5f, 0}, {0.2f, 0.03f, 1.02f}, Color::Hex(0xF0D7A8));
  });
}

// A 3D node under a rectangle, drawn by the UI's icon camera.
GameObject* PreviewNode(const char* name, RectTransform* parent, const Vector3& at, const Vector3& euler, float scale) {
  // The node is a plain object, not a rectangle. Its transform is set after parenting and in local
  // terms, so positions are in canvas units relative to the parent, and a model one unit tall
  // becomes scale units tall.
  GameObject* go = GameObject::Create(name, parent);
  go->SetLayer(engine::Layers::UI);
  go->transform()->SetLocalPosition(at);
  go->transform()->SetLocalEulerAngles(euler);
  go->transform()->SetLocalScale(Vector3(scale));
  return go;
}

// The ribbon and rarity texts start blank and are stored for the component to fill, while
// "unlocked" gets its localized wording right away. The canvas group allows the ribbon to fade
// together with its text.
void BuildTitle(UISlotMachineReward* panel, RectTransform* root) {
  RectTransform* ribbon = UiStyle::Node("TitleRibbon", root, {0.5f, 1}, {30, -420}, {820, 170});
  ribbon->gameObject()->AddComponent<engine::CanvasGroup>();
  panel->titleText = localized_labels::Fitted(UiStyle::Ribbon(ribbon, "", 820, UiStyle::Red()), "");
  panel->titleRibbon = ribbon;
  RectTransform* unlocked = UiStyle::Node("Unlocked", root, {0.5f, 1}, {0, -460}, {700, 110});
  panel->unlockedText = localized_labels::Fitted(
      UiStyle::Label(unlocked, "", UiStyle::kTitleSize, UiStyle::Paper(), UiStyle::TitleFont(), true),
      KelvoraLocalizationText::Upper("unlocked"));
  RectTransform* rarity = UiStyle::Node("Rarity", root, {0.5f, 1}, {0, -560}, {500, 90});
  panel->rarityText = localized_labels::Fitted(
      UiStyle::Label(rarity, "", UiStyle::kHeadingSize, UiStyle::Paper(), UiStyle::TitleFont(), true), "");
  screen_motion::ScaleIn(unlocked, 0.5f);
  screen_motion::ScaleIn(rarity, 0.65f);
}

void BuildCoins(UISlotMachineReward* panel, RectTransform* preview) {
  RectTransform* holder = UiStyle::Node("CoinHolder", preview, {0.5f, 0.5f}, {0, 40}, {620, 520});
  // Each entry is x, y and size. The large coin comes last so that it draws in front: it spans
  // -150 to 150 and overlaps the left coin, which spans -265 to -35.
  const float coins[][3] = {{-150, -40, 230}, {150, -40, 230}, {0, 60, 300}};
  for (const auto& c : coins)
    UiStyle::Picture(UiStyle::Node("Coin", holder, {0.5f, 0.5f}, {c[0], c[1]}, {c[2], c[2]}), "coin", Color::White());
  RectTransform* amount = UiStyle::Node("Amount", holder, {0.5f, 0}, {0, -40}, {640, 130});
  UiStyle::Picture(amount, UiStyle::kPill, Color(0.05f, 0.1f, 0.25f, 0.45f));
  panel->coinAmountText =
      localized_labels::Fitted(UiStyle::Label(UiStyle::Fill("Text", amount, {0, 0}, {0, 4}), "", UiStyle::kHeadingSize,
                                              UiStyle::Gold(), UiStyle::TitleFont(), true),
                               "");
  panel->coinHolder = holder;
}

// The skin prize hangs on a rope that drops in and sways.
void BuildBox(UISlotMachineReward* panel, RectTransform* preview) {
  // The outer holder is what gets switched on and off, and the rope holder inside it is what
  // moves. Keeping them apart lets the rope's motion run without touching visibility.
  RectTransform* holder = UiStyle::Node("BoxSkinHolder", preview, {0.5f, 0.5f}, {0, 0}, {10, 10});
  panel->boxSkinHolder = holder->gameObject();
  RectTransform* rope = UiStyle::Node("RopeHolder", holder, {0.5f, 0.5f}, {0, 955}, {10, 10});
  panel->ropeHolder = rope;
  UiStyle::Picture(UiStyle::Node("Rope", rope, {0.5f, 0.5f}, {0, 0}, {22, kRopeLength}, {0.5f, 1}), UiStyle::kPill,
                   Color::Hex(0xB88650));
  UiStyle::Picture(UiStyle::Node("Hook", rope, {0.5f, 0.5f}, {0, -kRopeLength + 20}, {90, 90}), "ring",
                   Color::Hex(0x8C96A3));
  // One full side forward keeps the tilted cube in front of the rope: its corners lie at most
  // 0.866 times 380, about 329 units, from its centre.
  GameObject* box =
      PreviewNode("Box", rope, {0, -kRopeLength - kBoxSide * 0.45f, -kBoxSide}, {-18, 32, 8}, kBoxSide);
  // The box gets its own copy of the prop material, so a change made to it does not spread to
  // other props.
  auto* renderer = engine::MeshRenderer::AddTo(*box, PlainBox(), content::PropMaterial()->Instantiate());
  panel->boxMeshRenderer = renderer;
  panel->boxMeshFilter = box->GetComponent<engine::MeshFilter>();
}

// Rays, glow and sparkles come first so that the prizes draw over them. The prize holders overlap
// around the centre, so leaving several active would show them on top of each other.
void BuildPreview(UISlotMachineReward* panel, RectTransform* root) {
  RectTransform* preview = UiStyle::Node("PreviewHolder", root, {0.5f, 0.5f}, {0, 60}, {10, 10});
  panel->previewHolder = preview;
  screen_motion::Sunburst(preview, 1500, Color(1, 1, 1, 0.16f));
  UiStyle::Picture(UiStyle::Node("Glow", preview, {0.5f, 0.5f}, {0, 0}, {1000, 1000}), "glow", Color(1, 1, 1, 0.55f));
  screen_motion::Sparkles(preview, 360, 80, 5);
  BuildCoins(panel, preview);
  BuildBox(panel, preview);
  // Guns are modelled along +Z and characters face +Z: turned to show their side and front.
  RectTransform* gun = UiStyle::Node("GunHolder", preview, {0.5f, 0.5f}, {0, 0}, {10, 10});
  // The panel receives the inner 3D node, not the rectangle around it, so a model parented there
  // inherits this turn and scale. The yaw of -105 points +Z mostly along minus X, which shows the
  // gun from its side.
  panel->gunHolder = PreviewNode("GunHolder3D", gun, {0, 0, -400}, {-12, -105, 0}, 520);
  RectTransform* character = UiStyle::Node("CharacterHolder", preview, {0.5f, 0.5f}, {0, 0}, {10, 10});
  // A yaw of 160 turns +Z almost fully round to minus Z, 20 degrees short of facing straight out.
  panel->characterHolder = PreviewNode("CharacterHolder3D", character, {0, -330, -400}, {8, 160, 0}, 290);
  // Has to follow the assignments above, because it works on the holders they store.
  panel->HideAllPreviews();
}

// Spin again is stored on the panel and gets no listener here. Claim is wired directly and not
// stored. Spin again stands 220 units above Claim and takes the secondary style, which leaves
// Claim as the primary action.
void BuildButtons(UISlotMachineReward* panel, RectTransform* root) {
  WatchAdButton* again = UiStyle::AdButton(root, "SpinAgainButton", "SPIN AGAIN", {0.5f, 0}, {0, 560},
                                           {600, UiStyle::kButtonHeight}, Style::Secondary);
  localized_labels::Localize(reward_ui::AdLabel(again), "spin_again");
  panel->spinAgainButton = again;
  engine::Button* claim = UiStyle::MakeButton(root, "ClaimButton", "CLAIM", Style::Primary, {0.5f, 0}, {0, 340},
                                              {520, UiStyle::kButtonHeight});
  localized_labels::Localize(claim, "claim");
  engine::Ref<UISlotMachineReward> ref = panel;
  claim->onClick->AddPersistentListener("ClaimButton", [ref] {
    if (ref) ref->ClaimButton();
  });
  screen_motion::Bob(static_cast<RectTransform*>(claim->transform()));
}

}  // namespace

UISlotMachineReward* BuildSlotMachineRewardUi(engine::Transform* canvas) {
  RectTransform* root = reward_ui::ScreenRoot(canvas, "UISlotMachineReward");
  auto* panel = root->gameObject()->AddComponent<UISlotMachineReward>();
  // Takes plain hex numbers for the top and bottom colours so that the four backdrops read as a
  // small table.
  auto gradient = [](const char* name, uint32_t top, uint32_t bottom) {
    return reward_ui::Backdrop(name, Color::Hex(top), Color::Hex(bottom));
  };
  panel->uncommonBgSprite = gradient("slot_bg_uncommon", 0x6EE7A8, 0x1F9E6E);
  panel->rareBgSprite = gradient("slot_bg_rare", 0x7FA8FF, 0x3F52E0);
  panel->epicBgSprite = gradient("slot_bg_epic", 0xD18BFF, 0x6A2FD0);
  // White leaves the gradient's colours unchanged, and the alpha of 0.94 lets a trace of the scene
  // show through. The sprite assigned next is the coin backdrop; the three above are kept on the
  // panel for rarities.
  panel->backgroundImage = UiStyle::Picture(UiStyle::Fill("Background", root), nullptr, Color(1, 1, 1, 0.94f));
  panel->backgroundImage->sprite = gradient("slot_bg_coins", 0xFFD86B, 0xFF8A2A);
  panel->backgroundImage->type = engine::Image::Type::Simple;  // edge to edge
  // The preview's glow and rays first, so the titles stand over them.
  BuildPreview(panel, root);
  // Needs the component but nothing from the preview; its place after BuildPreview matters for
  // drawing order alone.
  BuildTitle(panel, root);
  BuildButtons(panel, root);
  // Switched off last, when the panel's fields and the claim listener are in place.
  root->gameObject()->SetActive(false);
  return panel;
}

}  // namespace game
