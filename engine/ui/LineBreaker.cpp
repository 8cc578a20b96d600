#include "engine/ui/LineBreaker.h"

#include <unicode/brkiter.h>
#include <unicode/unistr.h>

namespace engine {

struct LineBreaker::Impl {
  std::unique_ptr<icu::BreakIterator> iterator;
  bool opened = false;
  icu::UnicodeString text;
  std::vector<int> charAt;  // UTF-16 offset -> character index
};

LineBreaker::LineBreaker() : impl_(std::make_unique<Impl>()) {}

LineBreaker::~LineBreaker() = default;

void LineBreaker::Find(const std::u32string& chars, std::vector<uint8_t>& breakBefore) {
  const size_t n = chars.size();
  breakBefore.assign(n + 1, 0);
  Impl& m = *impl_;
  if (n == 0) return;
  // Opened on first use: most layouts are built once, many never.
  if (!m.opened) {
    m.opened = true;
    UErrorCode status = U_ZERO_ERROR;
    m.iterator.reset(icu::BreakIterator::createLineInstance(icu::Locale::getRoot(), status));
    if (U_FAILURE(status)) m.iterator.reset();
  }
  if (!m.iterator) return;
  m.text.remove();
  m.charAt.clear();
  for (size_t i = 0; i < n; ++i) {
    // Anything that is not a scalar value breaks like the replacement character.
    const char32_t c = chars[i] <= 0x10FFFF && (chars[i] < 0xD800 || chars[i] > 0xDFFF) ? chars[i] : 0xFFFD;
    m.text.append(static_cast<UChar32>(c));
    m.charAt.resize(static_cast<size_t>(m.text.length()), static_cast<int>(i));
  }
  m.charAt.push_back(static_cast<int>(n));
  m.iterator->setText(m.text);
  for (int32_t b = m.iterator->first(); b != icu::BreakIterator::DONE; b = m.iterator->next()) {
    breakBefore[static_cast<size_t>(m.charAt[static_cast<size_t>(b)])] = 1;
  }
}

}  // namespace engine
