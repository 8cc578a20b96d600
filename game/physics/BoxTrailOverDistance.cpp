#include "game/physics/BoxTrailOverDistance.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/audio/AudioManager.h"
#include "game/audio/SoundEffect.h"
#include "game/audio/Sounds.h"
#include "game/core/SceneRefs.h"

namespace game {

void BoxTrailOverDistance::OnEnable() {
  for (int i = 0; i < transform()->childCount(); ++i) transform()->GetChild(i)->gameObject()->SetActive(false);
}

void BoxTrailOverDistance::Update() {
  bool anyShown = false;
  for (DelayedTrail& piece : delayedArray) {
    const bool shown = forceAll || distance > piece.distance;
    if (piece.gameObj && piece.gameObj->activeSelf() != shown) piece.gameObj->SetActive(shown);
    anyShown = anyShown || shown;
  }
  Sounds* sounds = SceneRefs::sounds();
  SoundEffect* sfx = sounds ? sounds->trailSfx : nullptr;
  if (!sfx) return;
  // The whoosh sounds while the trail shows, started and stopped with it rather than
  // every frame; one cut short (a hit in mid-air stops it) starts again.
  if (anyShown) {
    AudioManager* audio = AudioManager::Instance();
    if (!sounding_ || (audio && !audio->IsPlaying(sfx))) sfx->Play(1);
  } else if (sounding_) {
    sfx->Stop();
  }
  sounding_ = anyShown;
}

}  // namespace game
