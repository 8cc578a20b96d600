#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class FontFace;

// A typeface as a Text names it: a regular and a bold chain of faces, each the
// primary face followed by the fallbacks that cover the scripts it lacks
// (Arabic, Devanagari, CJK). Fonts are process-wide and never freed.
class Font {
 public:
  enum class Style { Regular, Bold };

  // The built-in fonts: "Lato" (the default), "Lato-Bold", "Lato-Black", "Icons"
  // (Material Design icons), found through fontconfig. Null for an unknown name;
  // a font whose faces are not installed has empty chains (see usable()).
  static Font* Get(const std::string& name);
  static Font* Default();
  // A font made of the given files (each a path), the first the primary.
  static Font* Register(const std::string& name, const std::vector<std::string>& regular,
                        const std::vector<std::string>& bold);

  const std::string& name() const { return name_; }
  // The face that draws `codepoint` in `style`: the first of the chain that has
  // it, else the primary (which shows its missing-glyph box).
  FontFace* FaceFor(char32_t codepoint, Style style);
  FontFace* primary(Style style = Style::Regular) const;
  // Whether any face was found: false leaves every text empty.
  bool usable() const { return !regular_.empty(); }
  const std::vector<FontFace*>& chain(Style style) const {
    return style == Style::Bold ? bold_ : regular_;
  }

  Font(std::string name, std::vector<FontFace*> regular, std::vector<FontFace*> bold);

 private:
  std::string name_;
  std::vector<FontFace*> regular_;
  std::vector<FontFace*> bold_;
  std::unordered_map<char32_t, FontFace*> cache_[2];
};

}  // namespace engine
