// The publisher SDK's saved settings record.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "game/publishing/KelvoraRecords.h"

// Parses the input as the settings record and, when that succeeds, requires that writing and
// rereading it gives the same text.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Quiet();
  auto settings =
      engine::json::FromJsonText<game::KelvoraSavedSettings>(std::string(reinterpret_cast<const char*>(data), size));
  if (settings) fuzz::RequireStableRoundTrip(*settings);
  return 0;
}
