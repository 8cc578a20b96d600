#pragma once
#include <string>

#include "game/publishing/KelvoraLocalizationText.h"

namespace engine {
class Component;
class Text;
}  // namespace engine

// Puts the localised text of a key on the fixed labels of the screens. Every
// text element of the label gets the key, and wraps or shrinks to fit when a
// translation is longer than the English the screen was laid out for.
namespace game::localized_labels {

// The texts of `node`'s object and of everything under it: a label, a button, a ribbon's title.
void Localize(engine::Component* node, const char* key, TextTransformation casing = TextTransformation::ToUpper);

// A label a screen fills while it runs: it starts with `text` and shrinks to fit
// whatever the screen puts in it later. Returns `label`.
engine::Text* Fitted(engine::Text* label, const std::string& text);

// The upper-case words of `key` for a sign in the world, built with the scene;
// `english` while the table has no text for the key.
std::string WorldWords(const char* key, const char* english);

}  // namespace game::localized_labels
