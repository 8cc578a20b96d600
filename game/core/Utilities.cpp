/*
 * Gathers helpers for layers, seeded random draws, text, vector maths, object creation, gradients
 * and smoothing. Many are thin layers over one another: creating an object ends in setting its
 * layer by name, which resolves the name and then covers the whole subtree, and the vector springs
 * run a scalar spring on each axis. Lasting state belongs to the caller: random generators and
 * spring velocities come in by reference and are changed, so the same ones must be handed in from
 * call to call.
 */
#include "game/core/Utilities.h"

#include <chrono>
#include <cmath>
#include <algorithm>
#include <cstdio>

#include "engine/core/Layers.h"
#include "engine/core/Mathf.h"
#include "engine/core/Objects.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/core/Random.h"
#include "game/core/GameUtils.h"
#include "game/core/TransformExtensions.h"

namespace game {

// Paired by index with the numbers below. Both lists must stay in descending order, with the
// subtractive pairs such as CM in their place, or ToRomanNumeral picks the wrong symbols.
const std::vector<std::string> Utilities::romanNumerals{"M",  "CM", "D",  "CD", "C",  "XC", "L",
                                                        "XL", "X",  "IX", "V",  "IV", "I"};
const std::vector<int> Utilities::numerals{1000, 900, 500, 400, 100, 90, 50, 40, 10, 9, 5, 4, 1};

void Utilities::SetLayer(engine::GameObject* object, const std::string& layerName) {
  // An empty name means the object keeps the layers it has.
  if (layerName.empty()) return;
  int layer = engine::Layers::NameToLayer(layerName);
  // An unknown name leaves the object unchanged apart from the logged error.
  if (layer < 0) {
    engine::Log::Error("Unknown layer name: " + layerName);
    return;
  }
  SetLayer(object, layer);
}

void Utilities::SetLayer(engine::GameObject* object, int layer) { TransformExtensions::SetLayerRecursively(object, layer); }

int Utilities::RandomRange(MTRandom& generator, int min, int max) {
  int draw = generator.NextInt();
  // An empty range still consumes its draw, so the layout's later draws stay in step.
  if (max < min) return min;
  // Both ends can be drawn: for 3 to 6 the span is 4, and a draw of 10 leaves 2, giving 5. The
  // wider type keeps the span from overflowing when the limits are far apart.
  long long span = static_cast<long long>(max) - min + 1;
  return static_cast<int>(min + draw % span);
}

int Utilities::RandomRange(MTRandom& generator, const engine::Vector2Int& range) {
  return RandomRange(generator, range.x, range.y);
}

float Utilities::RandomRangeF(MTRandom& generator, float min, float max, int zeroes) {
  if (zeroes == 0) {
    return static_cast<float>(RandomRange(generator, static_cast<int>(std::ceil(min)), static_cast<int>(std::floor(max))));
  }
  float s = static_cast<float>(zeroes * 10);
  // Rounding inwards keeps the grid steps inside the range: 0.25 to 0.5 with zeroes at 1 becomes 3
  // to 5, so the result is 0.3, 0.4 or 0.5.
  int lo = static_cast<int>(std::ceil(min * s));
  int hi = static_cast<int>(std::floor(max * s));
  return static_cast<float>(static_cast<double>(RandomRange(generator, lo, hi)) /
                            (static_cast<double>(static_cast<float>(zeroes)) * 10.0));
}

float Utilities::RandomRangeF(MTRandom& generator, const engine::Vector2& range, int zeroes) {
  return RandomRangeF(generator, range.x, range.y, zeroes);
}

std::string Utilities::ToRomanNumeral(int number) {
  std::string out;
  for (size_t i = 0; i < numerals.size() && number > 0; ++i) {
    // Takes the largest value that fits as often as it fits: 1994 gives M, CM, XC and IV. Zero and
    // negative numbers give an empty string.
    while (number >= numerals[i]) {
      out += romanNumerals[i];
      number -= numerals[i];
    }
  }
  return out;
}

std::vector<int> Utilities::Split(const std::string& text, char separator) {
  return GameUtils::ParseIntArray(text, separator);
}

long long Utilities::GetTimestamp() {
  using namespace std::chrono;
  // Whole seconds of the wall clock, which can jump when the system time is changed, so
  // differences may be negative.
  return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

engine::Vector3 Utilities::GetQuadraticCoordinates(float t, const engine::Vector3& start, const engine::Vector3& middle,
                                                   const engine::Vector3& end) {
  float u = 1 - t;
  // A quadratic Bezier curve. The middle point pulls the curve without lying on it in general: at
  // t = 0.5 the weights are 0.25, 0.5 and 0.25.
  return u * u * start + 2 * u * t * middle + t * t * end;
}

// Finds the start velocity of an arc that peaks h above the start and comes down on the target. It
// needs a negative g, a positive h and a target no higher than the peak; otherwise a root of a
// negative number or a division by zero spoils the result.
engine::Vector3 Utilities::CalculateLaunchVelocity(const engine::Vector3& start, const engine::Vector3& target,
                                                   float h, float g) {
  float dy = target.y - start.y;
  engine::Vector3 horizontal(target.x - start.x, 0, target.z - start.z);
  // Time up to the peak plus time down to the target. With h = 5, g = -10 and equal heights this
  // is 1 + 1 = 2 seconds, the upward speed is 10, and a target 8 away needs a horizontal speed of
  // 4.
  float time = std::sqrt(-2 * h / g) + std::sqrt(2 * (dy - h) / g);
  engine::Vector3 up = engine::vec3::up * std::sqrt(-2 * g * h);
  return horizontal / time + up;
}

// Treats both inputs as endless lines through p1 and p2, so the meeting point may lie behind
// either start. The directions need not be normalised, but their lengths affect the tolerances.
bool Utilities::LineLineIntersection(engine::Vector3& intersection, const engine::Vector3& p1,
                                     const engine::Vector3& d1, const engine::Vector3& p2,
                                     const engine::Vector3& d2) {
  engine::Vector3 d3 = p2 - p1;
  engine::Vector3 c12 = engine::Cross(d1, d2);
  engine::Vector3 c32 = engine::Cross(d3, d2);
  float planar = engine::Dot(d3, c12);
  float sq = engine::SqrMagnitude(c12);
  // The first test asks whether the lines share a plane, the second whether they are not parallel;
  // it also keeps the division below away from zero.
  if (std::fabs(planar) < 0.0001f && sq > 0.0001f) {
    // Steps along d1. With p1 at the origin, d1 = (1, 0, 0), p2 = (2, -1, 0) and d2 = (0, 1, 0), s
    // is 2 and the lines meet at (2, 0, 0).
    float s = engine::Dot(c32, c12) / sq;
    intersection = p1 + d1 * s;
    return true;
  }
  intersection = engine::Vector3(0);
  return false;
}

engine::Vector3 Utilities::LerpVec3(const engine::Vector3& a, const engine::Vector3& b, float t) {
  // t is not limited, so 1.5 lands half the distance beyond b.
  return engine::LerpUnclamped(a, b, t);
}

engine::Quaternion Utilities::GetRotationBetween(const engine::Vector3& a, const engine::Vector3& b) {
  // Equal points give no direction to look along.
  if (a == b) return engine::IdentityQuaternion();
  return engine::LookRotation(b - a);
}

engine::Vector3 Utilities::RotateAroundPoint(const engine::Vector3& point, const engine::Vector3& pivot,
                                             const engine::Quaternion& rotation) {
  // Moves the pivot to the origin, rotates, then moves back.
  return rotation * (point - pivot) + pivot;
}

bool Utilities::NeedEscape(const std::string& s, size_t i) {
  unsigned char c = static_cast<unsigned char>(s[i]);
  if (c < 32 || c == '"' || c == '\\') return true;
  // A slash is escaped only after "<", so a closing HTML tag such as that of a script cannot
  // appear in the output.
  if (c == '/' && i > 0 && s[i - 1] == '<') return true;
  // U+2028 and U+2029 in UTF-8.
  if (c == 0xE2 && i + 2 < s.size() && static_cast<unsigned char>(s[i + 1]) == 0x80 &&
      (static_cast<unsigned char>(s[i + 2]) == 0xA8 || static_cast<unsigned char>(s[i + 2]) == 0xA9))
    return true;
  return false;
}

// Escapes text for use inside a JSON string; the surrounding quotes are left to the caller. Bytes
// that NeedEscape passes are copied as they are, so other UTF-8 text stays intact.
std::string Utilities::EscapeString(const std::string& s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (!NeedEscape(s, i)) {
      out += s[i];
      continue;
    }
    unsigned char c = static_cast<unsigned char>(s[i]);
    switch (c) {
      case '\b': out += "\\b"; break;
      case '\t': out += "\\t"; break;
      case '\n': out += "\\n"; break;
      case '\f': out += "\\f"; break;
      case '\r': out += "\\r"; break;
      case '"': out += "\\\""; break;
      case '/': out += "\\/"; break;
      case '\\': out += "\\\\"; break;
      case 0xE2: {
        // NeedEscape accepts this byte only with its two followers present, so reading i + 2 stays
        // in bounds.
        out += static_cast<unsigned char>(s[i + 2]) == 0xA8 ? "\\u2028" : "\\u2029";
        // Together with the loop's own step this passes all three bytes of the character.
        i += 2;
        break;
      }
      default: {
        char buf[8];
        std::snprintf(buf, sizeof(buf), "\\u%04x", c);
        out += buf;
      }
    }
  }
  return out;
}

std::string Utilities::Red(const std::string& text) { return "<color=red>" + text + "</color>"; }
std::string Utilities::Green(const std::string& text) { return "<color=green>" + text + "</color>"; }
// The colour is given without the leading #. The tagged text is logged as well as returned.
std::string Utilities::ColorPrint(const std::string& text, const std::string& hexColor) {
  std::string s = "<color=#" + hexColor + ">" + text + "</color>";
  engine::Log::Info(s);
  return s;
}

bool Utilities::CoinFlip() { return engine::Random::Range(0, 2) == 0; }
bool Utilities::CoinFlip(MTRandom& generator) { return generator.NextInt() % 3 == 0; }

}  // namespace game

