/*
 * Keeps the list of enabled cameras and converts points between world, viewport and screen space.
 * World points go through the view and projection matrices, while the way back undoes the
 * projection by hand from the lens fields. Screen conversions pass through viewport space, and
 * rays come from unprojecting two depths. Nothing is cached, so a changed field or transform shows
 * in the next call.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/Screen.h"

namespace engine {

Camera* Camera::main() {
  for (Camera* c : RenderRegistry::Current().cameras)
    if (c->CompareTag("MainCamera")) return c;
  return nullptr;
}

const std::vector<Camera*>& Camera::allCameras() { return RenderRegistry::Current().cameras; }

void Camera::OnEnable() { RenderRegistry::Add(RenderRegistry::Current().cameras, this); }

void Camera::OnDisable() { RenderRegistry::Remove(RenderRegistry::Current().cameras, this); }

Rect Camera::pixelRect() const {
  const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  // The edges are clamped rather than the size, so a rect partly off the screen loses just the
  // part outside: x 0.5 with width 1 on an 800 pixel wide screen gives x 400 and width 400.
  const float x0 = std::clamp(rect.x, 0.0f, 1.0f), y0 = std::clamp(rect.y, 0.0f, 1.0f);
  const float x1 = std::clamp(rect.x + rect.width, 0.0f, 1.0f), y1 = std::clamp(rect.y + rect.height, 0.0f, 1.0f);
  return {x0 * w, y0 * h, std::max(0.0f, x1 - x0) * w, std::max(0.0f, y1 - y0) * h};
}

int Camera::pixelWidth() const { return std::max(1, static_cast<int>(pixelRect().width + 0.5f)); }
int Camera::pixelHeight() const { return std::max(1, static_cast<int>(pixelRect().height + 0.5f)); }
float Camera::aspect() const {
  const Rect r = pixelRect();
  // An empty viewport counts as square, which spares the projection a division by zero.
  return r.height > 0 && r.width > 0 ? r.width / r.height : 1.0f;
}

Matrix4x4 Camera::projectionMatrix() const {
  const float n = std::max(nearClipPlane, 1e-4f);
  const float f = std::max(farClipPlane, n + 1e-3f);
  if (orthographic) {
    const float h = orthographicSize, w = orthographicSize * aspect();
    return glm::ortho(-w, w, -h, h, n, f);
  }
  return glm::perspective(std::clamp(fieldOfView, 1e-3f, 179.0f) * Mathf::Deg2Rad, aspect(), n, f);
}

Matrix4x4 Camera::cameraToWorldMatrix() const {
  const Transform* t = transform();
  // The pose is built from rotation and position alone, so the object's scale does not stretch the
  // view.
  Matrix4x4 m = glm::mat4_cast(t->rotation());
  m[3] = Vector4(t->position(), 1.0f);
  // Camera space looks down -Z; the camera itself looks along its +Z.
  return m * glm::scale(Matrix4x4(1.0f), Vector3(1, 1, -1));
}

Matrix4x4 Camera::worldToCameraMatrix() const { return glm::inverse(cameraToWorldMatrix()); }

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
  const Vector4 view = worldToCameraMatrix() * Vector4(world, 1.0f);
  const Vector4 clip = projectionMatrix() * view;
  // In perspective, w is zero for a point in the camera's own plane. Its sign is kept for points
  // behind the camera, whose x and y come out mirrored, so callers must look at the sign of z.
  const float w = std::abs(clip.w) > 1e-12f ? clip.w : 1e-12f;
  return {(clip.x / w) * 0.5f + 0.5f, (clip.y / w) * 0.5f + 0.5f, -view.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
  const float nx = viewport.x * 2 - 1, ny = viewport.y * 2 - 1, z = viewport.z;
  Vector3 view;
  if (orthographic) {
    view = {nx * orthographicSize * aspect(), ny * orthographicSize, -z};
  } else {
    const float t = std::tan(std::clamp(fieldOfView, 1e-3f, 179.0f) * Mathf::Deg2Rad * 0.5f);
    // Half the view's height at distance z is t * z: at 60 degrees and z = 10 the top edge lies
    // about 5.77 units up.
    view = {nx * t * aspect() * z, ny * t * z, -z};
  }
  return Vector3(cameraToWorldMatrix() * Vector4(view, 1.0f));
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& screen) const {
  const Rect r = pixelRect();
  return {r.width > 0 ? (screen.x - r.x) / r.width : 0, r.height > 0 ? (screen.y - r.y) / r.height : 0, screen.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& viewport) const {
  const Rect r = pixelRect();
  return {r.x + viewport.x * r.width, r.y + viewport.y * r.height, viewport.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
  return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
  return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(const Vector3& viewport) const {
  const Vector3 nearPoint = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane});
  // A second point one unit deeper gives the direction, which fans out in perspective and stays
  // parallel to the forward axis in orthographic.
  const Vector3 farPoint = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane + 1.0f});
  return {nearPoint, Normalized(farPoint - nearPoint)};
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

}  // namespace engine
