#include "game/content/ui/LocalizedLabels.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace game::localized_labels {
namespace {

constexpr float kSmallestShare = 0.55f;  // of the laid-out size

void LocalizeAll(engine::GameObject* root, const char* key, TextTransformation casing) {
  for (engine::Text* text : root->GetComponentsInChildren<engine::Text>(true)) {
    auto* localized = text->gameObject()->AddComponent<KelvoraLocalizationText>();
    localized->key = key;
    localized->textTransformation = casing;
    text->resizeTextForBestFit = true;
    text->resizeTextMaxSize = text->fontSize;
    text->resizeTextMinSize = std::max(1.0f, text->fontSize * kSmallestShare);
  }
}

}  // namespace

void Localize(engine::Component* node, const char* key, TextTransformation casing) {
  if (node) LocalizeAll(node->gameObject(), key, casing);
}

void Localize(engine::Text* label, const char* key, TextTransformation casing) {
  if (label) LocalizeAll(label->gameObject(), key, casing);
}

}  // namespace game::localized_labels
