/*
 * Flattens the control points into a polyline of cubic Bezier samples with running arc length, so
 * that callers can place things by distance instead of by curve parameter.
 */
#include "engine/rope/RopePath.h"

namespace engine {
namespace {
constexpr int kSamplesPerSegment = 16;

Vector3 Bezier(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3, float t) {
  float u = 1 - t;
  return p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
}
}  // namespace

void RopePath::Sample(std::vector<Vector3>& points, std::vector<float>& arcLength, std::vector<int>& vertexSample) const {
  points.clear();
  arcLength.clear();
  vertexSample.clear();
  // An empty path leaves all three outputs empty, and callers must check before using back().
  if (points_.empty()) return;
  points.push_back(points_[0].position);
  arcLength.push_back(0);
  vertexSample.push_back(0);
  for (size_t i = 0; i + 1 < points_.size(); ++i) {
    const RopeControlPoint& a = points_[i];
    const RopeControlPoint& b = points_[i + 1];
    // Handles a third of the segment long, so any tangent length gives a curve without loops.
    float third = Distance(a.position, b.position) / 3.0f;
    Vector3 h0 = a.position + Normalized(a.outTangent) * third;
    Vector3 h1 = b.position + Normalized(b.inTangent) * third;
    // Starts at 1 because the segment's first point is already the last sample.
    for (int s = 1; s <= kSamplesPerSegment; ++s) {
      Vector3 p = Bezier(a.position, h0, h1, b.position, static_cast<float>(s) / kSamplesPerSegment);
      // Sums straight chords, so the length is slightly under that of a bent curve.
      arcLength.push_back(arcLength.back() + Distance(points.back(), p));
      points.push_back(p);
    }
    // With 16 samples per segment, control point 2 is sample 32.
    vertexSample.push_back(static_cast<int>(points.size()) - 1);
  }
}

}  // namespace engine
