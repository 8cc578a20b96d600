#include "game/ui/framework/ButtonScale.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/audio/SoundEffect.h"
#include "game/audio/Sounds.h"
#include "game/core/SceneRefs.h"

namespace game {

engine::Transform* ButtonScale::Target() const {
  return content_sprite ? content_sprite->transform() : transform();
}

// Every button built with the shared style carries this feedback, so the press and
// click sounds of the catalogue are played here for all of them.
void ButtonScale::Press() {
  engine::Transform* target = Target();
  if (useCutomScale) normalScale = target->localScale();
  engine::Button* button = GetComponent<engine::Button>();
  if (!button || !button->enabled() || !button->IsInteractable()) return;
  target->SetLocalScale(normalScale * scaleTo);
  if (Sounds* sounds = SceneRefs::sounds(); sounds && sounds->preclick) sounds->preclick->Play(1);
}

void ButtonScale::Release() {
  Target()->SetLocalScale(normalScale);
  if (Sounds* sounds = SceneRefs::sounds(); sounds && sounds->click) sounds->click->Play(1);
}

}  // namespace game
