#pragma once
#include <string>
#include <string_view>

namespace engine {

// Unicode case mapping of UTF-8 text with the rules of a language: under "tr"
// a dotted i becomes İ, under "de" ß becomes SS, Cyrillic and Greek change case
// everywhere. `language` is an ISO 639 code ("tr", "de"); "" gives the rules
// shared by every language. Bytes that are not UTF-8 become U+FFFD.
class TextCase {
 public:
  static std::string ToUpper(std::string_view utf8, const std::string& language);
  static std::string ToLower(std::string_view utf8, const std::string& language);
};

}  // namespace engine
