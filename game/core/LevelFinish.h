#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class MeshRenderer;
class Transform;
}  // namespace engine

namespace game {

// The finish flag: throws confetti at the box on the finish celebration and
// can be hidden.
class LevelFinish : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> confettiLeft;
  engine::Ref<engine::GameObject> confettiRight;
  engine::Ref<engine::MeshRenderer> finishRenderer;
  engine::Ref<engine::Transform> flagHolder;

  void OnEnable() override;

  void PlayConfetti();
  void Hide();

 private:
};

}  // namespace game
