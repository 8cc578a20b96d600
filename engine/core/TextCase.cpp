/*
 * Changes the case of UTF-8 text through ICU, whose case functions work on UTF-16: MapCase
 * decodes, maps and encodes again. ToUpper and ToLower differ only in the ICU function they pass
 * in. If an ICU step fails, the caller gets the input text back unchanged.
 */
#include "engine/core/TextCase.h"

#include <unicode/ustring.h>
#include <unicode/utypes.h>

#include <vector>

namespace engine {
namespace {

constexpr UChar32 kReplacement = 0xFFFD;

using CaseMap = int32_t (*)(UChar*, int32_t, const UChar*, int32_t, const char*, UErrorCode*);

// Runs `fn` into `out`, growing it once when the first size was short.
template <class Fn>
bool Fill(std::vector<UChar>& out, Fn&& fn) {
  UErrorCode status = U_ZERO_ERROR;
  int32_t length = fn(out.data(), static_cast<int32_t>(out.size()), &status);
  // On overflow ICU still reports the full length needed, so a second run at that size fits. The
  // status must be reset, because ICU functions do nothing when handed a failure.
  if (status == U_BUFFER_OVERFLOW_ERROR) {
    out.resize(static_cast<size_t>(length));
    status = U_ZERO_ERROR;
    length = fn(out.data(), static_cast<int32_t>(out.size()), &status);
  }
  if (U_FAILURE(status)) return false;
  out.resize(static_cast<size_t>(length));
  return true;
}

std::string MapCase(std::string_view utf8, const std::string& language, CaseMap map) {
  if (utf8.empty()) return {};
  // UTF-16 never needs more units than UTF-8 has bytes: four bytes become at most two units.
  std::vector<UChar> source(utf8.size() + 1);
  if (!Fill(source, [&](UChar* dest, int32_t capacity, UErrorCode* status) {
        int32_t length = 0;
        u_strFromUTF8WithSub(dest, capacity, &length, utf8.data(), static_cast<int32_t>(utf8.size()), kReplacement,
                             nullptr, status);
        return length;
      }))
    return std::string(utf8);
  // Case changes can lengthen a text (ß becomes SS).
  std::vector<UChar> mapped(source.size() + source.size() / 2 + 4);
  if (!Fill(mapped, [&](UChar* dest, int32_t capacity, UErrorCode* status) {
        return map(dest, capacity, source.data(), static_cast<int32_t>(source.size()), language.c_str(), status);
      }))
    return std::string(utf8);
  // Three bytes per unit is the worst case; a surrogate pair takes four bytes for its two units.
  std::string out(mapped.size() * 3, '\0');
  UErrorCode status = U_ZERO_ERROR;
  int32_t length = 0;
  u_strToUTF8(out.data(), static_cast<int32_t>(out.size()), &length, mapped.data(),
              static_cast<int32_t>(mapped.size()), &status);
  if (U_FAILURE(status)) return std::string(utf8);
  out.resize(static_cast<size_t>(length));
  return out;
}

}  // namespace

std::string TextCase::ToUpper(std::string_view utf8, const std::string& language) {
  return MapCase(utf8, language, u_strToUpper);
}

std::string TextCase::ToLower(std::string_view utf8, const std::string& language) {
  return MapCase(utf8, language, u_strToLower);
}

}  // namespace engine
