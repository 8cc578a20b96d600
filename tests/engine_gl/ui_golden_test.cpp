/*
 * Builds one reward screen out of small helpers and compares the rendered frame with a stored
 * image. Node places a RectTransform, Picture and Label add an Image or a Text to such a node, and
 * CurrencyPill combines them. Creation order matters where elements overlap, since later siblings
 * are drawn over earlier ones. A change to any position, colour or text here can change the
 * picture and so needs a new golden.
 */
#include <gtest/gtest.h>

#include <string>

#include "GlHarness.h"
#include "GoldenImage.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Font.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Text.h"

namespace {
using namespace engine;

// Both anchors are set to the same point, so `size` is the real size and `pos` is the offset from
// that point of the parent to the node's pivot. The cast holds because the object is created with
// a RectTransform as its transform.
RectTransform* Node(const std::string& name, Transform* parent, Vector2 anchor, Vector2 pos, Vector2 size,
                    Vector2 pivot = {0.5f, 0.5f}) {
  auto* rt = static_cast<RectTransform*>(GameObject::CreateWith<RectTransform>(name, parent)->transform());
  rt->SetAnchors(anchor, anchor);
  rt->SetPivot(pivot);
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(pos);
  return rt;
}

Image* Picture(const std::string& name, Transform* parent, Vector2 anchor, Vector2 pos, Vector2 size,
               const char* sprite, uint32_t rgb, float alpha = 1, bool sliced = false) {
  Image* img = Node(name, parent, anchor, pos, size)->gameObject()->AddComponent<Image>();
  img->sprite = sprite ? Sprites::Find(sprite) : nullptr;
  img->color = Color::Hex(rgb, alpha);
  if (sliced) img->type = Image::Type::Sliced;
  return img;
}

Text* Label(const std::string& name, Transform* parent, Vector2 anchor, Vector2 pos, Vector2 size,
            const std::string& text, float fontSize, uint32_t rgb, const char* font = "Lato-Black",
            TextAnchor align = TextAnchor::MiddleCenter) {
  Text* t = Node(name, parent, anchor, pos, size)->gameObject()->AddComponent<Text>();
  t->text = text;
  t->fontSize = fontSize;
  t->font = Font::Get(font);
  t->color = Color::Hex(rgb);
  t->alignment = align;
  return t;
}

// `x` is measured from the top centre of the parent. The icon's centre lies 55 from the left end,
// half the pill's 110 height, so it sits on the round cap; at 120 it sticks out 5 units above and
// below.
RectTransform* CurrencyPill(Transform* parent, float x, const char* icon, const std::string& value) {
  Image* pill = Picture("Currency", parent, {0.5f, 1}, {x, -110}, {330, 110}, "pill", 0x0B3C6E, 0.35f, true);
  Picture("Icon", pill->transform(), {0, 0.5f}, {55, 0}, {120, 120}, icon, 0xFFFFFF);
  Label("Value", pill->transform(), {0.5f, 0.5f}, {40, 0}, {220, 100}, value, 64, 0xFFFFFF);
  return pill->rectTransform();
}

// A reward screen as the game's screens are built: panel, ribbon, stars,
// progress bar, rich text with an inline icon, buttons and a currency bar.
void BuildSampleScreen() {
  GameObject* camGo = GameObject::Create("Main Camera");
  camGo->tag = "MainCamera";
  auto* cam = camGo->AddComponent<Camera>();
  cam->clearFlags = CameraClearFlags::SolidColor;
  cam->backgroundColor = Color::Hex(0x2B7BD6);

  GameObject* canvasGo = GameObject::CreateWith<RectTransform>("Canvas");
  canvasGo->AddComponent<Canvas>();
  canvasGo->AddComponent<CanvasScaler>();
  Transform* root = canvasGo->transform();

  Image* bg = Picture("Background", root, {0.5f, 0.5f}, {0, 0}, {0, 0}, "gradient", 0x58B8FF);
  // Stretch takes the size from the canvas, which is why the picture is created with a size of
  // zero.
  bg->rectTransform()->Stretch();

  CurrencyPill(root, -200, "coin", "1,250");
  CurrencyPill(root, 170, "hammer", "36");
  Image* settings = Picture("Settings", root, {1, 1}, {-90, -110}, {120, 120}, "circle", 0xFFFFFF);
  Picture("Gear", settings->transform(), {0.5f, 0.5f}, {0, 0}, {84, 84}, "icon_settings", 0x2B7BD6);

  // Created before the panel so that it lies behind it. It is 40 larger each way and 20 lower, so
  // it shows 20 at the sides and 40 below, while the top edges meet at 500.
  Picture("Shadow", root, {0.5f, 0.5f}, {0, -40}, {940, 1080}, "shadow", 0x000000, 0.28f, true);
  Image* panel = Picture("Panel", root, {0.5f, 0.5f}, {0, -20}, {900, 1040}, "rounded_large", 0xFFFFFF, 1, true);
  Transform* p = panel->transform();

  // Centred on the panel's top edge, so half of its 160 height stands above the panel.
  Image* ribbon = Picture("Ribbon", p, {0.5f, 1}, {0, 0}, {780, 160}, "pill", 0xFF8A3D, 1, true);
  Label("Title", ribbon->transform(), {0.5f, 0.5f}, {0, 4}, {740, 140}, "LEVEL COMPLETE", 78, 0xFFFFFF);

  const float starX[3] = {-190, 0, 190}, starY[3] = {-200, -170, -200}, starSize[3] = {170, 220, 170};
  for (int i = 0; i < 3; ++i)
    Picture("Star", p, {0.5f, 1}, {starX[i], starY[i]}, {starSize[i], starSize[i]}, "icon_star", i < 2 ? 0xFFC83D : 0xD5DEE8);

  Label("Distance", p, {0.5f, 1}, {0, -355}, {800, 90}, "Distance  128 m", 60, 0x35445A, "Lato-Bold");

  Image* track = Picture("Progress", p, {0.5f, 1}, {0, -460}, {720, 74}, "pill", 0xDDE6F0, 1, true);
  Image* fill = Picture("Fill", track->transform(), {0, 0.5f}, {0, 0}, {720 * 0.65f, 74}, "pill", 0x4CCB5E, 1, true);
  // Replaces the point anchor with the track's whole left edge, which makes the height relative to
  // the track: a delta of 0 gives 74, whereas the 74 passed above would now give 148. With the
  // pivot on the left, the width of 720 * 0.65 = 468 extends rightwards from the track's start.
  fill->rectTransform()->SetAnchors({0, 0}, {0, 1});
  fill->rectTransform()->SetPivot({0, 0.5f});
  fill->rectTransform()->SetSizeDelta({720 * 0.65f, 0});
  fill->rectTransform()->SetAnchoredPosition({0, 0});
  Label("Percent", track->transform(), {0.5f, 0.5f}, {0, 2}, {300, 70}, "65%", 50, 0x35445A);

  Label("Reward", p, {0.5f, 1}, {0, -590}, {820, 100},
        "Reward  <color=#FF8A3D>+250</color> <sprite=\"coin\" index=0>", 72, 0x35445A, "Lato-Black");

  Image* claim = Picture("Claim", p, {0.5f, 0}, {0, 250}, {620, 170}, "pill", 0x36C46A, 1, true);
  claim->gameObject()->AddComponent<Button>();
  Transform* c = claim->transform();
  // The group places the children, so their own positions are left at zero. With width and height
  // control off they keep their sizes: 96 + 18 + 320 = 434 of the 560 units, centred with 63 free
  // on each side.
  auto* row = Node("Row", c, {0.5f, 0.5f}, {0, 0}, {560, 150})->gameObject()->AddComponent<HorizontalLayoutGroup>();
  row->childAlignment = TextAnchor::MiddleCenter;
  row->childControlWidth = row->childControlHeight = false;
  row->childForceExpandWidth = row->childForceExpandHeight = false;
  row->spacing = 18;
  Picture("Video", row->transform(), {0.5f, 0.5f}, {0, 0}, {96, 96}, "icon_ondemand_video", 0xFFFFFF);
  Text* claimText = Label("Text", row->transform(), {0.5f, 0.5f}, {0, 0}, {320, 120}, "CLAIM x3", 72, 0xFFFFFF);
  claimText->horizontalOverflow = HorizontalWrapMode::Overflow;

  Label("NoThanks", p, {0.5f, 0}, {0, 90}, {600, 80}, "No thanks", 52, 0x8A97A8, "Lato-Bold");

  // One label mixes Arabic, Devanagari, Chinese and Latin text under a single font name, so the
  // golden covers all four scripts.
  Label("Languages", root, {0.5f, 0}, {0, 150}, {1000, 90},
        "\u0645\u0631\u062D\u0628\u0627  \u2022  \u0928\u092E\u0938\u094D\u0924\u0947  \u2022  \u4F60\u597D  \u2022  Hello",
        56, 0xFFFFFF, "Lato-Bold");
}

TEST(GoldenScreenshot, UiSampleScreenMatchesTheGolden) {
  // The layout is far wider than these 270 pixels, the panel alone being 900 units, so the picture
  // also depends on the CanvasScaler.
  testing_support::GlHarness gl(270, 480);
  if (!gl.hasGl()) GTEST_SKIP() << "no GL context";
  BuildSampleScreen();
  gl.Step(5);
  std::vector<uint8_t> rgba;
  int w = 0, h = 0;
  ASSERT_TRUE(gl.Read(rgba, w, h));
  ASSERT_EQ(w, 270);
  ASSERT_EQ(h, 480);
  const auto result = testing_support::CompareWithGolden("ui_sample_screen", rgba, w, h);
  EXPECT_TRUE(result.ok) << result.message;
}

}  // namespace
