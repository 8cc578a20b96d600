/*
 * Turns UTF-8 text with a small markup into code points plus a style index for each one. Parse
 * decodes the whole string first, then walks it once, handing each candidate tag to ApplyTag and
 * emitting the rest as characters. ApplyTag changes the open colours, sizes and bold count in
 * ParseState, or emits an icon character itself. A tag it rejects is emitted as ordinary text,
 * starting with its "<".
 */
#include "engine/ui/RichText.h"

#include <unicode/utf8.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdlib>

#include "engine/ui/Sprites.h"

namespace engine {
namespace {

// Holds references to the caller's base style and output, so it must not outlive the Parse call.
// Colours and sizes are stacks, so a closing tag brings back the enclosing value; bold needs only
// a depth.
struct ParseState {
  const TextStyle& base;
  std::vector<Color> colors;
  std::vector<float> sizes;
  int bold = 0;
  StyledText& out;

  TextStyle Current() const {
    TextStyle s = base;
    if (!colors.empty()) {
      s.color = colors.back();
      s.hasColor = true;
    }
    if (!sizes.empty()) s.size = sizes.back();
    s.bold = base.bold || bold > 0;
    return s;
  }

  // Compares with the last style only, so a run of equal characters shares one entry, while red,
  // white, red makes three.
  uint16_t StyleIndex(const TextStyle& s) {
    if (!out.styles.empty()) {
      const TextStyle& last = out.styles.back();
      if (last.color == s.color && last.hasColor == s.hasColor && last.size == s.size && last.bold == s.bold &&
          last.sprite == s.sprite)
        return static_cast<uint16_t>(out.styles.size() - 1);
    }
    // Indices are 16 bits wide. Once 65535 styles exist, further characters reuse the last one,
    // which keeps styleOf as long as chars.
    if (out.styles.size() >= 0xFFFF) return static_cast<uint16_t>(out.styles.size() - 1);
    out.styles.push_back(s);
    return static_cast<uint16_t>(out.styles.size() - 1);
  }

  void Emit(char32_t c, const TextStyle& s) {
    out.chars.push_back(c);
    out.styleOf.push_back(StyleIndex(s));
  }
};

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '"' || s.front() == '\'')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '"' || s.back() == '\'')) s.remove_suffix(1);
  return s;
}

