/*
 * Keeps a process-wide registry of named templates and makes copies of them. Instantiate opens a
 * build scope, runs the template's builder, renames the root and then places it. A builder that
 * yields nothing is logged and gives the caller nullptr.
 */
#include "engine/core/Prefab.h"

#include <map>
#include <memory>

#include "engine/core/Assert.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
std::map<std::string, std::unique_ptr<Prefab>>& registry() {
  static std::map<std::string, std::unique_ptr<Prefab>> r;
  return r;
}

GameObject* BuildCopy(const Prefab& prefab) {
  GameObject* root = prefab.Build();
  if (!root) {
    Log::Error("The prefab '" + prefab.name() + "' built nothing.");
    return nullptr;
  }
  root->name = prefab.name() + "(Clone)";
  return root;
}
}  // namespace

const Prefab& Prefab::Register(std::string name, Builder builder) {
  ENGINE_ASSERT(!name.empty(), "a template needs a name: Instantiate and Find look it up by name");
  ENGINE_ASSERT(builder, "a template needs a builder: register it with the function that makes one copy");
  // Indexing creates an empty slot for a new name, which is how the two cases below are told
  // apart. The map owns each Prefab through a pointer, so its address stays put as others are
  // added.
  auto& slot = registry()[name];
  // A known name keeps its template where it stands: tables and screens hold
  // templates by address, so registering again only changes what it builds.
  if (slot)
    slot->builder_ = std::move(builder);
  else
    slot = std::make_unique<Prefab>(name, std::move(builder));
  return *slot;
}

const Prefab* Prefab::Find(const std::string& name) {
  auto it = registry().find(name);
  return it == registry().end() ? nullptr : it->second.get();
}

GameObject* Instantiate(const Prefab& prefab, Transform* parent, bool instantiateInWorldSpace) {
  // Declared first so that the scope covers both the build and the parenting, and ends only on
  // return.
  BuildScope scope;
  GameObject* root = BuildCopy(prefab);
  if (root && parent) root->transform()->SetParent(parent, instantiateInWorldSpace);
  return root;
}

GameObject* Instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation,
                        Transform* parent) {
  BuildScope scope;
  GameObject* root = BuildCopy(prefab);
  if (!root) return nullptr;
  if (parent) root->transform()->SetParent(parent, false);
  // Set after parenting, so the pose is applied with the final parent in place.
  root->transform()->SetPositionAndRotation(position, rotation);
  return root;
}

}  // namespace engine
