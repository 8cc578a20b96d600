/*
 * Does the vector, rotation, colour and box arithmetic behind the engine's math types, with no
 * state kept between calls. Normalized turns a vector too short to have a direction into an exact
 * zero, and the rotation builders test for that zero and answer with the identity. Euler and
 * EulerAngles are a pair: the factor order in one fixes which matrix elements the other reads.
 * Boxes are stored as centre and extents, so growing one goes through its corners and back through
 * FromMinMax.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "engine/core/Mathf.h"

namespace engine {
namespace {

// fmod keeps the sign of its input, so -90 stays -90 and becomes 270 here. A tiny negative such as
// -1e-9 rounds to exactly 360 in the addition, and the last test brings it to 0.
float WrapDegrees(float d) {
  float r = std::fmod(d, 360.0f);
  if (r < 0) r += 360.0f;
  if (r >= 360.0f) r -= 360.0f;
  return r;
}
}  // namespace

Quaternion AngleAxis(float degrees, const Vector3& axis) {
  Vector3 n = Normalized(axis);
  if (n == Vector3(0)) return IdentityQuaternion();
  return glm::angleAxis(degrees * Mathf::Deg2Rad, n);
}

Quaternion Euler(float x, float y, float z) {
  return AngleAxis(y, vec3::up) * AngleAxis(x, vec3::right) * AngleAxis(z, vec3::forward);
}

Quaternion Euler(const Vector3& degrees) { return Euler(degrees.x, degrees.y, degrees.z); }

Vector3 EulerAngles(const Quaternion& q) {
  glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  // glm is column-major: m[col][row]. For R = Ry * Rx * Rz the element at
  // row 1, column 2 is -sin(x).
  float r12 = m[2][1];
  // Rounding can leave the element slightly outside [-1, 1], where asin gives NaN.
  float x = std::asin(std::clamp(-r12, -1.0f, 1.0f));
  float y, z;
  // Near x = 90 or -90 degrees cos(x) vanishes and both atan2 calls would work on rounding noise.
  // There y and z turn about the same axis, so z is set to 0 and y carries the whole turn.
  if (std::fabs(r12) < 0.9999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0;
  }
  return {WrapDegrees(x * Mathf::Rad2Deg), WrapDegrees(y * Mathf::Rad2Deg), WrapDegrees(z * Mathf::Rad2Deg)};
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
  Vector3 f = Normalized(forward);
  if (f == Vector3(0)) return IdentityQuaternion();
  Vector3 u = Normalized(up);
  // With up along forward the cross product has no usable direction, so the shortest turn from +Z
  // decides the roll.
  if (u == Vector3(0) || std::fabs(Dot(f, u)) > 0.99999f) {
    return FromToRotation(vec3::forward, f);
  }
  // The operand order gives +X for the default axes: (0,1,0) x (0,0,1) = (1,0,0). Swapping it
  // would roll the result 180 degrees about forward.
  Vector3 r = Normalized(Cross(u, f));
  Vector3 realUp = Cross(f, r);
  glm::mat3 m(r, realUp, f);
  return glm::normalize(glm::quat_cast(m));
}

Quaternion FromToRotation(const Vector3& from, const Vector3& to) {
  Vector3 a = Normalized(from), b = Normalized(to);
  if (a == Vector3(0) || b == Vector3(0)) return IdentityQuaternion();
  return glm::rotation(a, b);
}

Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) {
  return glm::slerp(a, b, std::clamp(t, 0.0f, 1.0f));
}

float Angle(const Quaternion& a, const Quaternion& b) {
  // q and -q are the same rotation, so the sign of the dot product is dropped. Above 0.999999,
  // roughly 0.16 degrees, the angle counts as 0 and RotateTowards returns its target.
  float d = std::min(std::fabs(glm::dot(a, b)), 1.0f);
  return d > 0.999999f ? 0.0f : std::acos(d) * 2.0f * Mathf::Rad2Deg;
}

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
  float angle = Angle(from, to);
  if (angle == 0.0f) return to;
  return glm::slerp(from, to, std::min(1.0f, maxDegrees / angle));
}

bool IsFinite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
bool IsFinite(const Quaternion& q) {
  return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}
float Magnitude(const Vector3& v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }
float SqrMagnitude(const Vector3& v) { return v.x * v.x + v.y * v.y + v.z * v.z; }
Vector3 Normalized(const Vector3& v) {
  float m = Magnitude(v);
  return m > 1e-5f ? v / m : Vector3(0);
}
float Distance(const Vector3& a, const Vector3& b) { return Magnitude(a - b); }
float Dot(const Vector3& a, const Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vector3 Cross(const Vector3& a, const Vector3& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * t; }
Vector3 Lerp(const Vector3& a, const Vector3& b, float t) {
  return LerpUnclamped(a, b, std::clamp(t, 0.0f, 1.0f));
}
Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDelta) {
  Vector3 d = target - current;
  float m = Magnitude(d);
  // The zero test matters for a negative maxDelta: without it, equal points would divide by zero.
  if (m <= maxDelta || m == 0.0f) return target;
  return current + d / m * maxDelta;
}
Vector3 ClampMagnitude(const Vector3& v, float maxLength) {
  float m = Magnitude(v);
  return m > maxLength && m > 0 ? v / m * maxLength : v;
}
Vector3 Scale(const Vector3& a, const Vector3& b) { return a * b; }
// Dividing by the squared length lets normal have any length: v (1,2,0) with normal (0,2,0) loses
// (0,2,0) * 4/4 and becomes (1,0,0).
Vector3 ProjectOnPlane(const Vector3& v, const Vector3& normal) {
  float sq = SqrMagnitude(normal);
  if (sq < 1e-12f) return v;
  return v - normal * (Dot(v, normal) / sq);
}
float Angle(const Vector3& from, const Vector3& to) {
  float denom = std::sqrt(SqrMagnitude(from) * SqrMagnitude(to));
  if (denom < 1e-15f) return 0.0f;
  float d = std::clamp(Dot(from, to) / denom, -1.0f, 1.0f);
  return std::acos(d) * Mathf::Rad2Deg;
}
float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
  float a = Angle(from, to);
  // The cross product's side of axis gives the sign: +X to +Y is 90 about +Z and -90 about -Z.
  float s = Dot(axis, Cross(from, to));
  return s < 0 ? -a : a;
}

float Magnitude(const Vector2& v) { return std::sqrt(v.x * v.x + v.y * v.y); }
Vector2 Normalized(const Vector2& v) {
  float m = Magnitude(v);
  return m > 1e-5f ? v / m : Vector2(0);
}
float Distance(const Vector2& a, const Vector2& b) { return Magnitude(a - b); }
Vector2 Lerp(const Vector2& a, const Vector2& b, float t) {
  return a + (b - a) * std::clamp(t, 0.0f, 1.0f);
}

// Bits above the low 24 are ignored, so alpha comes only from the second argument.
Color Color::Hex(uint32_t rgb, float alpha) {
  return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, alpha};
}

bool Color::TryParseHtml(const char* text, Color& out) {
  if (!text || text[0] != '#') return false;
  size_t n = std::strlen(text + 1);
  if (n != 6 && n != 8) return false;
  uint32_t v = 0;
  for (size_t i = 0; i < n; ++i) {
    char c = text[1 + i];
    int d = (c >= '0' && c <= '9')   ? c - '0'
            : (c >= 'a' && c <= 'f') ? c - 'a' + 10
            : (c >= 'A' && c <= 'F') ? c - 'A' + 10
                                     : -1;
    if (d < 0) return false;
    v = v * 16 + static_cast<uint32_t>(d);
  }
  if (n == 6) {
    out = Hex(v);
  } else {
    // Eight digits exactly fill v: "#FF000080" splits into 0xFF0000 and alpha 128/255. out is
    // written only after the whole text has parsed.
    out = Hex(v >> 8, (v & 0xFF) / 255.0f);
  }
  return true;
}

Color LerpUnclamped(const Color& a, const Color& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
Color Lerp(const Color& a, const Color& b, float t) { return LerpUnclamped(a, b, std::clamp(t, 0.0f, 1.0f)); }

Color HSVToRGB(float h, float s, float v) {
  // Hue wraps, so 1.25 means 0.25. That gives hp = 1.5 and sector 1; with s = v = 1, x is 0.5 and
  // the colour is (0.5, 1, 0).
  h = h - std::floor(h);
  float c = v * s;
  float hp = h * 6.0f;
  float x = c * (1 - std::fabs(std::fmod(hp, 2.0f) - 1));
  float r = 0, g = 0, b = 0;
  int sector = static_cast<int>(hp) % 6;
  switch (sector) {
    case 0: r = c; g = x; break;
    case 1: r = x; g = c; break;
    case 2: g = c; b = x; break;
    case 3: g = x; b = c; break;
    case 4: r = x; b = c; break;
    default: r = c; b = x; break;
  }
  float m = v - c;
  return {r + m, g + m, b + m, 1};
}

void RGBToHSV(const Color& c, float& h, float& s, float& v) {
  float mx = std::max({c.r, c.g, c.b}), mn = std::min({c.r, c.g, c.b});
  float d = mx - mn;
  v = mx;
  s = mx > 0 ? d / mx : 0;
  if (d == 0) {
    h = 0;
    return;
  }
  if (mx == c.r) {
    // Between magenta and red this is negative: (1, 0, 0.5) gives -0.5, then -0.083 after the
    // division, and the final step wraps it to 0.917.
    h = std::fmod((c.g - c.b) / d, 6.0f);
  } else if (mx == c.g) {
    h = (c.b - c.r) / d + 2;
  } else {
    h = (c.r - c.g) / d + 4;
  }
  h /= 6.0f;
  if (h < 0) h += 1;
}

void Bounds::Encapsulate(const Vector3& p) {
  *this = FromMinMax(glm::min(min(), p), glm::max(max(), p));
}
void Bounds::Encapsulate(const Bounds& b) {
  *this = FromMinMax(glm::min(min(), b.min()), glm::max(max(), b.max()));
}
bool Bounds::Contains(const Vector3& p) const {
  Vector3 mn = min(), mx = max();
  return p.x >= mn.x && p.y >= mn.y && p.z >= mn.z && p.x <= mx.x && p.y <= mx.y && p.z <= mx.z;
}
bool Bounds::Intersects(const Bounds& b) const {
  Vector3 a0 = min(), a1 = max(), b0 = b.min(), b1 = b.max();
  return a0.x <= b1.x && a1.x >= b0.x && a0.y <= b1.y && a1.y >= b0.y && a0.z <= b1.z && a1.z >= b0.z;
}
// Corners (2,0,0) and (6,2,2) give centre (4,1,1) and extents (2,1,1). mn must not exceed mx on an
// axis, or the extents turn negative and Contains rejects every point.
Bounds Bounds::FromMinMax(const Vector3& mn, const Vector3& mx) {
  return {(mn + mx) * 0.5f, (mx - mn) * 0.5f};
}

}  // namespace engine
