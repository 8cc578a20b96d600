/*
 * Latches the F key in the frame update and spends it in the physics step, so a press between two
 * steps still gives one impulse.
 */
#include "game/physics/ForceApplier.h"

#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Animator.h"

namespace game {

void ForceApplier::Update() {
  const bool held = engine::Input::GetKey(engine::KeyCode::F);
  if (engine::Animator* a = animator.get()) a->SetBool("Firing", held);
  if (held) pending_ = true;
}

void ForceApplier::FixedUpdate() {
  if (!pending_) return;
  pending_ = false;
  if (engine::Rigidbody* body = target.get()) body->AddForce({force, 0, 0}, engine::ForceMode::Impulse);
}

}  // namespace game
