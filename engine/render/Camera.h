#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Layers.h"
#include "engine/core/Math.h"

namespace engine {

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };
// Which extra textures a camera is asked to render for effects that sample the
// scene's depth; the forward renderer draws none of them and keeps the request.
enum class DepthTextureMode { None = 0, Depth = 1, DepthNormals = 2, MotionVectors = 4 };

// A view into the scene. The camera looks along its +Z with +Y up. Screen
// points are pixels from the bottom-left of the screen with z = distance from
// the camera along its forward; viewport points are 0..1 across its rect.
// Cameras draw in increasing `depth`.
class Camera : public Behaviour {
 public:
  float fieldOfView = 60;  // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  bool orthographic = false;
  float orthographicSize = 5;  // half the view's height in world units
  float depth = 0;
  LayerMask cullingMask = LayerMask::Everything();
  CameraClearFlags clearFlags = CameraClearFlags::Skybox;
  DepthTextureMode depthTextureMode = DepthTextureMode::None;
  Color backgroundColor{0.19f, 0.30f, 0.47f, 0};
  Rect rect{0, 0, 1, 1};

  // The first enabled camera tagged "MainCamera"; null when none.
  static Camera* main();
  // Enabled cameras in the order they were enabled.
  static const std::vector<Camera*>& allCameras();

  // Pixel rect of the viewport on the screen.
  Rect pixelRect() const;
  int pixelWidth() const;
  int pixelHeight() const;
  float aspect() const;

  Matrix4x4 projectionMatrix() const;    // GL clip space, looking down -Z of camera space
  Matrix4x4 worldToCameraMatrix() const;  // camera space is right-handed: forward is -Z
  Matrix4x4 cameraToWorldMatrix() const;

  Vector3 WorldToScreenPoint(const Vector3& world) const;
  Vector3 ScreenToWorldPoint(const Vector3& screen) const;
  Vector3 WorldToViewportPoint(const Vector3& world) const;
  Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
  Vector3 ScreenToViewportPoint(const Vector3& screen) const;
  Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
  // From the near plane through the point, along the view.
  Ray ScreenPointToRay(const Vector3& screen) const;
  Ray ViewportPointToRay(const Vector3& viewport) const;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
