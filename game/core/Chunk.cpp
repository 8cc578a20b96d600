/*
 * Stores each chunk template as a build function in the prefab registry and a difficulty in a
 * table, tied by name. Registration fills both; the lookup reads just the table.
 */
#include "game/core/Chunk.h"

#include <map>

#include "engine/core/GameObject.h"

namespace game {
namespace {
// Template registry (process-wide, as the prefab registry is): name → difficulty.
std::map<std::string, ChunkDifficulty>& difficulties() {
  static std::map<std::string, ChunkDifficulty> table;
  return table;
}
}  // namespace

const engine::Prefab& Chunk::RegisterTemplate(const std::string& name, ChunkDifficulty difficulty,
                                              std::function<void(engine::GameObject& root)> build) {
  // Registering a name again replaces its difficulty here.
  difficulties()[name] = difficulty;
  return engine::Prefab::Register(name, [name, difficulty, build] {
    engine::GameObject* root = engine::GameObject::Create(name);
    // The marker goes on before build runs, so the builder can already find it on the root.
    root->AddComponent<Chunk>()->_difficulty = difficulty;
    if (build) build(*root);
    return root;
  });
}

std::optional<ChunkDifficulty> Chunk::TemplateDifficulty(const engine::Prefab* prefab) {
  if (!prefab) return std::nullopt;
  auto it = difficulties().find(prefab->name());
  if (it == difficulties().end()) return std::nullopt;
  return it->second;
}

}  // namespace game
