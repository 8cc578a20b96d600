#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// Where a line of text may wrap, by the Unicode line breaking rules (ICU's line
// break iterator): after spaces and hyphens, between ideographs, never before
// closing punctuation, small kana, the long vowel mark or a combining mark.
class LineBreaker {
 public:
  LineBreaker();
  ~LineBreaker();
  LineBreaker(const LineBreaker&) = delete;
  LineBreaker& operator=(const LineBreaker&) = delete;

  // breakBefore[i] is 1 when a line may start at character i (size: chars + 1).
  void Find(const std::u32string& chars, std::vector<uint8_t>& breakBefore);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
