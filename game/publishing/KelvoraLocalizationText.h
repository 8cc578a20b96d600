#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/publishing/LocalizationLanguage.h"

namespace engine {
class Text;
}

namespace game {

enum class TextTransformation { AsIs = 0, ToLower = 1, ToUpper = 2 };

// Puts the localised text of `key` into the text element of its object, once,
// before the element's first frame.
class KelvoraLocalizationText : public engine::Behaviour {
 public:
  std::string key;
  TextTransformation textTransformation = TextTransformation::AsIs;

  void Start() override;
  void Refresh();

  // Cased with the rules of `language` (Turkish dotted i, German ß).
  static std::string Transform(std::string text, TextTransformation transformation, LocalizationLanguage language);

 private:
  engine::Ref<engine::Text> text_;
  bool looked_ = false;
};

}  // namespace game