namespace game {
namespace {
// A critically damped spring towards the target, as the engine's smooth damp.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  // A floor on the time prevents division by zero in the next step.
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float x = omega * dt;
  float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * e;
  // Going from 0 to 10 at rest with those numbers, change is -10 and temp -2, so the result is
  // about 0.17 and the velocity about 3.28.
  float out = target + (change + temp) * e;
  // True when the step has reached or passed the target from the side it started on. Setting out
  // first makes the velocity 0, so the spring stops there instead of swinging back.
  if ((target - current > 0.0f) == (out > target)) {
    out = target;
    velocity = (out - target) / dt;
  }
  return out;
}

std::vector<float> KeyTimes(const engine::Gradient& a, const engine::Gradient& b, bool colors) {
  std::vector<float> times;
  if (colors) {
    for (auto& k : a.colorKeys()) times.push_back(k.time);
    for (auto& k : b.colorKeys()) times.push_back(k.time);
  } else {
    for (auto& k : a.alphaKeys()) times.push_back(k.time);
    for (auto& k : b.alphaKeys()) times.push_back(k.time);
  }
  std::sort(times.begin(), times.end());
  // unique removes only neighbours, hence the sort first. Keys at 0, 0.5, 1 and 0, 0.3, 1 merge to
  // 0, 0.3, 0.5, 1.
  times.erase(std::unique(times.begin(), times.end()), times.end());
  return times;
}
}  // namespace

