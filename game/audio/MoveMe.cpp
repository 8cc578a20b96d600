/*
 * Start builds one tween sequence from the local move points, and its callbacks announce targets
 * by stepping targetIndex through pathPoints. Without move points no sequence is built.
 */
#include "game/audio/MoveMe.h"

#include "engine/core/Objects.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/tween/MaterialTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/audio/ArrowGizmos.h"
#include "game/core/CollectionExtensions.h"

namespace game {

void MoveMe::Start() {
  showPath = true;
  const engine::Vector3 start = transform()->localPosition();
  if (_movePoints.empty()) return;
  sequence = engine::tween::NewSequence();
  sequence.AppendInterval(initialWait);
  for (const MovePoint& p : _movePoints) {
    sequence.Append(engine::tween::LocalMove(*transform(), p.position, p.duration).SetEase(easing));
    sequence.AppendInterval(p.waitTime);
  }
  // Yoyo plays every second pass backwards, which brings the object home; with loops off the
  // single pass ends at the last point.
  sequence.SetLoops(loops ? -1 : 1, engine::tween::LoopType::Yoyo)
      .SetTarget(transform())
      .OnStart([this] { NotifyNextTarget(); })
      .OnStepComplete([this] { NotifyNextTarget(); });
  pathPoints.clear();
  for (const MovePoint& p : _movePoints) pathPoints.push_back(p.position);
  // The start goes last: one move point gives that point, then the start, matching the way out and
  // back.
  pathPoints.push_back(start);
}

void MoveMe::NotifyNextTarget() {
  if (onNextTarget && !pathPoints.empty() && !_movePoints.empty()) {
    // Points are stored in the parent's space, but the listener gets world space; without a parent
    // the two are the same.
    const engine::Vector3 local = CollectionExtensions::GetWrapped(pathPoints, targetIndex);
    engine::Transform* parent = transform()->parent();
    onNextTarget(parent ? parent->TransformPoint(local) : local, _movePoints[0].duration, _movePoints[0].waitTime);
  }
  // Advances even with no listener, so one attached later hears the current target.
  ++targetIndex;
}

void MoveMe::ClearVisualPathPoints() {
  for (const auto& marker : pathMarkers) {
    if (!marker) continue;
    // The marker may be gone before the quarter-second fade ends, so the callback checks a Ref
    // instead of keeping a raw pointer.
    engine::Ref<engine::Renderer> ref = marker;
    engine::tween::Fade(*marker, 0, 0.25f)
        .SetEase(engine::tween::Ease::InOutSine)
        .OnComplete([ref] {
          if (ref) engine::Destroy(ref->gameObject());
        });
  }
}

void MoveMe::AddReturnPoint() { _movePoints.push_back({transform()->position(), 1, 1}); }

void MoveMe::OnDrawGizmos() {
  constexpr float kHeadLength = 0.2f, kHeadAngle = 30;
  // Move points are local positions: in the parent's space.
  const engine::Transform* parent = transform()->parent();
  // The first arrow starts at the object's present position, so it shifts as the object moves.
  engine::Vector3 from = transform()->position();
  for (const MovePoint& p : _movePoints) {
    const engine::Vector3 to = parent ? parent->TransformPoint(p.position) : p.position;
    ArrowGizmos::DrawArrow(from, to - from, engine::Color::White(), kHeadLength, kHeadAngle, 1);
    from = to;
  }
}

}  // namespace game
