#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct Sprite;

// The look of a stretch of text.
struct TextStyle {
  Color color = Color::White();
  bool hasColor = false;  // set by a colour tag: the text's own colour does not tint it
  float size = 36;
  bool bold = false;
  const Sprite* sprite = nullptr;  // an inline icon (its character is U+FFFC)
};

// A text with its markup resolved: the characters to draw and the style of each.
struct StyledText {
  std::u32string chars;
  std::vector<uint16_t> styleOf;  // parallel to chars
  std::vector<TextStyle> styles;
  void Clear() {
    chars.clear();
    styleOf.clear();
    styles.clear();
  }
};

// The rich-text subset of the game's texts:
//   <color=#RRGGBB> / <color=#RRGGBBAA> / <color=red> ... </color>
//   <size=N> (units) / <size=N%> ... </size>
//   <b> ... </b>
//   <sprite="name" index=N> (also <sprite name="name">): an icon of the sprite table
//   \n (the two characters) and a newline character both break the line.
// Tags that are not understood stay as text, as does everything when `rich` is false.
class RichText {
 public:
  static constexpr char32_t kObjectChar = 0xFFFC;

  static void Parse(std::string_view utf8, const TextStyle& base, bool rich, StyledText& out);
  // UTF-8 to code points; invalid bytes become U+FFFD.
  static void DecodeUtf8(std::string_view utf8, std::u32string& out);
};

}  // namespace engine
