/*
 * Turns a list of points into a ribbon mesh and queues it for drawing. Submit rebuilds the strip
 * from the stored points for the camera it is given, so the one dynamic mesh the renderer owns
 * holds the ribbon of the latest call only.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawQueue.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderDefaults.h"
#include "engine/render/StripMesh.h"

namespace engine {

LineRenderer::LineRenderer() : mesh_(std::make_unique<Mesh>()) {
  mesh_->MarkDynamic();
  castShadows = false;
}

LineRenderer::~LineRenderer() = default;

void LineRenderer::OnEnable() {
  Renderer::OnEnable();
  // A material assigned before enabling is kept; the sprite material only fills an empty list.
  if (sharedMaterials().empty()) SetSharedMaterial(RenderDefaults::Current().spriteMaterial());
}

void LineRenderer::SetPositionCount(int count) { positions_.resize(static_cast<size_t>(std::max(0, count)), Vector3(0)); }

void LineRenderer::SetPosition(int index, const Vector3& p) {
  if (index >= 0 && index < positionCount()) positions_[index] = p;
}

Vector3 LineRenderer::GetPosition(int index) const {
  return index >= 0 && index < positionCount() ? positions_[index] : Vector3(0);
}

void LineRenderer::SetPositions(const std::vector<Vector3>& points) { positions_ = points; }

void LineRenderer::SetColors(const Color& start, const Color& end) {
  colorGradient.SetKeys({{start, 0}, {end, 1}}, {{start.a, 0}, {end.a, 1}});
}

Bounds LineRenderer::bounds() const { return {transform()->position(), Vector3(0)}; }

void LineRenderer::Submit(DrawQueue& queue, const Camera& camera) {
  if (positions_.size() < 2) return;
  Vector3 eye = camera.transform()->position();
  // The eye must be in the same space as the points; the matrix passed to SubmitMesh then takes
  // local points back to world.
  if (!useWorldSpace) eye = transform()->InverseTransformPoint(eye);
  // Widths 0.1 to 0.3 with multiplier 2 give 0.4 at t = 0.5.
  StripMesh::Build(
      *mesh_, positions_, eye, loop,
      [this](float t) { return (startWidth + (endWidth - startWidth) * t) * widthMultiplier; },
      [this](float t) { return colorGradient.Evaluate(t); });
  SubmitMesh(queue, *mesh_, useWorldSpace ? Matrix4x4(1.0f) : transform()->localToWorldMatrix());
}

}  // namespace engine
