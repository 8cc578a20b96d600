#pragma once
#include <functional>

namespace engine::tween {

// Easing curves over t in [0, 1]. `Unset` stands for the library's default, OutQuad.
enum class Ease {
  Unset,
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InElastic, OutElastic, InOutElastic,
  InBack, OutBack, InOutBack,
  InBounce, OutBounce, InOutBounce,
  Flash, InFlash, OutFlash, InOutFlash,
};

inline constexpr Ease kDefaultEase = Ease::OutQuad;
inline constexpr float kDefaultOvershoot = 1.70158f;  // back: overshoot; elastic: amplitude; flash: flashes
inline constexpr float kDefaultPeriod = 0.0f;         // elastic: period (0 picks the curve's own)

// A custom curve: progress in [0, 1] to eased progress (0 at 0 and 1 at 1 for a curve that lands).
using EaseCurve = std::function<float(float)>;

// `overshoot` is the back curves' overshoot, the elastic curves' amplitude and the
// flash curves' number of flashes; `period` is the elastic curves' period.
float Evaluate(Ease ease, float t, float overshoot = kDefaultOvershoot, float period = kDefaultPeriod);

}  // namespace engine::tween
