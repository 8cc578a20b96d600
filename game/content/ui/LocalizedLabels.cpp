#include "game/content/ui/LocalizedLabels.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace game::localized_labels {
namespace {

constexpr float kSmallestShare = 0.55f;  // of the laid-out size

}  // namespace

void Localize(engine::Component* node, const char* key, TextTransformation casing) {
  if (!node) return;
  for (engine::Text* text : node->gameObject()->GetComponentsInChildren<engine::Text>(true)) {
    auto* localized = text->gameObject()->AddComponent<KelvoraLocalizationText>();
    localized->key = key;
    localized->textTransformation = casing;
    text->resizeTextForBestFit = true;
    text->resizeTextMaxSize = text->fontSize;
    text->resizeTextMinSize = std::max(1.0f, text->fontSize * kSmallestShare);
  }
}

}  // namespace game::localized_labels
