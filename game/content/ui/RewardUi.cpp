/*
 * Small builders for the parts that reward screens have in common. They create nodes through
 * UiStyle under the given parent and return the piece a screen goes on to use, which is not always
 * the outermost node.
 */
#include "game/content/ui/RewardUi.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Text.h"
#include "game/content/UiStyle.h"
#include "game/ui/framework/EmptyUIRect.h"
#include "game/ui/screens/WatchAdButton.h"

namespace game::reward_ui {

engine::RectTransform* ScreenRoot(engine::Transform* canvas, const std::string& name) {
  engine::RectTransform* root = UiStyle::Fill(name, canvas);
  UiStyle::Picture(root, nullptr, UiStyle::Dim(), true);  // takes the touches meant for the game below
  return root;
}

engine::Button* TextButton(engine::Transform* parent, const std::string& name, const std::string& text,
                           engine::Vector2 anchor, engine::Vector2 position) {
  engine::RectTransform* rect = UiStyle::Node(name, parent, anchor, position, {440, 100});
  UiStyle::Label(rect, text, UiStyle::kBodySize, UiStyle::InkSoft(), UiStyle::TitleFont());
  // The hit area fills the whole 440 by 100 rectangle, so taps beside the words count too.
  UiStyle::Fill("Hit", rect)->gameObject()->AddComponent<EmptyUIRect>();  // takes the taps, draws nothing
  return rect->gameObject()->AddComponent<engine::Button>();
}

// Walks from the button to its _watchAd object and on to the child named "Label". A gap anywhere
// on the way gives null, so callers must check the result.
engine::Text* AdLabel(WatchAdButton* button) {
  engine::GameObject* ready = button ? button->_watchAd.get() : nullptr;
  engine::Transform* label = ready ? ready->transform()->Find("Label") : nullptr;
  return label ? label->gameObject()->GetComponent<engine::Text>() : nullptr;
}

engine::Image* GlowIcon(engine::Transform* parent, const std::string& name, const char* sprite,
                        engine::Vector2 position, float size, const engine::Color& glow) {
  engine::RectTransform* holder = UiStyle::Node(name, parent, {0.5f, 0.5f}, position, {size, size});
  // Created before the icon so that it lies behind it; at size 100 the glow is 190 across.
  UiStyle::Picture(UiStyle::Node("Glow", holder, {0.5f, 0.5f}, {0, 0}, {size * 1.9f, size * 1.9f}), "glow", glow);
  // The returned icon is a child of the holder: move or hide its parent to take the glow along.
  return UiStyle::Picture(UiStyle::Node("Icon", holder, {0.5f, 0.5f}, {0, 0}, {size, size}), sprite,
                          engine::Color::White());
}

engine::RectTransform* Row(engine::Transform* parent, const std::string& name, engine::Vector2 position,
                           engine::Vector2 size) {
  engine::RectTransform* row = UiStyle::Node(name, parent, {0.5f, 0.5f}, position, size);
  row->gameObject()->AddComponent<engine::CanvasGroup>();
  return row;
}

const engine::Sprite* Backdrop(const char* name, const engine::Color& top, const engine::Color& bottom) {
  // The name alone is the key. Asking again with other colours returns the first gradient, so
  // different colours need a different name.
  const engine::Sprite* found = engine::Sprites::Find(name);
  return found ? found : engine::Sprites::VerticalGradient(name, 256, top, bottom);
}

}  // namespace game::reward_ui
