#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

// Finds a shipped asset by its path relative to the assets folder. The folders,
// in order: $BOXFLING_ASSET_DIR; the installed data relative to the executable
// (<bin>/../share/boxfling), so a moved installation still finds it; and only
// when that is absent (a developer build run from its tree) the build tree's
// assets folder (<bin>/../assets: the generated sounds, and links to the source
// tree's tables). No absolute path of the build is kept in the executable.
// Empty when it is nowhere.
class AssetPath {
 public:
  static std::filesystem::path Find(const std::string& relative);
  static bool ReadText(const std::string& relative, std::string& out);
  // The folders Find looks in, in order.
  static std::vector<std::filesystem::path> Roots();
  // Where an installed copy whose executable is in `executableDir` keeps its data.
  static std::filesystem::path InstalledRoot(const std::filesystem::path& executableDir);
  // Where a build-tree executable in `executableDir` finds the build's assets.
  static std::filesystem::path BuildTreeRoot(const std::filesystem::path& executableDir);
  // The folders looked in, each with where it comes from, for a message about missing data.
  static std::string WhereLooked();
};

}  // namespace engine