engine::Vector3 Utilities::WorldToWorld(const engine::Vector3& point, const engine::Camera& from,
                                        const engine::Camera& to) {
  // Goes through viewport coordinates, so the point appears at the same place in the second
  // camera's view.
  return to.ViewportToWorldPoint(from.WorldToViewportPoint(point));
}

engine::Vector3 Utilities::WorldToAnotherCameraWorld(const engine::Vector3& point, const std::string& cameraTag) {
  engine::Camera* main = engine::Camera::main();
  engine::GameObject* tagged = engine::FindWithTag(cameraTag);
  engine::Camera* other = tagged ? tagged->GetComponent<engine::Camera>() : nullptr;
  // The point comes back unchanged when either camera is missing, so the caller cannot tell that
  // case from a real conversion.
  if (!main || !other) return point;
  return WorldToWorld(point, *main, *other);
}

engine::GameObject* Utilities::LoadPrefabOnUI(const engine::Prefab& prefab, engine::Transform* parent,
                                              const engine::Vector3& localScale) {
  engine::GameObject* go = engine::Instantiate(prefab, parent);
  if (!go) return nullptr;
  // Scale and position are set after parenting and are relative to the parent.
  go->transform()->SetLocalScale(localScale);
  go->transform()->SetLocalPosition(engine::Vector3(0));
  SetLayer(go, "UI");
  return go;
}

