/*
 * Keeps a maker and its finished object under each name, and runs the maker on the first lookup.
 * Meshes and materials share the same template code, and the public methods just pick the type.
 */
#include "game/core/NamedMeshes.h"

#include <map>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace game {
namespace {
template <class T>
struct Entry {
  std::function<std::shared_ptr<T>()> maker;
  std::shared_ptr<T> made;
};

// Process-wide, as the prefab registry is.
template <class T>
std::map<std::string, Entry<T>>& table() {
  // Each T has its own map, so a mesh and a material may use the same name.
  static std::map<std::string, Entry<T>> entries;
  return entries;
}

template <class T>
void Register(const std::string& name, std::function<std::shared_ptr<T>()> maker) {
  Entry<T>& e = table<T>()[name];
  e.maker = std::move(maker);
  // Registering a name again drops the cached object, so the next Find uses the new maker; holders
  // of the old one keep it.
  e.made.reset();
}

template <class T>
std::shared_ptr<T> Find(const std::string& name) {
  auto it = table<T>().find(name);
  if (it == table<T>().end()) return nullptr;
  if (!it->second.made && it->second.maker) it->second.made = it->second.maker();
  return it->second.made;
}
}  // namespace

void NamedMeshes::RegisterMesh(const std::string& name, MeshMaker maker) {
  Register<engine::Mesh>(name, std::move(maker));
}
void NamedMeshes::RegisterMaterial(const std::string& name, MaterialMaker maker) {
  Register<engine::Material>(name, std::move(maker));
}
std::shared_ptr<engine::Mesh> NamedMeshes::FindMesh(const std::string& name) { return Find<engine::Mesh>(name); }
std::shared_ptr<engine::Material> NamedMeshes::FindMaterial(const std::string& name) {
  return Find<engine::Material>(name);
}

}  // namespace game
