// The one JSON reader: any text parses or is refused, and what it accepts
// writes a text that parses to the same value.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Quiet();
  const std::string text(reinterpret_cast<const char*>(data), size);
  const engine::json::Json parsed = engine::json::Parse(text);
  if (parsed.is_discarded()) return 0;
  const engine::json::Json copy = parsed;  // copies recurse: the depth limit must cover them
  const engine::json::Json again = engine::json::Parse(engine::json::Dump(copy));
  fuzz::Require(!again.is_discarded(), "a written document parses");
  fuzz::Require(again == parsed, "a written document parses to the same value");
  return 0;
}
