#pragma once
#include <filesystem>
#include <string>

namespace engine {

// Finds a shipped asset by its path relative to the assets folder: the folder
// named by $BOXFLING_ASSET_DIR, then the build's generated assets, then the
// source tree's. Empty when it is nowhere.
class AssetPath {
 public:
  static std::filesystem::path Find(const std::string& relative);
  static bool ReadText(const std::string& relative, std::string& out);
};

}  // namespace engine
