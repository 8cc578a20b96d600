/*
 * Gathers the animations of the child elements into one sequence, each inserted at its own delay,
 * so they may overlap. Elements marked autoplay are left out.
 */
#include "game/ui/framework/UIAnimator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tweens.h"
#include "game/ui/framework/UIElement.h"

namespace game {

void UIAnimator::OnEnable() {
  // The sequence of the previous enable is dropped before a new one takes its place.
  sequence.Kill(false);
  sequence = engine::tween::NewSequence();
  for (UIElement* element : gameObject()->GetComponentsInChildren<UIElement>(false)) {
    if (element->autoplay) continue;
    engine::tween::Tween t = element->SetEasing(element->CreateAnimation());
    if (t.IsActive()) sequence.Insert(element->delay, t);
  }
  engine::Ref<UIAnimator> self = this;
  sequence
      .OnStart([self] {
        if (self && self->onStart) self->onStart();
      })
      .OnComplete([self] {
        if (self && self->onComplete) self->onComplete();
      })
      .SetAutoKill(false);
}

// With auto-kill off, a finished sequence is kept, so it has to be killed here.
void UIAnimator::OnDestroy() { sequence.Kill(false); }

}  // namespace game
