#pragma once
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/ImageFile.h"

namespace testing_support {

// Compares a frame with a stored golden image: passes when at most
// `maxFraction` of the pixels differ by more than `tolerance` (of 255) in any
// channel. With BOXFLING_UPDATE_GOLDENS=1 the frame becomes the new golden.
struct GoldenResult {
  bool ok = false;
  std::string message;
  double differingFraction = 1;
};

// Beside this header in the source tree. The build names the folder: a shared
// compiler cache rewrites source paths relative to the build folder, so __FILE__
// does not lead there from where the tests run.
inline std::filesystem::path GoldenDir() {
#ifdef BOXFLING_GOLDEN_DIR
  return BOXFLING_GOLDEN_DIR;
#else
  return std::filesystem::path(__FILE__).parent_path() / "golden";
#endif
}

inline GoldenResult CompareWithGolden(const std::string& name, const std::vector<uint8_t>& rgba, int w, int h,
                                      int tolerance = 8, double maxFraction = 0.005) {
  const std::filesystem::path golden = GoldenDir() / (name + ".png");
  const std::filesystem::path actual = std::filesystem::temp_directory_path() / ("boxfling-" + name + "-actual.png");
  engine::ImageFile::WritePng(actual, w, h, rgba.data());
  const char* update = std::getenv("BOXFLING_UPDATE_GOLDENS");
  if (update && std::string(update) == "1") {
    std::filesystem::create_directories(golden.parent_path());
    const bool written = engine::ImageFile::WritePng(golden, w, h, rgba.data());
    return {written, written ? "golden updated: " + golden.string() : "could not write " + golden.string(), 0};
  }
  int gw = 0, gh = 0;
  std::vector<uint8_t> expected;
  if (!engine::ImageFile::ReadRGBA(golden, gw, gh, expected))
    return {false, "no golden at " + golden.string() + " (run scripts/update-goldens)", 1};
  if (gw != w || gh != h) return {false, "golden size differs", 1};
  size_t differing = 0;
  for (size_t p = 0; p < static_cast<size_t>(w) * h; ++p) {
    for (int c = 0; c < 3; ++c) {
      if (std::abs(int(rgba[p * 4 + c]) - int(expected[p * 4 + c])) > tolerance) {
        ++differing;
        break;
      }
    }
  }
  const double fraction = static_cast<double>(differing) / (static_cast<double>(w) * h);
  return {fraction <= maxFraction,
          std::to_string(fraction * 100) + "% of pixels differ (frame written to " + actual.string() + ")", fraction};
}

}  // namespace testing_support
