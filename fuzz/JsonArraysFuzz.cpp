// The readers of the bare JSON arrays the remote tables use ([1,2], [[1,500]], …).
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "game/core/Utilities.h"

// Reads the same input as flat arrays of ints, strings and floats, then as two- and three-level
// int arrays. Results are dropped, except that each two-level row must hold at least one element.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Quiet();
  const std::string text(reinterpret_cast<const char*>(data), size);
  game::JsonWrap<int>::FromJson(text, "[1]");
  game::JsonWrap<std::string>::FromJson(text, "");
  game::JsonWrap<float>::FromJson(text, "");
  for (const auto& row : game::JsonWrap2<int>::FromJson(text, "[[1,2]]"))
    fuzz::Require(!row.empty(), "a two-level row is never empty");
  game::JsonWrap3<int>::FromJson(text, "");
  return 0;
}
