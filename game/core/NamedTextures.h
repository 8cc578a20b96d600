#pragma once
#include <functional>
#include <memory>
#include <string>

namespace engine {
class Texture2D;
}

namespace game {

// Textures that data tables name (skies, roads): content registers a maker per
// name; the texture is made on first use and kept for the whole run.
class NamedTextures {
 public:
  using Maker = std::function<std::shared_ptr<engine::Texture2D>()>;
  static void Register(const std::string& name, Maker maker);
  // Null for a name nobody registered.
  static std::shared_ptr<engine::Texture2D> Find(const std::string& name);
};

}  // namespace game