bool ParseFloat(std::string_view s, float& v) {
  auto r = std::from_chars(s.data(), s.data() + s.size(), v);
  // The number must fill the whole string: "12" parses, "12px" does not.
  return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

bool NamedColor(std::string_view name, Color& c) {
  struct Named {
    const char* name;
    uint32_t rgb;
  };
  static constexpr Named kNames[] = {{"white", 0xFFFFFF}, {"black", 0x000000}, {"red", 0xFF0000},
                                     {"green", 0x00FF00}, {"blue", 0x0000FF},  {"yellow", 0xFFFF00},
                                     {"orange", 0xFF8000}, {"purple", 0xA020F0}};
  for (auto& n : kNames)
    if (name == n.name) {
      c = Color::Hex(n.rgb);
      return true;
    }
  return false;
}

// The value of `key=` inside a tag body ("sprite=\"coin\" index=0"), or empty.
std::string_view Attribute(std::string_view body, std::string_view key) {
  size_t p = 0;
  while ((p = body.find(key, p)) != std::string_view::npos) {
    // The key counts only at the start or after a space, and only with "=" right behind it. In
    // `sprite="coin" index=0` the key "index" is found at 14, its "=" at 19, and the value is "0".
    bool startOk = p == 0 || body[p - 1] == ' ';
    size_t eq = p + key.size();
    if (startOk && eq < body.size() && body[eq] == '=') {
      size_t v = eq + 1;
      size_t end;
      if (v < body.size() && (body[v] == '"' || body[v] == '\'')) {
        end = body.find(body[v], v + 1);
        // A quote that is never closed gives an empty value, the same as a missing attribute.
        if (end == std::string_view::npos) return {};
        return body.substr(v + 1, end - v - 1);
      }
      end = body.find(' ', v);
      return body.substr(v, end == std::string_view::npos ? std::string_view::npos : end - v);
    }
    p = eq;
  }
  return {};
}

// Applies one tag; false when it is not a tag of the subset.
bool ApplyTag(std::string_view body, ParseState& st) {
  if (body == "b") return ++st.bold, true;
  // Closing tags with nothing open are still consumed, so a stray one does not show up in the
  // text.
  if (body == "/b") return st.bold > 0 ? (--st.bold, true) : true;
  if (body == "/color") return st.colors.empty() ? true : (st.colors.pop_back(), true);
  if (body == "/size") return st.sizes.empty() ? true : (st.sizes.pop_back(), true);
  if (body.rfind("color=", 0) == 0) {
    std::string value(Trim(body.substr(6)));
    Color c;
    if (!Color::TryParseHtml(value.c_str(), c) && !NamedColor(value, c)) return false;
    st.colors.push_back(c);
    return true;
  }
  if (body.rfind("size=", 0) == 0) {
    std::string_view v = Trim(body.substr(5));
    bool percent = !v.empty() && v.back() == '%';
    if (percent) v.remove_suffix(1);
    float n = 0;
    if (!ParseFloat(v, n) || n < 0) return false;
    // A percentage applies to the size in force here, not to the base: with a base of 36, a 50%
    // tag inside another 50% tag gives 9.
    float current = st.Current().size;
    st.sizes.push_back(percent ? current * n / 100.0f : n);
    return true;
  }
  if (body.rfind("sprite", 0) == 0) {
    std::string_view name = Attribute(body, "sprite");
    // In the `<sprite name="x">` form "sprite" is followed by a space, so the first lookup comes
    // back empty and "name" is tried.
    if (name.empty()) name = Attribute(body, "name");
    std::string_view index = Attribute(body, "index");
    std::string key(name);
    // Index 2 of "coin" looks for "coin_2" and falls back to "coin" when there is none; index 0
    // means the plain name.
    if (!index.empty() && index != "0") {
      std::string indexed = key + "_" + std::string(index);
      if (Sprites::Find(indexed)) key = indexed;
    }
    const Sprite* sprite = key.empty() ? nullptr : Sprites::Find(key);
    if (!sprite) return false;
    TextStyle s = st.Current();
    s.sprite = sprite;
    st.Emit(RichText::kObjectChar, s);
    return true;
  }
  return false;
}

}  // namespace

void RichText::DecodeUtf8(std::string_view s, std::u32string& out) {
  out.clear();
  // Strict: overlong forms (C0 BC is not "<"), surrogates, values past U+10FFFF
  // and cut sequences each become one U+FFFD, and decoding goes on after them.
  const auto* bytes = reinterpret_cast<const uint8_t*>(s.data());
  const auto length = static_cast<int32_t>(std::min<size_t>(s.size(), INT32_MAX));
  int32_t i = 0;
  while (i < length) {
    UChar32 cp;
    // The macro moves i past the bytes it consumed, so the loop has no increment of its own.
    U8_NEXT_OR_FFFD(bytes, i, length, cp);
    out.push_back(static_cast<char32_t>(cp));
  }
}

void RichText::Parse(std::string_view utf8, const TextStyle& base, bool rich, StyledText& out) {
  out.Clear();
  std::u32string chars;
  DecodeUtf8(utf8, chars);
  ParseState st{base, {}, {}, 0, out};
  std::string body;
  for (size_t i = 0; i < chars.size(); ++i) {
    char32_t c = chars[i];
    // Handled before the check of `rich`, so the two-character form breaks lines in plain text
    // too.
    if (c == '\\' && i + 1 < chars.size() && chars[i + 1] == 'n') {
      st.Emit('\n', st.Current());
      ++i;
      continue;
    }
    if (rich && c == '<') {
      size_t close = chars.find(U'>', i + 1);
      size_t reopen = chars.find(U'<', i + 1);
      // A "<" that meets another "<" before any ">" is plain text. In "a < b <b>" the first stays
      // a character and the second opens the tag.
      if (close != std::u32string::npos && (reopen == std::u32string::npos || reopen > close)) {
        body.clear();
        // Tags are matched as ASCII bytes; any other character becomes "?", keeping one byte per
        // character.
        for (size_t k = i + 1; k < close; ++k) body.push_back(chars[k] < 0x80 ? static_cast<char>(chars[k]) : '?');
        if (ApplyTag(body, st)) {
          // The loop's own increment then steps past the ">".
          i = close;
          continue;
        }
      }
    }
    st.Emit(c == '\t' ? U' ' : c, st.Current());
  }
}

}  // namespace engine
