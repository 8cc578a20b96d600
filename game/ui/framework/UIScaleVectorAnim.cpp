#include "game/ui/framework/UIScaleVectorAnim.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "game/ui/framework/YoYoButton.h"

namespace game {

void UIScaleVectorAnim::Setup() { transform()->SetLocalScale(startScale); }

engine::tween::Tween UIScaleVectorAnim::CreateAnimation() {
  YoYoButton* pulse = checkYoyo ? GetComponent<YoYoButton>() : nullptr;
  if (pulse) {
    // Stopping the pulse kills the transform's tweens and puts back its resting
    // scale: done before the grow is built, and the grow still starts where it was set.
    const engine::Vector3 from = transform()->localScale();
    pulse->Stop();
    transform()->SetLocalScale(from);
  }
  tween = engine::tween::Scale(*transform(), endScale, time);
  if (pulse) {
    engine::Ref<YoYoButton> p = pulse;
    tween.OnComplete([p] {
      if (p) p->Play();
    });
  }
  AddCallbacks();
  return tween;
}

}  // namespace game
