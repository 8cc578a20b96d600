/*
 * Evaluates a colour gradient whose colour and alpha keys are separate lists with their own times.
 * SetKeys sorts both, which Segment relies on to find the keys around a time.
 */
#include "engine/render/Gradient.h"

#include <algorithm>

namespace engine {
namespace {

// Index of the first key after `t` (keys sorted); the blend factor to it from the one before.
template <class Key>
size_t Segment(const std::vector<Key>& keys, float t, float& blend) {
  // With keys at 0, 0.5 and 1, t = 0.6 returns 2 with a blend of 0.2. Index 0 means t lies before
  // the first key or there are none; size means at or past the last.
  size_t i = 0;
  while (i < keys.size() && keys[i].time <= t) ++i;
  if (i == 0 || i == keys.size()) {
    blend = 0;
    return i;
  }
  const float span = keys[i].time - keys[i - 1].time;
  blend = span > 0 ? (t - keys[i - 1].time) / span : 1.0f;
  return i;
}

}  // namespace

Gradient::Gradient() { SetKeys({{Color::White(), 0}, {Color::White(), 1}}, {{1, 0}, {1, 1}}); }

Gradient::Gradient(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas) {
  SetKeys(std::move(colors), std::move(alphas));
}

void Gradient::SetKeys(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas) {
  // A stable sort keeps keys of equal time in the given order, so two keys at 0.5 make a hard step
  // from the first to the second.
  std::stable_sort(colors.begin(), colors.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
  std::stable_sort(alphas.begin(), alphas.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
  colorKeys_ = std::move(colors);
  alphaKeys_ = std::move(alphas);
}

Color Gradient::Evaluate(float t) const {
  Color c = Color::White();
  if (!colorKeys_.empty()) {
    float f = 0;
    const size_t i = Segment(colorKeys_, t, f);
    if (i == 0) {
      c = colorKeys_.front().color;
    } else if (i == colorKeys_.size()) {
      c = colorKeys_.back().color;
    } else {
      // Fixed mode takes the key after t, so each key's colour covers the stretch leading up to
      // it.
      c = mode == GradientMode::Fixed ? colorKeys_[i].color : LerpUnclamped(colorKeys_[i - 1].color, colorKeys_[i].color, f);
    }
  }
  float a = 1;
  if (!alphaKeys_.empty()) {
    float f = 0;
    const size_t i = Segment(alphaKeys_, t, f);
    if (i == 0) {
      a = alphaKeys_.front().alpha;
    } else if (i == alphaKeys_.size()) {
      a = alphaKeys_.back().alpha;
    } else {
      a = mode == GradientMode::Fixed ? alphaKeys_[i].alpha
                                      : alphaKeys_[i - 1].alpha + (alphaKeys_[i].alpha - alphaKeys_[i - 1].alpha) * f;
    }
  }
  return {c.r, c.g, c.b, a};
}

}  // namespace engine
