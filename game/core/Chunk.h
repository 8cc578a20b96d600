#pragma once
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "game/core/ChunkDifficulty.h"

namespace game {

// Marks an obstacle chunk template and carries its difficulty for the obstacle
// generator's difficulty filter.
class Chunk : public engine::Component {
 public:
  ChunkDifficulty _difficulty = ChunkDifficulty::VeryEasy;
  ChunkDifficulty Difficulty() const { return _difficulty; }

  // Registers a chunk template: the builder makes the pieces under the root it
  // is given; the root carries the Chunk marker. The difficulty is kept with the
  // template's name, so the generator can filter templates without building them.
  static const engine::Prefab& RegisterTemplate(const std::string& name, ChunkDifficulty difficulty,
                                                std::function<void(engine::GameObject& root)> build);
  // The marker's difficulty of a template; none for a template without a Chunk marker.
  static std::optional<ChunkDifficulty> TemplateDifficulty(const engine::Prefab* prefab);
};

}  // namespace game
