#pragma once
#include <functional>

#include "engine/core/Math.h"
#include "engine/tween/FromSettable.h"
#include "engine/tween/TweenCore.h"

namespace engine::tween {

enum class RotateMode {
  Fast,           // each axis takes the shorter way round
  FastBeyond360,  // the Euler angles move as given, so whole turns are kept
};

// A rotation tweened through Euler angles (degrees) and written as a quaternion.
class RotationTween final : public TweenCore, public FromSettable<Vector3> {
 public:
  using Getter = std::function<Quaternion()>;
  using Setter = std::function<void(const Quaternion&)>;

  RotationTween(Getter getter, Setter setter, const Vector3& endEuler, double duration, RotateMode mode);

  void SetFrom(const Vector3& fromEuler, bool relative) override;
  void SetFromEnd() override;

 protected:
  void Startup() override;
  void Evaluate(double progress, int cycle, int increment, GotoMode mode) override;

 private:
  Getter getter_;
  Setter setter_;
  Vector3 start_{0};
  Vector3 end_;
  Vector3 change_{0};
  RotateMode mode_;
  bool fromSet_ = false;
};

}  // namespace engine::tween
