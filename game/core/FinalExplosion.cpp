/*
 * Ends a throw when the box touches the trigger. OnTriggerEnter plays the particles, has Scatter
 * push the nearby pieces, hides the box, reports the event and schedules the stop. Scatter works
 * on its own layer, so the box itself is not pushed.
 */
#include "game/core/FinalExplosion.h"

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "game/core/GameManager.h"
#include "game/core/LevelController.h"
#include "game/core/SaveData.h"
#include "game/core/SceneRefs.h"
#include "game/physics/BoxController.h"
#include "game/publishing/Kelvora.h"

namespace game {

void FinalExplosion::OnTriggerEnter(engine::Collider& other) {
  engine::GameObject* entering = other.gameObject();
  if (!entering || entering->layer() != kBoxLayer) return;
  // The blast centre lies one unit further along x than the trigger.
  const engine::Vector3 centre = transform()->position() + engine::Vector3(1, 0, 0);
  if (explosion)
    if (auto* ps = explosion->GetComponent<engine::ParticleSystem>()) ps->Play();
  Scatter(centre);
  entering->SetActive(false);
  SaveData* save = GameManager::saveData();
  Kelvora::SendEvent("event_x5_reached", save ? save->world : 0, 0, "X5 modifier reached");
  // Real time: the stop comes even while the game's time scale is changed.
  engine::tween::DelayedCall(1.0f, [] {
    // The level is looked up when the call fires and nothing is captured, so the callback does not
    // need this object to be alive.
    LevelController* level = SceneRefs::levelController().get();
    if (BoxController* launcher = level ? level->BoxController() : nullptr) launcher->OnBoxStopped();
  }, true);
}

void FinalExplosion::Scatter(const engine::Vector3& centre) {
  for (engine::Collider* c : engine::Physics::OverlapSphere(centre, kRadius)) {
    engine::GameObject* go = c ? c->gameObject() : nullptr;
    if (!go || go->layer() != kScatterLayer) continue;
    if (engine::Rigidbody* body = c->attachedRigidbody()) {
      const float force = static_cast<float>(engine::Random::Range(3500, 4000));
      const float upwards = static_cast<float>(engine::Random::Range(35, 50));
      body->AddExplosionForce(force, centre, kRadius, upwards);
    }
    // Applies with or without a rigidbody: tagged pieces are removed, while untagged ones stay and
    // fly off if they have a body.
    if (go->CompareTag(kExplodableTag)) engine::Destroy(go);
  }
}

}  // namespace game
