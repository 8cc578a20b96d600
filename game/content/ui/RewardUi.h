#pragma once
// Pieces the reward screens share: the dimmed full-screen root, a plain text
// button ("NO THANKS"), the label of an ad button, a glowing icon badge and a
// canvas-grouped row, a backdrop gradient.
#include <string>

#include "engine/core/Math.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class RectTransform;
class Sprite;
class Text;
class Transform;
}  // namespace engine

namespace game {

class WatchAdButton;

namespace reward_ui {

engine::RectTransform* ScreenRoot(engine::Transform* canvas, const std::string& name);
engine::Button* TextButton(engine::Transform* parent, const std::string& name, const std::string& text,
                           engine::Vector2 anchor, engine::Vector2 position);
// The text that reads the ad button's offer ("CLAIM x5").
engine::Text* AdLabel(WatchAdButton* button);
// A soft glow behind an icon; returns the icon.
engine::Image* GlowIcon(engine::Transform* parent, const std::string& name, const char* sprite,
                        engine::Vector2 position, float size, const engine::Color& glow);
// A rectangle with a canvas group, for rows that fade in.
engine::RectTransform* Row(engine::Transform* parent, const std::string& name, engine::Vector2 position,
                           engine::Vector2 size);
// A full-screen gradient drawn once per run: a rebuilt screen takes the one made before.
const engine::Sprite* Backdrop(const char* name, const engine::Color& top, const engine::Color& bottom);

}  // namespace reward_ui
}  // namespace game
