/*
 * Assembles the shared interface pieces as trees of rect nodes. Node and Fill create and place a
 * rect, Picture and Label put an image or text on it, and the larger builders stack these into
 * buttons, ribbons, cards, bars and popups. The class keeps no state, so each call yields new
 * nodes under the given parent, and callers hold on to the returned pointers to change them later.
 * Pictures look sprites up by name, so icons have to be registered before a builder asks for them.
 */
#include "game/content/UiStyle.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Text.h"
#include "game/ui/framework/ButtonScale.h"
#include "game/ui/framework/ChildToggle.h"
#include "game/ui/framework/ButtonTimer.h"
#include "game/ui/framework/YoYoButton.h"
#include "game/ui/framework/UISlicedProgress.h"
#include "game/ui/screens/WatchAdButton.h"

namespace game {

using engine::Color;
using engine::RectTransform;
using engine::Vector2;

Color UiStyle::Sky() { return Color::Hex(0x4DB8FF); }
Color UiStyle::SkyDeep() { return Color::Hex(0x2A7FE0); }
Color UiStyle::Ink() { return Color::Hex(0x27365A); }
Color UiStyle::InkSoft() { return Color::Hex(0x5A6784); }
Color UiStyle::Paper() { return Color::Hex(0xFFFFFF); }
Color UiStyle::PaperShade() { return Color::Hex(0xE4ECF6); }
Color UiStyle::Green() { return Color::Hex(0x3DCB5C); }
Color UiStyle::Blue() { return Color::Hex(0x3F8CFF); }
Color UiStyle::Orange() { return Color::Hex(0xFF9A1F); }
Color UiStyle::Red() { return Color::Hex(0xFF5A5F); }
Color UiStyle::Gold() { return Color::Hex(0xFFC93C); }
Color UiStyle::Purple() { return Color::Hex(0x9C5CFF); }
Color UiStyle::Dim() { return Color::Hex(0x0D1833, 0.55f); }

// Scales the three colour channels and leaves alpha alone: with 0.22 a channel of 0.5 becomes
// 0.39. Nothing is clamped, so keep amount between 0 and 1.
Color UiStyle::Darker(const Color& c, float amount) {
  const float k = 1.0f - amount;
  return {c.r * k, c.g * k, c.b * k, c.a};
}

engine::Font* UiStyle::TitleFont() { return engine::Font::Get("Lato-Black"); }
engine::Font* UiStyle::BodyFont() { return engine::Font::Get("Lato-Bold"); }

Color UiStyle::Face(ButtonStyle style) {
  switch (style) {
    case ButtonStyle::Primary: return Green();
    case ButtonStyle::Secondary: return Blue();
    case ButtonStyle::Accent: return Orange();
    case ButtonStyle::Danger: return Red();
    case ButtonStyle::Light: return Paper();
  }
  // Reached just for a value outside the enumerators; leaving out a default case lets compilers
  // warn when a new style has no colour.
  return Green();
}

// Both anchors sit on one point, so size is the real size whatever the parent measures, and
// position runs from that point to the pivot. The cast holds because CreateWith builds the object
// with a RectTransform.
RectTransform* UiStyle::Node(const std::string& name, engine::Transform* parent, Vector2 anchor, Vector2 position,
                             Vector2 size, Vector2 pivot) {
  auto* rt = static_cast<RectTransform*>(engine::GameObject::CreateWith<RectTransform>(name, parent)->transform());
  rt->SetAnchors(anchor, anchor);
  rt->SetPivot(pivot);
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(position);
  return rt;
}

RectTransform* UiStyle::Fill(const std::string& name, engine::Transform* parent, Vector2 offsetMin, Vector2 offsetMax) {
  auto* rt = static_cast<RectTransform*>(engine::GameObject::CreateWith<RectTransform>(name, parent)->transform());
  // The offsets move the lower left and upper right corners, with y pointing up, so an inset needs
  // a positive offsetMin but a negative offsetMax.
  rt->Stretch(offsetMin, offsetMax);
  return rt;
}

// A name that already has a sprite is skipped, even if it was drawn at another size, so the first
// registration decides the resolution.
void UiStyle::RegisterIcons(std::span<const NamedIcon> icons, int size) {
  for (const NamedIcon& icon : icons)
    if (!engine::Sprites::Find(icon.name)) engine::Sprites::Icon(icon.name, icon.glyph, size);
}

engine::Image* UiStyle::Picture(RectTransform* rect, const char* sprite, const Color& color, bool raycast) {
  auto* image = rect->gameObject()->AddComponent<engine::Image>();
  // A name Find doesn't know ends up like a null one: the image has no sprite and shows as a plain
  // tinted block.
  image->sprite = sprite ? engine::Sprites::Find(sprite) : nullptr;
  image->color = color;
  image->raycastTarget = raycast;
  // Slicing keeps the corners of a bordered sprite unstretched at any rect size; borderless ones
  // such as icons keep the default type.
  if (image->sprite && image->sprite->hasBorder()) image->type = engine::Image::Type::Sliced;
  return image;
}

engine::Text* UiStyle::Label(RectTransform* rect, const std::string& text, float size, const Color& color,
                             engine::Font* font, bool shadow, engine::TextAnchor align) {
  engine::Text* t = rect->gameObject()->AddComponent<engine::Text>();
  t->text = text;
  t->fontSize = size;
  t->font = font ? font : TitleFont();
  t->color = color;
  t->alignment = align;
  // Text lets touches through, so a label can't block the button picture beneath it.
  t->raycastTarget = false;
  // A line too long for its rect runs past the edges instead of wrapping, so callers must leave
  // enough width.
  t->horizontalOverflow = engine::HorizontalWrapMode::Overflow;
  if (shadow) {
    // Deep enough that white letters stay readable on orange, green and the sky.
    t->shadowColor = Color(0.05f, 0.1f, 0.25f, 0.55f);
    // The drop grows with the letters: size 64 puts the shadow 4.48 units lower.
    t->shadowOffset = {0, -size * 0.07f};
  }
  return t;
}

engine::Button* UiStyle::MakeButton(engine::Transform* parent, const std::string& name, const std::string& text,
                                    ButtonStyle style, Vector2 anchor, Vector2 position, Vector2 size) {
  const Color face = Face(style);
  RectTransform* root = Node(name, parent, anchor, position, size);
  Picture(root, kPill, Darker(face), true);  // the lip, and what the finger hits
  // Raising the bottom edge by kLip leaves a strip of the darker root picture showing, which is
  // the lip. The face takes no touches itself.
  RectTransform* faceRect = Fill("Face", root, {0, kLip}, {0, 0});
  engine::Image* faceImage = Picture(faceRect, kPill, face);
  // Offsets derive from the full button height, not the face's. At height 160 the face is 148 high
  // and the gloss spans 80 to 132 of it, inset 28.8 at each side.
  RectTransform* gloss = Fill("Gloss", faceRect, {size.y * 0.18f, size.y * 0.5f}, {-size.y * 0.18f, -size.y * 0.1f});
  Picture(gloss, kPill, Color(1, 1, 1, style == ButtonStyle::Light ? 0.0f : 0.16f));
  const Color ink = style == ButtonStyle::Light ? Ink() : Paper();
  // Empty text creates no label node at all, which AdButton relies on to put its own content on
  // the face. The top offset of 4 lifts the text centre by 2.
  if (!text.empty()) Label(Fill("Label", faceRect, {20, 0}, {-20, 4}), text, kButtonSize, ink, TitleFont(),
                           style != ButtonStyle::Light);
  auto* button = root->gameObject()->AddComponent<engine::Button>();
  // The pressed tint goes to the face image, so the lip keeps its colour.
  button->targetGraphic = faceImage;
  button->colors.pressedColor = Color(0.88f, 0.88f, 0.88f, 1);
  root->gameObject()->AddComponent<ButtonScale>()->useCutomScale = true;
  return button;
}

WatchAdButton* UiStyle::AdButton(engine::Transform* parent, const std::string& name, const std::string& text,
                                  Vector2 anchor, Vector2 position, Vector2 size, ButtonStyle style) {
  engine::Button* button = MakeButton(parent, name, "", style, anchor, position, size);
  engine::GameObject* root = button->gameObject();
  // The name must match the one MakeButton gives its face; renaming it there breaks this lookup.
  RectTransform* face = static_cast<RectTransform*>(root->transform()->Find("Face"));
  const float icon = size.y * 0.56f;

  RectTransform* ready = Fill("WatchAd", face);
  // At height 160 the mark is 89.6 wide and centred at 88, so it ends at 132.8, and the label's
  // rect starts at 144.
  Picture(Node("AdMark", ready, {0, 0.5f}, {size.y * 0.55f, 2}, {icon, icon}), "icon_smart_display", Paper());
  Label(Fill("Label", ready, {size.y * 0.9f, 0}, {-24, 4}), text, kButtonSize, Paper(), TitleFont(), true);

  // The waiting look covers the face with a grey one, so it reads as off.
  RectTransform* waiting = Fill("WaitForAd", root->transform());
  Picture(waiting, kPill, Color::Hex(0x8E9AAF));
  RectTransform* waitFace = Fill("Face", waiting, {0, kLip}, {0, 0});
  Picture(waitFace, kPill, Color::Hex(0xB7C1D3));
  // The hourglass turns over while the offer waits: two looks shown in turn.
  RectTransform* hourglass = Node("Hourglass", waitFace, {0, 0.5f}, {size.y * 0.55f, 2}, {icon, icon});
  // Both looks fill the same rect, so the glass stays in place when ChildToggle swaps them.
  for (const char* look : {"icon_hourglass_top", "icon_hourglass_bottom"}) Picture(Fill(look, hourglass), look, Paper());
  auto* turn = hourglass->gameObject()->AddComponent<ChildToggle>();
  turn->everyOtherOffset = false;
  turn->delay = 0.6f;
  RectTransform* countdown = Fill("Countdown", waitFace, {size.y * 0.9f, 0}, {-24, 4});
  engine::Text* seconds = Label(countdown, "", kButtonSize, Paper(), TitleFont());
  // The button starts out in its ready look; both nodes are handed to WatchAdButton below.
  waiting->gameObject()->SetActive(false);
  // The timer keeps ticking while the waiting look is hidden, so it sits on a
  // node of its own that stays active.
  auto* timer = Node("Timer", root->transform(), {0.5f, 0.5f}, {0, 0}, {0, 0})->gameObject()->AddComponent<ButtonTimer>();
  timer->label = seconds;

  auto* pulse = root->AddComponent<YoYoButton>();
  pulse->playOnEnable = false;  // the ad button pulses only while an ad is ready
  auto* ad = root->AddComponent<WatchAdButton>();
  ad->_watchAd = ready->gameObject();
  ad->_waitForAd = waiting->gameObject();
  return ad;
}

engine::Button* UiStyle::RoundButton(engine::Transform* parent, const std::string& name, const char* icon,
                                     ButtonStyle style, Vector2 anchor, Vector2 position, float diameter) {
  const Color face = Face(style);
  RectTransform* root = Node(name, parent, anchor, position, {diameter, diameter});
  Picture(root, "circle", Darker(face), true);
  // Anchor and pivot both sit at the top centre, so the shortened face leaves its gap at the
  // bottom. With diameter 140 it is 140 wide and 130.4 high, slightly flattened, over a 9.6 lip.
  RectTransform* faceRect = Node("Face", root, {0.5f, 1}, {0, 0}, {diameter, diameter - kLip * 0.8f}, {0.5f, 1});
  engine::Image* faceImage = Picture(faceRect, "circle", face);
  const Color ink = style == ButtonStyle::Light ? SkyDeep() : Paper();
  Picture(Node("Icon", faceRect, {0.5f, 0.5f}, {0, 0}, {diameter * 0.58f, diameter * 0.58f}), icon, ink);
  auto* button = root->gameObject()->AddComponent<engine::Button>();
  button->targetGraphic = faceImage;
  button->colors.pressedColor = Color(0.88f, 0.88f, 0.88f, 1);
  root->gameObject()->AddComponent<ButtonScale>()->useCutomScale = true;
  return button;
}

engine::Text* UiStyle::Ribbon(engine::Transform* parent, const std::string& title, float width, const Color& color) {
  // The centre lies 10 above the parent's top edge, so of the 170 height 95 stick out and 75
  // overlap the parent.
  RectTransform* root = Node("Ribbon", parent, {0.5f, 1}, {0, 10}, {width, 170});
  Picture(root, kPill, Darker(color));
  RectTransform* face = Fill("Face", root, {0, kLip}, {0, 0});
  Picture(face, kPill, color);
  return Label(Fill("Title", face, {30, 0}, {-30, 4}), title, kTitleSize, Paper(), TitleFont(), true);
}

RectTransform* UiStyle::Card(engine::Transform* parent, const std::string& name, Vector2 size, Vector2 position) {
  // The shadow is created before the card so that it draws beneath. Being 60 larger and 24 lower,
  // it shows 54 below the card, 6 above and 30 at each side. It is a sibling, so moving or hiding
  // the returned card leaves it where it is.
  Picture(Node(name + "Shadow", parent, {0.5f, 0.5f}, position + Vector2(0, -24), size + Vector2(60, 60)), "shadow",
          Color(0, 0, 0, 0.32f));
  RectTransform* card = Node(name, parent, {0.5f, 0.5f}, position, size);
  Picture(card, kRadiusLarge, Paper(), true);
  return card;
}

UISlicedProgress* UiStyle::ProgressBar(engine::Transform* parent, const std::string& name, Vector2 anchor,
                                       Vector2 position, Vector2 size, const Color& track, const Color& fill) {
  RectTransform* root = Node(name, parent, anchor, position, size);
  Picture(root, kPill, track);
  // The fill lives in an inset well so a thin white rim frames it.
  const float rim = size.y * 0.14f;
  RectTransform* well = Fill("Well", root, {rim, rim}, {-rim, -rim});
  // Starts with zero width, pinned by its pivot to the well's left edge, so widening it extends
  // the bar to the right. For a height of 50 the rim is 7 and the bar 36 high.
  RectTransform* bar = Node("Fill", well, {0, 0.5f}, {0, 0}, {0, size.y - 2 * rim}, {0, 0.5f});
  Picture(bar, kPill, fill);
  RectTransform* shine = Fill("Shine", bar, {size.y * 0.2f, (size.y - 2 * rim) * 0.55f}, {-size.y * 0.2f, -rim * 0.6f});
  Picture(shine, kPill, Color(1, 1, 1, 0.28f));
  return bar->gameObject()->AddComponent<UISlicedProgress>();
}

UiStyle::Counter UiStyle::CounterPill(engine::Transform* parent, const std::string& name, const char* iconSprite,
                                      Vector2 anchor, Vector2 position) {
  RectTransform* root = Node(name, parent, anchor, position, {260, 96});
  // Deep enough to carry white figures over the bright sky and snow.
  Picture(root, kPill, Color(0.04f, 0.16f, 0.36f, 0.62f));
  // Larger than the pill on purpose of layout: centred at 20 and 124 wide, it spans -42 to 82 and
  // rises 14 above and below the 96 high pill.
  RectTransform* icon = Node("Icon", root, {0, 0.5f}, {20, 0}, {124, 124});
  Picture(icon, iconSprite, Color::White());
  RectTransform* valueRect = Node("Value", root, {0, 0.5f}, {150, 2}, {170, 96});
  engine::Text* value = Label(valueRect, "0", kCounterSize, Paper(), TitleFont(), true);
  return {root, icon, value};
}

UiStyle::Screen UiStyle::PopupScreen(engine::Transform* parent, const std::string& name, const std::string& title,
                                     Vector2 cardSize, const Color& ribbon) {
  RectTransform* root = Fill(name, parent);
  // Without a sprite this is a flat dimmed sheet over the whole parent.
  Picture(root, nullptr, Dim(), true);  // swallows the touches meant for the game below
  RectTransform* card = Card(root, "Card", cardSize, {0, -40});
  // Keeps 40 free at each side of narrow cards and stops at 820 on wide ones: a 760 card gets 680,
  // a 1000 card 820.
  engine::Text* titleText = Ribbon(card, title, std::min(cardSize.x - 80, 820.0f), ribbon);
  // Added after the ribbon so that it draws on top where they meet. Centred 20 inside the corner
  // with a radius of 60, it reaches 40 past the card's top and right edges.
  engine::Button* close = RoundButton(card, "Close", "icon_close", ButtonStyle::Danger, {1, 1}, {-20, -20}, 120);
  return {root->gameObject(), card, titleText, close};
}

}  // namespace game
