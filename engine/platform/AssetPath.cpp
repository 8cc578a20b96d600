#include "engine/platform/AssetPath.h"

#include <cstdlib>

#include "engine/platform/DataFolder.h"

namespace engine {

std::filesystem::path AssetPath::Find(const std::string& relative) {
  std::error_code ec;
  const char* roots[] = {std::getenv("BOXFLING_ASSET_DIR"), BOXFLING_BUILD_ASSET_DIR, BOXFLING_SOURCE_ASSET_DIR};
  for (const char* root : roots) {
    if (!root || !*root) continue;
    std::filesystem::path p = std::filesystem::path(root) / relative;
    if (std::filesystem::exists(p, ec)) return p;
  }
  return {};
}

bool AssetPath::ReadText(const std::string& relative, std::string& out) {
  std::filesystem::path p = Find(relative);
  return !p.empty() && AtomicFile::Read(p, out);
}

}  // namespace engine
