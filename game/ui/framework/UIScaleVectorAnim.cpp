#include "game/ui/framework/UIScaleVectorAnim.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "game/ui/framework/YoYoButton.h"

namespace game {

void UIScaleVectorAnim::Setup() { transform()->SetLocalScale(startScale); }

engine::tween::Tween UIScaleVectorAnim::CreateAnimation() {
  tween = engine::tween::Scale(*transform(), endScale, time);
  if (checkYoyo) {
    if (YoYoButton* pulse = GetComponent<YoYoButton>()) {
      pulse->Stop();
      engine::Ref<YoYoButton> p = pulse;
      tween.OnComplete([p] {
        if (p) p->Play();
      });
    }
  }
  AddCallbacks();
  return tween;
}

}  // namespace game