engine::GameObject* Utilities::CreateEmptyObject(const std::string& name, engine::Transform* parent,
                                                 const std::string& layerName) {
  engine::GameObject* go = engine::GameObject::Create(name, parent);
  SetLayer(go, layerName);
  return go;
}

engine::GameObject* Utilities::CreateObject(const engine::Prefab& prefab, engine::Transform* parent, bool worldSpace,
                                            const std::string& layerName) {
  engine::GameObject* go = engine::Instantiate(prefab, parent, worldSpace);
  if (go) SetLayer(go, layerName);
  return go;
}

engine::GameObject* Utilities::CreateObject(const engine::Prefab& prefab, const engine::Vector3& position,
                                            const engine::Quaternion& rotation, const std::string& layerName) {
  return CreateObject(prefab, position, rotation, nullptr, layerName);
}

engine::GameObject* Utilities::CreateObject(const engine::Prefab& prefab, const engine::Vector3& position,
                                            const engine::Quaternion& rotation, engine::Transform* parent,
                                            const std::string& layerName) {
  engine::GameObject* go = engine::Instantiate(prefab, position, rotation, parent);
  if (go) SetLayer(go, layerName);
  return go;
}

// Samples both gradients at the key times of either one, so a bend present in just one of them
// survives the blend. A channel that is switched off gets an empty key list.
engine::Gradient Utilities::Lerp(const engine::Gradient& a, const engine::Gradient& b, float t, bool noAlpha,
                                 bool noColor) {
  std::vector<engine::GradientColorKey> colors;
  std::vector<engine::GradientAlphaKey> alphas;
  if (!noColor) {
    for (float time : KeyTimes(a, b, true)) {
      // Colour keys are made opaque because transparency travels in the alpha keys.
      colors.push_back({engine::Lerp(a.Evaluate(time), b.Evaluate(time), t).WithAlpha(1), time});
    }
  }
  if (!noAlpha) {
    for (float time : KeyTimes(a, b, false)) {
      alphas.push_back({engine::Mathf::Lerp(a.Evaluate(time).a, b.Evaluate(time).a, t), time});
    }
  }
  return engine::Gradient(std::move(colors), std::move(alphas));
}

engine::Gradient Utilities::LerpGradient(const engine::Gradient& a, const engine::Gradient& b, float t) {
  return Lerp(a, b, t, false, false);
}
engine::Gradient Utilities::LerpGradientNoAlpha(const engine::Gradient& a, const engine::Gradient& b, float t) {
  return Lerp(a, b, t, true, false);
}
engine::Gradient Utilities::LerpGradientNoColor(const engine::Gradient& a, const engine::Gradient& b, float t) {
  return Lerp(a, b, t, false, true);
}

engine::Vector3 Utilities::SmoothDampVec3(const engine::Vector3& current, const engine::Vector3& target,
                                          engine::Vector3& velocity, float smoothTime) {
  float dt = engine::Time::deltaTime();
  // A frame without elapsed time changes neither position nor velocity, and the spring never
  // divides by zero.
  if (dt <= 0) return current;
  return {SmoothDamp(current.x, target.x, velocity.x, smoothTime, dt),
          SmoothDamp(current.y, target.y, velocity.y, smoothTime, dt),
          SmoothDamp(current.z, target.z, velocity.z, smoothTime, dt)};
}

engine::Vector3 Utilities::SmoothDampVec3Angle(const engine::Vector3& current, const engine::Vector3& target,
                                               engine::Vector3& velocity, float smoothTime) {
  // Replaces the target by the equivalent angle nearest to the current one. From 350 to 10 the
  // shortest difference is 20, so the goal is 370 and the turn does not run back through 340
  // degrees. The result can therefore leave the 0 to 360 range.
  engine::Vector3 near(current.x + engine::Mathf::DeltaAngle(current.x, target.x),
                       current.y + engine::Mathf::DeltaAngle(current.y, target.y),
                       current.z + engine::Mathf::DeltaAngle(current.z, target.z));
  return SmoothDampVec3(current, near, velocity, smoothTime);
}

// Only the name is taken from the reference; the new object is otherwise empty and has no parent
// passed to it.
engine::GameObject* Utilities::CreateNormalGizmo(const engine::GameObject& reference, const engine::Vector3& position,
                                                 const engine::Quaternion& rotation) {
  engine::GameObject* go = engine::GameObject::Create(reference.name + "_sample");
  go->transform()->SetPositionAndRotation(position, rotation);
  return go;
}

}  // namespace game
