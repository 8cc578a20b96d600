#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/AnimationCurve.h"
#include "engine/render/AnimationEvent.h"

namespace engine {

// What a curve drives on the object at its path (relative to the animator's
// object; "" is the object itself). Rotation curves are Euler angles in degrees.
enum class AnimatedProperty : uint8_t {
  LocalPositionX, LocalPositionY, LocalPositionZ,
  LocalEulerX, LocalEulerY, LocalEulerZ,
  LocalScaleX, LocalScaleY, LocalScaleZ,
  MaterialFloat,                                          // a named float of the renderer's material
  MaterialColorR, MaterialColorG, MaterialColorB, MaterialColorA,  // a named colour, one channel each
};

struct AnimationCurveBinding {
  std::string path;
  AnimatedProperty property = AnimatedProperty::LocalPositionX;
  std::string materialProperty;  // for the material properties, e.g. "_Color"
  AnimationCurve curve;
};

// Curves of transform and material values over time, with events.
class AnimationClip {
 public:
  explicit AnimationClip(std::string name = "Clip", bool loop = false);

  std::string name;
  bool loop;
  float frameRate = 60;

  void SetCurve(const std::string& path, AnimatedProperty property, AnimationCurve curve);
  void SetMaterialFloatCurve(const std::string& path, const std::string& propertyName, AnimationCurve curve);
  // One curve per channel; a channel without keys is not animated.
  void SetMaterialColorCurves(const std::string& path, const std::string& propertyName, AnimationCurve r,
                              AnimationCurve g, AnimationCurve b, AnimationCurve a);
  void AddEvent(AnimationEvent event);

  const std::vector<AnimationCurveBinding>& curves() const { return curves_; }
  const std::vector<AnimationEvent>& events() const { return events_; }
  // The last key or event time; an empty clip lasts one second, so states without
  // motion still have a time to exit at.
  float length() const;
  // Seconds into the clip for a state's normalized time (loops wrap, others hold their end).
  float TimeAt(float normalizedTime) const;

 private:
  void Put(AnimationCurveBinding binding);

  std::vector<AnimationCurveBinding> curves_;
  std::vector<AnimationEvent> events_;
  float length_ = 0;
};

}  // namespace engine
