#pragma once
// Vector, quaternion and colour types. glm underneath; the game's coordinate
// convention is +X along the track, +Y up, +Z forward (left-handed), with Euler
// angles in degrees applied Z, then X, then Y.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/quaternion.hpp>

#include <cstdint>

namespace engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Vector2Int = glm::ivec2;
using Vector3Int = glm::ivec3;
using Quaternion = glm::quat;
using Matrix4x4 = glm::mat4;

namespace vec3 {
inline constexpr Vector3 zero{0, 0, 0};
inline constexpr Vector3 one{1, 1, 1};
inline constexpr Vector3 right{1, 0, 0};
inline constexpr Vector3 left{-1, 0, 0};
inline constexpr Vector3 up{0, 1, 0};
inline constexpr Vector3 down{0, -1, 0};
inline constexpr Vector3 forward{0, 0, 1};
inline constexpr Vector3 back{0, 0, -1};
}  // namespace vec3

inline Quaternion IdentityQuaternion() { return Quaternion(1, 0, 0, 0); }

// Rotation from Euler angles in degrees: Z first, then X, then Y.
Quaternion Euler(float x, float y, float z);
Quaternion Euler(const Vector3& degrees);
// Euler angles in degrees, each in [0, 360).
Vector3 EulerAngles(const Quaternion& q);
Quaternion AngleAxis(float degrees, const Vector3& axis);
// Rotation whose +Z points along forward and whose +Y is as close to up as possible.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = vec3::up);
Quaternion FromToRotation(const Vector3& from, const Vector3& to);
Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);
float Angle(const Quaternion& a, const Quaternion& b);

// No NaN or infinity in any component (for the checks of the engine's entry points).
bool IsFinite(const Vector3& v);
bool IsFinite(const Quaternion& q);
float Magnitude(const Vector3& v);
float SqrMagnitude(const Vector3& v);
Vector3 Normalized(const Vector3& v);  // zero stays zero
float Distance(const Vector3& a, const Vector3& b);
float Dot(const Vector3& a, const Vector3& b);
Vector3 Cross(const Vector3& a, const Vector3& b);
Vector3 Lerp(const Vector3& a, const Vector3& b, float t);  // t clamped
Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t);
Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDelta);
Vector3 ClampMagnitude(const Vector3& v, float maxLength);
Vector3 Scale(const Vector3& a, const Vector3& b);
Vector3 ProjectOnPlane(const Vector3& v, const Vector3& normal);
// Unsigned angle in degrees between two vectors.
float Angle(const Vector3& from, const Vector3& to);
float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);

float Magnitude(const Vector2& v);
Vector2 Normalized(const Vector2& v);
float Distance(const Vector2& a, const Vector2& b);
Vector2 Lerp(const Vector2& a, const Vector2& b, float t);

struct Color {
  float r = 0, g = 0, b = 0, a = 1;

  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  static constexpr Color Red() { return {1, 0, 0, 1}; }
  static constexpr Color Green() { return {0, 1, 0, 1}; }
  static constexpr Color Blue() { return {0, 0, 1, 1}; }
  static constexpr Color Yellow() { return {1, 0.92156863f, 0.015686275f, 1}; }
  static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f, 1}; }
  // From 0xRRGGBB (alpha 1) or 0xRRGGBBAA with the alpha flag.
  static Color Hex(uint32_t rgb, float alpha = 1.0f);
  // From "#RRGGBB" or "#RRGGBBAA"; false when the text is not a colour.
  static bool TryParseHtml(const char* text, Color& out);

  Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  Vector4 ToVector4() const { return {r, g, b, a}; }
  bool operator==(const Color&) const = default;
  Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
  Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
};

Color Lerp(const Color& a, const Color& b, float t);  // t clamped
Color LerpUnclamped(const Color& a, const Color& b, float t);
// HSV with every component in [0, 1].
Color HSVToRGB(float h, float s, float v);
void RGBToHSV(const Color& c, float& h, float& s, float& v);

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  float xMin() const { return x; }
  float yMin() const { return y; }
  float xMax() const { return x + width; }
  float yMax() const { return y + height; }
  Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  Vector2 size() const { return {width, height}; }
  Vector2 min() const { return {x, y}; }
  Vector2 max() const { return {x + width, y + height}; }
  bool Contains(const Vector2& p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
  bool operator==(const Rect&) const = default;
};

struct Bounds {
  Vector3 center{0};
  Vector3 extents{0};
  Vector3 size() const { return extents * 2.0f; }
  Vector3 min() const { return center - extents; }
  Vector3 max() const { return center + extents; }
  void Encapsulate(const Vector3& p);
  void Encapsulate(const Bounds& b);
  bool Contains(const Vector3& p) const;
  bool Intersects(const Bounds& b) const;
  static Bounds FromMinMax(const Vector3& mn, const Vector3& mx);
};

struct Ray {
  Vector3 origin{0};
  Vector3 direction{0, 0, 1};
  Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
