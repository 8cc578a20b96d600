#pragma once
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class Camera;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

// The root of a UI tree. An overlay canvas covers the screen and draws after
// every camera; a camera canvas stands `planeDistance` in front of its camera,
// so its rectangles are real world positions seen by that camera (world
// corners, flying icons and 3D previews line up with it). Canvases draw in
// `sortingOrder`; a nested canvas belongs to its root unless it overrides sorting.
class Canvas : public UIBehaviour {
 public:
  unsigned uiKind() const override { return kCanvas; }

  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  Ref<Camera> worldCamera;  // the camera of a ScreenSpaceCamera canvas
  float planeDistance = 100;
  int sortingOrder = 0;
  bool overrideSorting = false;

  // Canvas units to screen pixels (the canvas scaler's result).
  float scaleFactor() const { return scaleFactor_; }
  bool isRootCanvas() const;
  Canvas* rootCanvas() const;
  // The camera a screen point is seen through: null for an overlay canvas.
  Camera* eventCamera() const;

  // Sizes and places the canvas rectangle for a screen of `width` x `height`
  // pixels. The UI system calls it each frame before layout.
  void UpdateRoot(int width, int height);

  // World point to screen pixels (bottom-left origin) and back through the
  // canvas plane; the overlay canvas's world space is the screen itself.
  Vector3 WorldToScreen(const Vector3& world) const;
  bool ScreenToWorldRay(const Vector2& screen, Vector3& origin, Vector3& direction) const;
  // The full world-to-pixels projection (column-major), and whether it needs a divide.
  const Matrix4x4& worldToScreenMatrix() const { return worldToScreen_; }
  bool perspective() const { return perspective_; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  void PlaceInFrontOfCamera(Camera& camera, int width, int height);

  float scaleFactor_ = 1;
  Matrix4x4 worldToScreen_{1.0f};
  bool perspective_ = false;
};

}  // namespace engine
