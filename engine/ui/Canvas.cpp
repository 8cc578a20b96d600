/*
 * Sizes a canvas, places it in the world and keeps the matrix that takes its world points to
 * pixels. Enabling a canvas puts it in the context's registry. UpdateRoot then works out the scale
 * factor, the rectangle and the matrix, and WorldToScreen uses the stored result, so it is only as
 * fresh as the last UpdateRoot. A canvas without an event camera is laid out directly in screen
 * pixels.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasRegistry.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Canvas::OnEnable() { Context::Current().Require<CanvasRegistry>().Add(this); }
void Canvas::OnDisable() { Context::Current().Require<CanvasRegistry>().Remove(this); }

bool Canvas::isRootCanvas() const {
  // Counts as a root for sorting even when nested; UpdateRoot still treats it as nested.
  if (overrideSorting) return true;
  Transform* p = transform()->parent();
  return !p || !p->gameObject()->GetComponentInParent<Canvas>();
}

// Climbs from canvas to enclosing canvas. A canvas that is not a root has a parent with a canvas
// at or above it, so the chained calls in the loop never meet null.
Canvas* Canvas::rootCanvas() const {
  const Canvas* c = this;
  while (!c->isRootCanvas()) c = c->transform()->parent()->gameObject()->GetComponentInParent<Canvas>();
  return const_cast<Canvas*>(c);
}

// Also null for a ScreenSpaceCamera canvas whose camera is not set, which then behaves as an
// overlay.
Camera* Canvas::eventCamera() const {
  return renderMode == RenderMode::ScreenSpaceCamera ? worldCamera.get() : nullptr;
}

void Canvas::UpdateRoot(int width, int height) {
  Transform* parent = transform()->parent();
  if (Canvas* top = parent ? parent->gameObject()->GetComponentInParent<Canvas>() : nullptr) {
    // A nested canvas keeps its place in the tree and its parent's scale.
    scaleFactor_ = top->scaleFactor();
    // Copied, not computed, so the enclosing canvas has to be updated first or these values are
    // those of its previous update.
    worldToScreen_ = top->worldToScreen_;
    perspective_ = top->perspective_;
    return;
  }
  Camera* camera = eventCamera();
  if (camera) {
    width = camera->pixelWidth();
    height = camera->pixelHeight();
  }
  auto* scaler = GetComponent<CanvasScaler>();
  scaleFactor_ = scaler && scaler->enabled() ? scaler->ComputeScaleFactor(width, height) : 1.0f;
  // Written as a negation so that NaN is caught along with zero and negatives; the size below is
  // divided by this.
  if (!(scaleFactor_ > 0)) scaleFactor_ = 1;
  RectTransform* rt = rectTransform();
  if (!rt) return;
  rt->SetAnchors({0, 0}, {0, 0});
  rt->SetPivot({0.5f, 0.5f});
  // A 2160 x 3840 screen at factor 2 gives a rectangle of 1080 x 1920 units.
  rt->SetSizeDelta({static_cast<float>(width) / scaleFactor_, static_cast<float>(height) / scaleFactor_});
  if (camera) {
    PlaceInFrontOfCamera(*camera, width, height);
    return;
  }
  // Overlay: world units are screen pixels.
  rt->SetLocalPositionAndRotation({width * 0.5f, height * 0.5f, 0}, IdentityQuaternion());
  // Scaling multiplies the divided size back, so the rectangle covers exactly the screen's pixels.
  rt->SetLocalScale(Vector3(scaleFactor_));
  worldToScreen_ = Matrix4x4(1.0f);
  perspective_ = false;
}

void Canvas::PlaceInFrontOfCamera(Camera& camera, int width, int height) {
  (void)width;
  Transform* ct = camera.transform();
  float d = planeDistance;
  // The height the camera sees at distance d. With a 60 degree field of view and d = 100 it is 2 *
  // 100 * tan(30°), about 115.5; an orthographic size of 5 gives 10 at any distance.
  float worldHeight = camera.orthographic ? 2.0f * camera.orthographicSize
                                          : 2.0f * d * std::tan(camera.fieldOfView * 0.5f * Mathf::Deg2Rad);
  // World size of one canvas unit: 115.5 over 1920 units is about 0.06. The lower bound avoids
  // dividing by zero when the height is 0.
  float unit = worldHeight / std::max(static_cast<float>(height) / scaleFactor_, 1e-3f);
  transform()->SetPositionAndRotation(ct->position() + ct->forward() * d, ct->rotation());
  transform()->SetLocalScale(Vector3(unit));
  Rect px = camera.pixelRect();
  Matrix4x4 toPixels(1.0f);
  // Maps -1..1 to the camera's pixel rectangle: x = -1 lands on px.x and x = 1 on px.x + px.width.
  toPixels[0][0] = px.width * 0.5f;
  toPixels[1][1] = px.height * 0.5f;
  toPixels[3][0] = px.x + px.width * 0.5f;
  toPixels[3][1] = px.y + px.height * 0.5f;
  worldToScreen_ = toPixels * camera.projectionMatrix() * camera.worldToCameraMatrix();
  perspective_ = !camera.orthographic;
}

Vector3 Canvas::WorldToScreen(const Vector3& world) const {
  Vector4 p = worldToScreen_ * Vector4(world, 1);
  // Keeps w as the third component; when w is nearly zero the undivided values are returned
  // instead.
  if (perspective_ && std::fabs(p.w) > 1e-9f) return {p.x / p.w, p.y / p.w, p.w};
  return Vector3(p);
}

bool Canvas::ScreenToWorldRay(const Vector2& screen, Vector3& origin, Vector3& direction) const {
  if (Camera* camera = eventCamera()) {
    Ray r = camera->ScreenPointToRay(Vector3(screen, 0));
    origin = r.origin;
    direction = r.direction;
    return true;
  }
  origin = {screen.x, screen.y, -1000};
  direction = {0, 0, 1};
  return true;
}

}  // namespace engine
