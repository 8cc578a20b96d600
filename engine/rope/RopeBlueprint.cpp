/*
 * Turns a control-point path into evenly spaced particles with masses, radii and one group per
 * control point. Generate samples the curve, then walks the samples by arc length; raising the
 * version tells loaded ropes to start over.
 */
#include "engine/rope/RopeBlueprint.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
constexpr int kMaxParticles = 4096;
}  // namespace

void RopeBlueprint::Generate() {
  positions_.clear();
  masses_.clear();
  radii_.clear();
  groups_.clear();
  ++version_;
  const auto& cps = path.controlPoints();
  std::vector<Vector3> samples;
  std::vector<float> arc;
  std::vector<int> vertexSample;
  path.Sample(samples, arc, vertexSample);
  if (samples.empty()) return;
  length_ = arc.back();
  // A length of 1 at spacing 0.25 gives ceil(4) + 1 = 5 particles, counting both ends.
  int n = particleCount > 0 ? particleCount
                            : static_cast<int>(std::ceil(length_ / std::max(particleSpacing, 1e-3f))) + 1;
  n = std::clamp(n, cps.size() > 1 ? 2 : 1, kMaxParticles);
  // Only moves forward, since s grows with k; the samples are walked once.
  size_t seg = 0;
  for (int k = 0; k < n; ++k) {
    float s = n > 1 ? length_ * static_cast<float>(k) / static_cast<float>(n - 1) : 0.0f;
    while (seg + 2 < arc.size() && arc[seg + 1] < s) ++seg;
    size_t next = std::min(seg + 1, samples.size() - 1);
    float span = arc[next] - arc[seg];
    float t = span > 0 ? std::clamp((s - arc[seg]) / span, 0.0f, 1.0f) : 0.0f;
    positions_.push_back(LerpUnclamped(samples[seg], samples[next], t));
    // Mass and thickness of the control point whose stretch of path this is.
    size_t cp = 0;
    while (cp + 1 < vertexSample.size() && static_cast<size_t>(vertexSample[cp + 1]) <= seg) ++cp;
    // `seg` stops one short of the last sample, so the search above cannot reach the last control
    // point.
    if (k == n - 1) cp = cps.size() - 1;
    masses_.push_back(std::max(cps[cp].mass, 1e-4f));
    radii_.push_back(thickness * std::max(cps[cp].thickness, 0.0f));
  }
  for (size_t i = 0; i < cps.size(); ++i) {
    auto group = std::make_shared<RopeParticleGroup>();
    group->name = cps[i].name;
    float s = arc[static_cast<size_t>(vertexSample[i])];
    // Nearest particle by arc length: s = 0.5 of length 2 with n = 9 gives 0.25 * 8 = 2.
    int index = length_ > 0 ? static_cast<int>(std::lround(s / length_ * static_cast<float>(n - 1))) : 0;
    group->particleIndices.push_back(std::clamp(index, 0, n - 1));
    groups_.push_back(std::move(group));
  }
}

}  // namespace engine
