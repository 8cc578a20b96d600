/*
 * Keeps the start and the change as Euler angles, and builds a quaternion only when writing.
 * SetFrom and SetFromEnd work only before the start; Startup then fixes the change that Evaluate
 * scales.
 */
#include "engine/tween/RotationTween.h"

#include <cmath>

namespace engine::tween {
namespace {
// A change of 350 becomes -10 and 540 becomes 180; exactly 180 either way keeps its sign.
float ShorterWay(float change) {
  change = std::fmod(change, 360.0f);
  if (change > 180) return change - 360;
  if (change < -180) return change + 360;
  return change;
}
}  // namespace

RotationTween::RotationTween(Getter getter, Setter setter, const Vector3& endEuler, double duration, RotateMode mode)
    : TweenCore(duration, kDefaultEase),
      getter_(std::move(getter)),
      setter_(std::move(setter)),
      end_(endEuler),
      mode_(mode) {}

void RotationTween::SetFrom(const Vector3& fromEuler, bool relative) {
  if (started() || !TargetAlive()) return;
  start_ = relative ? EulerAngles(getter_()) + fromEuler : fromEuler;
  fromSet_ = true;
  setter_(Euler(start_));
}

void RotationTween::SetFromEnd() {
  if (started() || !TargetAlive()) return;
  const Vector3 current = EulerAngles(getter_());
  start_ = relative() ? current + end_ : end_;
  end_ = current;
  // The end is now an absolute angle, so Startup must not add it to the start.
  SetRelative(false);
  fromSet_ = true;
  setter_(Euler(start_));
}

void RotationTween::Startup() {
  if (!TargetAlive()) return;
  if (!fromSet_) start_ = EulerAngles(getter_());
  if (relative()) {
    // A relative change is used as given, even in Fast mode: 720 makes two turns.
    change_ = end_;
    end_ = start_ + end_;
    return;
  }
  change_ = end_ - start_;
  if (mode_ == RotateMode::Fast) {
    change_ = {ShorterWay(change_.x), ShorterWay(change_.y), ShorterWay(change_.z)};
  }
}

void RotationTween::Evaluate(double progress, int /*cycle*/, int increment, GotoMode /*mode*/) {
  if (!MayWrite()) return;
  setter_(Euler(start_ + change_ * (static_cast<float>(Eased(progress)) + static_cast<float>(increment))));
}

}  // namespace engine::tween
