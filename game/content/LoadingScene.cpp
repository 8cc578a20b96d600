/*
 * Assembles the loading screen from code: a camera that only clears to a colour, a canvas with the
 * crate, the logo and the progress bar, and the controller that gets the bar. The order of calls
 * matters, because later siblings on a canvas draw over earlier ones, so the sky and glow come
 * first and the crate, name and bar go on top of them.
 */
#include "game/content/LoadingScene.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/PublishingContent.h"
#include "game/content/UiStyle.h"
#include "game/content/ui/LocalizedLabels.h"
#include "game/core/LoadingController.h"
#include "game/ui/framework/UISlicedProgress.h"

namespace game {
namespace {
using engine::Color;
using engine::RectTransform;

// A crate above the name: the box the game flings.
void BuildCrate(engine::Transform* parent) {
  RectTransform* crate = UiStyle::Node("Crate", parent, {0.5f, 0.5f}, {0, 420}, {300, 300});
  crate->SetLocalEulerAngles({0, 0, -8});
  UiStyle::Picture(UiStyle::Node("Shadow", crate, {0.5f, 0.5f}, {10, -22}, {340, 340}), "shadow",
                   Color(0, 0, 0, 0.25f));
  UiStyle::Picture(crate, UiStyle::kRadiusLarge, Color::Hex(0xC9782E));
  // The offsets inset the face by 22 at the sides, 30 below and 18 above, so a 300 unit crate gets
  // a 256 by 252 face and shows a thicker lip at the bottom.
  RectTransform* face = UiStyle::Fill("Face", crate, {22, 30}, {-22, -18});
  UiStyle::Picture(face, UiStyle::kRadius, Color::Hex(0xF0A04B));
  // Two braces across the face, as on a shipping crate.
  for (float angle : {45.0f, -45.0f}) {
    // At 45 degrees a 290 by 34 bar reaches about 115 units from the centre on each axis, which
    // keeps its ends inside the face's half size of 126.
    RectTransform* brace = UiStyle::Node("Brace", face, {0.5f, 0.5f}, {0, 0}, {290, 34});
    brace->SetLocalEulerAngles({0, 0, angle});
    UiStyle::Picture(brace, UiStyle::kRadiusSmall, Color::Hex(0xD7863A));
  }
  UiStyle::Picture(UiStyle::Node("Nail", face, {0.5f, 0.5f}, {0, 0}, {44, 44}), "circle", Color::Hex(0xC9782E));
}

void BuildLogo(engine::Transform* parent) {
  RectTransform* logo = UiStyle::Node("Logo", parent, {0.5f, 0.5f}, {0, 110}, {1040, 260});
  // A deep shadow and a dark outline make the name read like a toy's logo.
  UiStyle::Label(UiStyle::Fill("Depth", logo, {0, -22}, {0, -22}), "BOXFLING", UiStyle::kLogoSize,
                 Color::Hex(0x123D7A, 0.55f));
  UiStyle::Label(UiStyle::Fill("Rim", logo, {0, -8}, {0, -8}), "BOXFLING", UiStyle::kLogoSize, Color::Hex(0x1C5BB0));
  // The colour tags take no room in the line, so these letters cover the two copies beneath
  // exactly. A change to the text or size has to be made in all three labels.
  UiStyle::Label(UiStyle::Fill("Name", logo), "<color=#FFC93C>BOX</color>FLING", UiStyle::kLogoSize,
                 UiStyle::Paper());
}

}  // namespace

void BuildLoadingScene() {
  engine::GameObject* cameraGo = engine::GameObject::Create("Main Camera");
  cameraGo->tag = "MainCamera";
  auto* camera = cameraGo->AddComponent<engine::Camera>();
  camera->clearFlags = engine::CameraClearFlags::SolidColor;
  camera->backgroundColor = UiStyle::SkyDeep();
  // No layer is drawn, so the camera only supplies the background colour.
  camera->cullingMask = engine::LayerMask::Nothing();

  engine::GameObject* canvasGo = engine::GameObject::CreateWith<RectTransform>("LoadingCanvas");
  canvasGo->AddComponent<engine::Canvas>();
  canvasGo->AddComponent<engine::CanvasScaler>()->matchWidthOrHeight = 0.5f;
  engine::Transform* root = canvasGo->transform();

  UiStyle::Picture(UiStyle::Fill("Sky", root), "gradient", UiStyle::Sky());
  UiStyle::Picture(UiStyle::Node("Glow", root, {0.5f, 0.5f}, {0, 260}, {1500, 1500}), "glow", Color(1, 1, 1, 0.35f));
  BuildCrate(root);
  BuildLogo(root);

  UISlicedProgress* progress =
      UiStyle::ProgressBar(root, "ProgressBar", {0.5f, 0}, {0, 360}, {760, 84}, Color(1, 1, 1, 0.9f), UiStyle::Green());
  localized_labels::Localize(
      UiStyle::Label(UiStyle::Node("Loading", root, {0.5f, 0}, {0, 250}, {760, 80}), "LOADING...", UiStyle::kBodySize,
                     UiStyle::Paper(), UiStyle::TitleFont(), true),
      "loading");

  auto* controller = engine::GameObject::Create("LoadingController")->AddComponent<LoadingController>();
  // The bar is assigned after AddComponent returns, so code that runs inside that call sees the
  // field before this assignment.
  controller->fill_image = progress;
  // The ads part asks for consent while this scene is up, so the popup stands here.
  BuildGdprPopup();
}

}  // namespace game
