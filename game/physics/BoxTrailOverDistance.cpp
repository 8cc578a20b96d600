#include "game/physics/BoxTrailOverDistance.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/audio/SoundEffect.h"
#include "game/audio/Sounds.h"
#include "game/core/SceneRefs.h"

namespace game {

void BoxTrailOverDistance::OnEnable() {
  for (int i = 0; i < transform()->childCount(); ++i) transform()->GetChild(i)->gameObject()->SetActive(false);
}

void BoxTrailOverDistance::Update() {
  Sounds* sounds = SceneRefs::sounds();
  SoundEffect* sfx = sounds ? sounds->trailSfx : nullptr;
  for (DelayedTrail& piece : delayedArray) {
    const bool shown = forceAll || distance > piece.distance;
    if (piece.gameObj && piece.gameObj->activeSelf() != shown) piece.gameObj->SetActive(shown);
    // The whoosh starts and stops with the pieces, not every frame.
    if (sfx && shown != sounding_) {
      if (shown) sfx->Play(1);
      else sfx->Stop();
      sounding_ = shown;
    }
  }
}

}  // namespace game
