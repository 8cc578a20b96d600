/*
 * Rotates the object, or its pivot if one is set, with a tween sequence. Awake arranges the
 * hierarchy first, then Play waits out the initial delay before StartRotation builds the sequence.
 */
#include "game/audio/RotateMe.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace game {

void RotateMe::Awake() {
  if (!fakePivot) return;
  engine::Transform* root = transform()->root();
  // A pivot can only go between the object and its root; a root object keeps its place.
  if (root == transform() || fakePivot.get() == transform()) return;
  // The pivot moves out first, so one that began below this object is no longer its descendant
  // when it becomes its parent.
  fakePivot->SetParent(root);
  transform()->SetParent(fakePivot.get());
}

void RotateMe::Start() {
  if (autostart) Play();
}

void RotateMe::Play() {
  engine::tween::DelayedCall(initialDelay, [this] { StartRotation(); }, true).SetTarget(this);
}

void RotateMe::StartRotation() {
  engine::Transform& target = fakePivot ? *fakePivot : *transform();
  if (setFrom) target.SetLocalRotation(engine::Euler(rotateFrom));
  auto rotation = engine::tween::LocalRotate(target, rotateTo, time, engine::tween::RotateMode::FastBeyond360)
                      .SetEase(easing);
  // The pause is part of each loop: time 0.5 and delay 1 make a loop of 1.5.
  engine::tween::NewSequence()
      .Append(rotation)
      .AppendInterval(delay)
      .SetLoops(loop ? -1 : 1, loopType)
      .SetUpdate(ignoreTimescale)
      .SetTarget(&target);
}

}  // namespace game
