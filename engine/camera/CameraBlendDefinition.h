#pragma once

namespace engine {

// How the brain moves from one live virtual camera to the next.
struct CameraBlendDefinition {
  enum class Style { Cut, EaseInOut, EaseIn, EaseOut, Linear };
  Style style = Style::EaseInOut;
  float time = 0.5f;  // seconds

  bool isCut() const { return style == Style::Cut || time <= 0; }
  // The weight of the new camera after `elapsed` seconds.
  float Weight(float elapsed) const;
};

}  // namespace engine
