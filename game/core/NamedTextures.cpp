/*
 * Maps names to textures that are made on the first lookup and then shared by later ones.
 */
#include "game/core/NamedTextures.h"

#include <map>

#include "engine/render/Texture2D.h"

namespace game {
namespace {
struct Entry {
  NamedTextures::Maker maker;
  std::shared_ptr<engine::Texture2D> texture;
};
// Process-wide, as the prefab registry is.
std::map<std::string, Entry>& table() {
  static std::map<std::string, Entry> entries;
  return entries;
}
}  // namespace

void NamedTextures::Register(const std::string& name, Maker maker) {
  Entry& e = table()[name];
  e.maker = std::move(maker);
  // Without this, a name registered again would go on returning the texture of its earlier maker.
  e.texture.reset();
}

std::shared_ptr<engine::Texture2D> NamedTextures::Find(const std::string& name) {
  auto it = table().find(name);
  if (it == table().end()) return nullptr;
  if (!it->second.texture && it->second.maker) it->second.texture = it->second.maker();
  return it->second.texture;
}

}  // namespace game
