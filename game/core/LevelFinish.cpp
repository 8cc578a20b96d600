/*
 * Reacts to the finish celebration by lining up two confetti objects with the box and switching
 * them on with a sound. OnEnable subscribes PlayConfetti, which finds the box through the scene's
 * level controller on each call. Hide is separate and only starts two tweens.
 */
#include "game/core/LevelFinish.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/MaterialTweens.h"
#include "engine/tween/TransformTweens.h"
#include "game/audio/SoundEffect.h"
#include "game/audio/Sounds.h"
#include "game/core/GameEvents.h"
#include "game/core/LevelController.h"
#include "game/core/SceneRefs.h"
#include "game/physics/BoxController.h"

namespace game {

void LevelFinish::OnEnable() {
  ListenWhileEnabled(GameEvents::finishCelebration(), [this] { PlayConfetti(); });
}

void LevelFinish::PlayConfetti() {
  LevelController* level = SceneRefs::levelController().get();
  game::BoxController* launcher = level ? level->BoxController() : nullptr;
  engine::Transform* visual = launcher ? launcher->GetBoxVisual() : nullptr;
  // A missing controller, launcher or visual skips just the move; the confetti still goes off
  // where it stands.
  if (visual) {
    const float x = visual->position().x;
    for (engine::GameObject* c : {confettiLeft.get(), confettiRight.get()}) {
      if (!c) continue;
      engine::Vector3 p = c->transform()->position();
      // Only x follows the box; the placed height and depth stay.
      c->transform()->SetPosition({x, p.y, p.z});
    }
  }
  if (confettiLeft) confettiLeft->SetActive(true);
  if (confettiRight) confettiRight->SetActive(true);
  if (Sounds* sounds = SceneRefs::sounds(); sounds && sounds->cofettiBurst)
    sounds->cofettiBurst->Play3D(transform()->position(), 1);
}

void LevelFinish::Hide() {
  if (flagHolder) engine::tween::Scale(*flagHolder, 0.0f, 0.15f).SetEase(engine::tween::Ease::InBack);
  if (finishRenderer) engine::tween::Fade(*finishRenderer, 0.0f, 0.25f);
}

}  // namespace game
