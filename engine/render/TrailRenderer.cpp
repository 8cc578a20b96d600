/*
 * Records where a moving transform has been and draws those places as a camera-facing strip.
 * PrepareFrame first drops points that have outlived `time`, then may record the current position;
 * Submit turns what is left into `strip_`, newest first, and builds `mesh_` from it. Both work in
 * world space.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawQueue.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderDefaults.h"
#include "engine/render/StripMesh.h"

namespace engine {

TrailRenderer::TrailRenderer() : mesh_(std::make_unique<Mesh>()) {
  mesh_->MarkDynamic();
  castShadows = false;
}

TrailRenderer::~TrailRenderer() = default;

void TrailRenderer::OnEnable() {
  Renderer::OnEnable();
  if (sharedMaterials().empty()) SetSharedMaterial(RenderDefaults::Current().spriteMaterial());
}

void TrailRenderer::Clear() { points_.clear(); }

Bounds TrailRenderer::bounds() const { return {transform()->position(), Vector3(0)}; }

void TrailRenderer::PrepareFrame() {
  const double now = Time::timeAsDouble();
  // Points are stored oldest first, so the expired ones form a prefix that one erase removes.
  size_t expired = 0;
  while (expired < points_.size() && now - points_[expired].born >= time) ++expired;
  points_.erase(points_.begin(), points_.begin() + static_cast<long>(expired));
  if (!emitting) return;
  const Vector3 head = transform()->position();
  if (points_.empty() || Distance(points_.back().position, head) >= minVertexDistance) points_.push_back({head, now});
}

void TrailRenderer::Submit(DrawQueue& queue, const Camera& camera) {
  // The newest point follows the transform between recorded points.
  strip_.clear();
  for (auto it = points_.rbegin(); it != points_.rend(); ++it) strip_.push_back(it->position);
  const Vector3 head = transform()->position();
  // The inequality check avoids a zero-length first segment when the head has just been recorded.
  if (emitting && (strip_.empty() || strip_.front() != head)) strip_.insert(strip_.begin(), head);
  if (strip_.size() < 2) return;
  // Width runs linearly along the strip: with the default 0.5 to 0, t = 0.5 gives 0.25.
  StripMesh::Build(
      *mesh_, strip_, camera.transform()->position(), false,
      [this](float t) { return (startWidth + (endWidth - startWidth) * t) * widthMultiplier; },
      [this](float t) { return colorGradient.Evaluate(t); });
  // The strip is already in world space, hence the identity matrix.
  SubmitMesh(queue, *mesh_, Matrix4x4(1.0f));
}

}  // namespace engine
