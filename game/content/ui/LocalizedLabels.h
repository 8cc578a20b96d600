#pragma once
#include "game/publishing/KelvoraLocalizationText.h"

namespace engine {
class Component;
}  // namespace engine

// Puts the localised text of a key on the fixed labels of the screens. Every
// text element of the label gets the key, and shrinks to
// fit when a translation is longer than the English the screen was laid out for.
namespace game::localized_labels {

// The texts of `node`'s object and of everything under it: a label, a button, a ribbon's title.
void Localize(engine::Component* node, const char* key, TextTransformation casing = TextTransformation::ToUpper);

}  // namespace game::localized_labels
