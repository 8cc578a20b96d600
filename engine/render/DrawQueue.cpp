#include "engine/render/DrawQueue.h"

#include <algorithm>
#include <cmath>

namespace engine {

void DrawQueue::SetView(const Vector3& eye, const Vector3& forward, float pixelsPerUnitAtUnitDepth,
                        bool orthographic) {
  eye_ = eye;
  forward_ = forward;
  pixelsPerUnitAtUnitDepth_ = pixelsPerUnitAtUnitDepth;
  orthographic_ = orthographic;
}

float DrawQueue::PixelsPerUnit(const Matrix4x4& model) const {
  if (!(pixelsPerUnitAtUnitDepth_ > 0)) return 0;
  // The largest axis scale: detail is judged where the mesh is stretched most.
  const float scale = std::sqrt(std::max({glm::dot(Vector3(model[0]), Vector3(model[0])),
                                          glm::dot(Vector3(model[1]), Vector3(model[1])),
                                          glm::dot(Vector3(model[2]), Vector3(model[2]))}));
  if (orthographic_) return scale * pixelsPerUnitAtUnitDepth_;
  const float depth = glm::dot(Vector3(model[3]) - eye_, forward_);
  // Close to or behind the eye the projection says nothing useful: full detail.
  if (!(depth > 1e-3f)) return 0;
  return scale * pixelsPerUnitAtUnitDepth_ / depth;
}

}  // namespace engine
