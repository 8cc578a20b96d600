/*
 * Builds an ordered list of asset folders and returns the first existing match for a relative
 * path. Find rebuilds the list on each call, so a changed environment variable counts from the
 * next lookup, while the executable's folder is worked out once. ReadText hands the match to
 * AtomicFile and fails when there is none.
 */
#include "engine/platform/AssetPath.h"

#include <SDL.h>

#include <cstdlib>

#include "engine/platform/DataFolder.h"

namespace engine {
namespace {

// The executable's folder; it does not move while the process runs.
const std::filesystem::path& ExecutableDir() {
  static const std::filesystem::path dir = [] {
    std::filesystem::path p;
    // SDL may return null; the path then stays empty and both folders derived from it drop out of
    // the search.
    if (char* base = SDL_GetBasePath()) {
      p = base;
      SDL_free(base);
    }
    return p;
  }();
  return dir;
}

}  // namespace

std::filesystem::path AssetPath::InstalledRoot(const std::filesystem::path& executableDir) {
  if (executableDir.empty()) return {};
  // Folds the ".." as text, without touching the disk: /opt/game/bin with ../share/boxfling
  // becomes /opt/game/share/boxfling.
  return (executableDir / BOXFLING_INSTALLED_DATA_FROM_BIN).lexically_normal();
}

std::filesystem::path AssetPath::BuildTreeRoot(const std::filesystem::path& executableDir) {
  if (executableDir.empty()) return {};
  return (executableDir / BOXFLING_BUILD_DATA_FROM_BIN).lexically_normal();
}

std::vector<std::filesystem::path> AssetPath::Roots() {
  std::vector<std::filesystem::path> roots;
  // An empty variable counts as unset. The folder goes in front of the others rather than
  // replacing them, so files it lacks are still found further on.
  if (const char* dir = std::getenv("BOXFLING_ASSET_DIR"); dir && *dir) roots.emplace_back(dir);
  std::error_code ec;
  const std::filesystem::path installed = InstalledRoot(ExecutableDir());
  if (!installed.empty() && std::filesystem::is_directory(installed, ec)) {
    roots.push_back(installed);
  } else if (const std::filesystem::path build = BuildTreeRoot(ExecutableDir()); !build.empty()) {
    roots.push_back(build);
  }
  return roots;
}

std::string AssetPath::WhereLooked() {
  const char* dir = std::getenv("BOXFLING_ASSET_DIR");
  std::string text = "$BOXFLING_ASSET_DIR (" + (dir && *dir ? std::string(dir) : std::string("not set")) + ")";
  const std::filesystem::path installed = InstalledRoot(ExecutableDir());
  if (!installed.empty()) text += ", " + installed.string() + " (beside the executable)";
  const std::filesystem::path build = BuildTreeRoot(ExecutableDir());
  if (!build.empty()) text += ", " + build.string() + " (the build tree)";
  return text;
}

std::filesystem::path AssetPath::Find(const std::string& relative) {
  std::error_code ec;
  for (const std::filesystem::path& root : Roots()) {
    std::filesystem::path p = root / relative;
    // With an error code the check does not throw; a folder that cannot be read counts as a miss
    // and the search moves on.
    if (std::filesystem::exists(p, ec)) return p;
  }
  return {};
}

bool AssetPath::ReadText(const std::string& relative, std::string& out) {
  std::filesystem::path p = Find(relative);
  return !p.empty() && AtomicFile::Read(p, out);
}

}  // namespace engine
