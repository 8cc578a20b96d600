#pragma once
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// A named point of a rope's path, in the rope object's local space. Tangents
// give the direction the path leaves (out) and arrives (in) with.
struct RopeControlPoint {
  std::string name;
  Vector3 position{0};
  Vector3 inTangent{0};
  Vector3 outTangent{0};
  Vector3 normal{0, 1, 0};
  float mass = 0.1f;
  float rotationalMass = 0.1f;
  float thickness = 1.0f;  // times the blueprint's thickness
  int filter = 1;
  Color color = Color::White();
};

// The curve a rope blueprint is laid along: cubic segments between control
// points whose handles follow the tangents.
class RopePath {
 public:
  void AddControlPoint(const RopeControlPoint& point) { points_.push_back(point); }
  void Clear() { points_.clear(); }
  const std::vector<RopeControlPoint>& controlPoints() const { return points_; }
  int controlPointCount() const { return static_cast<int>(points_.size()); }

  // Samples the curve densely: points and their arc length from the start;
  // `vertexSample[i]` is the sample index of control point i.
  void Sample(std::vector<Vector3>& points, std::vector<float>& arcLength, std::vector<int>& vertexSample) const;

 private:
  std::vector<RopeControlPoint> points_;
};

}  // namespace engine
