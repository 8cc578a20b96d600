#pragma once
#include <optional>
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
  // The text of `key` in the current language, cased before "{1}" and "{2}" are
  // filled, so that names and rich-text tags passed in keep their own case.
  // For the labels a screen fills while it runs (counts, names, levels).
  static std::string Cased(const std::string& key, TextTransformation transformation,
                           const std::optional<std::string>& p1 = std::nullopt,
                           const std::optional<std::string>& p2 = std::nullopt);
  // The key of a name from the game's data: `prefix` + "_" + the name in lower
  // case, each run of other characters than letters and digits one "_" ("AIR DRAG": "upgrade_air_drag").
  static std::string NameKey(const std::string& prefix, const std::string& name);
  // A data name in the current language; the name itself while the table has no text for it.
  static std::string NameText(const std::string& prefix, const std::string& name, TextTransformation transformation);
  static std::string Upper(const std::string& key, const std::optional<std::string>& p1 = std::nullopt,
                           const std::optional<std::string>& p2 = std::nullopt) {
    return Cased(key, TextTransformation::ToUpper, p1, p2);
  }

 private:
  engine::Ref<engine::Text> text_;
  bool looked_ = false;
};

}  // namespace game
