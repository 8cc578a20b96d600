/*
 * Collects coloured world-space lines in state held by the current Context and turns them into
 * screen-space quads for an overlay. The shapes all end in DrawLine, which drops its input while
 * gizmos are off. BuildOverlay reads the lines without clearing them, so Clear has to be called
 * between frames.
 */
#include "engine/render/Gizmos.h"

#include <cmath>

#include "engine/core/Context.h"
#include "engine/core/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/Color32.h"
#include "engine/render/DrawList2D.h"

namespace engine {
namespace {

struct GizmoState {
  bool enabled = false;
  Color color{1, 1, 1, 1};
  std::vector<Gizmos::Line> lines;
};

GizmoState& State() { return Context::Current().Require<GizmoState>(); }

constexpr int kCircleSegments = 24;

// Approximates a circle by a closed chain of segments. The axes u and v must be perpendicular unit
// vectors, or the result is an ellipse.
void Circle(const Vector3& center, const Vector3& u, const Vector3& v, float radius) {
  Vector3 last = center + u * radius;
  for (int i = 1; i <= kCircleSegments; ++i) {
    const float a = 2 * Mathf::PI * static_cast<float>(i) / kCircleSegments;
    const Vector3 p = center + (u * std::cos(a) + v * std::sin(a)) * radius;
    Gizmos::DrawLine(last, p);
    last = p;
  }
}

}  // namespace

bool Gizmos::enabled() { return State().enabled; }

void Gizmos::SetEnabled(bool on) {
  State().enabled = on;
  // Lines already collected go too, so that switching gizmos on again does not show old ones.
  if (!on) State().lines.clear();
}

Color Gizmos::color() { return State().color; }
void Gizmos::SetColor(const Color& c) { State().color = c; }

void Gizmos::DrawLine(const Vector3& from, const Vector3& to) {
  GizmoState& s = State();
  if (s.enabled) s.lines.push_back({from, to, s.color});
}

void Gizmos::DrawRay(const Vector3& from, const Vector3& direction) { DrawLine(from, from + direction); }

void Gizmos::DrawWireSphere(const Vector3& center, float radius) {
  // Leaves early to save the trigonometry for 72 segments that DrawLine would drop anyway.
  if (!enabled()) return;
  Circle(center, {1, 0, 0}, {0, 1, 0}, radius);
  Circle(center, {0, 1, 0}, {0, 0, 1}, radius);
  Circle(center, {0, 0, 1}, {1, 0, 0}, radius);
}

const std::vector<Gizmos::Line>& Gizmos::lines() { return State().lines; }
void Gizmos::Clear() { State().lines.clear(); }

void Gizmos::BuildOverlay(const Camera& camera, float widthPixels, DrawList2D& out) {
  out.Clear();
  const float near = camera.nearClipPlane;
  for (const Line& line : lines()) {
    Vector3 a = camera.WorldToScreenPoint(line.from), b = camera.WorldToScreenPoint(line.to);
    if (a.z < near && b.z < near) continue;
    // A line crossing the near plane is cut there, so its part in front still shows.
    if (a.z < near || b.z < near) {
      // Depth changes linearly along the world line, so the cut can be found from the two z
      // values. With near 0.3, a.z -0.7 and b.z 1.3 the factor is 1 / 2, the midpoint. Exactly one
      // end is in front here, so the divisor is not zero.
      const Vector3 cut = line.from + (line.to - line.from) * ((near - a.z) / (b.z - a.z));
      (a.z < near ? a : b) = camera.WorldToScreenPoint(cut);
    }
    const Vector2 pa(a.x, a.y), pb(b.x, b.y);
    Vector2 d = pb - pa;
    const float length = glm::length(d);
    // A line seen end-on has no direction on screen, and dividing by its length would fail.
    if (length < 1e-4f) continue;
    // Perpendicular to the line and half the strip's width long: d = (10, 0) with width 2 gives
    // (0, 1).
    const Vector2 side = Vector2(-d.y, d.x) / length * (widthPixels * 0.5f);
    const uint32_t rgba = PackRGBA(line.color);
    const auto base = static_cast<uint32_t>(out.vertices.size());
    out.vertices.push_back({pa - side, {0, 0}, rgba});
    out.vertices.push_back({pa + side, {0, 1}, rgba});
    out.vertices.push_back({pb + side, {1, 1}, rgba});
    out.vertices.push_back({pb - side, {1, 0}, rgba});
    for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) out.indices.push_back(base + i);
  }
  if (out.indices.empty()) return;
  DrawCommand2D all;
  all.indexCount = static_cast<uint32_t>(out.indices.size());
  out.commands.push_back(all);
}

}  // namespace engine
