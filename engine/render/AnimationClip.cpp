/*
 * Collects the curves and events of a clip and turns a state's normalized time into seconds. The
 * curve setters all go through Put, which keeps one curve per target. Put and AddEvent also extend
 * the stored length that TimeAt scales by.
 */
#include "engine/render/AnimationClip.h"

#include <algorithm>
#include <cmath>

namespace engine {

AnimationClip::AnimationClip(std::string name_, bool loop_) : name(std::move(name_)), loop(loop_) {}

void AnimationClip::Put(AnimationCurveBinding binding) {
  // Read before the binding is moved from below.
  length_ = std::max(length_, binding.curve.duration());
  for (auto& existing : curves_) {
    if (existing.path == binding.path && existing.property == binding.property &&
        existing.materialProperty == binding.materialProperty) {
      existing = std::move(binding);
      return;
    }
  }
  curves_.push_back(std::move(binding));
}

void AnimationClip::SetCurve(const std::string& path, AnimatedProperty property, AnimationCurve curve) {
  Put({path, property, {}, std::move(curve)});
}

void AnimationClip::SetMaterialFloatCurve(const std::string& path, const std::string& propertyName,
                                          AnimationCurve curve) {
  Put({path, AnimatedProperty::MaterialFloat, propertyName, std::move(curve)});
}

void AnimationClip::SetMaterialColorCurves(const std::string& path, const std::string& propertyName,
                                           AnimationCurve r, AnimationCurve g, AnimationCurve b,
                                           AnimationCurve a) {
  AnimationCurve* channels[] = {&r, &g, &b, &a};
  for (int i = 0; i < 4; ++i) {
    if (channels[i]->length() == 0) continue;
    // Relies on the four colour channels standing next to each other in R, G, B, A order in the
    // enum: i = 2 gives MaterialColorB.
    auto property = static_cast<AnimatedProperty>(static_cast<int>(AnimatedProperty::MaterialColorR) + i);
    Put({path, property, propertyName, std::move(*channels[i])});
  }
}

void AnimationClip::AddEvent(AnimationEvent event) {
  length_ = std::max(length_, event.time);
  // upper_bound puts an event after those with the same time, so equal times keep the order in
  // which they were added.
  auto it = std::upper_bound(events_.begin(), events_.end(), event.time,
                             [](float t, const AnimationEvent& e) { return t < e.time; });
  events_.insert(it, std::move(event));
}

float AnimationClip::length() const { return length_ > 0 ? length_ : 1.0f; }

float AnimationClip::TimeAt(float normalizedTime) const {
  const float len = length();
  if (loop) {
    // With floor, negative times wrap as well: 2.25 and -0.75 both give 0.25.
    float f = normalizedTime - std::floor(normalizedTime);
    return f * len;
  }
  return std::clamp(normalizedTime, 0.0f, 1.0f) * len;
}

}  // namespace engine
