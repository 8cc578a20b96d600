#include "game/ui/framework/ButtonScale.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace game {

engine::Transform* ButtonScale::Target() const {
  return content_sprite ? content_sprite->transform() : transform();
}

// The press and click sounds of the sounds catalogue are played by the audio side
// once it is present; the scale feedback stands on its own.
void ButtonScale::Press() {
  engine::Transform* target = Target();
  if (useCutomScale) normalScale = target->localScale();
  engine::Button* button = GetComponent<engine::Button>();
  if (!button || !button->enabled() || !button->IsInteractable()) return;
  target->SetLocalScale(normalScale * scaleTo);
}

void ButtonScale::Release() { Target()->SetLocalScale(normalScale); }

}  // namespace game
