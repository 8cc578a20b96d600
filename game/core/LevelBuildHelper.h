#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace game {

// A building aid on a level piece: the stand-in ground it carries for building
// goes away, with this helper, when the piece is created.
class LevelBuildHelper : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> ground;  // set in the template; else the child "Ground"
  int level = 1;                           // not read

  void Awake() override;
};

}  // namespace game
