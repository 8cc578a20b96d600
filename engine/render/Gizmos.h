#pragma once
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Camera;
class DrawList2D;

// Debug lines drawn over the game view. Off by default: while off, nothing asks
// behaviours to draw and nothing is kept. While on, the lines behaviours draw in
// OnDrawGizmos are shown for one frame over the main camera's view.
class Gizmos {
 public:
  struct Line {
    Vector3 from, to;
    Color color;
  };

  static bool enabled();
  static void SetEnabled(bool on);
  // The colour the next lines are drawn in.
  static Color color();
  static void SetColor(const Color& c);

  static void DrawLine(const Vector3& from, const Vector3& to);
  static void DrawRay(const Vector3& from, const Vector3& direction);
  // Three circles about the centre, one in each axis plane.
  static void DrawWireSphere(const Vector3& center, float radius);
  // Lines only: drawn as the wire sphere.
  static void DrawSphere(const Vector3& center, float radius) { DrawWireSphere(center, radius); }

  static const std::vector<Line>& lines();
  static void Clear();
  // Screen-space strips `widthPixels` wide for the lines in front of `camera`.
  static void BuildOverlay(const Camera& camera, float widthPixels, DrawList2D& out);
};

}  // namespace engine
