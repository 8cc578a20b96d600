/*
 * Writes this object's angles to the controller's one shared light, so the last setter enabled
 * wins.
 */
#include "game/ui/framework/UILightSetter.h"

#include "game/core/SceneRefs.h"
#include "game/ui/framework/UIController.h"

namespace game {

void UILightSetter::OnEnable() {
  UIController* ui = SceneRefs::uiController().get();
  if (ui && ui->uiLight) ui->uiLight->SetRotation(engine::Euler(lightRotationEulers));
}

}  // namespace game
